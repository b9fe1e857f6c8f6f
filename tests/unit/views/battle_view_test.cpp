/*
 * Tests for the battle view: the text report of one battle record, the front-row marks, the
 * mapping from monster id to list index, the encounter buttons, the battle music lookup, and the
 * composed battle picture. Most tests start from the GameData that Battles() builds and then
 * change single fields; SetSlots rewrites a record's eight slots first. Show pre-fills a memo so a
 * test can tell whether the report replaced its text or left it alone. Picture tests use
 * PictureFolder, which makes a temporary folder per test and removes it afterwards. Composed
 * pictures read Images/mon<n>_0.png files from that folder and can fall back to a sprite callback.
 */
#include "views/battle_view.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "gfx/png_io.h"
#include "rom/format.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Frame colours of a composed picture: a one-pixel black border around a white interior. As the
// colour comments below show, alpha is the top byte and red is the low byte.
constexpr Pixel kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// One slot's monster id, X, Y, palette and visibility, in the order SetSlots writes them.
struct SlotData {
    int id, x, y, palette, vis;
};

// Fills record b from slot 0 onward, in list order.
void SetSlots(GameData& d, int b, std::initializer_list<SlotData> slots) {
    auto& r = d.battleTable[b];
    // Marks all eight slots empty first, so a shorter list leaves no monster from an earlier fill.
    // Only the id is reset, so the X, Y, palette and vis fields of unlisted slots keep their old
    // values (zero in a fresh GameData).
    for (int k = 0; k < 8; ++k) r[battle::field(k, battle::monsterId)] = kEmptySlot;
    int k = 0;
    for (const auto& s : slots) {
        r[battle::field(k, battle::monsterId)] = s.id;
        r[battle::field(k, battle::x)] = s.x;
        r[battle::field(k, battle::y)] = s.y;
        r[battle::field(k, battle::palette)] = s.palette;
        r[battle::field(k, battle::vis)] = s.vis;
        ++k;
    }
}

// Battle 2: every control flag family in use; a GBA id (600), an empty slot between monsters
// and a hidden monster. Battle 1: all control bytes zero.
std::unique_ptr<GameData> Battles() {
    // A count of 3 makes battles 0 to 2 valid and 3 the first one outside. The names sit at list
    // indexes; id 600 is shown under index 369.
    auto d = std::make_unique<GameData>();
    d->battleCount = 3;
    d->monsterList[10].name = "Goblin";
    d->monsterList[369].name = "Bigmouth";
    d->monsterList[20].name = "Larva";
    auto& r = d->battleTable[2];
    r[0] = 0x41; // Underwater, intro Drop
    r[1] = 0x80; // can't escape
    // Shown as "ABP gained".
    r[2] = 5;
    r[3] = 0xC8; // No Track Change, NoFanfare, Boss
    r[4] = 0x81; // Back Attack, Alternate death
    // Slot 1 holds id 255, which the report skips as an empty slot. Slot 2 (id 600) has vis 0, so
    // it is hidden.
    SetSlots(*d, 2, {{10, 2, 3, 1, 1}, {255, 0, 0, 0, 1}, {600, 10, 4, 0, 0}, {20, 12, 5, 2, 1}});
    // Battle 1 gets one visible Goblin at X 0, Y 0; its control bytes stay zero.
    SetSlots(*d, 1, {{10, 0, 0, 0, 1}});
    return d;
}

// "left over" stays in the memo only when ShowBattleInfo does not rewrite it, which the
// out-of-range test relies on.
Lines Show(const GameData& d, int b) {
    Memo memo;
    memo.SetText("left over");
    ShowBattleInfo(d, b, memo);
    return memo.Lines();
}

// Each set flag gets its own line, and continuation lines are indented to the value column. The
// empty slot gets no row. Vis marks shown monsters with a degree sign. Front marks X 10 and 12 but
// not X 2, because the largest X is 12.
TEST(ShowBattleInfo, ControlBytesAndSlots) {
    const auto d = Battles();
    EXPECT_EQ(Show(*d, 2), (Lines{
                               "Battle:           2 (02)",
                               "",
                               "Escape%:        Can't",
                               "ABP gained:     5",
                               "Music Control:  No Track Change",
                               "                NoFanfare",
                               "                Track: Boss",
                               "Visual Control: Underwater",
                               "                Intro: Drop",
                               "Parameters:     Back Attack",
                               "                Alternate death",
                               "                ",
                               "",
                               " #  Name             X  Y Pal Vis Front",
                               " 10 Goblin           2  3  1   \u00B0    ",
                               "600 Bigmouth        10  4  0       \u00B0",
                               " 20 Larva           12  5  2   \u00B0   \u00B0",
                           }));
}

