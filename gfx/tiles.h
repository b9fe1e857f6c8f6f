// 15-bit palettes and the three tile encodings, unpacked to one byte per pixel.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "gfx/canvas.h"

namespace ts {

inline constexpr int kTilePixels = 64; // 8 x 8, row-major
inline constexpr int kTilePixelBufferTiles = 1001;

// The picture buffers that the sprite and background views share: tiles unpacked by one view
// stay for the next paint of another.
struct PictureBuffers {
    std::vector<std::uint8_t> tilePixels =
        std::vector<std::uint8_t>(kTilePixelBufferTiles * kTilePixels);
    std::array<Colour, 16> spriteColours{};
    std::array<Colour, 96> backgroundColours{}; // six palette rows of 16
};

// Converts n little-endian 15-bit BGR words to colour values (each channel the 5-bit value
// shifted left by 3). At most colours.size() values are written; words past the end of the
// source read as 0. Returns the source after the n words.
std::span<const std::uint8_t> ConvertPalette(std::span<const std::uint8_t> source,
                                             std::span<Colour> colours, int n);

// Unpack n tiles (n <= 0: none) into pixels, 64 bytes per tile. Tiles that do not fit in
// pixels are not unpacked; source bytes past its end read as 0. Return the source after the
// n tiles.
std::span<const std::uint8_t> UnpackTiles4Linear(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> pixels, int n);
std::span<const std::uint8_t> UnpackTiles3Planar(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> pixels, int n);
std::span<const std::uint8_t> UnpackTiles4Planar(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> pixels, int n);

} // namespace ts
