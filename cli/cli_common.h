// Helpers shared by the commands.
#pragma once

#include <memory>
#include <string>

#include "cli/commands.h"
#include "rom/game_data.h"
#include "rom/loaders.h"

namespace ts::cli {

struct LoadedImage {
    std::unique_ptr<GameData> data;
    LoadOutcome outcome;
};

// Loads the image; on failure prints "<path> not found" to stderr and leaves data null.
LoadedImage LoadImage(const std::string& path);

} // namespace ts::cli
