/*
 * Checks the weapon page: the memo ShowWeaponInfo writes, the labels and group bits WeaponPageView
 * sets, the boxes and edit ShowBoost fills, the texts FormulaParamInfo picks per formula, and the
 * lists FilterWeaponEntries builds per filter button. Each test fills only the GameData rows it
 * needs and reads results back through TextOf and Indices. The view functions return a fresh view
 * per call, so several tests change single bytes of one GameData and call again.
 */
#include "views/weapon_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/views/view_probes.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Weapon 5: a two-handed sword that cannot be thrown, casts Fire 3 and breaks when used.
std::unique_ptr<GameData> FlameSword() {
    auto d = std::make_unique<GameData>();
    // Going by the expectations below, byte 2 is lWeaponType (0x44 = 68), byte 4 lProperty (0x45),
    // byte 6 lAsItem (0x98), byte 7 attack power 50, byte 8 damage formula 49 and bytes 9-11
    // P1-P3. Bytes 0, 1 and 5 come back as the bits of gbTarget, gbAttackType and gbSpecial.
    d->weaponTable[5] = {0x28, 0x80, 0x44, 0x01, 0x45, 0x08, 0x98, 50, 0x31, 0x01, 25, 48};
    d->itemNames[5] = "Flame Sword";
    d->buyPrices[5] = 1200;
    d->sellPrices[5] = 600;
    d->propertyTexts[5] = "Casts Fire";
    // Byte 6 is 0x98 = 0x80 | 0x18: its low seven bits name this action as the item effect, and
    // the set high bit goes with Break on use - YES.
    d->actionNames[0x18] = "Cure2";
    return d;
}

TEST(ShowWeaponInfo, MemoLinesWithTheBlockTextsAppended) {
    const auto d = FlameSword();
    Memo memo;
    // This text must be gone afterwards, since the expected lines start with the record dump.
    memo.SetText("left over");
    ShowWeaponInfo(*d, 5, memo);
    // The hex and decimal lines keep table order, so 50 at byte 7 shows as 32 and 50. The GBA line
    // lists bytes 8-11 first, then 0, 1, 4, 2, 3, 5, 6, 7.
    EXPECT_EQ(memo.Lines(), (Lines{
                                "Data (hex): 28 80 44 01 45 08 98 32 31 01 19 30",
                                "Data (dec): 40 128 68 1 69 8 152 50 49 1 25 48",
                                "Data (GBA): 31 01 19 30 28 80 45 44 01 08 98 32",
                                "",
                                "Name:         Flame Sword",
                                "Index:        5 (05)",
                                "",
                                "Weapon Type:  Sword",
                                "Price:        1200 / 600 gil",
                                "Attack Type:  Physical ",
                                "Attack Power: 50",
                                "Hit rate:     100%",
                                "Crit rate:    0%",
                                "Back Row dmg: NO",
                                "Strong Vs:    ",
                                "Element Type: Fire ",
                                "Action (FX):  25% Black - Fire 3",
                                "Damage Formula:  49 ($31)",
                                "Boost: Elements - Fire ",
                                "",
                                "Special:",
                                "        Two-Handed OK ",
                                "        FX after attack ",
                                "",
                                "Used as Item:   YES",
                                "        effect: Cure2",
                                "  break on use: YES",
                            }));
}

TEST(WeaponPageView, LabelsAndGroupBits) {
    const auto d = FlameSword();
    const auto v = WeaponPageView(*d, 5);
    Memo memo;
    ShowWeaponInfo(*d, 5, memo);
    EXPECT_EQ(v.memo.Text(), memo.Text());
    // Numbers are right-aligned to three places with the hex after, so 50 gives " 50 ($32)" and
    // 152 has no leading space.
    const std::pair<std::string_view, std::string_view> labels[] = {
        {"lWeaponType", " 68 ($44)"},
        {"lWeaponTypeThrow", "Throw - NO"},
        {"lWeaponTypeInfo", "Sword"},
        {"lProperty", " 69 ($45)"},
        {"lDblGripOnly", "Two-Handed Only - NO"},
        {"lDblGripOK", "Two-Handed - YES"},
        {"lPropertyInfo", "Casts Fire"},
        {"lAsItem", "152 ($98)"},
        {"lBreakOnUse", "Break on use - YES"},
        {"lItemCasts", "Cure2"},
        {"lAttack", " 50 ($32)"},
        {"lDF", " 49 ($31)"},
        {"lParam1", "  1 ($01)"},
        {"lParam2", " 25 ($19)"},
        {"lParam3", " 48 ($30)"},
        {"lParam1Info", "Fire "},
        {"lParam2Info", "% for action"},
        {"lParam3Info", "Black - Fire 3"},
        {"eBoost", "+2"},
    };
    for (const auto& [name, text] : labels) EXPECT_EQ(TextOf(v, name), text) << name;
    // Each group box gets its whole record byte, here bytes 0, 1 and 5.
    const std::pair<std::string_view, int> groups[] = {
        {"gbTarget", 0x28}, {"gbAttackType", 0x80}, {"gbSpecial", 0x08}};
    for (const auto& [name, bits] : groups) {
        ASSERT_NE(v.Find(name), nullptr) << name;
        EXPECT_EQ(v.Find(name)->bits, bits) << name;
    }
}

