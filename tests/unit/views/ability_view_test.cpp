/*
 * Tests the ability page: ShowAbilityInfo writes a fixed-format memo from one slot of the GameData
 * ability tables, AbilityView pairs that memo with an innate tick list and an equipment tick list,
 * and AbilityListEntries lists every slot. Each test builds an empty GameData on the heap, fills
 * only the table entries it needs, and checks memo lines or ticked rows through the view_probes
 * helpers. The static check-list captions and header rows are pinned too, as is the empty view for
 * indices outside the 167 slots.
 */
#include "views/ability_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/unit/views/view_probes.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Slot 127 is typed Command, while slot 128 in the support test below is typed Support; the four
// stat bonuses are right-aligned under their column heads, the eight action bytes print in hex,
// and delay byte 0x80 prints 0.
TEST(ShowAbilityInfo, CommandAbility) {
    auto d = std::make_unique<GameData>();
    d->abilityNames[127] = "Steal";
    d->abilityStatBonusTable[127] = {1, 2, 3, 250};
    d->abilityActionTable[127] = {0x00, 0x0A, 0xFF, 0x1B, 0x05, 0x06, 0x07, 0x08};
    d->abilityDelayTable[127] = 0x80;
    Memo memo;
    ShowAbilityInfo(*d, 127, memo);
    EXPECT_EQ(memo.Lines(),
              (Lines{"Name:          Steal", "Index:         127 (7F)", "Type:          Command",
                     "", "               Str Agi Sta Mag", "Stat Bonus:      1   2   3 250", "",
                     "Action:        00 0A FF 1B 05 06 07 08", "Action Delay:  0"}));
}

// Only the last memo line is checked: 0x7F and 0x81 print their plain values 127 and 129, but 0x80
// prints 0 just as 0x00 does.
TEST(ShowAbilityInfo, ActionDelay) {
    auto d = std::make_unique<GameData>();
    const struct {
        std::uint8_t delay;
        const char* line;
    } cases[] = {{0x80, "Action Delay:  0"},
                 {0x7F, "Action Delay:  127"},
                 {0x81, "Action Delay:  129"},
                 {0x00, "Action Delay:  0"}};
    // One GameData serves every case; each pass overwrites slot 3's delay and uses a fresh Memo,
    // so no earlier text is compared.
    for (const auto& c : cases) {
        d->abilityDelayTable[3] = c.delay;
        Memo memo;
        ShowAbilityInfo(*d, 3, memo);
        EXPECT_EQ(memo.Lines().back(), c.line);
    }
}

// Innate word 0x8001 sets bits 0 and 15, giving Find Passages and Cover on rows 0 and 15.
// Equipment rows 0 and 16 are headers, so bits 0-14 land on rows 1-15 and bits 16 onward on rows
// 17 onward: bits 0, 11, 16 and 28 tick rows 1, 12, 17 and 29, and bit 15 maps to header row 16.
TEST(AbilityView, SupportAbilityMemoAndTicks) {
    auto d = std::make_unique<GameData>();
    d->abilityNames[128] = "Equip Bows";
    d->abilityInnateTable[128] = 0x8001;
    d->abilityEquipmentTable[128] = (1u << 0) | (1u << 11) | (1u << 15) | (1u << 16) | (1u << 28);
    const auto v = AbilityView(*d, 128);
    EXPECT_EQ(v.page.memo.Lines(),
              (Lines{"Name:          Equip Bows", "Index:         128 (80)",
                     "Type:          Support", "", "               Str Agi Sta Mag",
                     "Stat Bonus:      0   0   0   0", "", "Innates:     Find Passages, Cover",
                     "Eq. added:   Knife, Bow, ???, Shield, Mage Hat"}));
    EXPECT_EQ(Ticked(v, "clbInnate"), (std::vector<int>{0, 15}));
    // Bit 15 has no item: the armour header stays unticked.
    EXPECT_EQ(Ticked(v, "clbEquipment"), (std::vector<int>{1, 12, 17, 29}));
    // Each tick vector is as long as its list: 16 innate rows and 30 equipment rows, the two
    // headers included.
    EXPECT_EQ(v.FindList("clbInnate")->ticked.size(), 16u);
    EXPECT_EQ(v.FindList("clbEquipment")->ticked.size(), 30u);
}

