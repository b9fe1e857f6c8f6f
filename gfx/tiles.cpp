/*
 * Converts 15-bit palette words into colour values and unpacks 4-bit linear, 3-bit planar and
 * 4-bit planar tiles into one byte per pixel. Each unpacker takes tiles through ZeroPaddedChunk,
 * so a source shorter than n tiles reads as zeros, writes only as many tiles as fit in pixels, and
 * returns the source advanced by n items through After so calls can be chained over consecutive
 * data.
 */
#include "gfx/tiles.h"

#include <algorithm>

#include "gfx/zero_padded.h"
#include "rom/bytes.h"

namespace ts {

namespace {

// n <= 0 consumes nothing; consumption past the end gives an empty span, e.g. 3 tiles of 32 bytes
// on an 80-byte source.
std::span<const std::uint8_t> After(std::span<const std::uint8_t> source, int n, std::size_t size) {
    const std::size_t used = n > 0 ? static_cast<std::size_t>(n) * size : 0;
    return source.subspan(std::min(used, source.size()));
}

// E.g. a 1000-byte pixel buffer holds 15 whole tiles, so n = 20 unpacks 15.
std::size_t TilesThatFit(std::span<std::uint8_t> pixels, int n) {
    return n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), pixels.size() / kTilePixels)
                 : 0;
}

// Unpacks planar tiles of `size` bytes; plane k of row y is byte planeAt(k, y).
template <typename PlaneAt>
std::span<const std::uint8_t> UnpackPlanar(std::span<const std::uint8_t> source,
                                           std::span<std::uint8_t> pixels, int n, int planes,
                                           std::size_t size, PlaneAt planeAt) {
    // 32 bytes cover the largest tile size used, 24 for 3-plane and 32 for 4-plane tiles.
    std::uint8_t scratch[32];
    const std::size_t tiles = TilesThatFit(pixels, n);
    for (std::size_t t = 0; t < tiles; ++t) {
        const std::uint8_t* tile = ZeroPaddedChunk(source, t, size, scratch);
        std::uint8_t* out = pixels.data() + t * kTilePixels;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                int v = 0;
                // Bit 7 - x of each plane byte is pixel x, plane k supplying bit k: planes 0x80,
                // 0x80, 0x00 make pixel 0 value 3.
                for (int k = 0; k < planes; ++k) v |= (tile[planeAt(k, y)] >> (7 - x) & 1) << k;
                out[y * 8 + x] = static_cast<std::uint8_t>(v);
            }
        }
    }
    return After(source, n, size);
}

} // namespace

std::span<const std::uint8_t> ConvertPalette(std::span<const std::uint8_t> source,
                                             std::span<Colour> colours, int n) {
    const std::size_t count =
        n > 0 ? std::min<std::size_t>(static_cast<std::size_t>(n), colours.size()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned w = ReadU16(source, 2 * i);
        // E.g. w = 0x7FFF gives 248 in each channel, colour 0xF8F8F8 with red in the low byte.
        const Colour r = (w & 0x1F) << 3;
        const Colour g = (w >> 5 & 0x1F) << 3;
        const Colour b = (w >> 10 & 0x1F) << 3;
        colours[i] = r | g << 8 | b << 16;
    }
    return After(source, n, 2);
}

std::span<const std::uint8_t> UnpackTiles4Linear(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> pixels, int n) {
    std::uint8_t scratch[32];
    const std::size_t tiles = TilesThatFit(pixels, n);
    for (std::size_t t = 0; t < tiles; ++t) {
        const std::uint8_t* tile = ZeroPaddedChunk(source, t, 32, scratch);
        std::uint8_t* out = pixels.data() + t * kTilePixels;
        for (int i = 0; i < 32; ++i) {
            // The low nibble is the left pixel of each pair.
            out[2 * i] = tile[i] & 0x0F;
            out[2 * i + 1] = tile[i] >> 4;
        }
    }
    return After(source, n, 32);
}

std::span<const std::uint8_t> UnpackTiles3Planar(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> pixels, int n) {
    // Planes 0 and 1 alternate in bytes 0..15 and plane 2 follows one byte per row: row 3 reads
    // bytes 6, 7 and 19.
    return UnpackPlanar(source, pixels, n, 3, 24,
                        [](int k, int y) { return k < 2 ? 2 * y + k : 16 + y; });
}

std::span<const std::uint8_t> UnpackTiles4Planar(std::span<const std::uint8_t> source,
                                                 std::span<std::uint8_t> pixels, int n) {
    // Planes 2 and 3 alternate in bytes 16..31: row 3 reads bytes 6, 7, 22 and 23.
    return UnpackPlanar(source, pixels, n, 4, 32,
                        [](int k, int y) { return k < 2 ? 2 * y + k : 16 + 2 * y + (k - 2); });
}

} // namespace ts
