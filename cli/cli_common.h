// Helpers shared by the commands.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "cli/commands.h"
#include "rom/game_data.h"
#include "rom/loaders.h"

namespace ts::cli {

struct LoadedImage {
    std::unique_ptr<GameData> data;
    LoadOutcome outcome;
};

// The row of a kind table whose plural or singular word is word, or null.
template <typename Row> const Row* FindKindWord(std::span<const Row> rows, std::string_view word) {
    for (const auto& r : rows)
        if (r.plural == word || r.singular == word) return &r;
    return nullptr;
}

// Loads the image; on failure prints "<path> not found" to stderr and leaves data null.
LoadedImage LoadImage(const std::string& path);

} // namespace ts::cli
