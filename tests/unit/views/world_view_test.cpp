/*
 * Checks the world map page and its treasure, dungeon and event panels. Clicks on the 400 x 400
 * picture map to one of 8 x 8 areas, and an area with world and zone picks an encounter group.
 * UpdateMapImage loads a world's PNG from the data folder and scales it into the square, with an
 * optional grid. The Change functions fill memos and battle buttons from GameData tables, and
 * out-of-range indices give empty memos.
 */
#include "views/world_view.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "gfx/png_io.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// These are opaque colours with alpha in the top byte; a fully transparent pixel is drawn as
// kWhite.
constexpr Pixel kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

TEST(WorldMap, AreaClicksAndGroupSelection) {
    const struct {
        int x, y;
        int areaX, areaY;
        std::string lMapX, lMapY;
    } clicks[] = {
        {0, 0, 0, 0, "X = 0", "Y = 0"},
        {399, 0, 7, 0, "X = 7", "Y = 0"},
        {50, 349, 1, 6, "X = 1", "Y = 6"},
        {400, 1000, 7, 7, "X = 7", "Y = 7"}, // outside the picture: the nearest area
        {-30, -1, 0, 0, "X = 0", "Y = 0"},
    };
    for (const auto& c : clicks) {
        const auto a = iMapMouseDown(c.x, c.y);
        EXPECT_EQ(a.x, c.areaX) << c.x;
        EXPECT_EQ(a.y, c.areaY) << c.y;
        EXPECT_EQ(a.lMapX, c.lMapX);
        EXPECT_EQ(a.lMapY, c.lMapY);
    }

    auto d = std::make_unique<GameData>();
    // Group i is stored as i + 1000, so each result minus 1000 is the table index.
    for (int i = 0; i < cap::worldEncounters; ++i) d->worldEncounterTable[i] = i + 1000;
    // World 2, area (7, 0), zone Water: 1 * 256 + 0 * 32 + 7 * 4 + 3.
    EXPECT_EQ(WorldEncounterGroup(*d, 1, 7, 0, 3), 1287);
    // World index 2, x 7, y 7, zone 3 gives 512 + 224 + 28 + 3 = 767.
    EXPECT_EQ(WorldEncounterGroup(*d, 2, 7, 7, 3), 1767);
    EXPECT_EQ(WorldEncounterGroup(*d, 0, 0, 0, 0), 1000);
    // A world of 3 or -1, an x of 8, a y of -1 or a zone of 4 yields no group.
    const int outside[][4] = {
        {3, 0, 0, 0}, {-1, 0, 0, 0}, {0, 8, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 4}};
    for (const auto& o : outside)
        EXPECT_FALSE(WorldEncounterGroup(*d, o[0], o[1], o[2], o[3])) << o[0] << o[1] << o[2];
}

// Each test gets its own temporary folder named after the test, created in SetUp and removed with
// its contents in TearDown.
class WorldFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ts_world_view_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(WorldFolder, PictureScaledIntoTheSquareWithOrWithoutGrid) {
    // World 2: 2 x 2 pixels, red, green / blue, transparent.
    Canvas small(2, 2);
    small.pixels()[0] = 0xFF0000FF;
    small.pixels()[1] = 0xFF00FF00;
    small.pixels()[2] = 0xFFFF0000;
    small.pixels()[3] = 0x00000000;
    // World index 1 reads the file for world 2.
    ASSERT_TRUE(WritePng(small, (dir_ / "Quorandel World2.png").string()));
    EXPECT_EQ(WorldPicturePath(dir_.string() + "/", 1), (dir_ / "Quorandel World2.png").string());

    // Each source pixel becomes a 200 x 200 block: (199, 199) is still the first pixel and (200,
    // 0) the second.
    const auto plain = UpdateMapImage(dir_.string(), 1, false);
    EXPECT_EQ(plain.note, "");
    ASSERT_EQ(plain.picture.width(), 400);
    ASSERT_EQ(plain.picture.height(), 400);
    EXPECT_EQ(plain.picture.at(0, 0), 0xFF0000FFu);
    EXPECT_EQ(plain.picture.at(199, 199), 0xFF0000FFu);
    EXPECT_EQ(plain.picture.at(200, 0), 0xFF00FF00u);
    EXPECT_EQ(plain.picture.at(0, 399), 0xFFFF0000u);
    EXPECT_EQ(plain.picture.at(399, 399), kWhite); // transparent over white
    EXPECT_EQ(plain.picture.at(50, 10), 0xFF0000FFu);

