// export IMAGE -o DIR: folders it cannot write to, usage errors, and what it writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "gfx/png_io.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

// Fixture for the export tests. The whole suite shares one temp folder whose name carries the
// process id, so two runs of the test binary at the same time do not share files.
class ExportCommand : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("ts_cli_export_" + std::to_string(::getpid()));
        // Clears any leftovers under the same name, so Area() starts with only the empty area
        // folder and before/after snapshots are not confused by old output.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "area");
        // The GBA image is written once and read by every test. Tests only add entries under area
        // and never change the image.
        ASSERT_TRUE(fixtures::WriteFile(Path("game.gba"), fixtures::BuildGbaImage()));
    }
    static void TearDownTestSuite() {
        // Adds every owner permission to area before removal, so a permission change made during a
        // test does not block remove_all from deleting its entries.
        fs::permissions(dir_ / "area", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }

    // Every path below the area, folders too.
    static std::set<std::string> Area() {
        // A std::set keeps the paths sorted, so two snapshots compare equal whatever order the
        // directory iterator visits them in. The area folder itself is not included, only what
        // lies below it.
        std::set<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(dir_ / "area"))
            out.insert(e.path().string());
        return out;
    }

    static inline fs::path dir_;
};

// Each case is an -o target the command must refuse before writing anything. Comparing Area()
// before and after each run shows that no folder was created along the way, not even a partial
// one.
TEST_F(ExportCommand, FolderThatCannotBeWrittenIsExitTwoWithTheReason) {
    const fs::path area = dir_ / "area";
    {
        // plain is a regular file, so using it as the target, or as a parent of the target, puts a
        // file where a folder must be.
        std::FILE* f = std::fopen((area / "plain").c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
    }
    fs::create_directories(area / "locked");
    // Read and execute only: the folder can be listed and entered, but nothing can be created in
    // it.
    fs::permissions(area / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // A privileged user writes into a read-only folder anyway; /proc refuses everyone.
    const bool lockHolds = ::access((area / "locked").c_str(), W_OK) != 0;
    const struct {
        fs::path dir;
        std::string reason;
    } cases[] = {
        {area / "missing" / "out", "does not exist"},
        {area / "plain", "is not a folder"},
        {area / "plain" / "out", "does not exist"},
        {lockHolds ? area / "locked" : fs::path("/proc"), "cannot write"},
        {lockHolds ? area / "locked" / "out" : fs::path("/proc/out"), "cannot"},
    };
    for (const auto& c : cases) {
        // Tags every failure in this loop with the folder being tried.
        SCOPED_TRACE(c.dir.string());
        const auto before = Area();
        const auto r = RunCaptured(RunExport, {Path("game.gba"), "-o", c.dir.string()});
        EXPECT_EQ(r.status, kNotFound);
        EXPECT_TRUE(r.out.empty());
        // The message must quote the folder exactly as it was passed. The reason is then checked
        // on its own, and the nested locked case only demands "cannot", so either wording of that
        // refusal is accepted.
        EXPECT_NE(r.err.find("tablescope-cli: cannot export: " + c.dir.string()), std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_EQ(Area(), before);
    }
}

// Each case must fail before out is created. The check runs after every case, so the first case
// that creates the folder is the one reported.
TEST_F(ExportCommand, UsageErrorsAndAMissingImage) {
    const std::string out = (dir_ / "area" / "new").string();
    const struct {
        Args args;
        int status;
        std::string message;
    } cases[] = {
        {{Path("game.gba")}, kUsage, "export needs -o DIR"},
        {{"-o", out}, kUsage, "export needs an IMAGE"},
        {{Path("game.gba"), "-o"}, kUsage, "-o needs a folder"},
        {{Path("game.gba"), "-o", out, "--format"}, kUsage, "--format needs a list"},
        {{Path("game.gba"), "-o", out, "--format", "json,csv"}, kUsage, "--format takes"},
        {{Path("game.gba"), "-o", out, "--format", ""}, kUsage, "--format takes"},
        {{Path("game.gba"), "-o", out, "--zoom", "2"}, kUsage, "unknown option: --zoom"},
        {{Path("game.gba"), Path("game.gba"), "-o", out}, kUsage, "export takes one IMAGE"},
        {{Path("none.gba"), "-o", out}, kNotFound, Path("none.gba") + " not found"},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunExport, c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // This holds for the missing image too: the image is checked before any folder is made.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(ExportCommand, WritesTheFormatsAsked) {
    const fs::path out = dir_ / "area" / "out";
    // The trailing slash on -o must name the same folder as the bare path used in the second run.
    auto r =
        RunCaptured(RunExport, {Path("game.gba"), "-o", out.string() + "/", "--format", "json"});
    ASSERT_EQ(r.status, kDone) << r.err;
    EXPECT_TRUE(r.out.empty());
    // Only json was asked for, so neither the sqlite file nor the png folder may exist.
    EXPECT_TRUE(fs::exists(out / "json" / "monster_group.json"));
    EXPECT_FALSE(fs::exists(out / "tablescope.sqlite"));
    EXPECT_FALSE(fs::exists(out / "png"));

    // Runs again into the now existing folder, with the options placed before IMAGE. Both the
    // argument order and an output folder that already exists must be accepted.
    r = RunCaptured(RunExport, {"-o", out.string(), "--format", "png,sqlite", Path("game.gba")});
    ASSERT_EQ(r.status, kDone) << r.err;
    EXPECT_TRUE(fs::exists(out / "tablescope.sqlite"));
    EXPECT_FALSE(fs::exists(out / "png" / "job")); // no job sprites on GBA
    // A picture is what render writes at zoom 1.
    for (const auto& [kind, index] : {std::pair{"monster", "7"}, {"background", "31"}}) {
        // Renders the same kind and index that export wrote, so the two PNG files can be compared
        // pixel for pixel.
        ASSERT_EQ(RunCaptured(RunRender, {kind, index, Path("game.gba"), "--zoom", "1", "-o",
                                          Path("render.png")})
                      .status,
                  kDone);
        const auto rendered = ReadPng(Path("render.png"));
        ASSERT_TRUE(rendered.has_value());
        // Comparing two optionals also succeeds when both are empty. The has_value assertion above
        // keeps this from passing when render wrote nothing readable.
        EXPECT_EQ(rendered, ReadPng((out / "png" / kind / (std::string(index) + ".png")).string()))
            << kind;
    }
}

} // namespace
} // namespace ts::cli
