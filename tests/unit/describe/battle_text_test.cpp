/*
 * Checks the battle-byte describers: the escape byte, the music and visual control bytes, the
 * parameter flags and treasure contents. Texts with several entries end each entry with a CR and a
 * sixteen-blank indent, so the expected strings are built from kUnder.
 */
#include "describe/battle_text.h"

#include <gtest/gtest.h>

#include <memory>

namespace ts {
namespace {

// Sixteen is the width of each padded label: "Music Control:  ", "Visual Control: " and
// "Parameters:     " are all 16 characters, so continuation entries line up under the first one.
const std::string kUnder(16, ' '); // what follows the CR of every entry

TEST(BattleText, Escape) {
    // Any byte with bit 7 set gives "Can't"; 0x7F and below print as decimal numbers, zero
    // included.
    EXPECT_EQ(EscapeText(0x80), "Can't");
    EXPECT_EQ(EscapeText(0xFF), "Can't");
    EXPECT_EQ(EscapeText(0x7F), "127");
    EXPECT_EQ(EscapeText(0), "0");
}

TEST(BattleText, MusicControl) {
    EXPECT_EQ(MusicControlText(0x00), "Music Control:  Track: Battle\r");
    EXPECT_EQ(MusicControlText(0xC8), "Music Control:  No Track Change\r" + kUnder + "NoFanfare\r" +
                                          kUnder + "Track: Boss\r");
    EXPECT_EQ(MusicControlText(0x3F), "Music Control:  Track: Exdeath destroyed\r");
}

TEST(BattleText, VisualControl) {
    EXPECT_EQ(VisualControlText(0x00), "Visual Control: Intro: Normal\r");
    EXPECT_EQ(VisualControlText(0xF4), "Visual Control: Demo battle\r" + kUnder + "Underwater\r" +
                                           kUnder + "Invalid Target\r" + kUnder + "Half sprite\r" +
                                           kUnder + "Intro: Cinematic \r");
    EXPECT_EQ(VisualControlText(0x0D), "Visual Control: Intro: Scroll right\r"); // bit 3 ignored
    EXPECT_EQ(VisualControlText(0x06), "Visual Control: Intro: ???\r");
    EXPECT_EQ(VisualControlText(0x07), "Visual Control: Intro: ???\r");
}

TEST(BattleText, Parameters) {
    // With no flags set, the padded label comes back alone with no CR. Each set flag adds its
    // words, a CR and kUnder, so a non-empty result always ends in the indent.
    EXPECT_EQ(BattleParametersText(0), "Parameters:     ");
    EXPECT_EQ(BattleParametersText(0x81),
              "Parameters:     Back Attack\r" + kUnder + "Alternate death\r" + kUnder);
    EXPECT_EQ(BattleParametersText(0x7E),
              "Parameters:     Denies Void\r" + kUnder + "Boss battle\r" + kUnder +
                  "Reveal Sandworm\r" + kUnder + "Minotaurus\r" + kUnder + "Cast Void at Start\r" +
                  kUnder + "No Reward\r" + kUnder);
}

TEST(TreasureText, ByKind) {
    auto d = std::make_unique<GameData>();
    d->itemNames[5] = "Potion";
    d->itemNames[259] = "Last";
    d->actionNames[17] = "Fire";
    d->actionNames[529] = "Last action";
    // The low five bits of t are a power of ten applied to v: 0x00, 0x01 and 0x02 turn 50 into 50,
    // 500 and 5000 GP. 0x20 and 0xE0 read v as an action number; 0x43 and 0xA3 read it as an item
    // number. 0x60, 0x80, 0xC0, 0x100 and -1 give empty text.
    const struct {
        int t, v;
        const char* expected;
    } cases[] = {
        {0x00, 50, "50 GP"},
        {0x01, 50, "500 GP"},
        {0x02, 50, "5000 GP"},
        {0x01, 0, "0 GP"},
        {0x1F, 3, "30000000000000000000000000000000 GP"}, // no overflow
        {0x09, -2, "-2000000000 GP"},
        {0x20, 17, "Fire"},
        {0xE0, 529, "Last action"},
        {0xE0, 530, "???"},
        {0x20, -1, "???"},
        {0x43, 5, "Potion"},
        {0xA3, 259, "Last"},
        {0xA3, 260, "???"},
        {0x60, 5, ""},
        {0x80, 5, ""},
        {0xC0, 5, ""},
        {0x100, 5, ""},
        {-1, 5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreasureText(*d, c.t, c.v), c.expected) << c.t << " " << c.v;
}

} // namespace
} // namespace ts
