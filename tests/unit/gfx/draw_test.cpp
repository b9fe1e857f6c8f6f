/*
 * Tests the routines that paint 8 by 8 tiles of one-byte colour indices onto a Canvas: plain tile
 * grids, 32 by 17 tile maps, shapes chosen by bit masks, four-quarter metatiles and palette swatch
 * grids. Helpers build solid or marked tiles and numbered colours. Render and RenderCells turn a
 * canvas back into text, one character per pixel or per square cell, so each expected picture can
 * be written as strings. The cases pin down placement, zoom, flips, palette rows, transparency,
 * short buffers read as zero, and clipping against hostile or random arguments.
 */
#include "gfx/draw.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "gfx/tiles.h"

namespace ts {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Picture = std::vector<std::string>;

// Background passed to each grid, map and shape draw; with transparency on, pixel value 0 is
// painted in this colour, which Legend shows as 'b'.
constexpr Colour kBackground = 0xF0F0F0;

// Colour i is 0x200000 + i, so every index has its own colour; black is none of them.
std::vector<Colour> TestColours(int n) {
    std::vector<Colour> c(n);
    for (int i = 0; i < n; ++i) c[i] = 0x200000 + static_cast<Colour>(i);
    return c;
}

// '.' untouched (the canvas starts at 0), 'b' background, 'k' black, colour i as a letter
// from '0' on ('0'..'9', then ':' ';' ... for 10 and above).
char Legend(Pixel p) {
    // Zero appears only where nothing was drawn, since every painted pixel carries alpha 0xFF, as
    // the random test checks.
    if (p == 0) return '.';
    if (p == OpaquePixel(kBackground)) return 'b';
    if (p == OpaquePixel(0)) return 'k';
    // Alpha is dropped so only the 24-bit colour is matched against the 0x200000 range.
    const Colour c = p & 0xFFFFFF;
    // Index 33, colour 0x200021, gives '0' + 33 = 'Q'; 34 and 36 give 'R' and 'T', the letters
    // that palette row 2 produces below.
    if (c >= 0x200000 && c < 0x200000 + 64) return static_cast<char>('0' + (c - 0x200000));
    return '?';
}

// Rows run top to bottom and each string runs left to right, so picture[y][x] is pixel (x, y).
Picture Render(const Canvas& canvas) {
    Picture rows;
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x) row += Legend(canvas.at(x, y));
        rows.push_back(row);
    }
    return rows;
}

// One character per cell of cell x cell pixels; '*' where a cell is not of one colour.
Picture RenderCells(const Canvas& canvas, int cell) {
    // Integer division drops partial cells at the right and bottom edges: an 11-wide canvas with
    // cell 8 yields one column.
    Picture rows;
    for (int cy = 0; cy < canvas.height() / cell; ++cy) {
        std::string row;
        for (int cx = 0; cx < canvas.width() / cell; ++cx) {
            const Pixel first = canvas.at(cx * cell, cy * cell);
            bool same = true;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x)
                    same = same && canvas.at(cx * cell + x, cy * cell + y) == first;
            row += same ? Legend(first) : '*';
        }
        rows.push_back(row);
    }
    return rows;
}

// Tiles of one value each.
Bytes SolidTiles(std::initializer_list<std::uint8_t> values) {
    Bytes pixels;
    // Each value fills 64 bytes, one 8 by 8 tile, so tile k starts at byte 64k.
    for (auto v : values) pixels.insert(pixels.end(), 64, v);
    return pixels;
}

// Value 1 at pixel (0, 0), 2 at (1, 0), 3 at (0, 1), `rest` elsewhere: shows flips.
Bytes MarkerTile(std::uint8_t rest = 4) {
    // Pixels are stored row by row at index y * 8 + x, so index 8 is (0, 1).
    Bytes t(64, rest);
    t[0] = 1;
    t[1] = 2;
    t[8] = 3;
    return t;
}

void PutWord(Bytes& words, std::size_t i, std::uint16_t w) {
    // Low byte first: word i becomes bytes 2i and 2i + 1.
    words[2 * i] = static_cast<std::uint8_t>(w);
    words[2 * i + 1] = static_cast<std::uint8_t>(w >> 8);
}