// With zero bytes, music and intro fall back to Battle and Normal. The lone Goblin is front row
// because its X 0 equals the largest X.
TEST(ShowBattleInfo, ZeroControlBytes) {
    const auto d = Battles();
    EXPECT_EQ(Show(*d, 1), (Lines{
                               "Battle:           1 (01)",
                               "",
                               "Escape%:        0",
                               "ABP gained:     0",
                               "Music Control:  Track: Battle",
                               "Visual Control: Intro: Normal",
                               "Parameters:     ",
                               "",
                               " #  Name             X  Y Pal Vis Front",
                               " 10 Goblin           0  0  0   \u00B0   \u00B0",
                           }));
}

// Negative numbers and numbers at or above battleCount (3) leave the memo untouched.
TEST(ShowBattleInfo, OutsideTheListLeavesTheMemo) {
    auto d = Battles();
    for (const int b : {-1, 3, 640, 641, 100000}) EXPECT_EQ(Show(*d, b), Lines{"left over"}) << b;
    d->battleCount = 100000; // a count beyond the table stops at its capacity
    // cap::battles stays outside the list even though the count is now larger.
    EXPECT_EQ(Show(*d, cap::battles), Lines{"left over"});
    // An all-zero record lists eight monsters of id 0.
    EXPECT_EQ(Show(*d, cap::battles - 1).size(), 17u);
}

// The 14 lines are 9 heading lines plus 5 monster rows. Ids with no list entry get a blank name.
// The id column is three wide, so 1000 pushes its row one place right.
TEST(ShowBattleInfo, MonsterIdsOutsideTheListShowNoName) {
    auto d = Battles();
    d->monsterList[0].name = "Zero";
    // 500 and 1000 lie past the monster list, -5 before it; 717 is entry 486.
    SetSlots(*d, 0, {{500, 1, 1, 0, 1}, {1000, 1, 1, 0, 1}, {-5, 1, 1, 0, 1}, {0, 1, 1, 0, 1}});
    // Ids from 512 on map to index id minus 231, so 717 maps to 486.
    d->monsterList[486].name = "Last";
    // Set after SetSlots, so slot 4 keeps X, Y, palette and vis 0. It shows hidden, and front row
    // since 0 is within four of the largest X, 1.
    d->battleTable[0][battle::field(4, battle::monsterId)] = 717;
    const auto lines = Show(*d, 0);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[9], "500                  1  1  0   \u00B0   \u00B0");
    EXPECT_EQ(lines[10], "1000                  1  1  0   \u00B0   \u00B0");
    EXPECT_EQ(lines[11], " -5                  1  1  0   \u00B0   \u00B0");
    EXPECT_EQ(lines[12], "  0 Zero             1  1  0   \u00B0   \u00B0");
    EXPECT_EQ(lines[13], "717 Last             0  0  0       \u00B0");
}

// A slot is front row when it holds a monster and its X is at least the largest X minus 4. For
// battle 2 that threshold is 12 - 4 = 8.
TEST(FrontRowFlags, FrontColumnWithinFourOfTheLargestX) {
    auto d = Battles();
    // X values 2, 10, 12 and five empty slots with X 0: M = 12.
    EXPECT_EQ(FrontRowFlags(*d, 2),
              (std::array<bool, 8>{false, false, true, true, false, false, false, false}));
    // An empty slot's X counts for the largest X but never gets the mark.
    SetSlots(*d, 0, {{1, 3, 0, 0, 1}, {255, 9, 0, 0, 1}, {2, 5, 0, 0, 1}});
    // Largest X is 9, taken from the empty slot, so the threshold is 5: X 3 is not front, X 5 is
    // front, and the empty slot is never marked.
    EXPECT_EQ(FrontRowFlags(*d, 0),
              (std::array<bool, 8>{false, false, true, false, false, false, false, false}));
    // A battle outside the list gives no marks.
    EXPECT_EQ(FrontRowFlags(*d, 3), (std::array<bool, 8>{}));
}

// Ids below 512 are their own index. From 512 on, 231 is subtracted: 600 becomes 369 and 725
// becomes 494.
TEST(MonsterListIndex, BossFlaggedIds) {
    const struct {
        int id, index;
    } cases[] = {{0, 0}, {255, 255}, {511, 511}, {512, 281}, {600, 369}, {725, 494}};
    for (const auto& c : cases) EXPECT_EQ(MonsterListIndex(c.id), c.index) << c.id;
}