TEST(WeaponPageView, ThrowableOneHandedNotBreaking) {
    auto d = std::make_unique<GameData>();
    // On a zero record, byte 2 = 0x04 lacks the 0x40 bit and so is throwable, byte 4 = 0x80 is
    // two-handed only, and byte 6 = 0x78 means no item use.
    d->weaponTable[0][2] = 0x04;
    d->weaponTable[0][4] = 0x80;
    d->weaponTable[0][6] = 0x78;
    const auto v = WeaponPageView(*d, 0);
    EXPECT_EQ(TextOf(v, "lWeaponTypeThrow"), "Throw - YES");
    EXPECT_EQ(TextOf(v, "lDblGripOnly"), "Two-Handed Only - YES");
    EXPECT_EQ(TextOf(v, "lDblGripOK"), "Two-Handed - NO");
    EXPECT_EQ(TextOf(v, "lBreakOnUse"), "Break on use - NO");
    const auto lines = v.memo.Lines();
    ASSERT_GE(lines.size(), 2u);
    // Without item use the memo ends with a blank line and one "Used as Item: NO" line, with no
    // effect or break lines.
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines.back(), "Used as Item: NO");
}

// What ShowBoost leaves on the boxes (bit i = box i ticked) and the edit.
struct BoostCase {
    std::uint8_t b;
    int ticks;
    std::string_view amount;
    bool editVisible;
    bool stats; // stat captions on boxes 3-6, boxes 0-2 hidden
};

// Each case runs on kWeaponBoostBoxes and on made-up names, so ShowBoost must write only to the
// names it is given.
TEST(ShowBoost, TicksAmountCaptionsAndVisibility) {
    // In these cases bit 7 goes with stat captions. A lowering stat boost ticks boxes 3-6
    // inversely: 0xF6 has bits 4-6 set and bit 3 clear, so with bits 1, 2 and 7 kept the ticks are
    // 0x8E.
    const BoostCase cases[] = {
        {0x01, 0x01, "+2", false, false}, // Fire
        {0x78, 0x78, "+1", false, false}, // four elements, no amount shown
        {0x8D, 0x8D, "+5/-5", true, true},
        {0x84, 0xFC, "-1", false, true}, // lowering: boxes 3-6 inverted
        {0xF6, 0x8E, "-5", true, true},
        {0xC7, 0xC7, "+5", true, true},
        {0x80, 0x80, "+1", false, true},
        {0x7C, 0x7C, "-1", false, false}, // an element boost is never inverted
    };
    // Captions of boxes 3-6, indexed by box minus 3; stats used as an index picks the second name
    // of each pair.
    const std::array<std::string_view, 2> elements[] = {
        {"Poison", "Magic"}, {"Holy", "Stamina"}, {"Earth", "Agility"}, {"Wind", "Strength"}};
    for (const auto& boxes :
         {kWeaponBoostBoxes, BoostBoxes{"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7"}})
        for (const auto& c : cases) {
            PageView v;
            ShowBoost(c.b, boxes, "edit", v);
            SCOPED_TRACE(testing::Message() << "boost " << int(c.b) << " on " << boxes[0]);
            for (int i = 0; i < 8; ++i) {
                const auto* w = v.Find(boxes[static_cast<std::size_t>(i)]);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->checked, ((c.ticks >> i) & 1) != 0) << i;
                // Boxes 0-2 are hidden exactly when stat captions show; box 7 gets no caption in
                // any case.
                if (i <= 2) {
                    EXPECT_EQ(w->visible, !c.stats) << i;
                } else if (i <= 6) {
                    EXPECT_EQ(w->text, std::string(elements[i - 3][c.stats])) << i;
                } else {
                    EXPECT_FALSE(w->text.has_value());
                }
            }
            EXPECT_EQ(v.Find("edit")->text, std::string(c.amount));
            EXPECT_EQ(v.Find("edit")->visible, c.editVisible);
        }
}

