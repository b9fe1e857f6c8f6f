#include "views/job_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/unit/views/view_probes.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Job 3 uses every weapon, two armour types, learns three abilities (one with ABP 0, one with
// an ability number past the names) and has one command number past the names.
std::unique_ptr<GameData> OneJob() {
    auto d = std::make_unique<GameData>();
    d->jobNames[3] = "Knight";
    d->jobStatTable[3] = {5, 0, 3, 200};
    // Innate bits 7 and 13 read Counter and Two-Handed.
    d->jobInnateTable[3] = (1u << 7) | (1u << 13);
    // Bits 0 to 14 are the fifteen weapons, bit 16 is Shield and bit 28 is Mage Hat.
    d->jobEquipmentTable[3] = 0x7FFFu | (1u << 16) | (1u << 28);
    d->jobAbilityCounts[3] = 3;
    d->jobAbilityLists[3][0] = {10, 20};
    // ABP 0 leaves this entry out of the memo, though its edit still shows it.
    d->jobAbilityLists[3][1] = {0, 21};
    d->jobAbilityLists[3][2] = {999, 200};
    d->jobAbilityLists[3][7] = {1009, 22}; // the total; its ability number is shown nowhere
    // Commands are ability numbers, and 255 has no name.
    d->jobCommandTable[3] = {5, 20, 21, 255};
    d->abilityNames[5] = "Fight";
    d->abilityNames[20] = "Guard";
    d->abilityNames[21] = "Cover";
    d->abilityNames[22] = "Hidden";
    return d;
}

TEST(ShowJobInfo, WholeMemo) {
    const auto d = OneJob();
    Memo memo;
    memo.SetText("left over");
    ShowJobInfo(*d, 3, memo);
    // Continued lines are indented 13 spaces to line up after the captions. The weapon list wraps
    // between words, so Knight Sword splits across two lines.
    const std::string indent(13, ' ');
    EXPECT_EQ(memo.Lines(), (Lines{"Name:        Knight",
                                   "Index:       3 (03)",
                                   "",
                                   "             Str Agi Sta Mag",
                                   "Stat Bonus:    5   0   3 200",
                                   "",
                                   "Innates:     Counter, Two-Handed",
                                   "Weapons:     Knife, Ninja Sword, Sword, Knight ",
                                   indent + "Sword, Spear, Axe, Hammer, Katana, ",
                                   indent + "Rod, Staff, Flail, Bow, Harp, Whip, ",
                                   indent + "Bell",
                                   "Armor:       Shield, Mage Hat",
                                   "",
                                   "Num Ability: 3",
                                   "Can learn:   ABP Ability",
                                   "              10 Guard",
                                   "             999 ???",
                                   "      Total:1009",
                                   "",
                                   "Commands:    Fight",
                                   indent + "Guard",
                                   indent + "Cover",
                                   indent + "???"}));
}

TEST(ShowJobInfo, NoAbilitiesNoTotalLine) {
    auto d = std::make_unique<GameData>();
    Memo memo;
    // An empty job has count 0, so only the ABP caption remains and no Total line is written. Its
    // four commands are ability 0, whose name is empty.
    ShowJobInfo(*d, 25, memo);
    const auto lines = memo.Lines();
    const std::string indent(13, ' ');
    EXPECT_EQ(Lines(lines.begin() + 6, lines.end()),
              (Lines{"Innates:     ", "Weapons:     ", "Armor:       ", "", "Num Ability: 0",
                     "Can learn:   ABP Ability", "", "Commands:    ", indent, indent, indent}));
}

