/*
 * Checks the diff command. It compares two images and prints changed fields, then changed byte
 * regions, as tab-separated lines or, with --json, as records and regions arrays. The suite writes
 * four files once: a plain SNES image, the same image with a copier header, a copy with planted
 * changes, and a GBA image. Tests diff these in pairs, then check warnings about files that cannot
 * be images and argument errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/fixtures/planted.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;
namespace fx = fixtures;

class DiffTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_diff_test";
        fs::create_directories(dir_);
        // changed.smc is built from these same plain bytes, so every difference the diff reports
        // comes from PlantSnesChanges.
        const auto plain = fx::BuildSnesImage(false);
        ASSERT_TRUE(fx::WriteFile(Path("plain.smc"), plain));
        ASSERT_TRUE(fx::WriteFile(Path("headed.smc"), fx::BuildSnesImage(true)));
        ASSERT_TRUE(fx::WriteFile(Path("changed.smc"), fx::PlantSnesChanges(plain)));
        ASSERT_TRUE(fx::WriteFile(Path("game.gba"), fx::BuildGbaImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }
    static inline fs::path dir_;
};

// A field line reads kind, index, field, value in the first image, value in the second. A region
// line reads region, name, hex offset and byte count. All field lines come before the region
// lines.
TEST_F(DiffTest, PrintsChangedFieldsThenRegions) {
    const auto r = RunCaptured(RunDiff, {Path("plain.smc"), Path("changed.smc")});
    EXPECT_EQ(r.status, kDone);
    // A changed image's checksum is what a change does, not a warning worth printing.
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out.starts_with("weapon\t5\tattack_power\t18\t99\n"
                                  "monster\t3\tname\tDuneToad\tZed\n"
                                  "monster\t3\thp\t321\t4321\n"
                                  "monster\t7\tai_script\t"))
        << r.out;
    EXPECT_TRUE(r.out.ends_with("treasure\t3\tcontent\titem 3 Herb\tweapon 2 " + fx::ItemName(2) +
                                "\nregion\tmonster_palettes\t0xED064\t1\n"))
        << r.out;

    // --kind keeps only that kind's field lines and drops the regions: with weapon, one line
    // remains.
    const auto kind =
        RunCaptured(RunDiff, {"--kind", "weapon", Path("plain.smc"), Path("changed.smc")});
    EXPECT_EQ(kind.out, "weapon\t5\tattack_power\t18\t99\n");
}

// Identical files give no output, and neither does the headed image against the plain one, so the
// copier header is not reported as a difference.
TEST_F(DiffTest, SameImageAndHeaderPrintNothing) {
    for (const auto& [a, b] : {std::pair{"plain.smc", "plain.smc"},
                               {"headed.smc", "plain.smc"},
                               {"game.gba", "game.gba"}}) {
        const auto r = RunCaptured(RunDiff, {Path(a), Path(b)});
        EXPECT_EQ(r.status, kDone) << a << " " << b;
        EXPECT_EQ(r.out, "") << a << " " << b;
    }
}

// Records carry kind, index, field, a and b, and a treasure's content is an object of its own.
// Region offsets are decimal in JSON: 970852 is the 0xED064 of the text output.
TEST_F(DiffTest, Json) {
    const auto r = RunCaptured(RunDiff, {Path("plain.smc"), Path("changed.smc"), "--json"});
    ASSERT_EQ(r.status, kDone);
    const auto j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["records"].size(), 5u);
    EXPECT_EQ(
        j["records"][0],
        nlohmann::json(
            {{"kind", "weapon"}, {"index", 5}, {"field", "attack_power"}, {"a", 18}, {"b", 99}}));
    EXPECT_EQ(j["records"][4]["b"],
              nlohmann::json({{"kind", "weapon"}, {"index", 2}, {"name", fx::ItemName(2)}}));
    EXPECT_EQ(
        j["regions"],
        nlohmann::json::parse(R"([{"region": "monster_palettes", "offset": 970852, "bytes": 1}])"));

    // A SNES image against a GBA one still yields records. The last record's b is compared with
    // itself, so only its other keys are checked, and there are no regions.
    const auto other = RunCaptured(RunDiff, {Path("plain.smc"), Path("game.gba"), "--json"});
    const auto k = nlohmann::json::parse(other.out);
    EXPECT_EQ(k["records"].back(), nlohmann::json({{"kind", "background"},
                                                   {"index", 33},
                                                   {"field", "map_offset"},
                                                   {"a", 0},
                                                   {"b", k["records"].back()["b"]}}));
    EXPECT_TRUE(k["regions"].empty());
}

// Why a file cannot be a complete image goes to stderr first, one line per reason, naming the
// file; stdout is the diff as it was.
TEST_F(DiffTest, WarnsOfFilesThatCannotBeImages) {
    // The cut image's 40000 bytes are not a multiple of 32768, with or without a 512-byte header
    // (40000 or 39488).
    ASSERT_TRUE(fx::WriteFile(Path("empty.smc"), {}));
    ASSERT_TRUE(fx::WriteFile(Path("empty.gba"), {}));
    auto cut = fx::BuildSnesImage(false);
    cut.resize(40000);
    ASSERT_TRUE(fx::WriteFile(Path("cut.smc"), cut));
    const std::string empty = "the file is empty\n";
    const std::string cutSize = "file size 40000 is not a multiple of 32768, with or without a "
                                "512-byte copier header\n";
    const struct {
        std::string a, b, err;
    } cases[] = {
        {"plain.smc", "empty.smc", "tablescope-cli: warning: " + Path("empty.smc") + ": " + empty},
        {"empty.gba", "game.gba", "tablescope-cli: warning: " + Path("empty.gba") + ": " + empty},
        {"empty.smc", "empty.gba",
         "tablescope-cli: warning: " + Path("empty.smc") + ": " + empty +
             "tablescope-cli: warning: " + Path("empty.gba") + ": " + empty},
        {"cut.smc", "plain.smc", "tablescope-cli: warning: " + Path("cut.smc") + ": " + cutSize},
        {"headed.smc", "plain.smc", ""},
    };
    // Each pair must still finish with kDone and start stderr with its warnings, in the order the
    // files were given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " " + c.b);
        const auto r = RunCaptured(RunDiff, {Path(c.a), Path(c.b)});
        EXPECT_EQ(r.status, kDone);
        // The first lines are the warnings; the cut file's may go on with its header's.
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
        // Every stderr line must be a warning, including any beyond the expected ones.
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("tablescope-cli: warning: ")) << line;
        // stdout is unchanged by the warnings: the same lines as the JSON's records and regions.
        const auto json = RunCaptured(RunDiff, {Path(c.a), Path(c.b), "--json"});
        EXPECT_EQ(json.err, r.err);
        const auto parsed = nlohmann::json::parse(json.out);
        // Text output has one line per record or region, so its newline count must equal the
        // JSON's two array sizes added together.
        EXPECT_EQ(static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n')),
                  parsed["records"].size() + parsed["regions"].size());
    }
    // An empty file is still diffed: against the plain image it gives more than 1000 lines.
    const auto empty2 = RunCaptured(RunDiff, {Path("plain.smc"), Path("empty.smc")});
    EXPECT_GT(std::count(empty2.out.begin(), empty2.out.end(), '\n'), 1000);
}

// Wrong counts, a --kind without a value, an unknown kind or option, and a missing or directory
// path must all fail with stdout empty.
TEST_F(DiffTest, BadArguments) {
    const struct {
        Args args;
        int status;
        std::string errStart;
    } cases[] = {
        {{Path("plain.smc")}, kUsage, "tablescope-cli: diff takes IMAGE_A and IMAGE_B\n"},
        {{Path("plain.smc"), Path("plain.smc"), "--kind"}, kUsage, "tablescope-cli: --kind needs"},
        {{Path("plain.smc"), Path("plain.smc"), "--kind", "weapons"},
         kUsage,
         "tablescope-cli: unknown kind: weapons\n"},
        {{Path("plain.smc"), Path("plain.smc"), "--wide"},
         kUsage,
         "tablescope-cli: unknown option: --wide\n"},
        {{Path("plain.smc"), Path("missing.smc")}, kNotFound, Path("missing.smc") + " not found\n"},
        {{Path("missing.gba"), Path("plain.smc")}, kNotFound, Path("missing.gba") + " not found\n"},
        {{Path("plain.smc"), dir_.string()}, kNotFound, dir_.string() + " not found\n"},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunDiff, c.args);
        EXPECT_EQ(r.status, c.status) << c.errStart;
        EXPECT_TRUE(r.err.starts_with(c.errStart)) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace ts::cli
