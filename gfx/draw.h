// Draw routines: lay 8 x 8 tiles out on a canvas, each tile pixel a zoom x zoom square at
// (x + zoom * px, y + zoom * py) of the layout pixel (px, py).
//
// Common arguments: pixels = unpacked tiles (64 bytes each), colours = colour values,
// transparent = paint pixel value 0 as `background` (DrawMetatile: leave it unpainted).
// Whatever the data says, nothing is read or written outside the spans or the canvas:
// - a tile that lies (partly) past the end of pixels reads as pixel value 0 there;
// - a colour index past the end of colours paints black;
// - map words and mask bytes past the end of their spans read as 0;
// - squares outside the canvas are clipped; zoom < 1 paints nothing.
#pragma once

#include <cstdint>
#include <span>

#include "gfx/canvas.h"

namespace ts {

using TilePixels = std::span<const std::uint8_t>;
using Colours = std::span<const Colour>;

// 32 x 17 GBA map words (little-endian, row-major): bits 0..9 tile, bit 10 horizontal flip,
// bits 12..15 palette row.
void DrawTileMap(Canvas& canvas, int x, int y, int zoom, bool transparent, TilePixels pixels,
                 Colours colours, std::span<const std::uint8_t> mapWords, Colour background);

// columns x rows cells holding tiles 0, 1, 2 ... row by row; colours[v].
void DrawTileGrid(Canvas& canvas, int x, int y, int columns, int rows, int zoom, bool transparent,
                  TilePixels pixels, Colours colours, Colour background);

// 8 x 8 cells; mask byte r is cell row r, bit 0x80 = column 0. Each set bit takes the next
// tile from tile 0; cells of clear bits are not painted.
void DrawShapeSmall(Canvas& canvas, int x, int y, int zoom, bool transparent, TilePixels pixels,
                    Colours colours, std::span<const std::uint8_t> mask, Colour background);

// 16 x 16 cells; the mask is 16 little-endian words, bit 0x8000 = column 0.
void DrawShapeLarge(Canvas& canvas, int x, int y, int zoom, bool transparent, TilePixels pixels,
                    Colours colours, std::span<const std::uint8_t> mask, Colour background);

// A 16 x 16 block of the four SNES map words index, index + 256, + 512, + 768 (top-left,
// top-right, bottom-left, bottom-right): bits 0..9 tile, 10..12 palette row, bit 14
// horizontal and bit 15 vertical flip.
void DrawMetatile(Canvas& canvas, int x, int y, int zoom, int index, bool transparent,
                  TilePixels pixels, Colours colours, std::span<const std::uint8_t> mapWords);

// columns x rows cells of colours[i], row by row; each cell fills (cellWidth - 1) x
// (cellHeight - 1) pixels, leaving a one-pixel line between cells as it was.
void DrawPaletteGrid(Canvas& canvas, int x, int y, int cellWidth, int cellHeight, int columns,
                     int rows, Colours colours);

} // namespace ts