TEST(JobView, EditsAndLabels) {
    const auto d = OneJob();
    const auto v = JobView(*d, 3);
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"eJobStr", "  5 ($05)"},  {"eJobAgi", "  0 ($00)"},  {"eJobSta", "  3 ($03)"},
        {"eJobMag", "200 ($C8)"},  {"lJobAb1", "Guard"},      {"eJobAb1", " 10 ($0A)"},
        {"lJobAb2", "Cover"},      {"eJobAb2", "  0 ($00)"},  {"lJobAb3", "???"},
        {"eJobAb3", "999 ($3E7)"}, {"lJobAb7", ""},           {"eJobAb7", "  0 ($00)"},
        {"lJobCmd1", "Fight"},     {"eJobCmd1", "  5 ($05)"}, {"lJobCmd4", "???"},
        {"eJobCmd4", "255 ($FF)"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextOf(v.page, c.name), c.text) << c.name;
    EXPECT_EQ(TextOf(v.page, "lJobAb8"), "<unset>");
    EXPECT_EQ(v.page.memo.Lines().front(), "Name:        Knight");
}

TEST(JobView, CheckListTicks) {
    auto d = OneJob();
    d->jobEquipmentTable[3] |= 1u << 15; // no item: changes nothing
    const auto v = JobView(*d, 3);
    // Innate boxes tick at the bit numbers and equipment boxes at bit + 1, so bits 0 to 14, 16 and
    // 28 give 1 to 15, 17 and 29.
    EXPECT_EQ(Ticked(v, "clbInnateJ"), (std::vector<int>{7, 13}));
    EXPECT_EQ(Ticked(v, "clbEquipmentJ"),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 29}));
}

TEST(JobListEntries, AllJobsSortedOnRequest) {
    auto d = std::make_unique<GameData>();
    d->jobNames[0] = "Knight";
    d->jobNames[1] = "bard";
    const auto plain = JobListEntries(*d, false);
    ASSERT_EQ(plain.size(), 26u);
    EXPECT_EQ(plain[0].text, "Knight");
    EXPECT_EQ(plain[25].text, ""); // unnamed jobs are listed too
    const auto sorted = JobListEntries(*d, true);
    // Sorting ignores case: the 24 unnamed jobs come first, then bard, then Knight.
    EXPECT_EQ(sorted[24].index, 1);
    EXPECT_EQ(sorted[25].index, 0);
}

TEST(JobView, NumbersOutsideTheTables) {
    auto d = std::make_unique<GameData>();
    // Names cover abilities 0 to 166.
    EXPECT_EQ(AbilityNameOf(*d, 167), "???");
    EXPECT_EQ(AbilityNameOf(*d, -1), "???");
    d->abilityNames[166] = "Last";
    EXPECT_EQ(AbilityNameOf(*d, 166), "Last");
    // 26 is one past the last job.
    for (int j : {-1, 26, 27}) {
        const auto v = JobView(*d, j);
        EXPECT_TRUE(v.page.memo.Lines().empty()) << j;
        EXPECT_TRUE(v.page.widgets.empty()) << j;
        EXPECT_TRUE(v.lists.empty()) << j;
    }
}

TEST(JobView, SaturatedTablesStayInside) {
    auto d = std::make_unique<GameData>();
    for (auto& list : d->jobAbilityLists) list.fill({0xFFFF, 0xFF});
    for (auto& commands : d->jobCommandTable) commands.fill(0xFF);
    d->jobEquipmentTable.fill(0xFFFFFFFFu);
    d->jobInnateTable.fill(0xFFFF);
    // A count of 255 reaches beyond the ability list, yet the reads stay inside it.
    d->jobAbilityCounts.fill(0xFF);
    for (int j = 0; j < cap::jobs; ++j) {
        const auto v = JobView(*d, j);
        EXPECT_EQ(TextOf(v.page, "lJobAb7"), "???") << j;
        // ABP 0xFFFF shows in full as 65535 and needs four hex digits.
        EXPECT_EQ(TextOf(v.page, "eJobAb7"), "65535 ($FFFF)") << j;
        EXPECT_EQ(v.page.memo.Lines().back(), std::string(13, ' ') + "???") << j;
        // All 32 equipment bits are set, yet only 28 boxes tick.
        EXPECT_EQ(Ticked(v, "clbEquipmentJ").size(), 28u) << j;
    }
}

} // namespace
} // namespace ts