TEST(DrawTileGrid, PaintsTilePixelsAtTheirPlace) {
    const auto colours = TestColours(16);
    Canvas canvas(11, 10);
    // After the canvas come origin x and y, columns, rows, zoom and transparency; with
    // transparency off, value 0 is painted as colour 0, not the background.
    DrawTileGrid(canvas, 2, 1, 1, 1, 1, false, MarkerTile(0), colours, kBackground);
    EXPECT_EQ(Render(canvas), (Picture{
                                  "...........",
                                  "..12000000.",
                                  "..30000000.",
                                  "..00000000.",
                                  "..00000000.",
                                  "..00000000.",
                                  "..00000000.",
                                  "..00000000.",
                                  "..00000000.",
                                  "...........",
                              }));
}

TEST(DrawTileGrid, ZoomPaintsSquaresAndTransparencyUsesBackground) {
    const auto colours = TestColours(16);
    Canvas canvas(24, 24);
    // Zoom 3 turns each tile pixel into a 3 by 3 square, so cells of 3 give back one character per
    // source pixel; the transparent 0s come out as 'b'.
    DrawTileGrid(canvas, 0, 0, 1, 1, 3, true, MarkerTile(0), colours, kBackground);
    auto cells = RenderCells(canvas, 3);
    EXPECT_EQ(cells[0], "12bbbbbb");
    EXPECT_EQ(cells[1], "3bbbbbbb");
    EXPECT_EQ(cells[7], "bbbbbbbb");
}

TEST(DrawTileGrid, TakesTilesRowByRow) {
    const auto colours = TestColours(16);
    Canvas canvas(32, 24);
    // Six tiles in 3 columns by 2 rows: tile k lands at column k % 3, row k / 3, and the fourth
    // cell column and third cell row stay untouched.
    DrawTileGrid(canvas, 0, 0, 3, 2, 1, false, SolidTiles({1, 2, 3, 4, 5, 6}), colours,
                 kBackground);
    EXPECT_EQ(RenderCells(canvas, 8), (Picture{"123.", "456.", "...."}));
}

TEST(DrawTileGrid, TilesPastThePixelsReadAsZero) {
    const auto colours = TestColours(16);
    Canvas canvas(24, 8);
    Bytes pixels = SolidTiles({1});
    pixels.resize(64 + 32, 2); // half a second tile
    DrawTileGrid(canvas, 0, 0, 3, 1, 1, false, pixels, colours, kBackground);
    // Tile 1 has only 32 bytes, rows 0 to 3, and tile 2 has none, so the middle cell mixes 2 and 0
    // ('*') and the last is all 0; rows 3 and 4 show where the cut falls.
    EXPECT_EQ(RenderCells(canvas, 8), (Picture{"1*0"}));
    EXPECT_EQ(Render(canvas)[3].substr(8), "2222222200000000");
    EXPECT_EQ(Render(canvas)[4].substr(8), "0000000000000000");
}

TEST(DrawShapeSmall, SetBitsTakeTheNextTile) {
    const auto colours = TestColours(16);
    Canvas canvas(64, 64);
    const Bytes mask{0x80, 0, 0, 0, 0, 0, 0, 0xC0};
    // Mask rows are one byte each with bit 7 at column 0; the set bits take tiles 0, 1 and 2 in
    // reading order: row 0 column 0, then row 7 columns 0 and 1.
    DrawShapeSmall(canvas, 0, 0, 1, false, SolidTiles({1, 2, 3}), colours, mask, kBackground);
    EXPECT_EQ(RenderCells(canvas, 8), (Picture{
                                          "1.......",
                                          "........",
                                          "........",
                                          "........",
                                          "........",
                                          "........",
                                          "........",
                                          "23......",
                                      }));
}

TEST(DrawShapeLarge, MaskWordsAreLittleEndian) {
    const auto colours = TestColours(16);
    Canvas canvas(128, 16);
    Bytes mask(32, 0);
    mask[0] = 0x01;
    mask[1] = 0x80;
    mask[3] = 0x40; // row 1, column 1
    // Each 16-pixel mask row is a little-endian word with bit 15 at column 0: bytes 0x01, 0x80
    // give 0x8001, columns 0 and 15 of row 0; bytes 0x00, 0x40 give 0x4000, column 1 of row 1,
    // whose tile holds value 0 and so shows the background.
    DrawShapeLarge(canvas, 0, 0, 1, true, SolidTiles({1, 2, 0}), colours, mask, kBackground);
    EXPECT_EQ(RenderCells(canvas, 8), (Picture{"1..............2", ".b.............."}));
}

