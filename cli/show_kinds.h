// The record kinds that `show` prints: one table row per kind, added as the pages land.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rom/game_data.h"

namespace ts::cli {

struct ShowOptions {
    bool hex = false;
    bool dec = false;
    bool detailed = false;
    bool json = false;  // the record as RecordJson
    bool isGba = false; // set from the loaded image
    std::optional<int> width;
};

struct ShowKind {
    std::string_view name;
    // Number of valid indices for the loaded data (the page's range).
    int (*count)(const GameData&);
    std::vector<std::string> (*lines)(const GameData&, int index, const ShowOptions&);
};

// All kinds known to this build.
std::vector<ShowKind> ShowKinds();

} // namespace ts::cli
