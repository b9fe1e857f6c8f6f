/*
 * Checks that show prints, for actions, abilities, jobs and items, exactly the lines the matching
 * view function writes to a Memo for the same record, one per line. Each case loads the image into
 * fresh GameData, fills a Memo with the view function and compares it to RunShow's stdout. Spot
 * checks then tie the label layout to fixture names. A second test checks that indices past each
 * page's range are usage errors. An unheaded SNES image and a GBA image are written once per
 * suite.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"
#include "views/ability_view.h"
#include "views/action_view.h"
#include "views/item_view.h"
#include "views/job_view.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

class ShowActions : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_show_actions";
        fs::create_directories(dir_);
        ASSERT_TRUE(fixtures::WriteFile(Path("game.smc"), fixtures::BuildSnesImage(false)));
        ASSERT_TRUE(fixtures::WriteFile(Path("game.gba"), fixtures::BuildGbaImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }

    static inline fs::path dir_;
};

// Every memo line ends in '\n', including the last, to match the command's stdout.
std::string Joined(const Memo& memo) {
    std::string s;
    for (const auto& line : memo.Lines()) s += line + "\n";
    return s;
}

TEST_F(ShowActions, PrintsTheMemoLines) {
    using Fill = void (*)(const GameData&, int, Memo&);
    const struct {
        std::string kind, index, image;
        int record;
        Fill fill;
    } cases[] = {
        {"action", "0", "game.smc", 0, ShowMagicInfo},
        {"action", "529", "game.gba", 529, ShowMagicInfo},
        {"action", "0x100", "game.smc", 256, ShowMagicInfo},
        {"ability", "127", "game.smc", 127, ShowAbilityInfo},
        {"ability", "166", "game.gba", 166, ShowAbilityInfo},
        {"job", "0", "game.smc", 0, ShowJobInfo},
        {"job", "25", "game.gba", 25, ShowJobInfo},
        {"item", "0", "game.smc", 0, ShowItemInfo},
        {"item", "35", "game.gba", 35, ShowItemInfo},
    };
    for (const auto& c : cases) {
        auto d = std::make_unique<GameData>();
        // Data is loaded from the same file the command reads, so the Memo is the reference
        // output.
        ASSERT_EQ(LoadImageFile(Path(c.image), *d).status, LoadStatus::Loaded);
        Memo memo;
        c.fill(*d, c.record, memo);
        const auto r = RunCaptured(RunShow, {c.kind, c.index, Path(c.image)});
        EXPECT_EQ(r.status, kDone) << c.kind << " " << c.index;
        EXPECT_FALSE(r.out.empty()) << c.kind << " " << c.index;
        EXPECT_EQ(r.out, Joined(memo)) << c.kind << " " << c.index;
        EXPECT_TRUE(r.err.empty());
    }
    const auto action = RunCaptured(RunShow, {"action", "10", Path("game.gba")});
    EXPECT_NE(
        action.out.find("\nName:          " + fixtures::ActionName(10) + "\nIndex:         10\n"),
        std::string::npos);
    const auto item = RunCaptured(RunShow, {"item", "0", Path("game.smc")});
    // Record 0 of the item page is printed with index 224, hex E0.
    EXPECT_NE(item.out.find("\nIndex:          224 (E0)\n"), std::string::npos);
    const auto job = RunCaptured(RunShow, {"job", "2", Path("game.gba")});
    EXPECT_TRUE(job.out.starts_with("Name:        " + fixtures::JobName(2) + "\n"));
}

TEST_F(ShowActions, IndicesOutsideThePageAreUsageErrors) {
    const struct {
        std::string kind, index;
    } cases[] = {{"action", "530"}, {"action", "-1"}, {"ability", "167"},
                 {"job", "26"},     {"item", "36"},   {"item", "0x24"}};
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunShow, {c.kind, c.index, Path("game.smc")});
        EXPECT_EQ(r.status, kUsage) << c.kind << " " << c.index;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(RunCaptured(RunShow, {"job", "0", Path("missing.smc")}).status, kNotFound);
}

} // namespace
} // namespace ts::cli