// Ticks follow the innate table for a command slot as well: 0xFFFF on slot 5 ticks all 16 rows,
// while slot 4, left at zero, ticks nothing in either list.
TEST(AbilityView, TicksFollowTheTablesForCommandSlotsToo) {
    auto d = std::make_unique<GameData>();
    d->abilityInnateTable[5] = 0xFFFF; // zero after a load; a zero slot clears every tick
    const auto v = AbilityView(*d, 5);
    EXPECT_EQ(Ticked(v, "clbInnate"),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(Ticked(AbilityView(*d, 4), "clbInnate").empty());
    EXPECT_TRUE(Ticked(AbilityView(*d, 4), "clbEquipment").empty());
}

// The lists are static data: 16 innate captions with no headers, and 30 equipment rows laid out in
// two columns, of which only rows 0 and 16 are headers.
TEST(CheckLists, ItemsAndHeaders) {
    const auto innate = InnateListItems();
    ASSERT_EQ(innate.size(), 16u);
    EXPECT_EQ(innate[6].caption, "Shiradori (Evade)");
    EXPECT_EQ(innate[15].caption, "Cover");
    const auto equipment = EquipmentListItems();
    ASSERT_EQ(equipment.size(), 30u);
    for (std::size_t n = 0; n < equipment.size(); ++n)
        EXPECT_EQ(equipment[n].header, n == 0 || n == 16) << n;
    for (const auto& item : innate) EXPECT_FALSE(item.header);
    EXPECT_EQ(equipment[0].caption, "   Weapons:");
    EXPECT_EQ(equipment[16].caption, "   Armors:");
    EXPECT_EQ(equipment[15].caption, "Bell");
    EXPECT_EQ(equipment[24].caption, "Common Gear");
    EXPECT_EQ(equipment[29].caption, "Mage Hat");
    EXPECT_EQ(kEquipmentListColumns, 2);
    // Every set bit with an item ticks it; header items never.
    const auto all = EquipmentTicks(0xFFFFFFFFu);
    // With all 32 bits set, exactly the 28 non-header rows come back true.
    for (std::size_t n = 0; n < all.size(); ++n) EXPECT_EQ(all[n], !equipment[n].header) << n;
}

// Unnamed slots are still listed, so both calls return all 167 entries; unsorted, entry i is slot
// i, and sorted, the empty names come first and the last two places go to Aim (slot 1) and then
// mug (slot 0).
TEST(AbilityListEntries, AllSlotsSortedOnRequest) {
    auto d = std::make_unique<GameData>();
    d->abilityNames[0] = "mug";
    d->abilityNames[1] = "Aim";
    const auto plain = AbilityListEntries(*d, false);
    ASSERT_EQ(plain.size(), 167u);
    EXPECT_EQ(plain[1].text, "Aim");
    const auto sorted = AbilityListEntries(*d, true);
    ASSERT_EQ(sorted.size(), 167u);
    EXPECT_EQ(sorted[165].index, 1); // unnamed slots first, then Aim, mug
    EXPECT_EQ(sorted[166].index, 0);
}

// -1, 167 and 255 all fall outside the 167 slots and give no memo lines and no lists.
TEST(AbilityView, IndexOutsideTheTableShowsNothing) {
    auto d = std::make_unique<GameData>();
    for (int a : {-1, 167, 255}) {
        const auto v = AbilityView(*d, a);
        EXPECT_TRUE(v.page.memo.Lines().empty()) << a;
        EXPECT_TRUE(v.lists.empty()) << a;
    }
}

} // namespace
} // namespace ts
