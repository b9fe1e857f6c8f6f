/*
 * Checks the monster page. ShowMonsterInfo replaces a Memo's text with one monster's 32-byte
 * record, decoded with its special, release, control and item tables, after optional dumps wrapped
 * at a width. SelectMonster gathers that memo, the AI memo, the sprite and the picture path for an
 * index. MemoWidthInChars turns a memo's pixel width into that character width, and
 * MonsterGraphicsIndex picks the index the graphics use on each platform. Any index outside the
 * tables gives empty output.
 */
#include "views/monster_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Monster 2 of an SNES-like load: every decoded field distinct, bytes 16 and 30 only in dumps.
std::unique_ptr<GameData> CraftedMonster() {
    auto d = std::make_unique<GameData>();
    // The list entry holds the id shown as Index and the number shown after the name.
    d->monsterList[2] = {2, "Goblin", 0};
    // Bytes 8-9 and 12-13 are little-endian words: 0x34, 0x12 reads 4660 HP and 0xFF, 0xFF reads
    // 65535 Exp. Byte 31 is the level.
    d->monsterTable[2] = {30,   12,   3,    10,   5,    7,    8,    9,    0x34, 0x12, 100,
                          0,    0xFF, 0xFF, 0x2C, 0x01, 0xAB, 0x01, 0x80, 0,    0,    0x82,
                          0x01, 0xFF, 0x03, 0x00, 0x80, 0,    0,    0x01, 0xCD, 40};
    d->monsterSpecialTable[2] = {0x01, 5};
    d->specialAttackNames[5] = "Blaster";
    d->monsterReleaseTable[2] = 0x30;
    d->actionNames[0x30] = "Flare";
    d->monsterControlTable[2] = {1, 2, 3, 4};
    d->actionNames[1] = "Fight";
    d->actionNames[2] = "Item";
    d->actionNames[3] = "Magic";
    d->actionNames[4] = "Run";
    // steal rare, steal common, drop rare, drop common
    d->monsterItemTable[2] = {256, 230, 300, 231};
    d->itemNames[256] = "Elixir";
    d->itemNames[230] = "Potion";
    d->itemNames[231] = "Ether";
    return d;
}

Lines Info(const GameData& d, int m, const MonsterInfoOptions& o = {}) {
    Memo memo;
    memo.SetText("left over");
    ShowMonsterInfo(d, m, o, memo);
    return memo.Lines();
}

TEST(ShowMonsterInfo, EveryLineOfTheRecord) {
    const auto d = CraftedMonster();
    EXPECT_EQ(Info(*d, 2), (Lines{
                               "",
                               "Name:    Goblin (0)",
                               "Index:   2 (02)",
                               "",
                               "Level:   40",
                               "Type:    Undead Archaetoad ",
                               "Speed:   30",
                               "           Physical Magical",
                               "Power:         12      7",
                               "Multiplier:     3      5",
                               "Defence:        5      8",
                               "Evade %:       10      9",
                               "HP/MP:       4660    100",
                               "Exp/Gil:    65535    300",
                               "NoMiss:  Blue ",
                               "Special: Blaster> +50% Attack ",
                               "Release: (30) Flare",
                               "Manip.:  Fight           Magic          ",
                               "         Item            Run            ",
                               "",
                               "Drop (common/rare): (E7)Ether / (12C)???",
                               "Steal(common/rare): (E6)Potion / (100)Elixir",
                               "",
                               "Elemental Def: ",
                               "        Absorb - Ice Water ",
                               "        Immune - Fire ",
                               "        Weak   - ALL",
                               "Status Def: ",
                               "        Start   - Always Hidden ",
                               "        Immune  - Death ",
                               "        Special - ",
                           }));
}

