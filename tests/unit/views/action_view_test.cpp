/*
 * Tests the magic page: ShowMagicInfo renders an eight-byte action record as hex, decimal and a
 * reordered GBA byte row followed by decoded fields, MagicView puts the same decoding on named
 * labels and group boxes, and MagicParamInfo explains the three parameter bytes according to the
 * damage formula. MagicEntries filters the action list through buttons looked up by name with
 * FindMagicFilter, either by testing the attack-type byte or by fixed index ranges, and
 * MagicSeparatorAbove says which list rows get a divider. Each test fills only the action slots it
 * names in a heap GameData.
 */
#include "views/action_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/unit/views/view_probes.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Action 7: formula 11 with 16 hits, learnable, not reflectable.
std::unique_ptr<GameData> OneAction() {
    auto d = std::make_unique<GameData>();
    // Bytes 0 and 1 feed the target and attack-type boxes, byte 4 is formula 11 and bytes 5-7 are
    // parameters P1-P3; the GBA row prints bytes 4-7 before bytes 0-3.
    d->actionTable[7] = {0x48, 0x06, 0x4F, 0x85, 0x0B, 0x01, 0x99, 0x04};
    d->actionNames[7] = "Flame Edge";
    return d;
}

// Earlier memo text is replaced, not appended to, and the memo ends with the three YES/NO flags;
// P1 0x01 reads Fire, P3 0x04 Poison and P2 153 is the spell power.
TEST(ShowMagicInfo, WholeMemo) {
    const auto d = OneAction();
    Memo memo;
    memo.SetText("left over");
    ShowMagicInfo(*d, 7, memo);
    EXPECT_EQ(memo.Lines(),
              (Lines{"            +0 +1 +2 +3 +4 +5 +6 +7", "Data (hex): 48 06 4F 85 0B 01 99 04",
                     "Data (dec): 72 6 79 133 11 1 153 4", "Data (GBA): 0B 01 99 04 48 06 4F 85",
                     "", "Name:          Flame Edge", "Index:         7", "",
                     "Attack Type:   White Black ", "Hit%:          128", "Spell Power:   153",
                     "Spell Element: Fire ", "Status Effect: Poison ", "Num of hits:   16",
                     "MP cost:       5", "Dmg formula:   11 ($0B)", "Learnable:     YES",
                     "Reflectable:   NO", "Unavoidable:   NO"}));
}

// The memo keeps all 19 lines, and lMisc1, lMisc2 and lMisc3 show bytes 2, 3 and 4 as decimal and
// hex.
TEST(MagicView, LabelsAndGroupBits) {
    const auto d = OneAction();
    const auto v = MagicView(*d, 7);
    EXPECT_EQ(v.memo.Lines().size(), 19u);
    const struct {
        const char* name;
        const char* text;
    } labels[] = {
        {"lMisc1", " 79 ($4F)"},
        {"lMisc2", "133 ($85)"},
        {"lMisc3", " 11 ($0B)"},
        {"lLearnable", "Learnable:     YES"},
        {"lNumHits", "Num of hits:   16"},
        {"lReflectable", "Reflectable:   NO"},
        {"lMPCost", "MP Cost:       5"},
        {"lUnavoidable", "Unavoidable:   NO"},
        {"lFormula", "Dmg formula:   11 ($0B)"},
        {"lParamM1", "  1 ($01)"},
        {"lParamM2", "153 ($99)"},
        {"lParamM3", "  4 ($04)"},
        {"lParamM1Info", "Element - Fire "},
        {"lParamM2Info", "25% for status"}, // only the low seven bits of P2
        {"lParamM3Info", "+ Poison "},
    };
    // For lParamM2Info, P2 0x99 masked to its low seven bits is 0x19, which prints as 25.
    for (const auto& l : labels) EXPECT_EQ(TextOf(v, l.name), l.text) << l.name;
    // The group boxes take the raw record bytes 0 and 1 as their bit masks.
    EXPECT_EQ(v.Find("gbMagicTarget")->bits, 0x48);
    EXPECT_EQ(v.Find("gbMagicAttackType")->bits, 0x06);
}