TEST(DrawShape, ShortMaskReadsAsClearBits) {
    const auto colours = TestColours(16);
    Canvas canvas(64, 64);
    // A single byte is row 0 only: 0x01 sets column 7 of the 8-wide shape.
    DrawShapeSmall(canvas, 0, 0, 1, false, SolidTiles({1}), colours, Bytes{0x01}, kBackground);
    Picture expected(8, "........");
    expected[0] = ".......1";
    EXPECT_EQ(RenderCells(canvas, 8), expected);
    Canvas large(128, 128);
    // For the large shape the lone byte is the low half of word 0x0001, bit 0, which is column 15.
    DrawShapeLarge(large, 0, 0, 1, false, SolidTiles({1}), colours, Bytes{0x01}, kBackground);
    EXPECT_EQ(RenderCells(large, 8)[0], "...............1");
}

TEST(DrawTileMap, WordsChooseTileFlipAndPaletteRow) {
    auto colours = TestColours(48); // three palette rows
    Bytes pixels = SolidTiles({5});
    const Bytes marker = MarkerTile();
    pixels.insert(pixels.end(), marker.begin(), marker.end()); // tile 1
    // A map is 32 words per row and 17 rows, 256 by 136 pixels at zoom 1; word index is 32 * row +
    // column.
    Bytes words(32 * 17 * 2, 0);
    PutWord(words, 0, 0x0001);      // tile 1
    PutWord(words, 1, 0x0401);      // horizontal flip
    PutWord(words, 2, 0x0801);      // bit 11 is not a flip
    PutWord(words, 3, 0x2001);      // palette row 2
    PutWord(words, 4, 0x3001);      // palette row 3: past the colours
    PutWord(words, 32 + 5, 0x03FF); // tile 1023: past the pixels
    Canvas canvas(256, 136);
    // The low 10 bits pick the tile, bit 10 flips horizontally and bits 12 and 13 pick a 16-colour
    // row: 0x2001 draws tile 1 with colours from 32 on ('Q', 'R', 'T'), while 0x3001 needs colours
    // from 48 on, past the 48 given, so it comes out black.
    DrawTileMap(canvas, 0, 0, 1, false, pixels, colours, words, kBackground);
    const auto picture = Render(canvas);
    EXPECT_EQ(picture[0].substr(0, 40), "12444444"
                                        "44444421"
                                        "12444444"
                                        "QRTTTTTT"
                                        "kkkkkkkk");
    EXPECT_EQ(picture[1].substr(0, 24), "34444444"
                                        "44444443"
                                        "34444444");
    // Map row 1 column 5 asks for tile 1023, past the two tiles given, so it reads as zeros and
    // paints colour 0; the rest of that row is tile 0, value 5.
    EXPECT_EQ(RenderCells(canvas, 8)[1].substr(0, 7), "5555505");
    // Cell row 16 is the last map row, so all 17 rows are drawn.
    EXPECT_EQ(RenderCells(canvas, 8)[16], std::string(32, '5'));
}

TEST(DrawTileMap, TransparentZeroAndShortWords) {
    const auto colours = TestColours(16);
    Canvas canvas(256 * 2, 136 * 2);
    // Only the first word is given; the rest read as tile 0, which is all zero.
    DrawTileMap(canvas, 0, 0, 2, true, SolidTiles({0, 7}), colours, Bytes{0x01}, kBackground);
    // Zoom 2 makes each tile 16 pixels, so cells of 16 are whole tiles; the lone byte 0x01 reads
    // as word 0x0001, tile 1.
    const auto cells = RenderCells(canvas, 16);
    EXPECT_EQ(cells[0].substr(0, 3), "7bb");
    EXPECT_EQ(cells[16], std::string(32, 'b'));
}