    // Grid lines are black at every multiple of 50 inside the square, across the full width and
    // height.
    const auto grid = UpdateMapImage(dir_.string(), 1, true);
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(grid.picture.at(50 * i, 7), kBlack) << i;
        EXPECT_EQ(grid.picture.at(7, 50 * i), kBlack) << i;
        EXPECT_EQ(grid.picture.at(50 * i, 399), kBlack) << i;
    }
    EXPECT_EQ(grid.picture.at(0, 10), 0xFF0000FFu); // no line along the edges
    EXPECT_EQ(grid.picture.at(51, 10), 0xFF0000FFu);
    EXPECT_EQ(grid.picture.at(399, 398), kWhite);
}

TEST_F(WorldFolder, MissingPictureGivesAnEmptySquareAndANote) {
    for (const bool grid : {false, true}) {
        // World index 2 names the file for world 3. The missing picture still yields a 400 x 400
        // white square, with the grid when asked.
        const auto m = UpdateMapImage(dir_.string(), 2, grid);
        EXPECT_EQ(m.note,
                  "World map picture missing: put Quorandel World3.png in the data folder " +
                      dir_.string());
        ASSERT_EQ(m.picture.width(), 400);
        EXPECT_EQ(m.picture.at(10, 10), kWhite);
        EXPECT_EQ(m.picture.at(100, 10), grid ? kBlack : kWhite);
    }
    // A file that is not a PNG counts as missing.
    ASSERT_TRUE(WritePng(Canvas(1, 1, kBlack), (dir_ / "x.png").string()));
    // Cut to 20 bytes, the file is no longer a whole PNG.
    fs::resize_file(dir_ / "x.png", 20);
    fs::rename(dir_ / "x.png", dir_ / "Quorandel World1.png");
    EXPECT_NE(UpdateMapImage(dir_.string(), 0, false).note, "");
    // An empty folder is written as "." in the note.
    EXPECT_EQ(MissingWorldPictureNote("", 1),
              "World map picture missing: put Quorandel World2.png in the data folder .");
}

std::unique_ptr<GameData> Treasures() {
    auto d = std::make_unique<GameData>();
    d->itemNames[5] = "Potion";
    d->itemNames[2] = "Dagger";
    d->actionNames[7] = "Fire";
    d->mapNames[30] = "Castle";
    // As the memo shows it, map 30 is at x 12 and y 0xAB = 171, and the last value is the content,
    // here item 5, Potion.
    d->treasureTable[0] = {30, 12, 0xAB, 0x43, 5};
    // Content 50 with this flag byte shows as 500 GP.
    d->treasureTable[1] = {30, 1, 2, 0x01, 50};
    // This is a monster-in-a-box treasure: the memo adds Battle ID 3, and the box buttons match
    // monsterInABoxTable[3].
    d->treasureTable[2] = {511, 3, 4, 0xA3, 2};
    d->treasureTable[3] = {545, 3, 4, 0xF5, 7};  // GBA map past the names; box 21 past the table
    d->treasureTable[4] = {0, 0, 0, 0x40, 5000}; // item beyond the names
    d->monsterInABoxTable[3] = {412, 7};
    return d;
}

