/*
 * Checks info --regions and show --json against library output. The region lines must follow the
 * usual info lines unchanged, one line per region entry. show --json must print exactly RecordJson
 * for the record, taken from the same synthetic GBA image loaded with LoadGBAROM. Images are
 * written once per suite and read by name through Path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/commands.h"
#include "model/records.h"
#include "rom/loaders.h"
#include "rom/regions.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

class RegionsJsonTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_regions_json_test";
        fs::create_directories(dir_);
        ASSERT_TRUE(fixtures::WriteFile(Path("headed.smc"), fixtures::BuildSnesImage(true)));
        ASSERT_TRUE(fixtures::WriteFile(Path("game.gba"), fixtures::BuildGbaImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }
    static inline fs::path dir_;
};

// Splits on '\n' with getline, so a trailing newline does not add a final empty element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(RegionsJsonTest, InfoRegionsFollowTheUsualLines) {
    const auto snes = RunCaptured(RunInfo, {Path("headed.smc"), "--regions"});
    ASSERT_EQ(snes.status, 0) << snes.err;
    const auto lines = Lines(snes.out);
    const auto plain = Lines(RunCaptured(RunInfo, {Path("headed.smc")}).out);
    // The plain info lines come first unchanged, then one line per entry of SnesRegions.
    const auto n = plain.size(); // the counts and the identification lines
    ASSERT_EQ(lines.size(), n + SnesRegions().size());
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n)), plain);
    // Each region line is name, hex file offset and decimal size, separated by tabs.
    EXPECT_EQ(lines[n], "item_names\t0x111580\t2331"); // 0x111380 after the 512-byte header
    EXPECT_EQ(lines.back(), "map_tile_block_5\t0xB0200\t196096");

    // The option may also come before the image path.
    const auto gba = RunCaptured(RunInfo, {"--regions", Path("game.gba")});
    ASSERT_EQ(gba.status, 0) << gba.err;
    const auto g = Lines(gba.out);
    const auto gn = Lines(RunCaptured(RunInfo, {Path("game.gba")}).out).size();
    ASSERT_EQ(g.size(), gn + GbaRegions().size());
    EXPECT_EQ(g[gn], "weapon_table\t0x155810\t1536");
    auto d = std::make_unique<GameData>();
    LoadGBAROM(SpanImage(fixtures::BuildGbaImage()), *d);
    // The text bank size depends on the loaded data, so it is taken from LoadGBAROM's result
    // instead of a constant.
    EXPECT_EQ(g[gn + 3], "text_bank\t0x36DD54\t" + std::to_string(d->gbaTextBank.size()));

    // The misspelled option "--region" must fail with status 1.
    EXPECT_EQ(RunCaptured(RunInfo, {Path("game.gba"), "--region"}).status, 1);
}

TEST_F(RegionsJsonTest, ShowJsonPrintsTheRecordJsonForEveryKind) {
    auto d = std::make_unique<GameData>();
    LoadGBAROM(SpanImage(fixtures::BuildGbaImage()), *d);
    for (Kind kind : AllKinds()) {
        const std::string word(KindWord(kind));
        // The index is given as "0x1" so hex parsing is covered for every kind. The output is
        // dump(2) plus a newline.
        const auto run = RunCaptured(RunShow, {word, "0x1", Path("game.gba"), "--json"});
        ASSERT_EQ(run.status, 0) << word << run.err;
        EXPECT_EQ(run.out, RecordJson(*d, kind, 1, true).dump(2) + "\n") << word;
    }
    // The ai kind prints an object with three keys, and its ai_script value equals the monster
    // record's.
    const auto ai = RunCaptured(RunShow, {"ai", "2", Path("game.gba"), "--json"});
    ASSERT_EQ(ai.status, 0);
    const auto j = nlohmann::json::parse(ai.out);
    EXPECT_EQ(j["ai_script"], RecordJson(*d, Kind::Monster, 2, true)["ai_script"]);
    EXPECT_EQ(j.size(), 3u);
}

TEST_F(RegionsJsonTest, ShowJsonErrors) {
    struct Case {
        Args args;
        int status;
    };
    // Every case must leave stdout empty. Status 1 covers a bad kind word, indices past the table
    // and a non-numeric index. Status 2 covers a missing image.
    for (const auto& c : {Case{{"weapons", "1", Path("game.gba"), "--json"}, 1},
                          Case{{"weapon", "128", Path("game.gba"), "--json"}, 1},
                          Case{{"battle", "639", Path("game.gba"), "--json"}, 1},
                          Case{{"weapon", "x", Path("game.gba"), "--json"}, 1},
                          Case{{"weapon", "1", Path("missing.gba"), "--json"}, 2}}) {
        const auto run = RunCaptured(RunShow, c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace ts::cli
