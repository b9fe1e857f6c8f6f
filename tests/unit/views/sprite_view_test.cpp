/*
 * Drives the monster sprite views with small hand-built records and checks their labels, pixels
 * and palette rows. SnesMonster and GbaMonster each build one record. ShowMonsterSpriteSNES or
 * ShowMonsterSpriteGBA shows it, filling the PictureBuffers and the palette rows, and Draw reads
 * the Canvas back as letters. The zoom test repaints through PaintMonsterSprite from the same
 * buffers. The later tests feed records, offsets and zooms outside their tables and check that
 * picture sizes stay bounded.
 */
#include "views/sprite_view.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "tests/fixtures/image_writer.h"

namespace ts {
namespace {

using Picture = std::vector<std::string>;

// kNone is the value of a pixel never painted: Draw prints it as '.' and Painted skips it.
constexpr Pixel kNone = 0;
// The colours are in canvas order with red in the low byte; a 5-bit channel of 31 scales by eight
// to 0xF8.
const Pixel kRed = OpaquePixel(0x0000F8);
const Pixel kGreen = OpaquePixel(0x00F800);
const Pixel kBlue = OpaquePixel(0xF80000);
const Pixel kWhite = OpaquePixel(0xF8F8F8);
// With transparency on, index-0 pixels are painted in the button face colour rather than left
// unpainted.
const Pixel kFace = OpaquePixel(kButtonFace);
const Pixel kBlack = OpaquePixel(0);

// The canvas region as letters: R G B W k red, green, blue, white, black; f button face;
// . unpainted.
Picture Draw(const Canvas& c, int x, int y, int w, int h) {
    const std::map<Pixel, char> legend = {{kNone, '.'},  {kRed, 'R'},  {kGreen, 'G'}, {kBlue, 'B'},
                                          {kWhite, 'W'}, {kFace, 'f'}, {kBlack, 'k'}};
    Picture p;
    for (int py = y; py < y + h; ++py) {
        std::string row;
        for (int px = x; px < x + w; ++px) {
            // A colour outside the legend prints as '?', so an unexpected colour fails the compare
            // visibly.
            const auto it = legend.find(c.at(px, py));
            row += it == legend.end() ? '?' : it->second;
        }
        p.push_back(row);
    }
    return p;
}

int Painted(const Canvas& c) {
    int n = 0;
    // Any pixel other than kNone counts, opaque black included.
    for (const Pixel p : c.pixels()) n += p != kNone;
    return n;
}

// SNES monster 4: small shape 3 holding one 4-bit tile at byte 80 of the graphics data,
// palette 2: red, green, blue, ..., white at 15.
//   tile row 0: pixel 0 = 15, pixel 1 = 1; row 1: pixel 7 = 2; all else 0.
std::unique_ptr<GameData> SnesMonster() {
    auto d = std::make_unique<GameData>();
    // tileOffset 10 places the tile at byte 80 (10 × 8), palette 2 is read from byte 32 of
    // monsterPalettes, and form 3 picks small shape 3 because complex is 0.
    d->monsterGraphicsInfo[4] = {.tileOffset = 10,
                                 .compress = 0,
                                 .complex = 0,
                                 .shadow = 1,
                                 .palette = 2,
                                 .form = 3,
                                 .gbaExtra = 0};
    // Each byte is one row of an 8 × 8 grid of tiles, high bit leftmost. Here 0x80 in row 0 places
    // the only tile at the top-left, so the picture is 64 × 64 with one 8 × 8 corner painted.
    d->monsterSmallShapes[3] = {0x80, 0, 0, 0, 0, 0, 0, 0};
    auto* tile = d->monsterGraphicsData.data() + 80;
    // In the SNES 4-bit layout, bytes 0 and 1 hold planes 0 and 1 of row 0, and bytes 16 and 17
    // hold planes 2 and 3. Pixel 0 gets all four bits, 1 + 2 + 4 + 8 = 15; pixel 1 gets only plane
    // 0's bit from 0xC0.
    tile[0] = 0xC0;
    tile[1] = 0x80;
    tile[16] = 0x80;
    tile[17] = 0x80;
    // Byte 3 is plane 1 of row 1; its low bit gives pixel 7 the index 2.
    tile[3] = 0x01;
    auto* pal = d->monsterPalettes.data() + 32;
    const std::uint16_t words[16] = {0x001F, 0x03E0, 0x7C00, 0, 0, 0, 0, 0,
                                     0,      0,      0,      0, 0, 0, 0, 0x7FFF};
    // Each 15-bit word is stored low byte first.
    for (int k = 0; k < 16; ++k) pal[2 * k] = words[k] & 0xFF, pal[2 * k + 1] = words[k] >> 8;
    return d;
}

// The tile drawn with index 0 opaque: 0 paints red, 15 white, 1 green and 2 blue.
const Picture kTile = {
    "WGRRRRRR", "RRRRRRRB", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "RRRRRRRR",
};

TEST(ShowMonsterSpriteSNES, OneTileSmallShapeLabelsAndPalette) {
    const auto d = SnesMonster();
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    // Transparency off paints index 0 in colour 0 (red), so all 64 tile pixels count as painted
    // while the other 63 grid cells stay unpainted.
    const auto r = ShowMonsterSpriteSNES(*d, 4, {.zoom = 1, .transparent = false}, buffers, rows);
    const struct {
        const char* widget;
        const char* text;
    } labels[] = {
        {"lMobSpriteCompress", "Compress: 0"}, {"lMobSpriteTileOffset", "TileOffset: 10"},
        {"lMobSpriteComplex", "Complex: 0"},   {"lMobSpriteShadow", "Shadow: 1"},
        {"lMobSpritePalette", "Palette: 2"},   {"lMobSpriteForm", "Form: 3"},
        {"lMobNumTiles", "#Tiles: 1"},
    };
    // Each SNES label shows one graphics-info field, and #Tiles counts the set bits of the shape.
    for (const auto& l : labels) {
        ASSERT_NE(r.labels.Find(l.widget), nullptr) << l.widget;
        EXPECT_EQ(r.labels.Find(l.widget)->text, l.text);
    }
    // The size follows the whole 8 × 8 shape grid, not the single tile.
    ASSERT_EQ(r.picture.width(), 64);
    ASSERT_EQ(r.picture.height(), 64);
    Picture want = kTile;
    for (auto& row : want) row += "........";
    EXPECT_EQ(Draw(r.picture, 0, 0, 16, 8), want);
    EXPECT_EQ(Painted(r.picture), 64);

    // swatch uses canvas order with red low, while rgb and the hint use RGB order. So blue, word
    // 0x7C00, is 0x0000F8 in rows[2].rgb, and red's hint reads F80000.
    EXPECT_EQ(rows[0].swatch, 0x0000F8u);
    EXPECT_EQ(rows[0].hint, "00: RGB: F80000");
    EXPECT_EQ(rows[2].rgb, 0x0000F8u);
    EXPECT_EQ(rows[15].hint, "15: RGB: F8F8F8");
    EXPECT_EQ(rows[15].word, 0x7FFF);
    // The colours are also kept in buffers.spriteColours for repaints; index 1 is green.
    EXPECT_EQ(buffers.spriteColours[1], 0x00F800u);
}

TEST(ShowMonsterSpriteSNES, ZoomAndTransparency) {
    const auto d = SnesMonster();
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    // At zoom 2 each pixel covers 2 × 2, and index-0 pixels paint the face instead of red.
    const auto r = ShowMonsterSpriteSNES(*d, 4, {.zoom = 2, .transparent = true}, buffers, rows);
    ASSERT_EQ(r.picture.width(), 128);
    EXPECT_EQ(Draw(r.picture, 0, 0, 6, 3), (Picture{"WWGGff", "WWGGff", "ffffff"}));
    // Tile row 1, pixel 7 (index 2) lands at x 14 to 15, y 2 to 3.
    EXPECT_EQ(Draw(r.picture, 12, 2, 4, 2), (Picture{"ffBB", "ffBB"}));
    // A zoom change repaints from the buffers alone.
    const auto again = PaintMonsterSprite(*d, false, 4, buffers, {.zoom = 1, .transparent = true});
    // Back at zoom 1, row 0 reads white, green, then face for index 0.
    EXPECT_EQ(Draw(again, 0, 0, 3, 1), (Picture{"WGf"}));
}

TEST(ShowMonsterSpriteSNES, ThreeBitTilesAndEightColours) {
    auto d = SnesMonster();
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    // Default options; 4-bit tiles fill all 16 rows with colours and hints.
    ShowMonsterSpriteSNES(*d, 4, {}, buffers, rows); // 16 colours with hints
    EXPECT_EQ(rows[15].swatch, 0xF8F8F8u);

    // compress 1 switches to 3-bit tiles of 24 bytes, which use only eight colours.
    d->monsterGraphicsInfo[4].compress = 1;
    // 0xC0 in row 7 sets columns 0 and 1; the second set bit takes the next tile in the data.
    d->monsterSmallShapes[3] = {0, 0, 0, 0, 0, 0, 0, 0xC0};
    // Tile 1 begins 24 bytes after tile 0: its pixel (0, 0) is 1. Tile 0's pixel (0, 0) takes
    // its third plane from byte 16: 1 + 2 + 4.
    d->monsterGraphicsData[80 + 24] = 0x80;
    const auto r = ShowMonsterSpriteSNES(*d, 4, {.zoom = 1, .transparent = false}, buffers, rows);
    EXPECT_EQ(r.labels.Find("lMobNumTiles")->text, "#Tiles: 2");
    // Row 7 of the mask holds both tiles, in columns 0 and 1.
    EXPECT_EQ(Draw(r.picture, 0, 56, 10, 1), (Picture{"kGRRRRRRGR"}));
    // Row 0 of the grid now holds no tile, so it stays unpainted.
    EXPECT_EQ(Draw(r.picture, 0, 0, 8, 1), (Picture{"........"}));
    // With eight colours, swatches 8 to 15 are cleared, but their hints are not rewritten.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(rows[k].swatch, rows[k].colour) << k;
    for (int k = 8; k < 16; ++k) EXPECT_EQ(rows[k].swatch, 0u) << k;
    EXPECT_EQ(rows[15].hint, "15: RGB: F8F8F8"); // kept from the first show
}

TEST(ShowMonsterSpriteSNES, LargeShapeColumnsZeroAndFifteen) {
    auto d = SnesMonster();
    auto& info = d->monsterGraphicsInfo[4];
    // complex 1 reads monsterLargeShapes, whose 16-bit rows are 16 tiles wide. 0x8001 sets columns
    // 0 and 15 of row 0, so the picture is 128 wide.
    info.complex = 1;
    info.form = 5;
    d->monsterLargeShapes[5][0] = 0x8001;
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    const auto r = ShowMonsterSpriteSNES(*d, 4, {.zoom = 1, .transparent = false}, buffers, rows);
    EXPECT_EQ(r.labels.Find("lMobNumTiles")->text, "#Tiles: 2");
    ASSERT_EQ(r.picture.width(), 128);
    EXPECT_EQ(Draw(r.picture, 0, 0, 8, 8), kTile);
    // The second tile reads the zero bytes after tile 0; with transparency off, index 0 paints red
    // at x 120.
    EXPECT_EQ(Draw(r.picture, 120, 0, 1, 1), (Picture{"R"})); // tile 1 is all zero
    EXPECT_EQ(Painted(r.picture), 128);
}

// An LZ77 stream of literals only: header 0x10 and length, then groups of a zero flag byte and
// eight bytes.
std::vector<std::uint8_t> Literals(const std::vector<std::uint8_t>& bytes) {
    // The length field is 24 bits little-endian, but only two bytes come from the size, so inputs
    // must stay under 65,536 bytes.
    std::vector<std::uint8_t> s = {0x10, static_cast<std::uint8_t>(bytes.size()),
                                   static_cast<std::uint8_t>(bytes.size() >> 8), 0};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A flag byte goes before every eighth byte, so 72 bytes take nine flags: 81 stream bytes
        // after the 4-byte header.
        if (i % 8 == 0) s.push_back(0);
        s.push_back(bytes[i]);
    }
    return s;
}

// GBA record 600: two 4-bit linear tiles at 1000, palette at 2000; a 2 x 1 grid.
std::unique_ptr<GameData> GbaMonster() {
    auto d = std::make_unique<GameData>();
    // The decoded block is an 8-byte header and two 32-byte 4-bit tiles; byte 4 gives the count
    // shown as "#Tiles: 2".
    std::vector<std::uint8_t> decoded(8 + 64);
    decoded[4] = 2;      // tiles
    // GBA tiles put the low nibble first, so 0x21 gives pixel 0 index 1 and pixel 1 index 2.
    decoded[8] = 0x21;   // tile 0: pixels 1, 2
    decoded[8 + 32] = 3; // tile 1: pixel 3
    const auto stream = Literals(decoded);
    std::copy(stream.begin(), stream.end(), d->monsterGraphicsData.begin() + 1000);
    // Four 15-bit words, low byte first: red, green, blue and white as indexes 0 to 3.
    const std::uint8_t pal[] = {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C, 0xFF, 0x7F};
    std::copy(std::begin(pal), std::end(pal), d->monsterGraphicsData.begin() + 2000);
    // For GBA records the fields mean other things, as the labels show. compress is the grid width
    // and complex its height. tileOffset and palette are byte offsets into monsterGraphicsData.
    // form and gbaExtra are bytes 03 and 04.
    d->monsterGraphicsInfo[600] = {.tileOffset = 1000,
                                   .compress = 2,
                                   .complex = 1,
                                   .shadow = 0,
                                   .palette = 2000,
                                   .form = 7,
                                   .gbaExtra = 9};
    return d;
}

TEST(ShowMonsterSpriteGBA, GridOfDecodedTilesAndLabels) {
    const auto d = GbaMonster();
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    const auto r = ShowMonsterSpriteGBA(*d, 600, {.zoom = 1, .transparent = true}, buffers, rows);
    // A stream that decodes fully yields no messages.
    EXPECT_TRUE(r.messages.empty());
    const struct {
        const char* widget;
        const char* text;
    } labels[] = {
        {"lMobNumTiles", "#Tiles: 2"},           {"lMobSpriteCompress", "Width: 2"},
        {"lMobSpriteTileOffset", "Height: 1"},   {"lMobSpriteComplex", "TileOffset: 1000"},
        {"lMobSpriteShadow", "PalOffset: 2000"}, {"lMobSpritePalette", "Byte 03: 7"},
        {"lMobSpriteForm", "Byte 04: 9"},
    };
    for (const auto& l : labels) EXPECT_EQ(r.labels.Find(l.widget)->text, l.text) << l.widget;
    ASSERT_EQ(r.picture.width(), 16);
    ASSERT_EQ(r.picture.height(), 8);
    // The 2 × 1 grid makes 16 × 8. Row 0 shows tile 0's indexes 1 and 2, then tile 1's index 3
    // (white) at x 8; index-0 pixels show the face.
    EXPECT_EQ(Draw(r.picture, 0, 0, 16, 2), (Picture{"GBffffffWfffffff", "ffffffffffffffff"}));
    EXPECT_EQ(rows[3].hint, "03: RGB: F8F8F8");
}

TEST(ShowMonsterSpriteGBA, BadStreamsAndGridsLargerThanTheTiles) {
    const struct {
        const char* name;
        std::int32_t tileOffset, palette;
        std::uint8_t width, height;
        bool message;
    } cases[] = {
        {"grid past the tiles", 1000, 2000, 5, 3, false},
        {"no room for the stream", 1000, 1004, 2, 1, true},
        {"offset past the data", cap::monsterGraphicsData + 10, 2000, 1, 1, true},
        {"negative offsets", -100, -4, 1, 1, true},
        {"largest offsets", 0x7FFFFFFF, 0x7FFFFFFF, 1, 1, true},
    };
    // Each case gets a fresh record, buffers and rows, so only its own fields differ.
    for (const auto& c : cases) {
        auto d = GbaMonster();
        auto& info = d->monsterGraphicsInfo[600];
        info.tileOffset = c.tileOffset;
        info.palette = c.palette;
        info.compress = c.width;
        info.complex = c.height;
        PictureBuffers buffers;
        auto rows = BuildSpritePaletteRows();
        const auto r = ShowMonsterSpriteGBA(*d, 600, {.zoom = 1}, buffers, rows);
        // The size always follows the 8 × width by 8 × height grid, readable stream or not; only
        // the message flag varies. A grid of 15 cells holding 2 tiles gives no message.
        EXPECT_EQ(!r.messages.empty(), c.message) << c.name;
        EXPECT_EQ(r.picture.width(), 8 * c.width) << c.name;
        EXPECT_EQ(r.picture.height(), 8 * c.height) << c.name;
    }
}

TEST(MonsterSprite, DataOutsideTheTablesPaintsNothingOutside) {
    // Records outside the table show nothing.
    auto d = SnesMonster();
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    // cap::monsterGraphicsInfo is one past the last record, just as -1 is one before the first.
    for (int g : {-1, cap::monsterGraphicsInfo}) {
        EXPECT_EQ(ShowMonsterSpriteSNES(*d, g, {}, buffers, rows).picture.width(), 0);
        EXPECT_EQ(ShowMonsterSpriteGBA(*d, g, {}, buffers, rows).picture.width(), 0);
        EXPECT_EQ(PaintMonsterSprite(*d, true, g, buffers, {}).width(), 0);
    }
    // A large shape number past its table: no tiles, nothing painted.
    auto& info = d->monsterGraphicsInfo[4];
    info.complex = 1;
    // cap::largeShapes is one past the last large shape.
    info.form = cap::largeShapes;
    auto r = ShowMonsterSpriteSNES(*d, 4, {.zoom = 1}, buffers, rows);
    EXPECT_EQ(r.labels.Find("lMobNumTiles")->text, "#Tiles: 0");
    EXPECT_EQ(Painted(r.picture), 0);
    // Tile and palette offsets past the data read as zeros.
    info = {.tileOffset = 0x7FFFFFFF,
            .compress = 0,
            .complex = 0,
            .shadow = 0,
            .palette = -3,
            .form = 255,
            .gbaExtra = 0};
    // With every row 0xFF, all 64 grid cells hold a tile.
    d->monsterSmallShapes[255].fill(0xFF);
    r = ShowMonsterSpriteSNES(*d, 4, {.zoom = 1, .transparent = false}, buffers, rows);
    EXPECT_EQ(r.labels.Find("lMobNumTiles")->text, "#Tiles: 64");
    // Tiles and palette both read as zeros, so index 0 with colour word 0 paints opaque black even
    // in the far corner.
    EXPECT_EQ(r.picture.at(63, 63), OpaquePixel(0));
    // A huge grid at the largest zoom is cut at the largest side; zoom is kept to 1-10.
    const auto big = PaintMonsterSprite(*GbaMonster(), true, 600, buffers, {.zoom = 99});
    // Zoom 99 is cut to 10: the 2-tile-wide grid gives 16 × 10 = 160.
    EXPECT_EQ(big.width(), 160);
    auto g = GbaMonster();
    g->monsterGraphicsInfo[600].compress = 255;
    g->monsterGraphicsInfo[600].complex = 255;
    const auto huge = PaintMonsterSprite(*g, true, 600, buffers, {.zoom = 10});
    // 255 tiles × 8 × 10 = 20,400 pixels per side, so both sides are cut to kMaxSpriteSide.
    EXPECT_EQ(huge.width(), kMaxSpriteSide);
    EXPECT_EQ(huge.height(), kMaxSpriteSide);
    // Zoom 0 is raised to 1: 255 × 8 = 2040.
    EXPECT_EQ(PaintMonsterSprite(*g, true, 600, buffers, {.zoom = 0}).width(), 8 * 255);
}

TEST(MonsterSprite, RandomRecordsStayInsideTheirBuffers) {
    fixtures::Rng rng(7);
    auto d = std::make_unique<GameData>();
    // Random graphics bytes and fully set shapes make every grid cell draw a tile.
    for (auto& b : d->monsterGraphicsData) b = rng.Byte();
    for (auto& shape : d->monsterSmallShapes) shape.fill(0xFF);
    for (auto& shape : d->monsterLargeShapes) shape.fill(0xFFFF);
    PictureBuffers buffers;
    auto rows = BuildSpritePaletteRows();
    const auto field = [&] {
        // Offsets near the ends of the data, negative and far past it.
        const std::int32_t picks[] = {
            static_cast<std::int32_t>(rng.Next()), -1, cap::monsterGraphicsData - 3,
            rng.Below(cap::monsterGraphicsData), cap::monsterPalettes / 16 - 1};
        return picks[rng.Below(5)];
    };
    for (int i = 0; i < 60; ++i) {
        auto& r = d->monsterGraphicsInfo[static_cast<std::size_t>(i)];
        r = {field(), rng.Byte(), rng.Byte(), rng.Byte(), field(), rng.Byte(), rng.Byte()};
        const SpriteDrawOptions o{.zoom = 1, .transparent = rng.Below(2) == 0};
        const auto snes = ShowMonsterSpriteSNES(*d, i, o, buffers, rows);
        // The widest SNES grid is 16 tiles, so 128 × zoom bounds the width; the GBA side is
        // bounded by kMaxSpriteSide.
        EXPECT_LE(snes.picture.width(), 16 * 8 * o.zoom);
        const auto gba = ShowMonsterSpriteGBA(*d, i, o, buffers, rows);
        EXPECT_LE(gba.picture.width(), kMaxSpriteSide);
    }
}

TEST(ShowPalette, CountsAndSwatchPlaces) {
    auto rows = BuildSpritePaletteRows();
    EXPECT_EQ(rows[0].box, (Box{20, 20, 21, 21}));
    EXPECT_EQ(rows[6].box, (Box{70, 45, 21, 21}));
    EXPECT_EQ(rows[15].box, (Box{95, 95, 21, 21}));
    // The four bytes make two words, 0x801F and 0x1234.
    const std::uint8_t words[] = {0x1F, 0x80, 0x34, 0x12};
    ShowPalette(words, 3, rows);          // the third word lies past the end
    EXPECT_EQ(rows[0].colour, 0x0000F8u); // bit 15 ignored
    // 0x1234 splits into red 20, green 17 and blue 4, which scale by eight to A0, 88 and 20. The
    // hint lists them as RGB, while colour keeps blue high.
    EXPECT_EQ(rows[1].hint, "01: RGB: A08820");
    EXPECT_EQ(rows[1].colour, 0x2088A0u);
    EXPECT_EQ(rows[2].hint, "02: RGB: 000000");
    // A negative count clears every swatch but leaves the hints.
    ShowPalette(words, -1, rows);
    for (const auto& row : rows) EXPECT_EQ(row.swatch, 0u);
    EXPECT_EQ(rows[1].hint, "01: RGB: A08820");
    // A count of 99 still fills only the 16 rows, and words past the four bytes read as zero.
    ShowPalette(words, 99, rows);
    EXPECT_EQ(rows[15].hint, "15: RGB: 000000");
    EXPECT_EQ(ZoomLabel(2), "Zoom: 2x");
}

} // namespace
} // namespace ts