// A tag is taken as a battle number only when it lies in 0 to battleCount - 1.
TEST(BattleButtons, EncounterClickAndMonsterGroups) {
    auto d = Battles();
    const struct {
        int tag;
        std::optional<int> battle;
    } clicks[] = {{-1, std::nullopt}, {0, 0}, {2, 2}, {3, std::nullopt}, {65535, std::nullopt}};
    for (const auto& c : clicks) EXPECT_EQ(bEncounterClick(*d, c.tag), c.battle) << c.tag;

    d->monsterGroupCount = 2;
    // Group entries are not checked against battleCount; 300 and 65535 still become buttons.
    d->monsterGroupTable[1] = {5, 300, 0, 65535};
    const auto v = sbMobGroupChange(*d, 1);
    ASSERT_TRUE(v);
    // The decimal is right-aligned to three places and followed by upper-case hex of at least two
    // digits. Wider numbers such as 65535 run past the three places.
    EXPECT_EQ(v->lMobGroup, "  1 ($01)");
    EXPECT_EQ(
        v->bEncounter,
        (std::array<BattleButton, 4>{
            {{"  5 ($05)", 5}, {"300 ($12C)", 300}, {"  0 ($00)", 0}, {"65535 ($FFFF)", 65535}}}));
    // A group equal to the count, or a negative one, gives no view.
    EXPECT_FALSE(sbMobGroupChange(*d, 2));
    EXPECT_FALSE(sbMobGroupChange(*d, -1));
    d->monsterGroupCount = 100000;
    // As with battles, a count beyond the table still stops at cap::monsterGroups.
    EXPECT_FALSE(sbMobGroupChange(*d, cap::monsterGroups));
}

// The music number is bits 3 to 5 of control byte 3. For 0xC8 that is (0xC8 >> 3) & 7 = 1, and for
// 0xBF it is 23 & 7 = 7. An out-of-range battle gives -1.
TEST(BattleMusic, NumberAndFile) {
    auto d = Battles();
    EXPECT_EQ(BattleMusicNumber(*d, 2), 1);
    d->battleTable[2][3] = 0x38 | 0x87; // other bits play no part
    EXPECT_EQ(BattleMusicNumber(*d, 2), 7);
    EXPECT_EQ(BattleMusicNumber(*d, 3), -1);
    const struct {
        int n;
        std::string path;
    } cases[] = {
        {0, "/data/Music/107 - The Battle.mp3"},
        {3, "/data/Music/203 - Death Battle in the Big Bridge.mp3"},
        {6, "/data/Music/205 - Mog's Theme.mp3"},
        {4, ""},
        {7, ""},
        {-1, ""},
        {8, ""},
    };
    // Only numbers with a file name give a path under <folder>/Music. The others, including -1 and
    // 8, give an empty string.
    for (const auto& c : cases) EXPECT_EQ(BattleMusicPath("/data", c.n), c.path) << c.n;
    // A trailing slash on the folder is not doubled.
    EXPECT_EQ(BattleMusicPath("/data/", 1), "/data/Music/119 - The Fierce Battle.mp3");
}

// Alpha is divided by 4, rounding down, and the colour bytes stay as they were: 255 becomes 63
// (0x3F), 3 becomes 0, and 200 becomes 50 (0x32).
TEST(DimPicture, QuartersAlphaRoundingDown) {
    Canvas c(3, 1);
    c.pixels()[0] = 0xFF112233;
    c.pixels()[1] = 0x03445566;
    c.pixels()[2] = 0xC8000000;
    DimPicture(c);
    EXPECT_EQ(c.at(0, 0), 0x3F112233u);
    EXPECT_EQ(c.at(1, 0), 0x00445566u);
    EXPECT_EQ(c.at(2, 0), 0x32000000u);
}

// A folder with Images/mon<n>_0.png pictures, removed at the end.
class PictureFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // Naming the folder after the running test keeps tests from sharing picture files.
        dir_ = fs::temp_directory_path() /
               ("ts_battle_view_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_ / "Images");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Picture files are found by picture number, not by monster id.
    std::string Picture(int n) const { return (dir_ / Format("Images/mon%d_0.png", {n})).string(); }
    // Writes a w by h picture of one colour, with alpha.
    void Write(int n, int w, int h, Pixel p) const {
        ASSERT_TRUE(WritePng(Canvas(w, h, p), Picture(n)));
    }
    // An RGB file: no alpha channel.
    void WriteOpaque(int n, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) const {
        std::vector<std::uint8_t> rgb;
        // Three bytes per pixel, row after row.
        for (int i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {r, g, b});
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(w);
        image.height = static_cast<png_uint_32>(h);
        image.format = PNG_FORMAT_RGB;
        // A row stride of 0 lets libpng work the stride out from the width and format.
        ASSERT_TRUE(png_image_write_to_file(&image, Picture(n).c_str(), 0, rgb.data(), 0, nullptr));
        png_image_free(&image);
    }

    fs::path dir_;
};

