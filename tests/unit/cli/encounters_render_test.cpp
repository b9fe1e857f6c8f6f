/*
 * Checks the show and render commands of the command-line tool. Their output is compared with the
 * view functions called directly on the same images. The suite writes a SNES image with a copier
 * header and a GBA image. Load reads one back through LoadImageFile. Tests compare printed memos
 * and written pictures, then cover index ranges and argument errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "gfx/png_io.h"
#include "rom/format.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"
#include "views/background_view.h"
#include "views/battle_view.h"
#include "views/world_view.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

class Encounters : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_encounters";
        fs::create_directories(dir_);
        ASSERT_TRUE(fixtures::WriteFile(Path("game.smc"), fixtures::BuildSnesImage(true)));
        ASSERT_TRUE(fixtures::WriteFile(Path("game.gba"), fixtures::BuildGbaImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }

    // EXPECT rather than ASSERT, as this function returns a value: a failed load is recorded and
    // the GameData is still returned.
    static std::unique_ptr<GameData> Load(const std::string& name) {
        auto d = std::make_unique<GameData>();
        EXPECT_EQ(LoadImageFile(Path(name), *d).status, LoadStatus::Loaded);
        return d;
    }

    static inline fs::path dir_;
};

// Each line gets a newline, matching how the commands print memo lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Each case appends the image path after kind and index. Stdout must equal the memo the matching
// view function builds for that record, on both images. That includes the last battle and last
// treasure.
TEST_F(Encounters, ShowPrintsThePageMemos) {
    for (const char* image : {"game.smc", "game.gba"}) {
        const auto d = Load(image);
        Memo battle;
        ASSERT_TRUE(ShowBattleInfo(*d, d->battleCount - 1, battle));
        const struct {
            Args args;
            std::vector<std::string> lines;
        } cases[] = {
            {{"battle", std::to_string(d->battleCount - 1)}, battle.Lines()},
            {{"treasure", "0x3"}, TreasureChange(*d, 3).infoTr.Lines()},
            {{"treasure", std::to_string(d->treasureLastIndex)},
             TreasureChange(*d, d->treasureLastIndex).infoTr.Lines()},
            {{"dungeon", "511"}, DungeonMapChange(*d, 511).infoDu.Lines()},
            {{"event", "95"}, MobEventChange(*d, 95).infoEv.Lines()},
        };
        for (const auto& c : cases) {
            Args args = c.args;
            args.push_back(Path(image));
            const auto r = RunCaptured(RunShow, args);
            EXPECT_EQ(r.status, kDone) << r.err;
            EXPECT_EQ(r.out, Joined(c.lines)) << image << " " << c.args[0];
        }
    }
    // Indices may be given in hex: 0x10 prints as 16 with its two-digit hex in parentheses.
    const auto r = RunCaptured(RunShow, {"event", "0x10", Path("game.smc")});
    EXPECT_EQ(r.out, "Event ID:   16 (10)\n\nBattle ID:  16 (10)\n");
    const auto d = Load("game.smc");
    // A dungeon's battle ID is read from dungeonEncounterTable for that map and printed in
    // decimal, then as two lower-case hex digits.
    EXPECT_EQ(RunCaptured(RunShow, {"dungeon", "2", Path("game.smc")}).out,
              "Map ID:     2 (02)\nMap Name:   " + fixtures::MapName(2) +
                  "\n\nBattle ID:  " + std::to_string(d->dungeonEncounterTable[2]) + " (" +
                  Format("%.2x", {d->dungeonEncounterTable[2]}) + ")\n");
}

// Highest valid indices: battle 511 on SNES and 638 on GBA, dungeon 511, event 95. One past these,
// and any negative index, is a usage error with nothing on stdout, and a missing image is not
// found.
TEST_F(Encounters, ShowRangesPerKind) {
    const auto snes = Load("game.smc");
    const auto gba = Load("game.gba");
    const struct {
        std::string kind, index, image;
        int status;
    } cases[] = {
        {"battle", "511", "game.smc", kDone},
        {"battle", "512", "game.smc", kUsage},
        {"battle", "638", "game.gba", kDone},
        {"battle", "639", "game.gba", kUsage},
        {"battle", "-1", "game.smc", kUsage},
        {"treasure", std::to_string(snes->treasureLastIndex), "game.smc", kDone},
        {"treasure", std::to_string(snes->treasureLastIndex + 1), "game.smc", kUsage},
        {"treasure", std::to_string(gba->treasureLastIndex + 1), "game.gba", kUsage},
        {"dungeon", "511", "game.gba", kDone},
        {"dungeon", "512", "game.smc", kUsage},
        {"event", "95", "game.smc", kDone},
        {"event", "96", "game.smc", kUsage},
        {"event", "1", "missing.smc", kNotFound},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunShow, {c.kind, c.index, Path(c.image)});
        EXPECT_EQ(r.status, c.status) << c.kind << " " << c.index << " " << c.image;
        if (c.status != kDone) {
            EXPECT_EQ(r.out, "");
        }
    }
}

// Renders one background to a PNG file and compares it, pixel for pixel, with the picture
// PaintBackground paints for the same options.
TEST_F(Encounters, RenderBackgroundWritesThePaintedArea) {
    const auto d = Load("game.gba");
    const struct {
        Args options;
        int zoom, slide;
        bool transparent;
    } cases[] = {
        {{}, 2, 0, false},
        {{"--zoom", "1"}, 1, 0, false},
        {{"--zoom", "3", "--slide", "64", "--transparent"}, 3, 64, true},
    };
    // Backgrounds 0 and 31 are each rendered with three option sets. The first set gives none and
    // expects zoom 2, slide 0 and an opaque picture.
    for (const int b : {0, 31}) {
        for (const auto& c : cases) {
            Args args = {"background", std::to_string(b), Path("game.gba"), "-o", Path("bg.png")};
            args.insert(args.end(), c.options.begin(), c.options.end());
            // Removing the file first ensures a picture left by an earlier case cannot pass this
            // one.
            fs::remove(Path("bg.png"));
            const auto r = RunCaptured(RunRender, args);
            ASSERT_EQ(r.status, kDone) << r.err;
            const auto png = ReadPng(Path("bg.png"));
            ASSERT_TRUE(png);
            PictureBuffers buffers;
            // The expected picture is painted from buffers that lbBackgroundClick fills for the
            // same background.
            lbBackgroundClick(*d, b, buffers);
            const auto want =
                PaintBackground(*d, b, c.zoom, c.slide, buffers, c.transparent, 0xF0F0F0);
            ASSERT_TRUE(want);
            // The picture is 256 by 136 pixels times the zoom, so zoom 3 gives 768 by 408.
            EXPECT_EQ(png->width(), 256 * c.zoom);
            EXPECT_EQ(png->height(), 136 * c.zoom);
            EXPECT_TRUE(*png == *want) << b << " zoom " << c.zoom;
        }
    }
    // SNES images hold no backgrounds: nothing is decoded and no file is written.
    const auto r =
        RunCaptured(RunRender, {"background", "5", Path("game.smc"), "-o", Path("snes.png")});
    EXPECT_EQ(r.status, kUsage);
    EXPECT_NE(r.err.find(kBackgroundsGbaOnly), std::string::npos) << r.err;
    // The message names the GBA-only rule without any LZ77 error.
    EXPECT_EQ(r.err.find("LZ77"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Path("snes.png")));
}

// Backgrounds 34 and -1 are rejected, as are zooms 4 and 0, the --char option, a missing -o, and
// an image that does not exist.
TEST_F(Encounters, RenderBackgroundErrors) {
    const struct {
        Args args;
        int status;
    } cases[] = {
        {{"background", "34", Path("game.gba"), "-o", Path("x.png")}, kUsage},
        {{"background", "-1", Path("game.gba"), "-o", Path("x.png")}, kUsage},
        {{"background", "1", Path("game.gba"), "-o", Path("x.png"), "--zoom", "4"}, kUsage},
        {{"background", "1", Path("game.gba"), "-o", Path("x.png"), "--zoom", "0"}, kUsage},
        {{"background", "1", Path("game.gba"), "-o", Path("x.png"), "--char", "1"}, kUsage},
        {{"background", "1", Path("game.gba")}, kUsage},
        {{"background", "1", Path("none.gba"), "-o", Path("x.png")}, kNotFound},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunRender, c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1] << " " << c.args.back();
    }
    // No case may leave x.png behind.
    EXPECT_FALSE(fs::exists(Path("x.png")));
}

} // namespace
} // namespace ts::cli