TEST(DrawMetatile, FourQuartersWithFlips) {
    const auto colours = TestColours(48);
    // Quarter q of metatile index i is word i + 256 * q, in the order top-left, top-right,
    // bottom-left, bottom-right.
    Bytes words(1024 * 2, 0);
    PutWord(words, 5, 0x0000);                // top-left as is
    PutWord(words, 5 + 256, 0x4000);          // top-right flipped horizontally
    PutWord(words, 5 + 512, 0x8000);          // bottom-left flipped vertically
    PutWord(words, 5 + 768, 0xC000 | 0x0800); // both flips, palette row 2
    Canvas canvas(16, 16);
    // DrawMetatile takes no background, and here bit 14 flips horizontally, bit 15 vertically and
    // 0x0800 selects palette row 2; with both flips marker 1 at (0, 0) moves to (7, 7), 2 to (6,
    // 7) and 3 to (7, 6), hence 'Q', 'R' and 'S' in the corner.
    DrawMetatile(canvas, 0, 0, 1, 5, false, MarkerTile(), colours, words);
    EXPECT_EQ(Render(canvas), (Picture{
                                  "1244444444444421",
                                  "3444444444444443",
                                  "4444444444444444",
                                  "4444444444444444",
                                  "4444444444444444",
                                  "4444444444444444",
                                  "4444444444444444",
                                  "4444444444444444",
                                  "44444444TTTTTTTT",
                                  "44444444TTTTTTTT",
                                  "44444444TTTTTTTT",
                                  "44444444TTTTTTTT",
                                  "44444444TTTTTTTT",
                                  "44444444TTTTTTTT",
                                  "34444444TTTTTTTS",
                                  "12444444TTTTTTRQ",
                              }));
}

TEST(DrawMetatile, TransparentLayerLeavesWhatLayUnderneath) {
    const auto colours = TestColours(16);
    Bytes pixels = SolidTiles({9});
    const Bytes sparse = MarkerTile(0);
    pixels.insert(pixels.end(), sparse.begin(), sparse.end()); // tile 1
    Bytes under(1024 * 2, 0), over(1024 * 2, 0);
    // The top layer uses tile 1 in all four quarters; its zeros are transparent.
    for (int q = 0; q < 4; ++q) PutWord(over, 256 * q, 0x0001);
    Canvas canvas(32, 32);
    // Opaque under layer: every quarter is tile 0, value 9.
    DrawMetatile(canvas, 0, 0, 2, 0, false, pixels, colours, under);
    DrawMetatile(canvas, 0, 0, 2, 0, true, pixels, colours, over);
    // Zoom 2 over cells of 2 gives one character per tile pixel; the left and right quarters each
    // show the markers over the 9s.
    const auto cells = RenderCells(canvas, 2);
    EXPECT_EQ(cells[0], "1299999912999999");
    EXPECT_EQ(cells[1], "3999999939999999");
    EXPECT_EQ(cells[2], "9999999999999999");

    // A transparent layer of pixel value 0 alone changes nothing.
    Canvas blank(16, 16);
    DrawMetatile(blank, 0, 0, 1, 0, true, SolidTiles({0}), colours, under);
    // Canvas equality compares every pixel, so the blank canvas must still be all zeros.
    EXPECT_EQ(blank, Canvas(16, 16));
}

TEST(DrawMetatile, IndicesPastTheWordsReadAsZero) {
    const auto colours = TestColours(16);
    Bytes words(300 * 2, 0);
    PutWord(words, 10, 0x0001);
    PutWord(words, 266, 0x0001); // index 10 + 256: present
    Canvas canvas(16, 16);
    // The quarters take words 10, 266, 522 and 778; the last two lie past the 300 words, read as
    // zero and draw tile 0 (value 3), giving '66' over '33'.
    DrawMetatile(canvas, 0, 0, 1, 10, false, SolidTiles({3, 6}), colours, words);
    EXPECT_EQ(RenderCells(canvas, 8), (Picture{"66", "33"}));
    Canvas negative(16, 16);
    // With index -256 no quarter finds a non-zero word, so all four show tile 0, value 3.
    DrawMetatile(negative, 0, 0, 1, -256, false, SolidTiles({3, 6}), colours, words);
    EXPECT_EQ(RenderCells(negative, 8), (Picture{"33", "33"})); // word 0, then 0 + 256 ...
}

