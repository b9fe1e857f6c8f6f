/*
 * Paints unpacked 8 x 8 tiles onto a canvas as zoomed squares, for a GBA tile map, a plain grid,
 * shape masks, a SNES metatile and a palette swatch grid. Each public routine builds a Style from
 * zoom, transparency and colours, turns map words or mask bits into TileRef values and hands every
 * cell to PaintCell, which offsets by 8 x zoom per cell and calls PaintTile. PaintTile fetches the
 * tile through ZeroPaddedChunk so short pixel data reads as zeros, resolves colours through the
 * tile's palette row, and writes straight into the canvas when the whole tile fits, else through
 * fillRect. VisibleCells trims the grid loops to cells that can touch the canvas.
 */
#include "gfx/draw.h"

#include <algorithm>
#include <utility>

#include "gfx/tiles.h"
#include "gfx/zero_padded.h"
#include "rom/bytes.h"

namespace ts {

namespace {

using i64 = std::int64_t;

// What pixel value 0 becomes.
enum class ZeroPixel { Coloured, Background, Unpainted };

// Zoom is held as i64 so that products such as 8 * zoom * column are computed in 64 bits.
struct Style {
    i64 zoom;
    Colours colours;
    ZeroPixel zero;
    Pixel background;
};

// Transparency here means pixel value 0 takes the background colour; DrawMetatile builds its own
// Style to leave value 0 unpainted instead.
Style MakeStyle(int zoom, bool transparent, Colours colours, Colour background) {
    return {zoom, colours, transparent ? ZeroPixel::Background : ZeroPixel::Coloured,
            OpaquePixel(background)};
}

// An index past the end of colours gives colour value 0, made opaque.
Pixel ColourPixel(Colours colours, std::size_t i) {
    return OpaquePixel(i < colours.size() ? colours[i] : 0);
}

// colourBase is added to every pixel value, so palette row 3 gives 48 and value 5 then reads
// colours[53].
struct TileRef {
    i64 number = 0;
    std::size_t colourBase = 0; // palette row x 16
    bool hflip = false;
    bool vflip = false;
};

// Paints one tile with its top-left corner at canvas pixel (ox, oy).
void PaintTile(Canvas& canvas, i64 ox, i64 oy, TilePixels pixels, const TileRef& ref,
               const Style& s) {
    const i64 size = 8 * s.zoom;
    // A tile whose zoomed square lies wholly right of, below, left of or above the canvas costs
    // nothing further.
    if (ox >= canvas.width() || oy >= canvas.height() || ox + size <= 0 || oy + size <= 0) return;
    std::uint8_t scratch[kTilePixels];
    // A negative tile number gives an all-zero tile from scratch rather than a wrapped size_t
    // index.
    const std::uint8_t* tile =
        ref.number < 0
            ? ZeroPaddedChunk({}, 0, kTilePixels, scratch)
            : ZeroPaddedChunk(pixels, static_cast<std::size_t>(ref.number), kTilePixels, scratch);
    // Only a tile wholly on the canvas may be written through raw pointers; any other goes through
    // fillRect.
    const bool inside =
        ox >= 0 && oy >= 0 && ox + size <= canvas.width() && oy + size <= canvas.height();
    const auto stride = static_cast<std::size_t>(canvas.width());
    // The sixteen colours of the tile's palette row; other pixel values are looked up.
    Pixel row[16];
    // The row of sixteen is built once per tile, so the common values 0..15 cost no lookup per
    // pixel.
    for (std::size_t v = 0; v < 16; ++v) row[v] = ColourPixel(s.colours, ref.colourBase + v);
    if (s.zero == ZeroPixel::Background) row[0] = s.background;
    const bool paintZero = s.zero != ZeroPixel::Unpainted;
    Pixel colour[8];
    bool paint[8];
    for (int py = 0; py < 8; ++py) {
        // Flips are applied when reading: a vertical flip reads source row 7 - py, a horizontal
        // one column 7 - px.
        const std::uint8_t* line = tile + 8 * (ref.vflip ? 7 - py : py);
        bool all = true;
        for (int px = 0; px < 8; ++px) {
            const std::uint8_t v = line[ref.hflip ? 7 - px : px];
            // A pixel is skipped only when it is 0 and value 0 is Unpainted; `all` records whether
            // the whole line is painted.
            paint[px] = v != 0 || paintZero;
            all = all && paint[px];
            // Values of 16 and up fall outside the row, e.g. colourBase 16 and value 20 read
            // colours[36].
            colour[px] = v < 16 ? row[v] : ColourPixel(s.colours, ref.colourBase + v);
        }
        const i64 top = oy + py * s.zoom;
        // Off-edge tiles paint each square with fillRect, which clips to the canvas.
        if (!inside) {
            for (int px = 0; px < 8; ++px)
                if (paint[px]) canvas.fillRect(ox + px * s.zoom, top, s.zoom, s.zoom, colour[px]);
            continue;
        }
        // The `inside` check above guarantees top and ox are non-negative and the whole tile row
        // lies in the pixel array.
        Pixel* out = canvas.pixels().data() + static_cast<std::size_t>(top) * stride +
                     static_cast<std::size_t>(ox);
        // At zoom 1 with no skipped pixel the tile line is one copy of eight pixels.
        if (s.zoom == 1 && all) {
            std::copy_n(colour, 8, out);
            continue;
        }
        // Each of the zoom canvas rows repeats the line, every painted pixel becoming a run of
        // zoom pixels.
        for (i64 r = 0; r < s.zoom; ++r, out += stride)
            for (int px = 0; px < 8; ++px)
                if (paint[px]) std::fill_n(out + px * s.zoom, s.zoom, colour[px]);
    }
}

// Paints the tile in layout cell (column, row) of a layout whose corner is (x, y).
void PaintCell(Canvas& canvas, int x, int y, i64 column, i64 row, TilePixels pixels,
               const TileRef& ref, const Style& s) {
    // E.g. zoom 2, column 3, row 1 puts the tile corner at (x + 48, y + 16).
    PaintTile(canvas, x + 8 * s.zoom * column, y + 8 * s.zoom * row, pixels, ref, s);
}

// The cells [first, last) of `count` cells of `cell` pixels from `origin` that can touch the
// pixels [0, limit).
std::pair<i64, i64> VisibleCells(i64 origin, i64 cell, i64 count, i64 limit) {
    // Empty when there are no cells, cells have no size, or the layout starts at or past the
    // limit.
    if (count <= 0 || cell <= 0 || origin >= limit) return {0, 0};
    // With origin -20 and cell 16, cell 0 covers -20..-5 and is skipped, so first is 1.
    const i64 first = origin >= 0 ? 0 : -origin / cell;
    // last is the ceiling of (limit - origin) / cell: limit 100, origin -20 gives 8, so cell 7
    // (92..107) is the last that touches.
    const i64 last = (limit - origin + cell - 1) / cell;
    return {std::min(first, count), std::min(last, count)};
}

// Shape-masked layouts: cells of set bits take tiles 0, 1, 2 ... row by row.
template <typename RowBits>
void DrawShape(Canvas& canvas, int x, int y, const Style& s, TilePixels pixels, int cells,
               RowBits rowBits) {
    // ref.number counts set bits, so the k-th set bit in row-major order takes tile k; column c is
    // bit cells - 1 - c, so column 0 is the top bit. Rows 0xC0 then 0x80 place tiles 0 and 1 in
    // row 0 and tile 2 at column 0 of row 1.
    if (s.zoom < 1) return;
    TileRef ref;
    for (int r = 0; r < cells; ++r) {
        const unsigned bits = rowBits(r);
        for (int c = 0; c < cells; ++c) {
            if (!(bits >> (cells - 1 - c) & 1)) continue;
            PaintCell(canvas, x, y, c, r, pixels, ref, s);
            ++ref.number;
        }
    }
}

} // namespace

void DrawTileMap(Canvas& canvas, int x, int y, int zoom, bool transparent, TilePixels pixels,
                 Colours colours, std::span<const std::uint8_t> mapWords, Colour background) {
    const Style s = MakeStyle(zoom, transparent, colours, background);
    if (s.zoom < 1) return;
    // Every one of the 544 cells is passed to PaintCell; PaintTile's early return drops those off
    // the canvas.
    for (int r = 0; r < 17; ++r) {
        for (int c = 0; c < 32; ++c) {
            const unsigned w = ReadU16(mapWords, 2 * static_cast<std::size_t>(r * 32 + c));
            // E.g. w = 0x3405 gives tile 5, horizontal flip, palette row 3 (colourBase 48);
            // vertical flip is never set here.
            const TileRef ref{w & 0x3FF, (w >> 12) * 16u, (w >> 10 & 1) != 0, false};
            PaintCell(canvas, x, y, c, r, pixels, ref, s);
        }
    }
}

void DrawTileGrid(Canvas& canvas, int x, int y, int columns, int rows, int zoom, bool transparent,
                  TilePixels pixels, Colours colours, Colour background) {
    const Style s = MakeStyle(zoom, transparent, colours, background);
    if (s.zoom < 1) return;
    const i64 cell = 8 * s.zoom;
    const auto [c0, c1] = VisibleCells(x, cell, columns, canvas.width());
    const auto [r0, r1] = VisibleCells(y, cell, rows, canvas.height());
    // Tiles past the end of pixels are all pixel value 0: their cells are filled at once.
    const i64 present = static_cast<i64>((pixels.size() + kTilePixels - 1) / kTilePixels);
    // The colour an all-zero tile paints: background when transparent, else colour 0 of row 0.
    const Pixel zero = s.zero == ZeroPixel::Background ? s.background : ColourPixel(s.colours, 0);
    for (i64 r = r0; r < r1; ++r) {
        // The first visible column whose tile number reaches present, e.g. present 10 and 4
        // columns: row 2 gives column 2, row 3 clamps to c0, so the rest of each row is one
        // fillRect.
        const i64 firstMissing = std::clamp(present - r * columns, c0, c1);
        for (i64 c = c0; c < firstMissing; ++c)
            PaintCell(canvas, x, y, c, r, pixels, TileRef{r * columns + c}, s);
        if (firstMissing < c1)
            canvas.fillRect(x + cell * firstMissing, y + cell * r, cell * (c1 - firstMissing), cell,
                            zero);
    }
}

void DrawShapeSmall(Canvas& canvas, int x, int y, int zoom, bool transparent, TilePixels pixels,
                    Colours colours, std::span<const std::uint8_t> mask, Colour background) {
    // Small masks read byte r as row r; a large one reads the little-endian word at byte 2r.
    DrawShape(canvas, x, y, MakeStyle(zoom, transparent, colours, background), pixels, 8,
              [&](int r) { return unsigned{ReadU8(mask, static_cast<std::size_t>(r))}; });
}

void DrawShapeLarge(Canvas& canvas, int x, int y, int zoom, bool transparent, TilePixels pixels,
                    Colours colours, std::span<const std::uint8_t> mask, Colour background) {
    DrawShape(canvas, x, y, MakeStyle(zoom, transparent, colours, background), pixels, 16,
              [&](int r) { return unsigned{ReadU16(mask, 2 * static_cast<std::size_t>(r))}; });
}

void DrawMetatile(Canvas& canvas, int x, int y, int zoom, int index, bool transparent,
                  TilePixels pixels, Colours colours, std::span<const std::uint8_t> mapWords) {
    // The background colour is never used, since value 0 is either coloured or left unpainted.
    const Style s{zoom, colours, transparent ? ZeroPixel::Unpainted : ZeroPixel::Coloured, 0};
    if (s.zoom < 1) return;
    for (int q = 0; q < 4; ++q) {
        // A negative word index reads as 0 instead of being cast to a huge offset.
        const i64 word = static_cast<i64>(index) + 256 * q;
        const unsigned w = word < 0 ? 0 : ReadU16(mapWords, 2 * static_cast<std::size_t>(word));
        // E.g. w = 0xC805 gives tile 5, palette row 2 (colourBase 32) and both flips; quadrant q
        // goes to column q & 1, row q >> 1.
        const TileRef ref{w & 0x3FF, (w >> 10 & 7) * 16u, (w >> 14 & 1) != 0, (w >> 15 & 1) != 0};
        PaintCell(canvas, x, y, q & 1, q >> 1, pixels, ref, s);
    }
}

void DrawPaletteGrid(Canvas& canvas, int x, int y, int cellWidth, int cellHeight, int columns,
                     int rows, Colours colours) {
    const auto [c0, c1] = VisibleCells(x, cellWidth, columns, canvas.width());
    const auto [r0, r1] = VisibleCells(y, cellHeight, rows, canvas.height());
    for (i64 r = r0; r < r1; ++r) {
        for (i64 c = c0; c < c1; ++c) {
            const auto i = static_cast<std::size_t>(r * columns + c);
            // Colour index r * columns + c; the fill stops one pixel short in each direction, so a
            // cell of width 1 fills nothing.
            canvas.fillRect(x + c * cellWidth, y + r * cellHeight, i64{cellWidth} - 1,
                            i64{cellHeight} - 1, ColourPixel(colours, i));
        }
    }
}

} // namespace ts