TEST(ShowMonsterInfo, GbaNamesLevelZeroAndNamesOutsideTheirTables) {
    auto d = CraftedMonster();
    // Index and the parenthesised number come from the list entry, not from the position 300.
    d->monsterList[300] = {531, "Tonberry", 77};
    d->monsterTable[300][5] = 200; // magic power; level 0
    d->monsterSpecialTable[300] = {0, 64};
    d->monsterReleaseTable[300] = 0xFF;
    // Steal rare 260 is past the last item name at 259, and steal common 0xFFFF is far past it.
    // Drop common 0 prints an empty name.
    d->monsterItemTable[300] = {260, 0xFFFF, 259, 0};
    d->itemNames[259] = "Last";
    const auto lines = Info(*d, 300);
    ASSERT_EQ(lines.size(), 31u);
    const struct {
        std::size_t line;
        std::string want;
    } cases[] = {
        {1, "Name:    Tonberry (77)"},
        {2, "Index:   531 (213)"},
        {4, "Level:   0"},
        {9, "Multiplier:     0      4"},
        {15, "Special: ??"
             "?> "},
        {16, "Release: (FF) "},
        {20, "Drop (common/rare): (00) / (103)Last"},
        {21, "Steal(common/rare): (FFFF)??? / (104)???"},
    };
    for (const auto& c : cases) EXPECT_EQ(lines[c.line], c.want) << c.line;
}

// The GBA loader leaves the control table alone: whatever it holds is not this image's.
TEST(ShowMonsterInfo, GbaManipLinesNameNoActions) {
    const auto d = CraftedMonster();
    MonsterInfoOptions gba;
    gba.isGba = true;
    const auto lines = Info(*d, 2, gba);
    ASSERT_EQ(lines.size(), 31u);
    // Each control slot is padded to 15 characters, with a space between the two columns.
    EXPECT_EQ(lines[17], "Manip.:  " + std::string(15, ' ') + " " + std::string(15, ' '));
    // The second row is 9 characters under the caption plus 31 for the two blank columns.
    EXPECT_EQ(lines[18], std::string(9 + 31, ' '));
    EXPECT_EQ(lines[16], "Release: (30) Flare"); // the release action is the image's own
}

TEST(ShowMonsterInfo, DumpsComeFirstWrappedAtTheWidth) {
    const auto d = CraftedMonster();
    // Width 40 fits nine bytes after the 12-character caption: 12 + 9 × 3 = 39, and a tenth would
    // reach 42.
    const Lines hex = {"Data (hex): 1E 0C 03 0A 05 07 08 09 34 ",
                       "            12 64 00 FF FF 2C 01 AB 01 ",
                       "            80 00 00 82 01 FF 03 00 80 ", "            00 00 01 CD 28"};
    const std::string dec = "Data (dec): 30 12 3 10 5 7 8 9 52 18 100 0 255 255 44 1 171 1 128 "
                            "0 0 130 1 255 3 0 128 0 0 1 205 40";
    const struct {
        MonsterInfoOptions options;
        Lines head;
    } cases[] = {
        {{.hex = true, .dec = false, .width = 40}, {hex[0], hex[1], hex[2], hex[3], ""}},
        {{.hex = false, .dec = true, .width = 200}, {dec, ""}},
        {{.hex = true, .dec = true, .width = 40},
         {hex[0], hex[1], hex[2], hex[3], "Data (dec): 30 12 3 10 5 7 8 9 52 18 "}},
        // A width not above the indent leaves the dump on one line.
        {{.hex = false, .dec = true, .width = 12}, {dec, ""}},
    };
    // With both dumps on, the decimal dump follows the hex one directly, with no blank line
    // between them.
    for (const auto& c : cases) {
        const auto lines = Info(*d, 2, c.options);
        ASSERT_GE(lines.size(), c.head.size());
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(c.head.size())), c.head);
        // The record's last line ends every case, so the dumps only push lines down.
        EXPECT_EQ(lines.back(), "        Special - ");
    }
}

TEST(ShowMonsterInfo, LongImmuneListWrapsAtIndent18) {
    auto d = CraftedMonster();
    // Byte 18 at 0xFF gives eight immunities instead of Death alone.
    d->monsterTable[2][18] = 0xFF;
    d->monsterTable[2][25] = 0x00;
    const auto lines = Info(*d, 2, {.hex = false, .dec = false, .width = 50});
    // Width 50 fits the first line at 48 characters. Adding Poison would reach 55, so the rest
    // wrap under an 18-space indent.
    const Lines tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (Lines{"        Immune  - Death Petrify Toad Mini Float ",
                           "                  Poison Zombie Darkness ", "        Special - "}));
}

TEST(ShowMonsterInfo, MonsterOutsideTheTablesShowsNothing) {
    const auto d = CraftedMonster();
    for (int m : {-1, cap::monsters, 100000}) {
        EXPECT_EQ(Info(*d, m, {.hex = true, .dec = true, .width = 80}), Lines{}) << m;
        // The dump keeps its caption even without a record.
        EXPECT_EQ(MonsterDumpText(*d, m, true), "Data (hex):");
    }
}