// Formula byte 0x87 has bit 7 set, which marks the action unavoidable while lFormula still shows
// the whole value 135 rather than 7; with bytes 2 and 3 zero the record reads one hit, not
// learnable and reflectable.
TEST(MagicView, FormulaWithBit7IsUnavoidableAndShownWhole) {
    auto d = std::make_unique<GameData>();
    d->actionTable[1] = {0, 0, 0x00, 0x00, 0x87, 0, 0, 0};
    const auto v = MagicView(*d, 1);
    EXPECT_EQ(TextOf(v, "lUnavoidable"), "Unavoidable:   YES");
    EXPECT_EQ(TextOf(v, "lFormula"), "Dmg formula:  135 ($87)");
    EXPECT_EQ(TextOf(v, "lReflectable"), "Reflectable:   YES");
    EXPECT_EQ(TextOf(v, "lLearnable"), "Learnable:     NO");
    EXPECT_EQ(TextOf(v, "lNumHits"), "Num of hits:   1");
    EXPECT_EQ(TextOf(v, "lParamM2Info"), "Atk Power");
    EXPECT_EQ(v.memo.Lines().back(), "Unavoidable:   YES");
}

TEST(MagicParamInfo, ByFormula) {
    using Texts = std::array<std::string, 3>;
    const struct {
        std::uint8_t f, p1, p2, p3;
        Texts want;
    } cases[] = {
        {0, 0, 0, 10, {"Duration/2", "% action", "Command - Escape"}},
        {3, 0, 0x01, 0x80, {"Spell #", "Element - Fire ", "Status -  Always "}},
        {4, 0, 0, 0x04, {"Spell #", "Element - ", "Status -  Silence "}},
        {5, 0, 0, 0x40, {"Spell #", "Element - ", "Status -  HP Drain "}},
        {21, 0, 0, 0x80, {"Hit %", "", "! Death "}},
        {22, 0, 0xFE, 0x01, {"Hit %", "- Regen ", "+ Regen "}},
        {25, 0xFF, 0xFF, 0xFF, {"- ", "- ", "- "}},
        {28, 0xFF, 0x02, 0, {"absorb: ALL", "immune: Ice ", "half:   "}},
        {29, 0x20, 0, 0, {"Show - HP ", "", ""}},
        {66, 0, 0, 0xFE, {"Hit %", "Atk Power", "- Darkness "}},
        {94, 0, 0, 0x80, {"", "", "Gradually increase: Power "}},
        {95, 0x01, 0, 0, {"StrongVs Undead ", "Atk Power", "Duration"}},
        {107, 0x01, 0x80, 0x02, {"Undead ", "immune: Death ", "Ice "}},
        {127, 0, 0, 0, {"", "% for action", ""}},
        {133, 0x01, 0, 10, {"Element: Fire ", "Atk Power", "Flag?"}},
        {133, 0x01, 0, 9, {"???", "Atk Power", "Flag?"}},
        {139, 0x10, 0, 0x80, {"+ Doom ", "Atk Power", "Element: Water "}},
        {140, 1, 2, 3, {"", "", ""}},
        {47, 1, 2, 3, {"???", "???", "???"}},
        {134, 1, 2, 3, {"???", "???", "???"}},
        {255, 1, 2, 3, {"???", "???", "???"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MagicParamInfo(c.f, c.p1, c.p2, c.p3), c.want) << int(c.f);
}

// bFilterM2 (White Magic) matches attack-type bytes 0x02 and 0x03 alike, bFilterM1 matches only
// 0x03, bFilterM6 matches none of these three, and there is no bFilterM7. Sorted by name, Arise,
// Blink and cure give 409, 6 and 5.
TEST(MagicEntries, TypeButtonsTestTheAttackTypeByte) {
    auto d = std::make_unique<GameData>();
    d->actionTable[5][1] = 0x02;
    d->actionTable[6][1] = 0x03;
    d->actionTable[409][1] = 0x02;
    d->actionNames[5] = "cure";
    d->actionNames[6] = "Blink";
    d->actionNames[409] = "Arise";
    const auto* white = FindMagicFilter("bFilterM2");
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->hint, "White Magic");
    EXPECT_EQ(Indices(MagicEntries(*d, *white, false)), (std::vector<int>{5, 6, 409}));
    // Sorting keeps the filter and only reorders.
    EXPECT_EQ(Indices(MagicEntries(*d, *white, true)), (std::vector<int>{409, 6, 5}));
    EXPECT_EQ(Indices(MagicEntries(*d, *FindMagicFilter("bFilterM1"), false)),
              (std::vector<int>{6}));
    EXPECT_TRUE(MagicEntries(*d, *FindMagicFilter("bFilterM6"), false).empty());
    EXPECT_EQ(FindMagicFilter("bFilterM7"), nullptr);
}

// The ALL button applies no test, so its list matches ActionEntries entry for entry, in index
// order.
TEST(MagicEntries, AllListsEveryActionInIndexOrder) {
    auto d = std::make_unique<GameData>();
    d->actionNames[300] = "Zap";
    const auto all = MagicEntries(*d, *FindMagicFilter("bFilterMagicALL"), false);
    const auto plain = ActionEntries(*d);
    ASSERT_EQ(all.size(), plain.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].index, plain[i].index);
        EXPECT_EQ(all[i].text, plain[i].text);
    }
}

