/*
 * Checks the list builders. Each gives one index and name per record, battles and backgrounds
 * label themselves by number, and SortEntries orders by name ignoring case. Counts taken from the
 * data are held inside the tables' capacity.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "views/lists.h"

namespace ts {
namespace {

TEST(Lists, AllFilterUnsorted) {
    auto d = std::make_unique<GameData>();
    LoadSNESROM(SpanImage(fixtures::BuildSnesImage()), *d);
    const auto weapons = WeaponEntries(*d);
    ASSERT_EQ(weapons.size(), 128u);
    EXPECT_EQ(weapons[5].index, 5);
    EXPECT_EQ(weapons[5].text, fixtures::ItemName(5));
    EXPECT_EQ(weapons[127].text, fixtures::ItemName(127)); // named, though its record is not loaded
    EXPECT_EQ(ItemEntries(*d)[2].text, fixtures::ItemName(226));
    EXPECT_EQ(ActionEntries(*d).size(), 530u);
    EXPECT_EQ(AbilityEntries(*d).size(), 167u);
    EXPECT_EQ(JobEntries(*d).size(), 26u);
    EXPECT_EQ(MonsterEntries(*d).size(), 368u);
    const auto battles = BattleEntries(*d);
    ASSERT_EQ(battles.size(), 512u);
    // Battle text is the decimal number padded to width 3, then three hex digits in parentheses.
    EXPECT_EQ(battles.front().text, "  0 (000)");
    EXPECT_EQ(battles.back().text, "511 (1FF)");
    EXPECT_EQ(BackgroundEntries().back().text, " 33 (021)");
}

TEST(Lists, ArmourAllFilterTakesSlotBytesUpTo95) {
    auto d = std::make_unique<GameData>();
    d->armourTable[3][0] = 96;
    d->armourTable[4][0] = 95;
    d->armourTable[5][0] = 0xFF;
    d->itemNames[128 + 4] = "Helm";
    const auto armours = ArmourEntries(*d);
    // Slot bytes 96 and 0xFF drop records 3 and 5, so record 4 lands at position 3 and takes its
    // name from item slot 128 + 4.
    EXPECT_EQ(armours.size(), 94u);
    EXPECT_EQ(armours[3].index, 4);
    EXPECT_EQ(armours[3].text, "Helm");
}

TEST(Lists, CountsFromDamagedDataStayInsideTheTables) {
    auto d = std::make_unique<GameData>();
    d->monsterCount = 100000;
    // A negative count gives an empty list.
    d->battleCount = -5;
    EXPECT_EQ(MonsterEntries(*d).size(), static_cast<std::size_t>(cap::monsterList));
    EXPECT_TRUE(BattleEntries(*d).empty());
    d->battleCount = 100000;
    EXPECT_EQ(BattleEntries(*d).size(), static_cast<std::size_t>(cap::battles));
}

TEST(Lists, SortIgnoresCaseAndKeepsIndices) {
    ListEntries e = {{0, "bat"}, {1, "Axe"}, {2, "apple"}, {3, "Bat"}, {4, ""}};
    SortEntries(e);
    std::vector<int> order;
    for (const auto& x : e) order.push_back(x.index);
    // The empty name sorts first, and bat and Bat compare equal and keep their index order.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 0, 3}));
}

} // namespace
} // namespace ts
