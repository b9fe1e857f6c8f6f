#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "views/data_dir.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using Dirs = std::vector<std::string>;

TEST(DataDir, SearchOrder) {
    const struct {
        DataDirPlaces places;
        Dirs want;
    } cases[] = {
        {{"", "/opt/ts/bin", "", "/home/u", ""},
         {"/opt/ts/bin", "/home/u/.local/share/tablescope", "/usr/local/share/tablescope",
          "/usr/share/tablescope"}},
        {{"", "/bin", "/xdg/home/", "/home/u", "/a:relative/b::/c/"},
         {"/bin", "/xdg/home/tablescope", "/a/tablescope", "/c/tablescope"}},
        // A relative XDG_DATA_HOME is ignored in favour of the default; no HOME, no home folder.
        {{"", "/bin", "rel", "/h", "/d"}, {"/bin", "/h/.local/share/tablescope", "/d/tablescope"}},
        {{"", "/bin", "", "", "/d"}, {"/bin", "/d/tablescope"}},
        // TABLESCOPE_DATA_DIR replaces every other place.
        {{"/data", "/bin", "/x", "/h", "/d"}, {"/data"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DataDirCandidates(c.places), c.want);
}

class DataDirFind : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / "ts_data_dir_test";
        fs::remove_all(root_);
        for (const char* d : {"bin", "home/.local/share/tablescope", "sys1/tablescope", "sys2"})
            fs::create_directories(root_ / d);
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string At(const std::string& rel) const { return (root_ / rel).string(); }
    DataDirPlaces Places() const {
        return {"", At("bin"), "", At("home"), At("sys1") + ":" + At("sys2")};
    }
    fs::path root_;
};

TEST_F(DataDirFind, FirstFolderThatHoldsData) {
    // Nothing anywhere: the program's folder.
    EXPECT_EQ(FindDataDir(Places()), At("bin"));
    // A world picture in a system folder.
    std::ofstream(At("sys1/tablescope/Quorandel World2.png")) << "x";
    EXPECT_EQ(FindDataDir(Places()), At("sys1/tablescope"));
    // Music in the user's folder comes first.
    fs::create_directories(At("home/.local/share/tablescope/Music"));
    EXPECT_EQ(FindDataDir(Places()), At("home/.local/share/tablescope"));
    // Pictures beside the program come before both.
    fs::create_directories(At("bin/Images"));
    EXPECT_EQ(FindDataDir(Places()), At("bin"));
    // A file named Images is not a folder of pictures.
    fs::remove_all(At("bin/Images"));
    std::ofstream(At("bin/Images")) << "x";
    EXPECT_EQ(FindDataDir(Places()), At("home/.local/share/tablescope"));
    // The override is used even when it holds nothing.
    auto places = Places();
    places.overrideDir = At("sys2");
    EXPECT_EQ(FindDataDir(places), At("sys2"));
}

TEST(DataDir, EnvironmentPlaces) {
    ::setenv("XDG_DATA_DIRS", "/one:/two", 1);
    ::unsetenv("TABLESCOPE_DATA_DIR");
    const auto p = EnvironmentDataDirPlaces("/prog");
    EXPECT_EQ(p.programDir, "/prog");
    EXPECT_EQ(p.dataDirs, "/one:/two");
    EXPECT_EQ(p.overrideDir, "");
}

} // namespace
} // namespace ts