// Every attack-type byte is 0xFF except slot 410's zero, yet each range button, tag 0, lists every
// index from first to last inclusive; bDarkArts gives 252 - 243 + 1 = 10 entries, and bOath keeps
// slot 410.
TEST(MagicEntries, RangeButtonsIgnoreTheRecords) {
    auto d = std::make_unique<GameData>();
    for (auto& r : d->actionTable) r[1] = 0xFF;
    d->actionTable[410][1] = 0;
    const struct {
        const char* button;
        int first, last;
    } cases[] = {
        {"bDarkArts", 243, 252},    {"bFilter_Animals", 256, 264}, {"bFilter_Mix", 265, 326},
        {"bFilter_Gaia", 330, 351}, {"bCombine", 361, 408},        {"bOath", 409, 412},
        {"bPredict", 413, 422},     {"bCondemn", 426, 529},
    };
    for (const auto& c : cases) {
        const auto* f = FindMagicFilter(c.button);
        ASSERT_NE(f, nullptr) << c.button;
        EXPECT_EQ(f->tag, 0) << c.button;
        const auto e = MagicEntries(*d, *f, false);
        ASSERT_EQ(e.size(), static_cast<std::size_t>(c.last - c.first + 1)) << c.button;
        EXPECT_EQ(e.front().index, c.first) << c.button;
        EXPECT_EQ(e.back().index, c.last) << c.button;
    }
}

// Rows get a separator only while ALL is down: row 18 has one with ALL down and none without,
// while rows 0, 17, 427, 529 and -1 never have one; the fixed table holds 18 rows.
TEST(MagicSeparators, FixedRowsOnlyWhileAllIsDown) {
    const struct {
        int row;
        bool allDown, want;
    } cases[] = {
        {18, true, true},   {18, false, false}, {0, true, false},  {17, true, false},
        {87, true, true},   {243, true, true},  {353, true, true}, {426, true, true},
        {427, true, false}, {529, true, false}, {-1, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MagicSeparatorAbove(c.row, c.allDown), c.want) << c.row << " " << c.allDown;
    EXPECT_EQ(MagicSeparatorRows().size(), 18u);
}

// -1, 530 and 100000 lie outside slots 0-529 and give an empty memo and no widgets.
TEST(MagicView, IndexOutsideTheTableShowsNothing) {
    const auto d = OneAction();
    for (int a : {-1, 530, 100000}) {
        const auto v = MagicView(*d, a);
        EXPECT_TRUE(v.memo.Lines().empty()) << a;
        EXPECT_TRUE(v.widgets.empty()) << a;
    }
}

} // namespace
} // namespace ts
