/*
 * Checks the consumable-item page. ShowItemInfo replaces a Memo's text with byte dumps and decoded
 * lines, and ItemView builds named widgets and its own memo from the same record. ItemListEntries
 * lists the 36 item indices that pass a filter looked up by button name. Each item's name, prices
 * and Index line use slot index + 224, and an index outside the table gives an empty memo and no
 * widgets.
 */
#include "views/item_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/unit/views/view_probes.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Item 0 cannot be thrown, avoids nothing (formula 0x9A) and has description byte 0x45.
std::unique_ptr<GameData> OneItem() {
    auto d = std::make_unique<GameData>();
    // Byte 2 (0x40) forbids Throw, and byte 3 (0x45) picks description text 5 from its low six
    // bits. Byte 4 (0x9A) sets can't-avoid by bit 7 and holds formula 0x1A in the rest.
    d->consumableItemTable[0] = {0x40, 0x02, 0x40, 0x45, 0x9A, 0x10, 0x20, 0x30};
    d->itemNames[224] = "Phoenix Down";
    d->buyPrices[224] = 1000;
    d->sellPrices[224] = 500;
    d->propertyTexts[5] = "Revives an ally";
    return d;
}

TEST(ShowItemInfo, WholeMemo) {
    const auto d = OneItem();
    Memo memo;
    memo.SetText("left over");
    ShowItemInfo(*d, 0, memo);
    // The GBA line lists the same eight bytes in the order 4, 5, 6, 7, 0, 1, 3, 2.
    EXPECT_EQ(memo.Lines(),
              (Lines{"Data (hex): 40 02 40 45 9A 10 20 30", "Data (dec): 64 2 64 69 154 16 32 48",
                     "Data (GBA): 9A 10 20 30 40 02 45 40", "", "Name:           Phoenix Down",
                     "Index:          224 (E0)", "", "Price:          1000 / 500 gil",
                     "Use with Mix:   YES", "Use with Drink: YES", "Use in Battle:  YES",
                     "Use with Throw: NO", "", "Descrtiption:   Revives an ally"}));
}

TEST(ShowItemInfo, EachRestrictionBitForbidsOneUse) {
    auto d = std::make_unique<GameData>();
    const struct {
        std::uint8_t restrictions;
        Lines uses;
    } cases[] = {
        {0x02,
         {"Use with Mix:   NO", "Use with Drink: YES", "Use in Battle:  YES",
          "Use with Throw: YES"}},
        {0x10,
         {"Use with Mix:   YES", "Use with Drink: NO", "Use in Battle:  YES",
          "Use with Throw: YES"}},
        {0x20,
         {"Use with Mix:   YES", "Use with Drink: YES", "Use in Battle:  NO",
          "Use with Throw: YES"}},
        {0x8D,
         {"Use with Mix:   YES", "Use with Drink: YES", "Use in Battle:  YES",
          "Use with Throw: YES"}},
    };
    for (const auto& c : cases) {
        // Only byte 2 changes per case. 0x8D sets bits 0, 2, 3 and 7, which include none of the
        // use bits 0x02, 0x10, 0x20 and 0x40, so every use reads YES.
        d->consumableItemTable[35][2] = c.restrictions;
        Memo memo;
        ShowItemInfo(*d, 35, memo);
        const auto lines = memo.Lines();
        EXPECT_EQ(Lines(lines.begin() + 8, lines.begin() + 12), c.uses) << int(c.restrictions);
        // Item 35 is the last in the table: 35 + 224 = 259, or 103 in hex.
        EXPECT_EQ(lines[5], "Index:          259 (103)");
    }
}

TEST(ItemView, LabelsBitsAndEffect) {
    const auto d = OneItem();
    const auto v = ItemView(*d, 0);
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"lDFI", " 26 ($1A)"},
        {"lParamI1", " 16 ($10)"},
        {"lParamI2", " 32 ($20)"},
        {"lParamI3", " 48 ($30)"},
        {"lPropertyI", " 69 ($45)"}, // the whole byte; the text uses number 5
        {"lPropertyIInfo", "Revives an ally"},
        {"lParamIDFInfo", "Resurrection"},
        {"lParamI1Info", "Hit % (undead)"},
        {"lParamI2Info", "Flags (80 - Full MP)"},
        {"lParamI3Info", "/16 of Max HP"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextOf(v, c.name), c.text) << c.name;
    EXPECT_EQ(v.Find("gbItemTarget")->bits, 0x40);
    EXPECT_EQ(v.Find("gbItemAttackType")->bits, 0x02);
    EXPECT_EQ(v.Find("gbItemSpecial")->bits, 0x40);
    EXPECT_EQ(v.Find("cbCantAvoid")->checked, true);
    // The view's memo carries the 14 lines ShowItemInfo writes.
    EXPECT_EQ(v.memo.Lines().size(), 14u);
}

