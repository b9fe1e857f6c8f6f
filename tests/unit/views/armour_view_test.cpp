/*
 * Tests the armour page: ShowArmorInfo renders a twelve-byte armour record with its name, prices
 * and decoded fields and appends the elemental and status defence sets it points to, ArmorPageView
 * puts the same memo beside labels, group boxes and boost check boxes, and FilterArmorEntries
 * builds the armour list from slot buttons or a type menu. Armour i takes its name and prices from
 * item slot i + 128. Other tests push out-of-range codes and every byte value through the page to
 * check that the memo keeps its shape, and one checks the list against a synthetic GBA image
 * loaded through LoadGBAROM.
 */
#include "views/armour_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/views/view_probes.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Armour 0: a shield with a magic boost, Flame Ring elements and Cursed Ring statuses.
std::unique_ptr<GameData> Buckler() {
    // Byte 0 0x08 is the shield slot, byte 2 0x11 the type, byte 4 property text 3, byte 10
    // elemental set 4 and byte 11 status set 2; the name and prices sit at 128 because armour 0 is
    // item 128.
    auto d = std::make_unique<GameData>();
    d->armourTable[0] = {0x08, 5, 0x11, 0x88, 3, 0x80, 10, 20, 5, 15, 4, 2};
    d->itemNames[128] = "Buckler";
    d->buyPrices[128] = 300;
    d->sellPrices[128] = 150;
    d->propertyTexts[3] = "Sturdy";
    d->elementalDefenceSets[4] = {0x01, 0, 0, 0x02, 0x04};
    d->statusDefenceSets[2] = {0x40, 0, 0x08, 0, 0, 0x04, 0};
    return d;
}

// Traced from Buckler, the GBA row prints bytes 6-9, then 0, 1, 4, 2, 3, 5, 10, 11. Elemental set
// 01 00 00 02 04 gives one byte each to Absorb, Evade, Immune, Half and Weak, so 0x01 reads Fire,
// 0x02 Ice and 0x04 Lighting.
TEST(ShowArmorInfo, MemoLinesWithTheDefenceBlocksAppended) {
    const auto d = Buckler();
    Memo memo;
    memo.SetText("left over");
    ShowArmorInfo(*d, 0, memo);
    EXPECT_EQ(memo.Lines(), (Lines{
                                "            +0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B",
                                "Data (hex): 08 05 11 88 03 80 0A 14 05 0F 04 02",
                                "Data (dec): 8 5 17 136 3 128 10 20 5 15 4 2",
                                "Data (GBA): 0A 14 05 0F 08 05 03 11 88 80 04 02",
                                "",
                                "Name:        Buckler",
                                "Index:       128 (80)",
                                "",
                                "Gear Slot:   Shield",
                                "Gear Type:   Shield",
                                "Price:       300 / 150 gil",
                                "Weight:        5 ($05)",
                                "P. Defense:   20 ($14)",
                                "P. Evade:     10 ($0A)",
                                "M. Defense:   15 ($0F)",
                                "M. Evade:      5 ($05)",
                                "Boost: Stats - Magic+1",
                                "Special:     Magic block ",
                                "",
                                "Elemntal Def: 01 00 00 02 04",
                                "        Absorb - Fire ",
                                "        Evade  - ",
                                "        Immune - ",
                                "        Half   - Ice ",
                                "        Weak   - Lighting ",
                                "Status Def:   40 00 08 00 00 04 00",
                                "        Auto   - Petrify Haste ",
                                "        Immune - Silence ",
                            }));
}

// The view's memo equals the one ShowArmorInfo writes. The boost boxes checked, 3 (Magic) and 7,
// match the bits of byte 3, 0x88; box 0 is hidden, and gbSpecialA gets byte 5.
TEST(ArmorPageView, LabelsGroupBitsAndBoost) {
    const auto d = Buckler();
    const auto v = ArmorPageView(*d, 0);
    Memo memo;
    ShowArmorInfo(*d, 0, memo);
    EXPECT_EQ(v.memo.Text(), memo.Text());
    const std::pair<std::string_view, std::string_view> labels[] = {
        {"lWeight", "  5 ($05)"},         {"lArmorType", " 17 ($11)"},
        {"lArmorTypeInfo", "Shield"},     {"lDescr", "  3 ($03)"},
        {"lDescrInfo", "Sturdy"},         {"lPEvade", " 10 ($0A)"},
        {"lPDef", " 20 ($14)"},           {"lMEvade", "  5 ($05)"},
        {"lMDef", " 15 ($0F)"},           {"lElemental", "  4 ($04)"},
        {"lElementalInfo", "Flame Ring"}, {"lStatus", "  2 ($02)"},
        {"lStatusInfo", "Cursed Ring"},   {"eBoostA", "+1"},
        {"cbBoostA3", "Magic"},           {"cbBoostA6", "Strength"},
    };
    for (const auto& [name, text] : labels) EXPECT_EQ(TextOf(v, name), text) << name;
    EXPECT_EQ(v.Find("gbSlot")->bits, 0x08);
    EXPECT_EQ(v.Find("gbSpecialA")->bits, 0x80);
    EXPECT_EQ(v.Find("eBoostA")->visible, true);
    EXPECT_EQ(v.Find("cbBoostA3")->checked, true);
    EXPECT_EQ(v.Find("cbBoostA7")->checked, true);
    EXPECT_EQ(v.Find("cbBoostA0")->visible, false);
    EXPECT_EQ(v.Find("cbBoost0"), nullptr); // the weapon page's boxes are left alone
}

