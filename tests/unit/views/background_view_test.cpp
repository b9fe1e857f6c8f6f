/*
 * Tests the GBA background page: lbBackgroundClick reads a background's tile, palette and map
 * offsets from gbaBackgroundOffsets, decodes the LZ77 tile block into the PictureBuffers it is
 * passed and returns label texts and messages, and PaintBackground draws the map from those
 * buffers at a zoom, slide and optional transparent colour. Test data is hand-built inside
 * gbaBackgroundBank with little-endian helpers and an all-literal LZ77 stream. Further tests push
 * offsets, counts and slides past the bank, check that the paint still comes out at its full size,
 * and show that an SNES image decodes nothing.
 */
#include "views/background_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "gfx/compress.h"

namespace ts {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte offsets in the bank where OneBackground puts the tile block, the palette and the map.
constexpr int kTiles = 16, kPalette = 100, kMap = 300;
// Each 5-bit colour channel is scaled to 8 bits, so red 0x001F becomes 0xF8 in the low byte of
// kRed, and green and blue land in the next two bytes.
constexpr Pixel kRed = 0xFF0000F8, kBlue = 0xFFF80000, kGreen = 0xFF00F800;

// An LZ77 stream of literal groups holding bytes.
Bytes Literals(const Bytes& bytes) {
    const auto n = bytes.size();
    Bytes s = {0x10, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
               static_cast<std::uint8_t>(n >> 16)};
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 8 == 0) s.push_back(0);
        s.push_back(bytes[i]);
    }
    return s;
}

