/*
 * Tests for the compression page. It decodes hex text as LZSS or LZ77, shows the result as hex
 * lines and reports problems as messages. It also builds the map test picture, which
 * Button1Picture assembles from several GameData tile blocks: a tile-set offset table, tile bytes,
 * a palette, a compressed tile-word table and two compressed layers. The helpers build
 * literal-only LZSS streams and place bytes at given offsets so each pixel case can be traced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/compress.h"
#include "views/compress_view.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;
using Messages = std::vector<std::string>;

// Whitespace of any kind between digits is ignored. An odd number of digits gives kOddHexDigits
// and no lines; non-hex text gives neither lines nor a message.
TEST(CompressPage, DecodesHexText) {
    const struct {
        bool lz77;
        std::string mZip;
        Lines mRaw;
        Messages messages;
    } cases[] = {
        {false, "02 0300 07 414243", {"414243"}, {}},
        {false, "02\r\n03 00\n\t07 41\r42 43", {"414243"}, {}},
        {false, "03 00 07 41 42 43", {""}, {std::string(kNotValidLZSS)}},
        {false, "123", {}, {std::string(kOddHexDigits)}},
        {true, "1a", {}, {std::string(kOddHexDigits)}},
        {false, "xyz", {}, {}},
        {true, "", {}, {}},
        {true, "10 03 00 00 00 61 62 63", {"616263"}, {}},
        {true, "11 03 00 00 00 61 62 63", {"616263"}, {std::string(kNotValidLZ77)}},
        {true, "10 2C 01 00", {std::string(600, '0')}, {std::string(kUnexpectedEnd)}},
    };
    for (const auto& c : cases) {
        const auto v = c.lz77 ? LZ77Decompress(c.mZip) : LZSSDecompress(c.mZip);
        EXPECT_EQ(v.mRaw.Lines(), c.mRaw) << c.mZip;
        EXPECT_EQ(v.messages, c.messages) << c.mZip;
    }
    // Odd digits leave the text empty.
    EXPECT_EQ(LZSSDecompress("123").mRaw.Text(), "");
    // An empty decoded result is still one empty line.
    EXPECT_EQ(LZSSDecompress("01").mRaw.Text(), "\r\n"); // one empty line
}

// An untyped LZSS stream of literals only.
std::vector<std::uint8_t> LiteralLZSS(const std::vector<std::uint8_t>& bytes) {
    // A two-byte little-endian length is followed by a flag byte 0xFF before each group of eight
    // bytes, marking every byte as a literal. For example, {1, 0, 1} becomes 03 00 FF 01 00 01.
    std::vector<std::uint8_t> s = {static_cast<std::uint8_t>(bytes.size()),
                                   static_cast<std::uint8_t>(bytes.size() >> 8)};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 8 == 0) s.push_back(0xFF);
        s.push_back(bytes[i]);
    }
    return s;
}

template <typename Block>
void Put(Block& block, std::size_t at, const std::vector<std::uint8_t>& bytes) {
    // Copies bytes into a block, starting at offset at.
    std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(at));
}

// Stores w little-endian as word i, that is at byte offset 2i.
void PutU16(std::vector<std::uint8_t>& words, int i, unsigned w) {
    words[2 * i] = w & 0xFF;
    words[2 * i + 1] = static_cast<std::uint8_t>(w >> 8);
}

// The 15-bit colours shown with their low three bits zero: a full channel comes out as 0xF8.
constexpr Pixel kRed = 0xFF0000F8, kGreen = 0xFF00F800, kWhite = 0xFFF8F8F8, kBlack = 0xFF000000;

TEST(CompressPage, MapTestPicture) {
    auto d = std::make_unique<GameData>();
    // Tile sets: set 1 at offset 32 (pixel (0, 0) of its first tile is 15); set 0 has a negative
    // offset and set 45 is past the offset table: tiles 256..767 stay blank.
    d->mapRecords[11][3] = 1, d->mapRecords[11][4] = 0, d->mapRecords[11][5] = 45;
    // Offsets are 32-bit little-endian: entry 0 is -5 (0xFFFFFFFB) and entry 1 is 32.
    Put(d->mapTileBlock2, 0, {0xFB, 0xFF, 0xFF, 0xFF, 32, 0, 0, 0});
    // Setting the top bit of the four plane bytes of row 0 gives pixel (0, 0) the value 15.
    for (int b : {0, 1, 16, 17}) d->mapTileBlock1[32 + b] = 0x80;
    // Colours: 0 white, 15 red, 31 green (row 1), 16 black.
    Put(d->mapTileBlock3, 0x700, {0xFF, 0x7F});
    Put(d->mapTileBlock3, 0x700 + 30, {0x1F, 0x00});
    Put(d->mapTileBlock3, 0x700 + 62, {0xE0, 0x03});
    // Block 0: tile 0 in every quarter. Block 1: tile 0 in row 1, tile 0 flipped, tile 800 (past
    // the tile sets), tile 256 (blank).
    std::vector<std::uint8_t> words(2048);
    // Quarter tables lie 256 words apart, with block 1 at word 1 of each. 0x0400 selects palette
    // row 1, 0x4000 flips, 0x0320 is tile 800 and 0x0100 is tile 256.
    PutU16(words, 1, 0x0400);
    PutU16(words, 257, 0x4000);
    PutU16(words, 513, 0x0320);
    PutU16(words, 769, 0x0100);
    Put(d->mapTileBlock4, 0x2B39, LiteralLZSS(words));
    // Lower layer: 45 rows of 64 cells, block 1 at (0, 1) and at the last cell; upper layer: three
    // cells only, block 1 at (0, 0) and (0, 2).
    std::vector<std::uint8_t> lower(64 * 45);
    lower[1] = 1;
    lower[64 * 44 + 51] = 1;
    // Offset entries 102 and 101 give where the lower and upper layer streams start in block 5.
    d->mapTileBlockOffsets[102] = 100;
    Put(d->mapTileBlock5, 100, LiteralLZSS(lower));
    d->mapTileBlockOffsets[101] = 5000;
    Put(d->mapTileBlock5, 5000, LiteralLZSS({1, 0, 1}));

    const auto p = Button1Picture(*d);
    EXPECT_TRUE(p.messages.empty());
    ASSERT_EQ(p.canvas.width(), 1232);
    ASSERT_EQ(p.canvas.height(), 720);
    const struct {
        int x, y;
        Pixel want;
        const char* what;
    } cases[] = {
        {0, 0, 0, "outside the pictures"},
        {100, 450, kWhite, "palette cell 0"},
        {250, 450, kRed, "palette cell 15"},
        {250, 460, kGreen, "palette cell 31"},
        {109, 450, 0, "line between palette cells"},
        {400, 0, kGreen, "upper layer over lower"},
        {401, 0, kWhite, "upper colour 0 leaves the lower layer"},
        {408, 0, kRed, "lower layer under an upper colour 0"},
        {415, 0, kRed, "upper flipped quarter"},
        {416, 0, kRed, "upper block 0 over lower block 1"},
        {417, 0, kBlack, "lower palette row 1 colour 0"},
        {432, 0, kGreen, "third upper cell"},
        {448, 0, kRed, "lower layer where the upper one has no cells"},
        {1216, 704, kGreen, "last cell, palette row 1"},
        {1216, 712, kWhite, "tile past the tile sets paints colour 0"},
        {1224, 712, kWhite, "blank tile set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.canvas.at(c.x, c.y), c.want) << c.what << " (" << c.x << ", " << c.y << ")";
}

// An all-zero GameData leaves the map area unpainted (0) and the palette cells black.
TEST(CompressPage, MapTestPictureStaysInsideTheTables) {
    auto d = std::make_unique<GameData>(); // as a GBA image leaves them: all zero
    auto p = Button1Picture(*d);
    EXPECT_EQ(p.canvas.at(400, 0), 0u);
    EXPECT_EQ(p.canvas.at(100, 450), kBlack);

    // Filling the tables with 0x7F and 0xFF and trying offsets of -1, 39 and 1 << 30, with the
    // lower layer starting at the last byte, sends every stream past its table's end. The picture
    // keeps its size and the last message is kUnexpectedEnd.
    for (auto& b : d->mapTileBlock2) b = 0x7F;
    for (auto& b : d->mapTileBlock4) b = 0xFF;
    for (auto& b : d->mapTileBlock5) b = 0xFF;
    for (int v : {-1, 39, 1 << 30}) {
        d->mapRecords[11][3] = v;
        d->mapTileBlockOffsets[101] = v;
        d->mapTileBlockOffsets[102] = cap::mapTileBlocks[4] - 1;
        p = Button1Picture(*d);
        EXPECT_EQ(p.canvas.width(), 1232);
        EXPECT_EQ(p.messages.back(), kUnexpectedEnd);
    }
}

} // namespace
} // namespace ts