TEST(ArmorPageView, CodesPastTheirTablesShowUnknownOrEmpty) {
    auto d = std::make_unique<GameData>();
    const struct {
        std::uint8_t slot, type, property, elemental, status;
        std::string_view gearSlot, gearType, typeInfo, descrInfo, elementalInfo, statusInfo;
    } cases[] = {
        {3, 0x41, 46, 9, 20, "???", "Common Gear", "???", "???", "???", "???"},
        {0xFF, 0xFF, 0xFF, 61, 61, "???", "???", "???", "???", "???", "???"},
        {0, 0x1F, 45, 0xFF, 0xFF, "???", "???", "???", "", "???", "???"},
        {1, 30, 0, 0, 0, "Accessory", "Exotic weapon", "Exotic weapon", "", "", ""},
    };
    for (const auto& c : cases) {
        d->armourTable[95] = {c.slot, 0, c.type, 0, c.property,  0,
                              0,      0, 0,      0, c.elemental, c.status};
        const auto v = ArmorPageView(*d, 95);
        const auto lines = v.memo.Lines();
        SCOPED_TRACE(int(c.type));
        ASSERT_EQ(lines.size(), 28u);
        EXPECT_EQ(lines[8], "Gear Slot:   " + std::string(c.gearSlot));
        EXPECT_EQ(lines[9], "Gear Type:   " + std::string(c.gearType));
        EXPECT_EQ(TextOf(v, "lArmorTypeInfo"), c.typeInfo);
        EXPECT_EQ(TextOf(v, "lDescrInfo"), c.descrInfo);
        EXPECT_EQ(TextOf(v, "lElementalInfo"), c.elementalInfo);
        EXPECT_EQ(TextOf(v, "lStatusInfo"), c.statusInfo);
        // A set number past the tables prints as an all-zero set.
        EXPECT_EQ(lines[19], "Elemntal Def: 00 00 00 00 00");
        EXPECT_EQ(lines[25], "Status Def:   00 00 00 00 00 00 00");
    }
    // Only armours 0-95 are shown, even though the tables hold 128; any other index gives no
    // widgets and no memo text.
    for (int bad : {-1, 96, 127, 100000}) {
        EXPECT_TRUE(ArmorPageView(*d, bad).widgets.empty()) << bad;
        EXPECT_TRUE(ArmorPageView(*d, bad).memo.Text().empty()) << bad;
    }
}

// Sweeps all 256 values through each of the 12 bytes in turn, with the other bytes zero, and the
// memo must keep its 28 lines every time.
TEST(ArmorPageView, EveryValueOfEveryByteStaysInsideTheTables) {
    auto d = std::make_unique<GameData>();
    for (std::size_t at = 0; at < 12; ++at)
        for (int b = 0; b < 256; ++b) {
            d->armourTable[95] = {};
            d->armourTable[95][at] = static_cast<std::uint8_t>(b);
            ASSERT_EQ(ArmorPageView(*d, 95).memo.Lines().size(), 28u) << at << " " << b;
        }
}

// Armours default to slot byte 96 (never listed by slot) and type bits 63.
std::unique_ptr<GameData> FilterFixture() {
    auto d = std::make_unique<GameData>();
    for (int i = 0; i < 128; ++i) {
        auto& r = d->armourTable[static_cast<std::size_t>(i)];
        r[0] = 96;
        r[2] = 0x3F;
        d->itemNames[static_cast<std::size_t>(i + 128)] = "a" + std::to_string(i);
    }
    // Each pair is the slot byte and the type byte for armours 0 to 7; the rest keep slot 96 and
    // type 0x3F.
    const std::array<std::uint8_t, 2> crafted[] = {
        {8, 17},    // 0: shield
        {4, 0x52},  // 1: heavy helmet, type bits 0-5 only
        {2, 22},    // 2: heavy armour
        {1, 27},    // 3: common accessory
        {95, 0},    // 4: listed by ALL only
        {12, 0x00}, // 5: listed by ALL, by no slot button
        {96, 18},   // 6: heavy helmet in no slot
        {8, 0xC0},  // 7: shield of type 0
    };
    for (std::size_t i = 0; i < std::size(crafted); ++i) {
        d->armourTable[i][0] = crafted[i][0];
        d->armourTable[i][2] = crafted[i][1];
    }
    d->armourTable[100][0] = 8; // past the page's 96 armours
    d->itemNames[128 + 7] = "Aegis";
    d->itemNames[128] = "buckler";
    return d;
}