// Writes v little-endian into the bank; Put32 writes the low half first.
void Put16(GameData& d, std::size_t at, unsigned v) {
    d.gbaBackgroundBank[at] = static_cast<std::uint8_t>(v);
    d.gbaBackgroundBank[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(GameData& d, std::size_t at, std::uint32_t v) {
    Put16(d, at, v & 0xFFFF);
    Put16(d, at + 2, v >> 16);
}

// Background 31: one tile whose row 0 starts with pixels 1, 2 (the rest 0); colours 0 green,
// 1 red, 2 blue; map words all tile 0 except word 64 (row 2), which flips it.
std::unique_ptr<GameData> OneBackground() {
    auto d = std::make_unique<GameData>();
    // The tile block is an 8-byte head whose byte 4 holds the tile count 1, then 32 bytes of 4-bit
    // pixels; 0x21 gives pixel 0 value 1 and pixel 1 value 2.
    Bytes block(8 + 32);
    block[4] = 1;
    block[8] = 0x21;
    const Bytes stream = Literals(block);
    std::copy(stream.begin(), stream.end(), d->gbaBackgroundBank.begin() + kTiles);
    // Palette head: the colour count 96 sits at +4 and the colours start at +8.
    Put32(*d, kPalette + 4, 96);
    Put16(*d, kPalette + 8, 0x03E0);
    Put16(*d, kPalette + 10, 0x001F);
    Put16(*d, kPalette + 12, 0x7C00);
    // Map head: 544 words at +4, shown as 1088 bytes, four extra bytes at +8 shown in hex, then
    // the words from +12; 544 words fill a 32 by 17 tile grid, and word 64 starts row 2 with a
    // flip bit set on tile 0.
    Put32(*d, kMap + 4, 544);
    Put32(*d, kMap + 8, 0xDEADBEEF);
    Put16(*d, kMap + 12 + 2 * 64, 0x0400);
    // Background 30 reuses the same blocks; only its index differs, and with it whether the
    // animation slider shows.
    d->gbaBackgroundOffsets[31] = {kTiles, kPalette, kMap};
    d->gbaBackgroundOffsets[30] = {kTiles, kPalette, kMap};
    return d;
}

std::string Label(const BackgroundSelection& s, std::string_view name) {
    const auto* w = s.labels.Find(name);
    return w && w->text ? *w->text : "<none>";
}

// The palette count and map size come straight from the block heads; afterwards the buffers hold
// colour 1 as 0xF8 and tile pixel 1 as 2, and indices -1 and 34 give no widgets.
TEST(lbBackgroundClick, LabelsAndSlider) {
    const auto d = OneBackground();
    auto buffers = std::make_unique<PictureBuffers>();
    const auto s = lbBackgroundClick(*d, 31, *buffers);
    EXPECT_TRUE(s.messages.empty());
    const std::pair<std::string_view, std::string> labels[] = {
        {"lBackTileOff", "TileOffset: 16"},   {"lBackTileNum", "#Tiles: 1"},
        {"lBackCompress", "Compressed: 284"}, {"lBackPalOff", "PaletteOffset: 100"},
        {"lBackPalNum", "#PalColors: 96"},    {"lBackMapOff", "MapOffset: 300"},
        {"lBackMapNum", "#MapSize: 1088"},    {"lBackMapExt", "ExtraBytes: DEADBEEF"},
    };
    for (const auto& [name, text] : labels) EXPECT_EQ(Label(s, name), text) << name;
    EXPECT_EQ(s.labels.Find("sbBackAnim")->visible, true);
    EXPECT_EQ(lbBackgroundClick(*d, 30, *buffers).labels.Find("sbBackAnim")->visible, false);
    EXPECT_EQ(buffers->backgroundColours[1], 0xF8u);
    EXPECT_EQ(buffers->tilePixels[1], 2);

    for (const int b : {-1, 34}) {
        const auto none = lbBackgroundClick(*d, b, *buffers);
        EXPECT_TRUE(none.labels.widgets.empty());
    }
}

// An SNES image has no background bank: a click decodes nothing, reports nothing and leaves the
// labels empty under the note, whatever an earlier GBA image left in the tables.
TEST(lbBackgroundClick, SnesImageDecodesNothing) {
    const auto d = OneBackground();
    d->gbaBackgroundOffsets[5] = {0, 0, 0}; // an all-zero tile block is not an LZ77 stream
    auto buffers = std::make_unique<PictureBuffers>();
    buffers->tilePixels[1] = 9;
    for (const int b : {31, 5}) {
        const auto s = lbBackgroundClick(*d, b, *buffers, false);
        EXPECT_TRUE(s.messages.empty()) << b;
        for (const char* name : kBackgroundBlockLabels) EXPECT_EQ(Label(s, name), "") << name;
        EXPECT_EQ(Label(s, "lBackNote"), kBackgroundsGbaOnly);
        EXPECT_EQ(s.labels.Find("lBackNote")->visible, true);
        EXPECT_EQ(s.labels.Find("sbBackAnim")->visible, false);
    }
    // The clicks left the buffers alone: pixel 1 keeps the 9 set earlier and colour 1 is still
    // zero.
    EXPECT_EQ(buffers->tilePixels[1], 9);
    EXPECT_EQ(buffers->backgroundColours[1], 0u);
    // On a GBA image the note is hidden and an all-zero block is reported as before.
    const auto gba = lbBackgroundClick(*d, 5, *buffers);
    EXPECT_EQ(gba.labels.Find("lBackNote")->visible, false);
    EXPECT_EQ(gba.messages, std::vector<std::string>{"Not valid LZ77 stream"});
    EXPECT_EQ(BackgroundPageReset(true).Find("lBackNote")->visible, false);
}

// Each zoom step adds 256 by 136, and the zoom is held to 1..3, so 0 draws like 1 and 9 like 3.
TEST(PaintBackground, ZoomSizesSlideAndNoSelection) {
    const auto d = OneBackground();
    auto buffers = std::make_unique<PictureBuffers>();
    lbBackgroundClick(*d, 31, *buffers);
    const struct {
        int zoom, width, height;
    } sizes[] = {{1, 256, 136}, {2, 512, 272}, {3, 768, 408}, {0, 256, 136}, {9, 768, 408}};
    for (const auto& z : sizes) {
        const auto c = PaintBackground(*d, 31, z.zoom, 0, *buffers);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->width(), z.width) << z.zoom;
        EXPECT_EQ(c->height(), z.height) << z.zoom;
    }
    // At zoom 2 a source pixel covers 2 by 2 canvas pixels: pixel 0 (red) fills x 0-1 and pixel 1
    // (blue) x 2-3. Tile row 2 starts at y 32, where the flip puts pixel 0 at x 14-15 and pixel 1
    // at x 12-13.
    auto c = PaintBackground(*d, 31, 2, 0, *buffers);
    EXPECT_EQ(c->at(0, 0), kRed);
    EXPECT_EQ(c->at(3, 1), kBlue);
    EXPECT_EQ(c->at(4, 0), kGreen);
    EXPECT_EQ(c->at(0, 32), kGreen); // row 2: flipped, pixel 0 at the right
    EXPECT_EQ(c->at(14, 32), kRed);
    EXPECT_EQ(c->at(15, 33), kRed);
    EXPECT_EQ(c->at(12, 32), kBlue);

    // Slide 64: the flipped word of row 2 is now the first.
    c = PaintBackground(*d, 31, 2, 64, *buffers);
    EXPECT_EQ(c->at(0, 0), kGreen);
    EXPECT_EQ(c->at(14, 0), kRed);

    // Transparent: pixel value 0 in the background colour.
    c = PaintBackground(*d, 31, 1, 0, *buffers, true, 0x123456);
    EXPECT_EQ(c->at(4, 0), 0xFF123456u);
    EXPECT_EQ(c->at(0, 0), kRed);

    // No selection, or an index outside the table, gives no canvas.
    EXPECT_FALSE(PaintBackground(*d, std::nullopt, 2, 0, *buffers));
    EXPECT_FALSE(PaintBackground(*d, 34, 2, 0, *buffers));
    EXPECT_FALSE(PaintBackground(*d, -1, 2, 0, *buffers));
}

// Each offset triple goes to background 0 and is tried with slides up to plus or minus 1000000;
// negative offsets, the lowest int32, the bank end and the highest int32 must still label and
// paint a 768-wide canvas at zoom 3.
TEST(BackgroundBounds, OffsetsCountsAndSlidesOutsideTheBank) {
    auto d = OneBackground();
    auto buffers = std::make_unique<PictureBuffers>();
    const std::int32_t end = cap::gbaBackgroundBank;
    const std::array<std::int32_t, 3> offsets[] = {
        {-5, -100, -2147483647 - 1},
        {end, end - 4, end - 12},
        {end - 3, end + 1000, end - 13},
        {2147483647, 2147483647, 2147483647},
    };
    for (const auto& o : offsets) {
        d->gbaBackgroundOffsets[0] = o;
        const auto s = lbBackgroundClick(*d, 0, *buffers);
        EXPECT_EQ(Label(s, "lBackTileOff"), "TileOffset: " + std::to_string(o[0]));
        for (const int slide : {0, 480, 1000000, -1000000}) {
            const auto c = PaintBackground(*d, 0, 3, slide, *buffers);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->width(), 768);
        }
    }

    // A tile count far above the buffer and map words naming tiles past it.
    Bytes block(8 + 64);
    block[4] = 0xFF;
    block[5] = 0xFF;
    const Bytes stream = Literals(block);
    std::copy(stream.begin(), stream.end(), d->gbaBackgroundBank.begin() + 2000);
    // Every map word is 0xF3FF, whose low ten bits name tile 1023.
    for (int i = 0; i < 544; ++i) Put16(*d, 3012 + 2 * i, 0xF3FF);
    d->gbaBackgroundOffsets[1] = {2000, kPalette, 3000};
    const auto s = lbBackgroundClick(*d, 1, *buffers);
    EXPECT_EQ(Label(s, "lBackTileNum"), "#Tiles: 65535");
    // The tile buffer keeps its fixed size although the head claims 65535 tiles.
    EXPECT_EQ(buffers->tilePixels.size(), std::size_t{kTilePixelBufferTiles * kTilePixels});
    ASSERT_TRUE(PaintBackground(*d, 1, 1, 0, *buffers));

    // A block whose declared length runs past the end of the bank.
    const Bytes head = {0x10, 0xFF, 0xFF, 0x00, 0x00, 1, 2, 3};
    std::copy(head.begin(), head.end(), d->gbaBackgroundBank.end() - 8);
    d->gbaBackgroundOffsets[2] = {end - 8, 0, 0};
    const auto cut = lbBackgroundClick(*d, 2, *buffers);
    EXPECT_NE(std::find(cut.messages.begin(), cut.messages.end(), kUnexpectedEnd),
              cut.messages.end());
}