TEST(FormulaParamInfo, ExplanationLabelsByFormula) {
    const struct {
        std::uint8_t f, p1, p2, p3;
        std::array<std::string, 3> want;
    } cases[] = {
        {0x00, 9, 9, 24, {"Duration/2", "% for action", "White - Cure 2"}},
        {0x06, 9, 9, 0x03, {"", "Atk Power (x2 for staves)", "Fire Ice "}},
        {0x0D, 9, 9, 9, {"% Hit", "Atk Power", ""}},
        {0x28, 9, 9, 9, {"% Hit", "HP dmg (low)", "HP dmg (high)"}},
        {0x30, 9, 9, 9, {"% Crit", "", ""}},
        {0x33, 0x40, 9, 0, {"Wind ", "% for action", ""}},
        {0x3A, 9, 9, 40, {"% Hit", "% for action", "Black - Sleep"}},
        {0x35, 9, 0x99, 0x81, {"% Hit", "25% Status", "Always Darkness "}},
        {0x36, 9, 9, 0xFF, {"% Hit", "% Crit", "ALL"}},
        {0x37, 9, 9, 1, {"% Crit", "% for action", "???"}},
        {0x39, 9, 9, 9, {"", "", ""}},
        {0x6E, 9, 9, 9, {"", "", ""}},
        {0x3B, 9, 9, 0x80, {"% Hit", "", "Water "}},
        {0x3C, 9, 9, 9, {"% Hit", "Atk bonus", "MP cost"}},
        {0x8E, 9, 9, 127, {"% Hit", "% for action", "Magic - Entangle (whip)"}},
        {0x7F, 9, 9, 0, {"", "% for action", ""}},
        {0x6C, 9, 9, 0x01, {"", "Atk Power", "Strong vs Undead "}},
        {0x72, 0x84, 9, 10, {"Strong vs Beast Human ", "% for action", "Command - Escape"}},
        {0x73, 0x00, 9, 9, {"Strong vs ", "", ""}},
        {0x41, 9, 9, 9, {"???", "???", "???"}},
        {0xFF, 9, 9, 9, {"???", "???", "???"}},
    };
    // int(c.f) makes a failure print the formula as a number rather than a character.
    for (const auto& c : cases)
        EXPECT_EQ(FormulaParamInfo(c.f, c.p1, c.p2, c.p3), c.want) << int(c.f);
}

TEST(WeaponPageView, CodesPastTheirTablesShowUnknown) {
    auto d = std::make_unique<GameData>();
    d->weaponTable[127] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    d->actionNames[127] = "Last";
    const auto v = WeaponPageView(*d, 127);
    EXPECT_EQ(TextOf(v, "lWeaponTypeInfo"), "???"); // type 63
    EXPECT_EQ(TextOf(v, "lPropertyInfo"), "???");   // property 63
    EXPECT_EQ(TextOf(v, "lItemCasts"), "Last");
    EXPECT_EQ(TextOf(v, "lParam1Info"), "???");
    const auto lines = v.memo.Lines();
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[7], "Weapon Type:  ???");
    for (int code : {46, 50, 63}) {
        // 0xC0 | code keeps the low six bits at code with both high bits set.
        d->weaponTable[1][4] = static_cast<std::uint8_t>(0xC0 | code);
        EXPECT_EQ(TextOf(WeaponPageView(*d, 1), "lPropertyInfo"), "???") << code;
    }
    // Indices outside 0-127 give no widgets and an empty memo.
    for (int bad : {-1, 128, 100000}) {
        EXPECT_TRUE(WeaponPageView(*d, bad).widgets.empty()) << bad;
        EXPECT_TRUE(WeaponPageView(*d, bad).memo.Text().empty()) << bad;
    }
}

// Each of the twelve bytes takes each of its 256 values in an otherwise zero record, 3072 views in
// all. Every one must still produce at least 22 memo lines.
TEST(WeaponPageView, EveryValueOfEveryByteStaysInsideTheTables) {
    auto d = std::make_unique<GameData>();
    for (std::size_t at = 0; at < 12; ++at)
        for (int b = 0; b < 256; ++b) {
            d->weaponTable[127] = {};
            d->weaponTable[127][at] = static_cast<std::uint8_t>(b);
            const auto v = WeaponPageView(*d, 127);
            ASSERT_GE(v.memo.Lines().size(), 22u) << at << " " << b;
        }
}

