/*
 * Tests ConvertPalette, which turns little-endian 15-bit colour words into 24-bit Colours, and
 * three unpackers that expand packed tiles into 64 one-byte pixels each. Every function takes a
 * source, a destination and a count, writes only what fits in the destination, reads zeros past a
 * short source and returns the unread rest of the source.
 */
#include "gfx/tiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace ts {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ConvertPalette, ShiftsEachChannelByThree) {
    const struct {
        std::uint16_t word;
        Colour colour;
    } cases[] = {
        {0x7FFF, 0xF8F8F8}, {0x001F, 0x0000F8}, {0x03E0, 0x00F800},
        {0x7C00, 0xF80000}, {0x8000, 0x000000}, {0x0421, 0x080808},
    };
    // Five bits per channel, each shifted left by 3: bits 0 to 4 land in the lowest byte, so
    // 0x001F gives 0x0000F8, and bit 15 is ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const Bytes src{static_cast<std::uint8_t>(c.word), static_cast<std::uint8_t>(c.word >> 8)};
        // The sentinel must be overwritten in full.
        Colour out = 0xDEADBEEF;
        ConvertPalette(src, std::span(&out, 1), 1);
        EXPECT_EQ(out, c.colour);
    }
}

TEST(ConvertPalette, StaysInsideBothBuffers) {
    const Bytes src{0xFF, 0x7F, 0x1F}; // one word and half of another
    std::array<Colour, 4> out;
    out.fill(0xAA);
    // Three slots, ten asked for, three bytes given: word 0x7FFF, then the half word 0x1F read
    // with a zero high byte, then nothing, written as 0; the fourth slot lies outside the span and
    // keeps 0xAA.
    const auto rest = ConvertPalette(src, std::span(out).first(3), 10);
    EXPECT_EQ(out, (std::array<Colour, 4>{0xF8F8F8, 0x0000F8, 0, 0xAA}));
    EXPECT_TRUE(rest.empty());
    // A count of 1 takes one word and leaves one byte.
    EXPECT_EQ(ConvertPalette(src, out, 1).size(), 1u);
}

using Unpacker = std::span<const std::uint8_t> (*)(std::span<const std::uint8_t>,
                                                   std::span<std::uint8_t>, int);

struct PixelCase {
    const char* name;
    Unpacker unpack;
    int byte; // which source byte is set
    std::uint8_t value;
    int x, y; // the one pixel that becomes non-zero
    std::uint8_t expected;
};

TEST(UnpackTiles, EachByteLandsOnItsPixel) {
    // Linear: byte b holds pixel 2b in its low nibble and 2b + 1 in its high one. 4 planar: row y
    // has planes 0 and 1 in bytes 2y and 2y + 1, planes 2 and 3 in 16 + 2y and 17 + 2y. 3 planar:
    // plane 2 is byte 16 + y. In planar bytes bit 7 is column 0, so byte 31 with 0x40 is plane 3,
    // row 7, column 1, value 8.
    const PixelCase cases[] = {
        {"linear low half", UnpackTiles4Linear, 0, 0x01, 0, 0, 1},
        {"linear high half", UnpackTiles4Linear, 0, 0x20, 1, 0, 2},
        {"linear row 1", UnpackTiles4Linear, 7, 0xF0, 7, 1, 15},
        {"4 planar plane 0", UnpackTiles4Planar, 0, 0x80, 0, 0, 1},
        {"4 planar plane 1", UnpackTiles4Planar, 1, 0x80, 0, 0, 2},
        {"4 planar plane 2", UnpackTiles4Planar, 16, 0x80, 0, 0, 4},
        {"4 planar plane 3", UnpackTiles4Planar, 17, 0x01, 7, 0, 8},
        {"4 planar row 7", UnpackTiles4Planar, 31, 0x40, 1, 7, 8},
        {"3 planar plane 0", UnpackTiles3Planar, 2, 0x80, 0, 1, 1},
        {"3 planar plane 1", UnpackTiles3Planar, 15, 0x01, 7, 7, 2},
        {"3 planar plane 2", UnpackTiles3Planar, 16, 0x01, 7, 0, 4},
        {"3 planar plane 2 row 7", UnpackTiles3Planar, 23, 0x80, 0, 7, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes src(32, 0);
        src[c.byte] = c.value;
        // Filling with 0xEE proves every pixel of the tile is written, zeros included.
        Bytes pixels(64, 0xEE);
        c.unpack(src, pixels, 1);
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(pixels[i], i == c.y * 8 + c.x ? c.expected : 0) << "pixel " << i;
    }
}

TEST(UnpackTiles, AllPlanesTogether) {
    Bytes src(32, 0);
    // Bit 7 of all four row-0 plane bytes sets column 0 to 1 + 2 + 4 + 8 = 15.
    src[0] = src[1] = src[16] = src[17] = 0x80;
    Bytes pixels(64);
    UnpackTiles4Planar(src, pixels, 1);
    EXPECT_EQ(Bytes(pixels.begin(), pixels.begin() + 8), (Bytes{15, 0, 0, 0, 0, 0, 0, 0}));
}

struct SizeCase {
    const char* name;
    Unpacker unpack;
    std::size_t tileBytes;
};

TEST(UnpackTiles, CountsSizesAndBounds) {
    const SizeCase cases[] = {
        {"linear", UnpackTiles4Linear, 32},
        {"3 planar", UnpackTiles3Planar, 24},
        {"4 planar", UnpackTiles4Planar, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tile 1 starts tileBytes in: its first byte sets pixel 0 or 1 of row 0.
        Bytes src(3 * c.tileBytes, 0);
        src[c.tileBytes] = 0xFF;
        Bytes pixels(2 * 64 + 10, 0xEE);
        // Three tiles given and two asked for: the rest is the third tile's bytes.
        const auto rest = c.unpack(src, pixels, 2);
        EXPECT_EQ(rest.size(), c.tileBytes);
        EXPECT_NE(pixels[64], 0);
        EXPECT_EQ(pixels[128], 0xEE) << "written past the tiles asked for";

        // No tiles for a count of 0 or less.
        Bytes untouched(64, 0xEE);
        EXPECT_EQ(c.unpack(src, untouched, 0).size(), src.size());
        EXPECT_EQ(c.unpack(src, untouched, -3).size(), src.size());
        EXPECT_EQ(untouched, Bytes(64, 0xEE));

        // More tiles than the destination holds: only those that fit.
        Bytes small(64 + 63, 0xEE);
        // 127 bytes hold only one whole tile, so byte 64 stays untouched.
        c.unpack(src, small, 1000);
        EXPECT_EQ(small[64], 0xEE);

        // A source that ends inside a tile reads zeros after its end.
        const Bytes part{0xFF};
        Bytes two(128, 0xEE);
        // One byte covers only part of tile 0; the source is used up and tile 1 comes out all
        // zero.
        EXPECT_TRUE(c.unpack(part, two, 2).empty());
        EXPECT_EQ(Bytes(two.begin() + 64, two.end()), Bytes(64, 0));
    }
}

} // namespace
} // namespace ts