// A 5-byte stream, shorter than the 8-byte head, still reads tile count 5 from byte 4, and the
// pixels decoded earlier for background 31 stay in the buffer.
TEST(BackgroundBounds, ShortTileBlockKeepsTheTiles) {
    auto d = OneBackground();
    auto buffers = std::make_unique<PictureBuffers>();
    lbBackgroundClick(*d, 31, *buffers);
    const Bytes stream = Literals({0, 0, 0, 0, 5});
    std::copy(stream.begin(), stream.end(), d->gbaBackgroundBank.begin() + 5000);
    d->gbaBackgroundOffsets[3] = {5000, kPalette, kMap};
    const auto s = lbBackgroundClick(*d, 3, *buffers);
    EXPECT_EQ(Label(s, "lBackTileNum"), "#Tiles: 5");
    EXPECT_EQ(buffers->tilePixels[0], 1);
}

// A 512 by 272 picture in the face colour with alpha added, and two 1-pixel black outlines: one on
// x 0-510 and y 0-270, one inset on x 3-507 and y 3-267; x 511 and y 271 stay face coloured.
TEST(InitialBackgroundPicture, TwoOutlinesOnTheButtonFace) {
    const Canvas c = InitialBackgroundPicture(0xF0F0F0);
    ASSERT_EQ(c.width(), 512);
    ASSERT_EQ(c.height(), 272);
    const Pixel face = 0xFFF0F0F0, black = 0xFF000000;
    const struct {
        int x, y;
        Pixel p;
    } cases[] = {{0, 0, black},   {510, 270, black}, {511, 271, face}, {1, 1, face},
                 {3, 3, black},   {507, 267, black}, {508, 268, face}, {4, 4, face},
                 {3, 100, black}, {2, 100, face},    {200, 136, face}};
    for (const auto& c2 : cases) EXPECT_EQ(c.at(c2.x, c2.y), c2.p) << c2.x << "," << c2.y;
}

} // namespace
} // namespace ts