TEST(DrawPaletteGrid, CellsLeaveOnePixelLines) {
    const auto colours = TestColours(3);
    Canvas canvas(9, 6);
    // Cells step 3 pixels across and 2 down and paint one pixel less each way, leaving 2 by 1
    // swatches with one-pixel gaps; a 2 by 2 grid wants colours 0 to 3, and index 3 is past the
    // three colours, so it is black.
    DrawPaletteGrid(canvas, 1, 1, 3, 2, 2, 2, colours);
    EXPECT_EQ(Render(canvas), (Picture{
                                  ".........",
                                  ".00.11...",
                                  ".........",
                                  ".22.kk...",
                                  ".........",
                                  ".........",
                              }));
}

TEST(Draw, HostileArgumentsStayInsideTheCanvas) {
    const auto colours = TestColours(4);
    const Bytes pixels = SolidTiles({1});
    const Bytes words(8, 0xFF);
    const Bytes mask(32, 0xFF);
    Canvas canvas(16, 16);
    const auto fresh = canvas;
    // Zoom 0 and zoom -1 must draw nothing.
    for (int zoom : {0, -1}) {
        DrawTileGrid(canvas, 0, 0, 4, 4, zoom, false, pixels, colours, kBackground);
        DrawTileMap(canvas, 0, 0, zoom, false, pixels, colours, words, kBackground);
        DrawShapeSmall(canvas, 0, 0, zoom, false, pixels, colours, mask, kBackground);
        DrawShapeLarge(canvas, 0, 0, zoom, false, pixels, colours, mask, kBackground);
        DrawMetatile(canvas, 0, 0, zoom, 0, false, pixels, colours, words);
    }
    // A negative column count and an origin past the canvas draw nothing; palette pitch 1 leaves
    // empty swatches and pitch -3 none at all.
    DrawTileGrid(canvas, 0, 0, -5, 3, 1, false, pixels, colours, kBackground);
    DrawTileGrid(canvas, 100, 100, 4, 4, 1, false, pixels, colours, kBackground);
    DrawPaletteGrid(canvas, 0, 0, 1, 1, 16, 16, colours); // cells of 0 x 0 pixels
    DrawPaletteGrid(canvas, 0, 0, -3, 4, 16, 16, colours);
    EXPECT_EQ(canvas, fresh);

    // Far too many cells, far off, far too large: only what lies on the canvas is painted.
    DrawTileGrid(canvas, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1, false, pixels, colours,
                 kBackground);
    // The tiles that reach the canvas from INT_MIN lie far past the one tile given, so they read
    // as zero and the whole 16 by 16 canvas turns colour 0.
    EXPECT_EQ(RenderCells(canvas, 16), Picture{"0"});
    // At zoom INT_MAX the tile's first pixel, value 1, covers the canvas from (-4, -4).
    DrawTileGrid(canvas, -4, -4, 1, 1, INT_MAX, false, pixels, colours, kBackground);
    EXPECT_EQ(RenderCells(canvas, 16), Picture{"1"});
    // The one visible cell is colour INT_MAX + 1, past the colours: black.
    DrawPaletteGrid(canvas, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, colours);
    // That cell is column 1, row 1: its origin is INT_MIN + INT_MAX = -1 on each axis and its
    // index is INT_MAX * 1 + 1.
    EXPECT_EQ(RenderCells(canvas, 16), Picture{"k"});
    DrawTileMap(canvas, INT_MAX, INT_MAX, INT_MAX, true, {}, {}, {}, kBackground);
    // The metatile's bottom-right quarter lands on pixels 0 to 7 of rows 0 to 7; with no words or
    // pixels it paints colour 0, while column 8 keeps the black left by the palette grid.
    DrawMetatile(canvas, -8, -8, 1, INT_MAX, false, {}, colours, {});
    EXPECT_EQ(Render(canvas)[7].substr(0, 9), "00000000k");
}

