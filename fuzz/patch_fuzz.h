// Fuzz inputs as patches over a small image: the first byte picks the options (bit 0 ignore the
// checksums, bit 1 a 512-byte copier header before the image), the rest follows the signature.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rom/patch.h"

inline void FuzzPatch(std::string_view signature, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return;
    const bool ignore = data[0] & 1, headered = data[0] & 2;
    std::vector<std::uint8_t> patch(signature.begin(), signature.end());
    patch.insert(patch.end(), data + 1, data + size);
    std::vector<std::uint8_t> image(headered ? 512 + 64 : 64);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i * 7);
    const auto r = ts::ApplyPatch(patch, image, {ignore, headered ? 512u : 0u});
    // What is applied is bounded, checked as promised, and read the same way by ReadPatch.
    if (r.applied && r.bytes.size() > ts::kPatchResultLimit) __builtin_trap();
    if (r.applied != r.error.empty()) __builtin_trap();
    if (r.info.has_value() != ts::ReadPatch(patch).info.has_value()) __builtin_trap();
    if (r.applied && r.checksumsMatch && r.info && !r.withoutHeader &&
        ts::Crc32(r.bytes) != r.info->targetCrc)
        __builtin_trap();
}