TEST(TreasureChange, MemoAndBoxButtons) {
    const auto d = Treasures();
    const Lines head = {"Treasure:   0 (00)",   "", "Map ID:     30 (1E)",
                        "Map Name:   Castle",   "", "X, Y:       12, 171",
                        "            (0C, AB)", ""};
    auto v = TreasureChange(*d, 0);
    Lines want = head;
    want.push_back("Contain:    Potion");
    EXPECT_EQ(v.infoTr.Lines(), want);
    // Plain treasures leave the box buttons disabled and unset.
    EXPECT_FALSE(v.boxEnabled);
    EXPECT_FALSE(v.box);

    const struct {
        int p;
        std::string contain;
        std::optional<std::string> battleLine;
        std::optional<std::array<BattleButton, 2>> box;
    } cases[] = {
        {1, "500 GP", std::nullopt, std::nullopt},
        {2, "Dagger", "Battle ID:  3 (03)",
         std::array<BattleButton, 2>{{{"412 ($19C)", 412}, {"  7 ($07)", 7}}}},
        {3, "Fire", "Battle ID:  21 (15)", std::array<BattleButton, 2>{}},
        {4, "???", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        v = TreasureChange(*d, c.p);
        const auto lines = v.infoTr.Lines();
        ASSERT_GE(lines.size(), 9u);
        EXPECT_EQ(lines[8], "Contain:    " + c.contain) << c.p;
        // Only the box treasures add a tenth line.
        EXPECT_EQ(lines.size(), c.battleLine ? 10u : 9u) << c.p;
        if (c.battleLine && lines.size() == 10) {
            EXPECT_EQ(lines[9], *c.battleLine);
        }
        EXPECT_EQ(v.boxEnabled, c.box.has_value()) << c.p;
        // Treasure 3 has box 21, past the table, so its buttons stay default but the box is still
        // enabled.
        EXPECT_EQ(v.box, c.box) << c.p;
    }
    // Map names outside the table are empty.
    EXPECT_EQ(TreasureChange(*d, 3).infoTr.Lines()[3], "Map Name:   ");
    // Hex takes as many digits as the value needs.
    EXPECT_EQ(TreasureChange(*d, 2).infoTr.Lines()[2], "Map ID:     511 (1FF)");

    // -1 and cap::treasures lie just outside the table.
    for (const int p : {-1, cap::treasures}) {
        v = TreasureChange(*d, p);
        EXPECT_EQ(v.infoTr.Text(), "");
        EXPECT_FALSE(v.boxEnabled);
    }
}

TEST(DungeonAndEvents, MemosAndButtons) {
    auto d = std::make_unique<GameData>();
    d->mapNames[7] = "Cave";
    d->dungeonEncounterTable[7] = 300;
    d->dungeonEncounterTable[511] = 5;
    d->eventBattleTable[95] = {450, 9};

    auto du = DungeonMapChange(*d, 7);
    EXPECT_EQ(du.infoDu.Lines(),
              (Lines{"Map ID:     7 (07)", "Map Name:   Cave", "", "Battle ID:  300 (12C)"}));
    // Battle buttons show the group right-aligned to three places with its hex, and carry the
    // group as the tag.
    EXPECT_EQ(du.bMobDungeon, (BattleButton{"300 ($12C)", 300}));
    EXPECT_EQ(DungeonMapChange(*d, 511).bMobDungeon, (BattleButton{"  5 ($05)", 5}));

    auto ev = MobEventChange(*d, 95);
    // The memo's Battle ID line shows the event index 95, while the buttons carry the table's 450
    // and 9.
    EXPECT_EQ(ev.infoEv.Lines(), (Lines{"Event ID:   95 (5F)", "", "Battle ID:  95 (5F)"}));
    EXPECT_EQ(ev.buttons, (std::array<BattleButton, 2>{{{"450 ($1C2)", 450}, {"  9 ($09)", 9}}}));

    // Out of range means -1 and 512 for maps, and -1 and 96 for events; each gives an empty memo
    // and -1 tags.
    for (const int m : {-1, 512}) {
        du = DungeonMapChange(*d, m);
        EXPECT_EQ(du.infoDu.Text(), "");
        EXPECT_EQ(du.bMobDungeon.tag, -1);
    }
    for (const int e : {-1, 96}) {
        ev = MobEventChange(*d, e);
        EXPECT_EQ(ev.infoEv.Text(), "");
        EXPECT_EQ(ev.buttons[0].tag, -1);
        EXPECT_EQ(ev.buttons[1].tag, -1);
    }
}

} // namespace
} // namespace ts
