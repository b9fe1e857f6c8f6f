/*
 * Checks that show weapon and show armour print exactly the lines ShowWeaponInfo and ShowArmorInfo
 * write to a Memo for the same record, on a headed SNES image and a GBA image. Each case loads the
 * image into fresh GameData, fills a Memo and compares it with RunShow's stdout through the Show
 * helper. Spot checks pin label spacing and the printed index. A second test checks that indices
 * past the page are usage errors and that a missing image is kNotFound.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "cli/commands.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"
#include "views/armour_view.h"
#include "views/weapon_view.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

class ShowEquipment : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_show_equipment";
        fs::create_directories(dir_);
        ASSERT_TRUE(fixtures::WriteFile(Path("game.smc"), fixtures::BuildSnesImage(true)));
        ASSERT_TRUE(fixtures::WriteFile(Path("game.gba"), fixtures::BuildGbaImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }

    static CapturedRun Show(const Args& args) { return RunCaptured(RunShow, args); }
    // Ends every memo line, including the last, with '\n', as the command's stdout does.
    static std::string Joined(const Memo& memo) {
        std::string s;
        for (const auto& line : memo.Lines()) s += line + "\n";
        return s;
    }

    static inline fs::path dir_;
};

TEST_F(ShowEquipment, PrintsTheMemoLines) {
    const struct {
        std::string kind, index, image;
        int record;
    } cases[] = {
        {"weapon", "0", "game.smc", 0},   {"weapon", "0x7F", "game.gba", 127},
        {"weapon", "33", "game.gba", 33}, {"armour", "0", "game.smc", 0},
        {"armour", "95", "game.gba", 95},
    };
    for (const auto& c : cases) {
        auto d = std::make_unique<GameData>();
        ASSERT_EQ(LoadImageFile(Path(c.image), *d).status, LoadStatus::Loaded);
        Memo memo;
        // Any kind other than "weapon" is checked against ShowArmorInfo.
        if (c.kind == "weapon")
            ShowWeaponInfo(*d, c.record, memo);
        else
            ShowArmorInfo(*d, c.record, memo);
        const auto r = Show({c.kind, c.index, Path(c.image)});
        EXPECT_EQ(r.status, kDone) << c.kind << " " << c.index;
        EXPECT_EQ(r.out, Joined(memo)) << c.kind << " " << c.index;
        EXPECT_TRUE(r.err.empty());
    }
    const auto weapon = Show({"weapon", "3", Path("game.smc")});
    EXPECT_NE(weapon.out.find("\nName:         " + fixtures::ItemName(3) + "\n"),
              std::string::npos);
    const auto armour = Show({"armour", "0", Path("game.gba")});
    // Armour record 0 is printed with index 128, hex 80.
    EXPECT_NE(armour.out.find("\nIndex:       128 (80)\n"), std::string::npos);
}

TEST_F(ShowEquipment, IndicesOutsideThePageAreUsageErrors) {
    const struct {
        std::string kind, index;
    } cases[] = {{"weapon", "128"}, {"weapon", "0x80"}, {"armour", "96"}, {"armour", "127"}};
    for (const auto& c : cases) {
        const auto r = Show({c.kind, c.index, Path("game.smc")});
        EXPECT_EQ(r.status, kUsage) << c.kind << " " << c.index;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(Show({"armour", "0", Path("missing.smc")}).status, kNotFound);
}

} // namespace
} // namespace ts::cli