// BattleMusicFile gives a path only when that file exists. Battle 2 has music 1, whose file is
// created here.
TEST_F(PictureFolder, MusicFilePlayedOnlyWhenPresent) {
    auto d = Battles();
    fs::create_directories(dir_ / "Music");
    std::ofstream(dir_ / "Music" / "119 - The Fierce Battle.mp3") << "x";
    EXPECT_EQ(BattleMusicFile(*d, 2, dir_.string()),
              (dir_ / "Music" / "119 - The Fierce Battle.mp3").string());
    EXPECT_EQ(BattleMusicFile(*d, 1, dir_.string()), std::nullopt); // "107 - ..." is missing
    // 4 << 3 puts music number 4 into bits 3 to 5.
    d->battleTable[2][3] = 4 << 3;                                  // music 4 has no file name
    EXPECT_EQ(BattleMusicFile(*d, 2, dir_.string()), std::nullopt);
    d->battleTable[2][3] = 6 << 3; // a folder of that name is no file
    fs::create_directories(dir_ / "Music" / "205 - Mog's Theme.mp3");
    EXPECT_EQ(BattleMusicFile(*d, 2, dir_.string()), std::nullopt);
    // Battle 3 is outside the list; an empty folder string gives no file either.
    EXPECT_EQ(BattleMusicFile(*d, 3, dir_.string()), std::nullopt);
    EXPECT_EQ(BattleMusicFile(*d, 2, ""), std::nullopt);
}

// Battle 0 is all zero but has no picture files and no sprite callback, so nothing is drawn; -1
// and 3 are outside the list. Each case yields a 480 by 320 frame.
TEST_F(PictureFolder, EmptyFrameForAnEmptyOrUnknownBattle) {
    const auto d = Battles();
    for (const int b : {0, 3, -1}) {
        const Canvas c = ComposeBattlePicture(*d, b, dir_.string());
        ASSERT_EQ(c.width(), 480);
        ASSERT_EQ(c.height(), 320);
        EXPECT_EQ(c.at(0, 0), kBlack);
        EXPECT_EQ(c.at(479, 319), kBlack);
        EXPECT_EQ(c.at(240, 0), kBlack);
        EXPECT_EQ(c.at(0, 160), kBlack);
        EXPECT_EQ(c.at(1, 1), kWhite);
        EXPECT_EQ(c.at(478, 318), kWhite);
    }
}

// Slot positions are 16 pixels per unit of X and Y. The sprite callback is asked only for the slot
// whose picture file is missing.
TEST_F(PictureFolder, SlotsBlendedHiddenOnesDimmedMissingOnesFromTheSprite) {
    auto d = Battles();
    d->monsterPictureNumbers[10] = 7;  // Goblin, shown
    d->monsterPictureNumbers[369] = 9; // Bigmouth, hidden, no file
    d->monsterPictureNumbers[20] = 8;  // Larva, shown
    Write(7, 2, 2, 0xFF0000FF);        // opaque red
    Write(8, 1, 1, 0x8000FF00);        // half-transparent green
    std::vector<int> asked;
    // Records every list index the callback is asked for.
    const SlotPicture sprite = [&](int index) -> std::optional<Canvas> {
        asked.push_back(index);
        return Canvas(1, 1, 0xFFFF0000); // opaque blue
    };
    const Canvas c = ComposeBattlePicture(*d, 2, dir_.string(), sprite);
    // The callback gets list index 369, not the id 600.
    EXPECT_EQ(asked, std::vector<int>{369});
    EXPECT_EQ(c.at(32, 48), 0xFF0000FFu); // Goblin at (16 * 2, 16 * 3)
    EXPECT_EQ(c.at(33, 49), 0xFF0000FFu);
    EXPECT_EQ(c.at(34, 48), kWhite);
    // Larva at (192, 80): green at alpha 128 over white.
    EXPECT_EQ(c.at(192, 80), 0xFF7FFF7Fu);
    // Bigmouth at (160, 64): hidden, so its sprite's alpha 255 becomes 63 over white.
    EXPECT_EQ(c.at(160, 64), 0xFFFFC0C0u);

    // Without a sprite painter the missing slot stays empty; the others are still drawn.
    const Canvas bare = ComposeBattlePicture(*d, 2, dir_.string());
    EXPECT_EQ(bare.at(160, 64), kWhite);
    EXPECT_EQ(bare.at(192, 80), 0xFF7FFF7Fu);
}