TEST(MonsterPicturePath, FolderAndNumber) {
    const struct {
        std::string dir;
        int number;
        std::string want;
    } cases[] = {
        {"/opt/viewer", 12, "/opt/viewer/Images/mon12_0.png"},
        {"/opt/viewer/", 0, "/opt/viewer/Images/mon0_0.png"},
        {"", 328, "Images/mon328_0.png"},
    };
    // A trailing slash is not doubled, and an empty folder gives a relative path.
    for (const auto& c : cases) EXPECT_EQ(MonsterPicturePath(c.dir, c.number), c.want);
}

TEST(SelectMonster, MemosSpriteAndPicturePath) {
    auto d = CraftedMonster();
    d->monsterPictureNumbers[2] = 7;
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    MonsterPageOptions options;
    options.dataDir = "/nowhere";
    const auto s = SelectMonster(*d, 2, options, buffers, rows);
    // SelectMonster's memos match ShowMonsterInfo with default options and ShowMonsterAI.
    EXPECT_EQ(s.infoM.Lines(), Info(*d, 2));
    Memo ai;
    ShowMonsterAI(*d, 2, {}, ai);
    EXPECT_EQ(s.infoAI.Text(), ai.Text());
    EXPECT_EQ(s.picturePath, "/nowhere/Images/mon7_0.png");
    // Nothing exists under /nowhere.
    EXPECT_FALSE(s.pictureExists);
    ASSERT_NE(s.sprite.labels.Find("lMobSpriteCompress"), nullptr);
    EXPECT_EQ(s.sprite.labels.Find("lMobSpriteCompress")->text, "Compress: 0");
    EXPECT_EQ(s.sprite.picture.width(), 128); // small shape, zoom 2

    options.isGba = true;
    // On GBA the compress field is labelled as a width: 3 tiles of 8 pixels at zoom 2 give 48.
    d->monsterGraphicsInfo[2].compress = 3; // GBA width
    d->monsterGraphicsInfo[2].complex = 1;
    const auto g = SelectMonster(*d, 2, options, buffers, rows);
    EXPECT_EQ(g.sprite.labels.Find("lMobSpriteCompress")->text, "Width: 3");
    EXPECT_EQ(g.sprite.picture.width(), 48);
    EXPECT_EQ(g.sprite.picture.height(), 16);
    EXPECT_FALSE(g.sprite.messages.empty()); // no LZ77 stream at offset 0

    // A negative index gives empty memos, no path and an empty picture.
    const auto none = SelectMonster(*d, -5, options, buffers, rows);
    EXPECT_EQ(none.infoM.Lines(), Lines{});
    EXPECT_TRUE(none.picturePath.empty());
    EXPECT_EQ(none.sprite.picture.width(), 0);
}

TEST(MemoWidthInChars, PixelsOverLetterWidthLessOne) {
    // The result is (pixels − margin) / (letter − 1), dividing by 1 when letter is 1 or less and
    // giving 0 when the span is negative: (552 − 20) / 7 = 76.
    const struct {
        int pixels, margin, letter, want;
    } cases[] = {
        {560, 0, 8, 80},  // InfoM
        {552, 20, 8, 76}, // InfoAI keeps 20 pixels for its scroll bar
        {559, 0, 8, 79},  // integer division
        {10, 20, 8, 0},   // narrower than the margin
        {100, 0, 1, 100}, // a letter 1 pixel wide divides by 1, not 0
        {100, 0, 0, 100}, // no width measured
        {-40, 0, 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemoWidthInChars(c.pixels, c.margin, c.letter), c.want)
            << c.pixels << " " << c.margin << " " << c.letter;
}

TEST(MonsterGraphicsIndex, IdOnGbaIndexOnSnes) {
    auto d = CraftedMonster();
    d->monsterList[2].id = 281;
    // SNES uses the list position and GBA the entry's id, and both give −1 outside the list.
    EXPECT_EQ(MonsterGraphicsIndex(*d, 2, false), 2);
    EXPECT_EQ(MonsterGraphicsIndex(*d, 2, true), 281);
    for (const int m : {-1, cap::monsters}) {
        EXPECT_EQ(MonsterGraphicsIndex(*d, m, false), -1);
        EXPECT_EQ(MonsterGraphicsIndex(*d, m, true), -1);
    }
}

} // namespace
} // namespace ts
