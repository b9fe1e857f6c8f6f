// The folder the optional pictures and music are read from.
#pragma once

#include <string>
#include <vector>

namespace ts {

// What the search starts from: environment values (empty when unset) and the program's folder.
struct DataDirPlaces {
    std::string overrideDir; // TABLESCOPE_DATA_DIR
    std::string programDir;  // the folder of the executable
    std::string dataHome;    // XDG_DATA_HOME
    std::string home;        // HOME
    std::string dataDirs;    // XDG_DATA_DIRS, colon-separated
};

// The folders in search order: TABLESCOPE_DATA_DIR alone when set; else the program's folder,
// the XDG data home's tablescope folder (~/.local/share/tablescope by default), then each XDG
// system data folder's (/usr/local/share/tablescope, /usr/share/tablescope by default).
// Relative XDG paths are ignored, as the XDG base directory rules say.
std::vector<std::string> DataDirCandidates(const DataDirPlaces& places);

// True when the folder holds Images/, Music/ or a world picture.
bool HoldsData(const std::string& dir);

// The first candidate that holds data; the first candidate when none does.
std::string FindDataDir(const DataDirPlaces& places);

// The places from the process environment and the given program folder.
DataDirPlaces EnvironmentDataDirPlaces(const std::string& programDir);

} // namespace ts
