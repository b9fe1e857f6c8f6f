/*
 * Lists the folders where the optional pictures and music may live and picks the first that holds
 * any. EnvironmentDataDirPlaces fills DataDirPlaces from the environment, DataDirCandidates orders
 * the folders, and FindDataDir tests them in turn with HoldsData.
 */
#include "views/data_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "views/world_view.h"

namespace ts {
namespace {

constexpr const char* kDefaultDataDirs = "/usr/local/share:/usr/share";

std::string Joined(const std::string& dir, const char* name) {
    // A slash is added only when needed: /usr/share with tablescope gives /usr/share/tablescope,
    // /data/ with Images gives /data/Images, and an empty dir gives the bare name.
    return dir.empty() || dir.back() == '/' ? dir + name : dir + '/' + name;
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

} // namespace

std::vector<std::string> DataDirCandidates(const DataDirPlaces& p) {
    if (!p.overrideDir.empty()) return {p.overrideDir};
    std::vector<std::string> dirs{p.programDir};
    // HOME is used only when XDG_DATA_HOME is not absolute.
    if (p.dataHome.starts_with('/'))
        dirs.push_back(Joined(p.dataHome, "tablescope"));
    else if (p.home.starts_with('/'))
        dirs.push_back(Joined(p.home, ".local/share/tablescope"));
    const std::string list = p.dataDirs.empty() ? kDefaultDataDirs : p.dataDirs;
    // The loop also takes the part after the last colon. Empty or relative parts are dropped, so
    // /opt::rel yields only /opt/tablescope.
    for (std::size_t start = 0; start <= list.size();) {
        const auto end = std::min(list.find(':', start), list.size());
        const std::string dir = list.substr(start, end - start);
        if (dir.starts_with('/')) dirs.push_back(Joined(dir, "tablescope"));
        start = end + 1;
    }
    return dirs;
}

bool HoldsData(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Errors such as a missing folder set ec instead of throwing, and the test then counts as
    // false.
    if (fs::is_directory(Joined(dir, "Images"), ec) || fs::is_directory(Joined(dir, "Music"), ec))
        return true;
    for (int w = 0; w < kWorlds; ++w)
        if (fs::is_regular_file(WorldPicturePath(dir, w), ec)) return true;
    return false;
}

std::string FindDataDir(const DataDirPlaces& places) {
    const auto dirs = DataDirCandidates(places);
    for (const auto& dir : dirs)
        if (!dir.empty() && HoldsData(dir)) return dir;
    // dirs always holds at least one folder, the override or the program folder, so front() is
    // valid even when nothing holds data.
    return dirs.front();
}

DataDirPlaces EnvironmentDataDirPlaces(const std::string& programDir) {
    return {Env("TABLESCOPE_DATA_DIR"), programDir, Env("XDG_DATA_HOME"), Env("HOME"),
            Env("XDG_DATA_DIRS")};
}

} // namespace ts
