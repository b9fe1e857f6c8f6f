/*
 * Tests the show monster and render commands by comparing their output with what the view
 * functions produce directly from the same loaded GameData. The suite writes a SNES image, a GBA
 * image and a GBA copy with one byte set to 0, so that monster 0 there paints nothing. Load reads
 * an image into a fresh GameData. Rendered runs render into a shared out.png and reads it back as
 * a Canvas. Error tests check status and streams, and check that failed renders leave no file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "gfx/png_io.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"
#include "views/job_sprite_view.h"
#include "views/monster_view.h"
#include "views/sprite_view.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

class MonsterRender : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_monster_render";
        fs::create_directories(dir_);
        ASSERT_TRUE(fixtures::WriteFile(Path("game.smc"), fixtures::BuildSnesImage(false)));
        auto gba = fixtures::BuildGbaImage();
        ASSERT_TRUE(fixtures::WriteFile(Path("game.gba"), gba));
        gba[0x145D40] = 0; // width 0 of graphics record 0
        ASSERT_TRUE(fixtures::WriteFile(Path("flat.gba"), gba));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }

    static std::unique_ptr<GameData> Load(const std::string& name) {
        auto d = std::make_unique<GameData>();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(LoadImageFile(Path(name), *d).status, LoadStatus::Loaded);
        return d;
    }
    // Renders into out.png and reads it back.
    static Canvas Rendered(const Args& args) {
        Args all = args;
        all.insert(all.end(), {"-o", Path("out.png")});
        // Deletes the previous picture first, so a render that writes nothing cannot pass by
        // reading a stale file.
        fs::remove(Path("out.png"));
        const auto r = RunCaptured(RunRender, all);
        EXPECT_EQ(r.status, kDone) << r.err;
        EXPECT_TRUE(r.out.empty());
        std::string error;
        auto png = ReadPng(Path("out.png"), &error);
        EXPECT_TRUE(png.has_value()) << error;
        // When reading fails, an empty Canvas is returned, so the caller's comparison fails
        // instead of throwing.
        return png.value_or(Canvas{});
    }

    static inline fs::path dir_;
};

// Puts a newline after every line, the form in which the command prints a memo.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST_F(MonsterRender, ShowMonsterPrintsTheMemo) {
    const auto d = Load("game.smc");
    // The index is given in hex; the header shows it again in decimal with two hex digits, "5
    // (05)".
    const auto r = RunCaptured(RunShow, {"monster", "0x5", Path("game.smc")});
    EXPECT_EQ(r.status, kDone);
    const std::string name = fixtures::MonsterName(5);
    // The name is padded to 10 columns before " (0)".
    EXPECT_TRUE(r.out.starts_with("\nName:    " + name + std::string(10 - name.size(), ' ') +
                                  " (0)\nIndex:   5 (05)\n\nLevel:   "))
        << r.out;
    EXPECT_TRUE(r.out.ends_with("\n        Special - \n")) << r.out;

    const struct {
        Args options;
        MonsterInfoOptions view;
    } cases[] = {
        {{}, {}},
        {{"--hex", "--width", "30"}, {.hex = true, .dec = false, .width = 30}},
        {{"--dec", "--hex"}, {.hex = true, .dec = true, .width = 80}},
    };
    // For each flag set, the expected text is ShowMonsterInfo's memo built with the matching
    // options. No flags means default options; a width left unset stays 80, and giving both --dec
    // and --hex sets both.
    for (const auto& c : cases) {
        Args args = {"monster", "7", Path("game.smc")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        Memo memo;
        ShowMonsterInfo(*d, 7, c.view, memo);
        EXPECT_EQ(RunCaptured(RunShow, args).out, Joined(memo.Lines()));
    }
    // With --hex and a width of 30, the data line wraps, and its next line starts indented under
    // the bytes.
    EXPECT_TRUE(RunCaptured(RunShow, {"monster", "0", Path("game.smc"), "--hex", "--width", "30"})
                    .out.starts_with("Data (hex): 0A 05 02 00 00 00 \n            "));
}

// A GBA image has no control table: the memo names no control actions, whatever an earlier
// SNES load left in the table.
TEST_F(MonsterRender, ShowMonsterOnGbaNamesNoControlActions) {
    // Takes the text from "Manip.:" up to the next blank line.
    const auto out = RunCaptured(RunShow, {"monster", "3", Path("game.gba")}).out;
    const auto at = out.find("Manip.:");
    ASSERT_NE(at, std::string::npos) << out;
    // Only padding is expected, 31 spaces and then a line of 40 spaces, which shows that no action
    // names were printed.
    EXPECT_EQ(out.substr(at, out.find("\n\n", at) - at),
              "Manip.:  " + std::string(31, ' ') + "\n" + std::string(40, ' '));
}

// The last valid monster index on each platform is 367 on SNES and 494 on GBA; one past it is a
// usage error.
TEST_F(MonsterRender, ShowMonsterRange) {
    const struct {
        std::string image, index;
        int status;
    } cases[] = {
        {"game.smc", "367", kDone},
        {"game.smc", "368", kUsage},
        {"game.gba", "494", kDone},
        {"game.gba", "495", kUsage},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunCaptured(RunShow, {"monster", c.index, Path(c.image)}).status, c.status)
            << c.image << " " << c.index;
}

TEST_F(MonsterRender, MonsterPngIsTheViewsPicture) {
    const auto d = Load("game.smc");
    for (const bool transparent : {false, true}) {
        PictureBuffers buffers;
        auto rows = BuildSpritePaletteRows();
        // The view draws at zoom 3, with or without transparency, and the PNG from the command
        // must equal that picture exactly.
        const auto want =
            ShowMonsterSpriteSNES(*d, 3, {.zoom = 3, .transparent = transparent}, buffers, rows);
        Args args = {"monster", "3", Path("game.smc"), "--zoom", "3"};
        if (transparent) args.push_back("--transparent");
        EXPECT_EQ(Rendered(args), want.picture) << transparent;
    }
    const auto& info = d->monsterGraphicsInfo[0];
    // At the default zoom of 2, a complex sprite is 128 × 2 = 256 pixels square and a simple one
    // is 64 × 2 = 128.
    const int side = (info.complex ? 128 : 64) * 2; // default zoom 2
    const auto canvas = Rendered({"monster", "0", Path("game.smc")});
    EXPECT_EQ(canvas.width(), side);
    EXPECT_EQ(canvas.height(), side);
}

TEST_F(MonsterRender, JobPngFramesZoomAndGba) {
    const auto d = Load("game.smc");
    auto rows = BuildJobPaletteRows();
    // The palette rows are filled before painting. The expected picture uses zoom 4, because the
    // command is run without --zoom.
    ShowJobPalette(*d, false, 2, 3, rows);
    const auto want = PaintJobSprite(*d, false, 3, rows,
                                     {.character = 2, .frame = 4, .zoom = 4, .transparent = true});
    EXPECT_EQ(
        Rendered({"job", "3", Path("game.smc"), "--char", "2", "--frame", "4", "--transparent"}),
        want);
    const auto zoomed = Rendered({"job", "0", Path("game.smc"), "--zoom", "10"});
    // The size is 16×24 per unit of zoom, so zoom 10 gives 160×240.
    EXPECT_EQ(zoomed.width(), 160);
    EXPECT_EQ(zoomed.height(), 240);
    // A GBA image has no job sprites: the sprite's area, nothing painted.
    for (const char* job : {"0", "25"}) {
        // At the default zoom of 4, that same 16×24 area gives 64×96. Every pixel must be 0 for
        // both the first and the last job.
        const auto gba = Rendered({"job", job, Path("game.gba")});
        EXPECT_EQ(gba.width(), 64);
        EXPECT_EQ(gba.height(), 96);
        for (const Pixel p : gba.pixels()) ASSERT_EQ(p, 0u) << job;
    }
}

// Covers a missing or valueless -o, an unknown kind, --char given for a monster, a zoom of 0 or
// 11, frame 11, character 5, out-of-range or non-numeric indices, an unknown option, an image that
// does not exist and an output folder that does not exist. The last case is a monster with nothing
// to paint, which is refused without writing a file.
TEST_F(MonsterRender, Errors) {
    const std::string smc = Path("game.smc");
    const std::string out = Path("err.png");
    const struct {
        Args args;
        int status;
    } cases[] = {
        {{"monster", "0", smc}, kUsage},
        {{"monster", "0", smc, "-o"}, kUsage},
        {{"nonsense", "0", smc, "-o", out}, kUsage},
        {{"monster", "0", smc, "-o", out, "--char", "1"}, kUsage},
        {{"monster", "0", smc, "-o", out, "--zoom", "0"}, kUsage},
        {{"monster", "0", smc, "-o", out, "--zoom", "11"}, kUsage},
        {{"job", "0", smc, "-o", out, "--frame", "11"}, kUsage},
        {{"job", "0", smc, "-o", out, "--char", "5"}, kUsage},
        {{"job", "26", smc, "-o", out}, kUsage},
        {{"monster", "368", smc, "-o", out}, kUsage},
        {{"monster", "x", smc, "-o", out}, kUsage},
        {{"monster", "0", smc, "-o", out, "--bold"}, kUsage},
        {{"monster", "0", "/no/such/image.smc", "-o", out}, kNotFound},
        {{"monster", "0", smc, "-o", "/no/such/dir/out.png"}, kNotFound},
        // Nothing painted: no file.
        {{"monster", "0", Path("flat.gba"), "-o", out}, kUsage},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunRender, c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args.back();
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    // No case may leave err.png behind, not even a failure that happens after parsing.
    EXPECT_FALSE(fs::exists(out));
}

// A file that cannot be written is named with the reason, not taken for a missing image.
TEST_F(MonsterRender, WriteFailureSaysWhatFailed) {
    // The reason text is the system's error message for the failed write: a missing folder in the
    // path, or a path that is itself a folder.
    const struct {
        std::string out, reason;
    } cases[] = {
        {"/no/such/dir/out.png", "No such file or directory"},
        {dir_.string(), "Is a directory"},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunRender, {"monster", "0", Path("game.smc"), "-o", c.out});
        EXPECT_EQ(r.status, kCannotWrite) << c.out;
        EXPECT_EQ(r.out, "");
        // The whole of stderr is fixed: program prefix, the path as given, and the reason, on one
        // line.
        EXPECT_EQ(r.err, "tablescope-cli: cannot write " + c.out + ": " + c.reason + "\n");
    }
}

} // namespace
} // namespace ts::cli
