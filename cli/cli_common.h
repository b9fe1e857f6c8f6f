// Helpers shared by the commands.
#pragma once

#include <memory>
#include <span>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "rom/game_data.h"
#include "rom/loaders.h"
#include "rom/patch.h"

namespace ts::cli {

// --patch PATCH and --ignore-checksums of the running command line.
struct PatchRequest {
    std::string path;
    bool ignoreChecksums = false;
};

// The patch asked for, or null. Main sets it for the time a command runs.
const PatchRequest* RequestedPatch();

class PatchRequestScope {
  public:
    explicit PatchRequestScope(std::optional<PatchRequest> request);
    ~PatchRequestScope();
    PatchRequestScope(const PatchRequestScope&) = delete;
    PatchRequestScope& operator=(const PatchRequestScope&) = delete;
};

struct LoadedImage {
    std::unique_ptr<GameData> data;
    LoadOutcome outcome;
    std::unique_ptr<ImageReader> bytes; // what was loaded: the file, or the patched image
    std::optional<PatchResult> patch;   // when a patch was applied
};

// The row of a kind table whose plural or singular word is word, or null.
template <typename Row> const Row* FindKindWord(std::span<const Row> rows, std::string_view word) {
    for (const auto& r : rows)
        if (r.plural == word || r.singular == word) return &r;
    return nullptr;
}

// Loads the image, with the requested patch applied unless `patched` is false. On failure prints
// "<path> not found" or why the patch cannot be applied to stderr and leaves data null.
LoadedImage LoadImage(const std::string& path, bool patched = true);

} // namespace ts::cli