// The default list takes armours 0-95 with a slot byte of at most 95, dropping 6 (slot 96) and
// 100. A slot button tests one slot bit (A1 0x08 through A4 0x01). With byType set, the slot is
// ignored and the tag is compared with type bits 0-5, so 0x52 and 18 both give 18 and 0xC0 gives
// 0.
TEST(FilterArmorEntries, SlotButtonsAndTheTypeMenu) {
    const auto d = FilterFixture();
    const struct {
        ArmorFilter filter;
        std::vector<int> want;
    } cases[] = {
        {{}, {0, 1, 2, 3, 4, 5, 7}},
        {{"bFilterA1"}, {0, 7}},
        {{"bFilterA2"}, {1}},
        {{"bFilterA3"}, {2}},
        {{"bFilterA4"}, {3}},
        {{"bFilterNone"}, {0, 1, 2, 3, 4, 5, 7}},
        // the face of bFilterAType before any menu choice: type 0
        {{"bFilterAALL", true, 0}, {4, 5, 7}},
        {{"bFilterAALL", true, 18}, {1, 6}},
        {{"bFilterA3", true, 18}, {1, 6}}, // the type wins over the slot button down
        {{"bFilterA1", true, 21}, {}},
        {{"bFilterA1", false, 18}, {0, 7}}, // sorting after a menu choice: slots again
    };
    for (const auto& c : cases)
        EXPECT_EQ(Indices(FilterArmorEntries(*d, c.filter)), c.want)
            << c.filter.slotButton << " " << c.filter.byType << " " << c.filter.typeTag;
    // Sorting reorders the same entries by name, so Aegis comes before buckler.
    const auto sorted = FilterArmorEntries(*d, {"bFilterA1"}, true);
    EXPECT_EQ(Indices(sorted), (std::vector<int>{7, 0}));
    EXPECT_EQ(sorted[0].text, "Aegis");
}

// Each menu caption must name the same type as its tag, compared in lowercase; the slot buttons
// carry tags 0, 8, 4, 2 and 1 in order.
TEST(FilterArmorEntries, MenuAndButtonData) {
    // Each menu item's Tag is the equipment type its caption names.
    for (const auto& item : kArmorTypeMenu) {
        std::string caption(item.caption),
            type = EquipTypeName(static_cast<std::uint8_t>(item.tag));
        for (auto* s : {&caption, &type})
            std::ranges::transform(*s, s->begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(caption, type) << item.name;
    }
    EXPECT_EQ(kArmorTypeMenu.front().name, "miCommonGear");
    EXPECT_EQ(kArmorTypeMenu[11].caption, "Dancer Gear");
    EXPECT_EQ(kArmorTypeMenu.back().tag, 29);
    const std::pair<std::string_view, int> slots[] = {
        {"bFilterAALL", 0}, {"bFilterA1", 8}, {"bFilterA2", 4}, {"bFilterA3", 2}, {"bFilterA4", 1}};
    for (std::size_t k = 0; k < std::size(slots); ++k) {
        EXPECT_EQ(kArmorSlotButtons[k].name, slots[k].first);
        EXPECT_EQ(kArmorSlotButtons[k].tag, slots[k].second);
    }
}

// On a loaded synthetic image, the default list must equal armours 0-95 whose slot byte is at most
// 95, named from item i + 128, and ArmourEntries must give the same indices.
TEST(FilterArmorEntries, AllListsTheArmoursOfALoadedImageWithSlotBytesUpTo95) {
    auto d = std::make_unique<GameData>();
    LoadGBAROM(SpanImage(fixtures::BuildGbaImage()), *d);
    ListEntries want;
    for (int i = 0; i < 96; ++i)
        if (d->armourTable[static_cast<std::size_t>(i)][0] <= 95)
            want.push_back({i, fixtures::ItemName(i + 128)});
    const auto all = FilterArmorEntries(*d, {});
    EXPECT_EQ(Indices(all), Indices(want));
    for (std::size_t k = 0; k < all.size() && k < want.size(); ++k)
        EXPECT_EQ(all[k].text, want[k].text) << k;
    EXPECT_EQ(Indices(ArmourEntries(*d)), Indices(all));
}

} // namespace
} // namespace ts
