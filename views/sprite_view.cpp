/*
 * Turns a monster graphics record into a painted sprite, its label texts and its 16 palette
 * swatches, for SNES and GBA images. Each Show function reads the record, unpacks tiles into
 * buffers.tilePixels and converts the palette into buffers.spriteColours and the swatch rows. It
 * then calls PaintMonsterSprite, which reads only those buffers and the record's layout. SNES
 * sprites are laid out by a shape mask whose set bits mark tiles, GBA sprites as a plain
 * width-by-height tile grid.
 */
#include "views/sprite_view.h"

#include <algorithm>
#include <bit>

#include "gfx/compress.h"
#include "gfx/draw.h"
#include "rom/bytes.h"
#include "rom/format.h"

namespace ts {

namespace {

constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 10;

// The bytes from offset on; empty when the offset lies outside.
std::span<const std::uint8_t> From(std::span<const std::uint8_t> bytes, std::int64_t offset) {
    // An offset equal to the size is allowed and gives an empty span, as does a negative or larger
    // one.
    if (offset < 0 || offset > static_cast<std::int64_t>(bytes.size())) return {};
    return bytes.subspan(static_cast<std::size_t>(offset));
}

const MonsterGraphicsInfo* GraphicsRecord(const GameData& d, int g) {
    return g >= 0 && g < cap::monsterGraphicsInfo
               ? &d.monsterGraphicsInfo[static_cast<std::size_t>(g)]
               : nullptr;
}

// The 8 mask bytes of a small shape, or the 16 words of a large one as 32 little-endian bytes;
// empty for a shape number outside its table.
std::vector<std::uint8_t> ShapeMask(const GameData& d, const MonsterGraphicsInfo& r) {
    if (r.complex == 0) {
        // The assert ties the unchecked index below to the range of a form byte; large shapes need
        // the explicit check that follows.
        static_assert(cap::smallShapes > 0xFF, "every form byte names a small shape");
        const auto& s = d.monsterSmallShapes[r.form];
        return {s.begin(), s.end()};
    }
    if (r.form >= cap::largeShapes) return {};
    std::vector<std::uint8_t> mask;
    // Each word becomes its low byte and then its high byte, so word 0x0102 gives 0x02, 0x01.
    for (const std::uint16_t w : d.monsterLargeShapes[r.form]) {
        mask.push_back(static_cast<std::uint8_t>(w & 0xFF));
        mask.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return mask;
}

int LayoutSide(std::int64_t cells, int zoom) {
    // Pixels are cells times 8 times zoom: 16 cells at zoom 10 give 1280, while 32 cells at zoom
    // 10 give 2560 and are cut to 2048.
    return static_cast<int>(std::clamp<std::int64_t>(cells * 8 * zoom, 0, kMaxSpriteSide));
}

// A record label: the widget, its caption and the field shown after it.
struct FieldLabel {
    std::string_view widget;
    std::string_view caption;
    std::int32_t (*field)(const MonsterGraphicsInfo&);
};

constexpr std::int32_t Compress(const MonsterGraphicsInfo& r) {
    return r.compress;
}
constexpr std::int32_t TileOffset(const MonsterGraphicsInfo& r) {
    return r.tileOffset;
}
constexpr std::int32_t Complex(const MonsterGraphicsInfo& r) {
    return r.complex;
}
constexpr std::int32_t Shadow(const MonsterGraphicsInfo& r) {
    return r.shadow;
}
constexpr std::int32_t Palette(const MonsterGraphicsInfo& r) {
    return r.palette;
}
constexpr std::int32_t Form(const MonsterGraphicsInfo& r) {
    return r.form;
}
constexpr std::int32_t GbaExtra(const MonsterGraphicsInfo& r) {
    return r.gbaExtra;
}

// Each entry writes its caption followed by the field's decimal value into its widget.
constexpr FieldLabel kSnesLabels[] = {
    {"lMobSpriteCompress", "Compress: ", Compress},
    {"lMobSpriteTileOffset", "TileOffset: ", TileOffset},
    {"lMobSpriteComplex", "Complex: ", Complex},
    {"lMobSpriteShadow", "Shadow: ", Shadow},
    {"lMobSpritePalette", "Palette: ", Palette},
    {"lMobSpriteForm", "Form: ", Form},
};
// The GBA record shows other fields under the same labels.
constexpr FieldLabel kGbaLabels[] = {
    {"lMobSpriteCompress", "Width: ", Compress},
    {"lMobSpriteTileOffset", "Height: ", Complex},
    {"lMobSpriteComplex", "TileOffset: ", TileOffset},
    {"lMobSpriteShadow", "PalOffset: ", Palette},
    {"lMobSpritePalette", "Byte 03: ", Form},
    {"lMobSpriteForm", "Byte 04: ", GbaExtra},
};

void SetLabels(PageView& labels, std::span<const FieldLabel> table, const MonsterGraphicsInfo& r,
               int tiles) {
    for (const auto& l : table)
        labels.Text(l.widget, std::string(l.caption) + Format("%d", {l.field(r)}));
    // The tile count is passed in because SNES derives it from the shape mask and GBA from the
    // decoded stream.
    labels.Text("lMobNumTiles", Format("#Tiles: %d", {tiles}));
}

} // namespace

Channels WordChannels(std::uint16_t word) {
    // Red is the low five bits, then green, then blue; word 0x7FFF gives 248, 248, 248 and 0x001F
    // gives red 248 alone.
    return {(word & 0x1F) * 8, (word >> 5 & 0x1F) * 8, (word >> 10 & 0x1F) * 8};
}

SpritePaletteRows BuildSpritePaletteRows() {
    SpritePaletteRows rows;
    for (int k = 0; k < 16; ++k)
        rows[static_cast<std::size_t>(k)].box = {20 + 25 * (k % 4), 20 + 25 * (k / 4), 21, 21};
    return rows;
}

void ShowPalette(std::span<const std::uint8_t> words, int n, SpritePaletteRows& rows) {
    const int count = std::clamp(n, 0, 16);
    for (int k = 0; k < 16; ++k) {
        auto& row = rows[static_cast<std::size_t>(k)];
        if (k >= count) {
            row.swatch = 0;
            continue;
        }
        // Word k is at byte 2k, so 16 colours read 32 bytes.
        row.word = ReadU16(words, 2 * static_cast<std::size_t>(k));
        const Channels c = WordChannels(row.word);
        row.colour = c.colour();
        row.rgb = c.rgb();
        row.swatch = row.colour;
        row.hint = Format("%.2d: RGB: %.6x", {k, row.rgb});
    }
}

std::string ZoomLabel(int zoom) {
    return Format("Zoom: %dx", {zoom});
}

int ShapeTileCount(const GameData& d, const MonsterGraphicsInfo& r) {
    int n = 0;
    // Each set bit is one tile, so a small shape has at most 64 tiles and a large one at most 256.
    for (const std::uint8_t b : ShapeMask(d, r)) n += std::popcount(b);
    return n;
}

MonsterSpriteResult ShowMonsterSpriteSNES(const GameData& d, int m, const SpriteDrawOptions& o,
                                          PictureBuffers& buffers, SpritePaletteRows& rows) {
    MonsterSpriteResult out;
    const MonsterGraphicsInfo* r = GraphicsRecord(d, m);
    if (!r) return out;
    const int tiles = ShapeTileCount(d, *r);
    SetLabels(out.labels, kSnesLabels, *r, tiles);

    // tileOffset counts 8-byte units.
    const auto source = From(d.monsterGraphicsData, std::int64_t{8} * r->tileOffset);
    // Any non-zero compress value selects the three-plane unpacker, but only the value 1 limits
    // the palette to 8 colours below.
    if (r->compress != 0)
        UnpackTiles3Planar(source, buffers.tilePixels, tiles);
    else
        UnpackTiles4Planar(source, buffers.tilePixels, tiles);

    const int colours = r->compress == 1 ? 8 : 16;
    // Palette numbers step through the data in 16-byte units.
    const auto palette = From(d.monsterPalettes, std::int64_t{16} * r->palette);
    ShowPalette(palette, colours, rows);
    ConvertPalette(palette, buffers.spriteColours, colours);

    // The buffers are complete only at this point; painting earlier would show whatever tiles they
    // held before.
    out.picture = PaintMonsterSprite(d, false, m, buffers, o);
    return out;
}

MonsterSpriteResult ShowMonsterSpriteGBA(const GameData& d, int g, const SpriteDrawOptions& o,
                                         PictureBuffers& buffers, SpritePaletteRows& rows) {
    MonsterSpriteResult out;
    const MonsterGraphicsInfo* r = GraphicsRecord(d, g);
    if (!r) return out;
    // On GBA the palette field is a byte offset into the graphics data itself, not a palette
    // number.
    const auto palette = From(d.monsterGraphicsData, r->palette);
    ShowPalette(palette, 16, rows);
    ConvertPalette(palette, buffers.spriteColours, 16);

    // The compressed tiles are taken to end where the palette starts; a palette placed before the
    // tiles leaves 0 bytes to read.
    const std::int64_t available = std::max<std::int64_t>(
        0, static_cast<std::int64_t>(r->palette) - static_cast<std::int64_t>(r->tileOffset));
    // Only the head and at most 255 tiles are used: decode no further.
    constexpr std::size_t kUsedBytes = 8 + 255 * 32;
    // An 8-byte head plus 255 tiles of 32 bytes gives 8168 bytes, the cap on the output.
    auto decoded = DecodeLZ77Block(From(d.monsterGraphicsData, r->tileOffset),
                                   static_cast<std::size_t>(available), kUsedBytes);
    out.messages = std::move(decoded.messages);
    const std::span<const std::uint8_t> bytes = decoded.bytes;
    // Byte 4 of the head holds the tile count, so at most 255 tiles are unpacked, starting at byte
    // 8.
    const int tiles = ReadU8(bytes, 4);
    UnpackTiles4Linear(From(bytes, 8), buffers.tilePixels, tiles);

    // Labels are set only after decoding because the tile count comes from the stream.
    SetLabels(out.labels, kGbaLabels, *r, tiles);

    out.picture = PaintMonsterSprite(d, true, g, buffers, o);
    return out;
}

Canvas PaintMonsterSprite(const GameData& d, bool isGba, int g, const PictureBuffers& buffers,
                          const SpriteDrawOptions& o) {
    const MonsterGraphicsInfo* r = GraphicsRecord(d, g);
    if (!r) return {};
    const int zoom = std::clamp(o.zoom, kMinZoom, kMaxZoom);
    const Colours colours = buffers.spriteColours;
    if (isGba) {
        // For GBA the compress and complex fields serve as width and height in tiles, matching the
        // Width and Height captions.
        Canvas canvas(LayoutSide(r->compress, zoom), LayoutSide(r->complex, zoom));
        DrawTileGrid(canvas, 0, 0, r->compress, r->complex, zoom, o.transparent, buffers.tilePixels,
                     colours, o.background);
        return canvas;
    }
    // SNES layouts are square: 16 cells for a large shape, 8 for a small one.
    const int cells = r->complex != 0 ? 16 : 8;
    Canvas canvas(LayoutSide(cells, zoom), LayoutSide(cells, zoom));
    const auto mask = ShapeMask(d, *r);
    if (r->complex != 0)
        DrawShapeLarge(canvas, 0, 0, zoom, o.transparent, buffers.tilePixels, colours, mask,
                       o.background);
    else
        DrawShapeSmall(canvas, 0, 0, zoom, o.transparent, buffers.tilePixels, colours, mask,
                       o.background);
    return canvas;
}

} // namespace ts
