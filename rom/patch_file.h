// A patch file applied to an image file in memory; neither file is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rom/patch.h"

namespace ts {

// Reads a whole file of at most limit bytes. False with the reason ("<path> not found", or too
// large) otherwise.
bool ReadWholeFile(const std::string& path, std::uint64_t limit, std::vector<std::uint8_t>& out,
                   std::string& error);

struct PatchedFile {
    bool notFound = false; // one of the files cannot be opened; error is "<path> not found"
    std::string error;     // why nothing was applied (empty when applied)
    PatchResult result;    // result.bytes holds the patched image when applied
    std::vector<std::uint8_t> original; // the image as read
};

// Reads both files and applies the patch. The copier header that UPS and BPS sources may lack
// is the SNES one (none for a path ending in ".gba").
PatchedFile ApplyPatchFile(const std::string& imagePath, const std::string& patchPath,
                           bool ignoreChecksums);

} // namespace ts
