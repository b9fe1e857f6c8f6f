/*
 * Checks ShowMonsterAI, which replaces a Memo's text with an optional hex and decimal dump of a
 * monster's AI script, wrapped at a character width. The script itself follows, either structured
 * by blocks and braces or in detail, one tagged line per byte. The script is found through the
 * monster's id and the offset table, and the next id's offset ends it.
 */
#include "views/monster_ai.h"

#include <gtest/gtest.h>

#include <memory>

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Monster 3 has id 5, whose script is the eight bytes at 100: Default: { action 20 } FF.
std::unique_ptr<GameData> OneMonster() {
    auto d = std::make_unique<GameData>();
    d->monsterList[3].id = 5;
    d->monsterAIScriptOffsets[5] = 100;
    d->monsterAIScriptOffsets[6] = 108;
    // In this script FE, 20, FE and FF read as open, action Fire, close and block end.
    const std::uint8_t script[] = {0x00, 0x00, 0x00, 0x00, 0xFE, 0x20, 0xFE, 0xFF};
    std::copy(std::begin(script), std::end(script), d->monsterAIScriptBank.begin() + 100);
    d->actionNames[0x20] = "Fire";
    return d;
}

Lines Show(const GameData& d, int m, const AIViewOptions& options) {
    Memo memo;
    memo.SetText("left over");
    ShowMonsterAI(d, m, options, memo);
    return memo.Lines();
}

TEST(ShowMonsterAI, StructuredWithoutDumps) {
    const auto d = OneMonster();
    EXPECT_EQ(Show(*d, 3, {}), (Lines{"", "00 00 00 00: Default:", "FE:          {",
                                      "20:            Fire", "FE:          }", "FF:          }"}));
}

TEST(ShowMonsterAI, DumpsWrappedAtTheWidthThenTheScript) {
    const auto d = OneMonster();
    // After the 12-character caption each byte takes 3 characters, so width 20 fits two per line:
    // 12 + 6 = 18, and a third would reach 21.
    EXPECT_EQ(Show(*d, 3, {.hex = true, .dec = true, .detailed = false, .width = 20}),
              (Lines{"Data (hex): 00 00 ", "            00 00 ", "            FE 20 ",
                     "            FE FF", "Data (dec): 0 0 0 0 ", "            254 32 ",
                     "            254 255", "", "00 00 00 00: Default:", "FE:          {",
                     "20:            Fire", "FE:          }", "FF:          }"}));
}

TEST(ShowMonsterAI, DecimalDumpAloneAndDetailed) {
    const auto d = OneMonster();
    EXPECT_EQ(Show(*d, 3, {.hex = false, .dec = true, .detailed = true, .width = 76}),
              (Lines{"Data (dec): 0 0 0 0 254 32 254 255", "", "00: <Non condition block>",
                     "00:", "00:", "00:", "FE: <Condition End>", "20:   Fire",
                     "FE: <Condition End>", "FF: <Block End>"}));
}

TEST(ShowMonsterAI, EmptyScriptShowsOnlyTheDumpCaptions) {
    const auto d = OneMonster();
    // Monster 0 has id 0, whose offset and the next are both 0, so its script is empty.
    EXPECT_EQ(Show(*d, 0, {.hex = true, .dec = true}), (Lines{"Data (hex):", "Data (dec):"}));
    EXPECT_EQ(Show(*d, 0, {}), Lines{});
}

TEST(ShowMonsterAI, WidthNotAboveTheIndentLeavesTheDumpUnwrapped) {
    const auto d = OneMonster();
    // Width 12 equals the caption indent.
    const auto lines = Show(*d, 3, {.hex = true, .dec = false, .detailed = false, .width = 12});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Data (hex): 00 00 00 00 FE 20 FE FF");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "00 00 00 00: Default:");
}

TEST(ShowMonsterAI, MonsterOutsideTheListShowsNothing) {
    const auto d = OneMonster();
    // Even with no monster, the hex caption is written.
    EXPECT_EQ(Show(*d, -1, {.hex = true}), Lines{"Data (hex):"});
    EXPECT_EQ(Show(*d, cap::monsterList, {}), Lines{});
}

} // namespace
} // namespace ts