// Both slots hold the hidden Goblin at X 0 and 1, which is pixels 0 and 16.
TEST_F(PictureFolder, HiddenMonsterDimmedOnlyWithAnAlphaChannel) {
    auto d = Battles();
    d->monsterPictureNumbers[10] = 1;
    SetSlots(*d, 0, {{10, 0, 0, 0, 0}, {10, 1, 0, 0, 0}});
    // An RGB file has no alpha to quarter, so hidden monsters keep their colour.
    WriteOpaque(1, 2, 2, 0, 0, 255);
    Canvas c = ComposeBattlePicture(*d, 0, dir_.string());
    EXPECT_EQ(c.at(1, 1), 0xFFFF0000u); // left unchanged
    EXPECT_EQ(c.at(17, 1), 0xFFFF0000u);
    Write(1, 2, 2, 0xFFFF0000);
    c = ComposeBattlePicture(*d, 0, dir_.string());
    // The same blue with an alpha channel is dimmed, as for Bigmouth above.
    EXPECT_EQ(c.at(1, 1), 0xFFFFC0C0u);
}

// Slots are drawn in slot order. Picture 1 is 300 by 300 and, placed at (240, 240), reaches past
// the frame. It is cut at 480 by 320 and covers the border pixel (479, 319).
TEST_F(PictureFolder, LaterSlotsOverEarlierOnesAndClippedAtTheEdge) {
    auto d = Battles();
    d->monsterPictureNumbers[1] = 1;
    d->monsterPictureNumbers[2] = 2;
    SetSlots(*d, 0, {{1, 1, 1, 0, 1}, {2, 1, 1, 0, 1}, {1, 15, 15, 0, 1}});
    Write(1, 300, 300, 0xFF0000FF);
    Write(2, 1, 1, 0xFF00FF00);
    const Canvas c = ComposeBattlePicture(*d, 0, dir_.string());
    // Slot 1 is drawn after slot 0 at the same place, so its single green pixel is on top.
    EXPECT_EQ(c.at(16, 16), 0xFF00FF00u);
    EXPECT_EQ(c.at(17, 16), 0xFF0000FFu);
    EXPECT_EQ(c.at(479, 319), 0xFF0000FFu);
}

// A fresh GameData holds no sprite data. Whether read as SNES or GBA, the sprites it gives draw
// nothing into the interior.
TEST_F(PictureFolder, SpriteFromImageOfAnEmptyRecordDrawsNothingHarmful) {
    auto d = Battles();
    SetSlots(*d, 0, {{10, 1, 1, 0, 0}, {494, 2, 2, 0, 1}});
    for (const bool gba : {false, true}) {
        const Canvas c = ComposeBattlePicture(*d, 0, dir_.string(), SpriteFromImage(*d, gba));
        EXPECT_EQ(c.width(), 480);
        EXPECT_EQ(c.at(1, 1), kWhite);
    }
    // Indexes below 0 or at cap::monsterList give no canvas.
    EXPECT_FALSE(SpriteFromImage(*d, false)(-1));
    EXPECT_FALSE(SpriteFromImage(*d, true)(cap::monsterList));
}

// Counts non-white pixels inside the one-pixel border.
int PaintedPixels(const Canvas& c) {
    int n = 0;
    for (int y = 1; y < c.height() - 1; ++y)
        for (int x = 1; x < c.width() - 1; ++x) n += c.at(x, y) != kWhite;
    return n;
}

TEST_F(PictureFolder, MissingFilesShowTheSpritesOfTheImage) {
    auto d = std::make_unique<GameData>();
    LoadSNESROM(SpanImage(fixtures::BuildSnesImage()), *d);
    // The folder holds no picture files, so nothing appears without a sprite callback.
    EXPECT_EQ(PaintedPixels(ComposeBattlePicture(*d, 3, dir_.string())), 0);
    // With sprites decoded from the SNES image, battle 3 shows something.
    EXPECT_GT(PaintedPixels(ComposeBattlePicture(*d, 3, dir_.string(), SpriteFromImage(*d, false))),
              0);
    // Sprites that do not decode draw nothing and raise nothing.
    LoadGBAROM(SpanImage(fixtures::BuildGbaImage()), *d);
    const Canvas c = ComposeBattlePicture(*d, 3, dir_.string(), SpriteFromImage(*d, true));
    EXPECT_EQ(c.width(), kBattlePictureWidth);
}

} // namespace
} // namespace ts
