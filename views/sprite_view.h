// The monster sprite view of the Monsters page: the sprite painted from the image's tiles and
// palettes, its record fields as label texts and its palette as 16 colour swatches.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/tiles.h"
#include "rom/game_data.h"
#include "views/page_view.h"

namespace ts {

// The button-face colour painted for pixel value 0 when a sprite is drawn transparent.
inline constexpr Colour kButtonFace = 0xF0F0F0;

// Largest side of a painted sprite in pixels; a larger layout is cut at it.
inline constexpr int kMaxSpriteSide = 2048;

// Where the monster sprite lies on pMobImage.
inline constexpr int kMonsterSpriteX = 130;
inline constexpr int kMonsterSpriteY = 1;

// A control's place on its parent, in pixels.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

// The channels of a 15-bit colour word, each the 5-bit value shifted left by 3.
struct Channels {
    int r = 0, g = 0, b = 0;
    Colour colour() const { return static_cast<Colour>(r + 256 * g + 65536 * b); }
    std::uint32_t rgb() const { return static_cast<std::uint32_t>(65536 * r + 256 * g + b); }
};
Channels WordChannels(std::uint16_t word);

// One swatch of the monster palette.
struct SpritePaletteRow {
    Colour colour = 0;     // colour value of the word
    std::uint32_t rgb = 0; // red * 65536 + green * 256 + blue
    std::uint16_t word = 0;
    Colour swatch = 0; // what the swatch shows
    std::string hint;
    Box box;
};
using SpritePaletteRows = std::array<SpritePaletteRow, 16>;

// The 16 swatches on pMobImage, four to a row, black and without hints.
SpritePaletteRows BuildSpritePaletteRows();

// Shows n little-endian words (n clamped to 0-16) in swatches 0..n-1 with the hint
// "kk: RGB: rrggbb"; swatches n..15 turn black and keep their hints. Words past the end of the
// source read as 0.
void ShowPalette(std::span<const std::uint8_t> words, int n, SpritePaletteRows& rows);

struct SpriteDrawOptions {
    int zoom = 2; // sbMobZoom, clamped to 1-10
    bool transparent = true;
    Colour background = kButtonFace;
};

// "Zoom: %dx"
std::string ZoomLabel(int zoom);

struct MonsterSpriteResult {
    PageView labels;                   // lMobSprite* and lMobNumTiles captions
    Canvas picture;                    // the painted area, unpainted cells fully transparent
    std::vector<std::string> messages; // decoder messages, in order
};

// Number of set bits of the shape mask of the SNES record r; 0 for a shape number outside its
// table.
int ShapeTileCount(const GameData& d, const MonsterGraphicsInfo& r);

// SNES: unpacks the tiles and palette of monster graphics record m into the buffers and rows
// and paints the sprite.
MonsterSpriteResult ShowMonsterSpriteSNES(const GameData& d, int m, const SpriteDrawOptions& o,
                                          PictureBuffers& buffers, SpritePaletteRows& rows);

// GBA: the same for graphics record g (the monster's id), tiles from an LZ77 stream.
MonsterSpriteResult ShowMonsterSpriteGBA(const GameData& d, int g, const SpriteDrawOptions& o,
                                         PictureBuffers& buffers, SpritePaletteRows& rows);

// Paints what the buffers hold in the layout of graphics record g: GBA a width x height grid,
// SNES the record's large or small shape. The canvas is exactly the layout's area; a record
// outside the table paints an empty canvas.
Canvas PaintMonsterSprite(const GameData& d, bool isGba, int g, const PictureBuffers& buffers,
                          const SpriteDrawOptions& o);

} // namespace ts