// Random data of random sizes at random places; run under the sanitizers this shows every
// read and write staying inside its buffer.
TEST(Draw, RandomDataStaysInsideItsBuffers) {
    std::mt19937 random(777);
    auto bytes = [&](std::size_t max) {
        // Sizes run from 0 to max - 1, so empty buffers occur.
        Bytes b(random() % max);
        for (auto& x : b) x = static_cast<std::uint8_t>(random());
        return b;
    };
    for (int i = 0; i < 300; ++i) {
        const Bytes pixels = bytes(300), words = bytes(2100), mask = bytes(40);
        std::vector<Colour> colours(random() % 40, 0x123456);
        // Canvases may be 0 wide or 0 high.
        Canvas canvas(static_cast<int>(random() % 40), static_cast<int>(random() % 40));
        const int x = static_cast<int>(random() % 80) - 40,
                  y = static_cast<int>(random() % 80) - 40;
        // n runs from -2 to 17, so counts and metatile indices can be negative.
        const int zoom = static_cast<int>(random() % 4), n = static_cast<int>(random() % 20) - 2;
        const bool transparent = random() % 2;
        DrawTileMap(canvas, x, y, zoom, transparent, pixels, colours, words, kBackground);
        DrawTileGrid(canvas, x, y, n, n + 1, zoom, transparent, pixels, colours, kBackground);
        DrawShapeSmall(canvas, x, y, zoom, transparent, pixels, colours, mask, kBackground);
        DrawShapeLarge(canvas, x, y, zoom, transparent, pixels, colours, mask, kBackground);
        DrawMetatile(canvas, x, y, zoom, n * 60, transparent, pixels, colours, words);
        DrawPaletteGrid(canvas, x, y, zoom + n, n, n, zoom + 2, colours);
        // Every pixel is either untouched (0) or opaque, with alpha 0xFF in the top byte.
        for (Pixel p : canvas.pixels()) EXPECT_TRUE(p == 0 || p >> 24 == 0xFF);
    }
}

TEST(Draw, ClipsAtTheCanvasEdges) {
    const auto colours = TestColours(16);
    Canvas canvas(6, 3);
    // Origin (-6, -1) shows only tile columns 6 and 7 of tile rows 1 to 3, all 0.
    DrawTileGrid(canvas, -6, -1, 1, 1, 1, false, MarkerTile(0), colours, kBackground);
    EXPECT_EQ(Render(canvas), (Picture{"00....", "00....", "00...."}));
    // At x = 4 only tile columns 0 and 1 fit; canvas row 0 is tile row 1, whose first pixel is
    // marker 3.
    DrawTileGrid(canvas, 4, -1, 1, 1, 1, false, MarkerTile(0), colours, kBackground);
    EXPECT_EQ(Render(canvas), (Picture{"00..30", "00..00", "00..00"}));
}

} // namespace
} // namespace ts

namespace ts {
namespace {

// Cells whose tiles lie past the pixels are filled at once; the picture must be the one that
// painting every cell from zero-padded tiles gives.
TEST(DrawTileGrid, CellsPastThePixelsMatchZeroTiles) {
    // 74 bytes: tile 0 whole, tile 1 only its first 10 bytes, tiles 2 to 14 absent.
    std::vector<std::uint8_t> pixels(64 + 10);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 16);
    std::vector<Colour> colours(16);
    for (int i = 0; i < 16; ++i) colours[i] = 0x300000 + static_cast<Colour>(i);
    for (bool transparent : {false, true}) {
        // x = -5 clips the left side; the 5 by 3 grid at zoom 2 is 80 by 48 pixels, so it also
        // runs past the 60 by 40 canvas on the right and bottom.
        for (int x : {0, -5}) {
            Canvas fast(60, 40), slow(60, 40);
            DrawTileGrid(fast, x, 1, 5, 3, 2, transparent, pixels, colours, 0xF0F0F0);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 5; ++c) {
                    // Reference picture: each tile is copied out, zero-padded past the end of
                    // pixels, and drawn alone at its own place.
                    std::vector<std::uint8_t> tile(64, 0);
                    for (std::size_t k = 0; k < 64; ++k) {
                        const std::size_t at = 64 * static_cast<std::size_t>(5 * r + c) + k;
                        if (at < pixels.size()) tile[k] = pixels[at];
                    }
                    DrawTileGrid(slow, x + 16 * c, 1 + 16 * r, 1, 1, 2, transparent, tile, colours,
                                 0xF0F0F0);
                }
            EXPECT_EQ(fast, slow) << transparent << " " << x;
        }
    }
}

} // namespace
} // namespace ts