TEST(ItemView, FormulaWithoutBit7) {
    auto d = OneItem();
    // Formula 0x06 leaves bit 7 clear, so can't-avoid is off and the formula shows as 6. The third
    // parameter's label follows the formula and reads 0x01 as Fire.
    d->consumableItemTable[0][4] = 0x06;
    d->consumableItemTable[0][7] = 0x01;
    const auto v = ItemView(*d, 0);
    EXPECT_EQ(v.Find("cbCantAvoid")->checked, false);
    EXPECT_EQ(TextOf(v, "lDFI"), "  6 ($06)");
    EXPECT_EQ(TextOf(v, "lParamIDFInfo"), "Offensive magic");
    EXPECT_EQ(TextOf(v, "lParamI3Info"), "Fire ");
}

TEST(ItemView, DescriptionNumbersWithoutText) {
    auto d = OneItem();
    d->propertyTexts[45] = "Last text";
    const struct {
        std::uint8_t property;
        const char* text;
    } cases[] = {{0xED, "Last text"}, {0x2E, "???"}, {0x3F, "???"}, {0xC5, "Revives an ally"}};
    for (const auto& c : cases) {
        d->consumableItemTable[0][3] = c.property;
        const auto v = ItemView(*d, 0);
        EXPECT_EQ(TextOf(v, "lPropertyIInfo"), c.text) << int(c.property);
        EXPECT_EQ(v.memo.Lines().back(), std::string("Descrtiption:   ") + c.text);
    }
}

TEST(ItemListEntries, UseFilters) {
    auto d = std::make_unique<GameData>();
    // Restriction bytes for items 0 to 4: item 0 forbids Throw, item 1 Mix, item 2 Drink and item
    // 3 Battle, while 0x72 on item 4 forbids all four.
    const std::uint8_t restrictions[] = {0x40, 0x02, 0x10, 0x20, 0x72};
    for (int i = 0; i < 5; ++i) d->consumableItemTable[i][2] = restrictions[i];
    // Only item 5 gets a name, and unnamed items are still listed.
    d->itemNames[224 + 5] = "Tent";
    const struct {
        const char* button;
        const char* hint;
        std::vector<int> missing;
    } cases[] = {
        {"bFilterItemALL", "ALL", {}},
        {"bThrow", "Can be Thrown", {0, 4}},
        {"bBattle", "Can be used as Item in a Battle", {3, 4}},
        {"bMix", "Can be Mixed", {1, 4}},
        {"bDrink", "Can be Drinked", {2, 4}},
    };
    for (const auto& c : cases) {
        const auto* f = FindItemFilter(c.button);
        ASSERT_NE(f, nullptr) << c.button;
        EXPECT_EQ(f->hint, c.hint);
        std::vector<int> want;
        // Every index from 0 to 35 is expected except those the filter removes.
        for (int i = 0; i < 36; ++i)
            if (std::ranges::find(c.missing, i) == c.missing.end()) want.push_back(i);
        const auto entries = ItemListEntries(*d, *f, false);
        EXPECT_EQ(Indices(entries), want) << c.button;
        const auto tent = std::ranges::find(entries, 5, &ListEntry::index);
        ASSERT_NE(tent, entries.end()) << c.button;
        EXPECT_EQ(tent->text, "Tent") << c.button;
    }
    // Sorting keeps the Mix filter: the named item goes last, item 1 stays out.
    const auto sorted = ItemListEntries(*d, *FindItemFilter("bMix"), true);
    EXPECT_EQ(sorted.size(), 34u);
    EXPECT_EQ(sorted.back().index, 5);
    EXPECT_EQ(sorted.front().index, 0);
    EXPECT_EQ(FindItemFilter("bEat"), nullptr);
}

TEST(ItemView, IndexOutsideTheTableShowsNothing) {
    const auto d = OneItem();
    // 36 is one past the last item.
    for (int i : {-1, 36, 1000}) {
        const auto v = ItemView(*d, i);
        EXPECT_TRUE(v.memo.Lines().empty()) << i;
        EXPECT_TRUE(v.widgets.empty()) << i;
    }
}

} // namespace
} // namespace ts