// Weapons default to type 0, not throwable, not usable; a few differ.
std::unique_ptr<GameData> FilterFixture() {
    auto d = std::make_unique<GameData>();
    for (int i = 0; i < 128; ++i) {
        // Byte 2 = 0x40 is type 0 and, by the throw filter below, not throwable; byte 6 = 0x78
        // means no item use.
        d->weaponTable[static_cast<std::size_t>(i)][2] = 0x40;
        d->weaponTable[static_cast<std::size_t>(i)][6] = 0x78;
        d->itemNames[static_cast<std::size_t>(i)] = "w" + std::to_string(i);
    }
    d->weaponTable[1][2] = 0x04; // Sword, throwable
    d->weaponTable[2][2] = 0x44; // Sword
    d->weaponTable[3][2] = 0x0D; // Bow, throwable
    d->weaponTable[4][6] = 0xF8; // not usable: only the low seven bits count
    d->weaponTable[5][6] = 0x00; // usable
    d->weaponTable[7][6] = 0x85; // usable, breaks
    d->weaponTable[6][2] = 0x50; // Bell
    // Sorting by name puts index 2 before index 1.
    d->itemNames[2] = "Apple";
    d->itemNames[1] = "banana";
    return d;
}

TEST(FilterWeaponEntries, EachFilterButton) {
    const auto d = FilterFixture();
    const struct {
        std::string_view button;
        std::vector<int> want;
    } cases[] = {
        {"bFilter3", {1, 2}}, {"bFilter11", {3}},      {"bFilter14", {6}},       {"bFilter12", {}},
        {"bFilter1", {}},     {"bFilterItem", {5, 7}}, {"bFilterThrow", {1, 3}},
    };
    // A type button lists weapons whose byte 2, without the 0x40 bit, equals its code. bFilter14
    // (code 16) takes 0x50, and bFilter1 and bFilter12 match nothing. bFilterThrow takes the rows
    // lacking 0x40.
    for (const auto& c : cases)
        EXPECT_EQ(Indices(FilterWeaponEntries(*d, WeaponFilterOf(c.button))), c.want) << c.button;
    const auto all = FilterWeaponEntries(*d, WeaponFilterOf("bFilterALL"));
    ASSERT_EQ(all.size(), 128u);
    EXPECT_EQ(all[127].text, "w127");
    EXPECT_EQ(Indices(FilterWeaponEntries(*d, WeaponFilterOf("bFilter3"), true)),
              (std::vector<int>{2, 1}));
    EXPECT_EQ(FilterWeaponEntries(*d, WeaponFilterOf("bFilter3"), true)[0].text, "Apple");
}

// Button n is named bFilter<n>, and its tag is the type code of its filter. Codes 2-11 follow
// buttons 1-10; code 12 is skipped, so buttons 11-14 carry 13-16.
TEST(FilterWeaponEntries, TypeButtonsCarryCodesAndHints) {
    const struct {
        int button, code;
        std::string_view hint;
    } cases[] = {{1, 2, "Knife"}, {2, 3, "Ninja sword"}, {3, 4, "Sword"},  {10, 11, "Staff"},
                 {11, 13, "Bow"}, {12, 14, "Harp"},      {13, 15, "Whip"}, {14, 16, "Bell"}};
    for (const auto& c : cases) {
        const auto& b = kWeaponTypeButtons[static_cast<std::size_t>(c.button - 1)];
        EXPECT_EQ(b.name, "bFilter" + std::to_string(c.button));
        EXPECT_EQ(b.tag, c.code);
        EXPECT_EQ(b.caption, c.hint);
        const auto f = WeaponFilterOf(b.name);
        EXPECT_EQ(f.kind, WeaponFilter::Type);
        EXPECT_EQ(f.typeCode, c.code);
    }
    for (const auto& b : kWeaponTypeButtons) EXPECT_NE(b.tag, 12) << b.name; // no flail button
    EXPECT_EQ(WeaponFilterOf("bFilterALL").kind, WeaponFilter::All);
    // A name with no button, such as bFilter15, falls back to All.
    EXPECT_EQ(WeaponFilterOf("bFilter15").kind, WeaponFilter::All);
}

TEST(FilterWeaponEntries, AllListsEveryWeaponOfALoadedImage) {
    auto d = std::make_unique<GameData>();
    LoadSNESROM(SpanImage(fixtures::BuildSnesImage()), *d);
    // Names come from the loaded synthetic image. A default-constructed filter lists every weapon
    // in index order, as WeaponEntries does.
    const auto all = FilterWeaponEntries(*d, {});
    ASSERT_EQ(all.size(), 128u);
    for (int k = 0; k < 128; ++k) {
        EXPECT_EQ(all[static_cast<std::size_t>(k)].index, k);
        EXPECT_EQ(all[static_cast<std::size_t>(k)].text, fixtures::ItemName(k));
    }
    EXPECT_EQ(Indices(WeaponEntries(*d)), Indices(all));
}

} // namespace
} // namespace ts
