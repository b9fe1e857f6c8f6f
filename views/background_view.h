// The Backgrounds page: the battle backgrounds of the GBA background bank, their block labels
// and the painted tile map.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/tiles.h"
#include "rom/game_data.h"
#include "views/page_view.h"

namespace ts {

inline constexpr int kBackgroundColumns = 32;
inline constexpr int kBackgroundRows = 17;
inline constexpr int kAnimatedBackground = 31; // the one with the sbBackAnim slider
inline constexpr int kBackgroundMaxZoom = 3;
inline constexpr int kBackgroundTileAvailable = 0x4500; // LZ77 source bytes of a tile block

struct BackgroundSelection {
    PageView labels;                   // lBack* captions and sbBackAnim visibility
    std::vector<std::string> messages; // decoder messages, in order
};

// lbBackgroundClick for background b (0-33): decodes its tiles and palette into the buffers and
// gives the labels. A number outside the list changes nothing and gives nothing.
BackgroundSelection lbBackgroundClick(const GameData& d, int b, PictureBuffers& buffers);

// Repaint: the 32 x 17 map of background b from what the buffers hold, the map starting slide
// words further on, on a canvas of exactly 256 zoom x 136 zoom (zoom kept within 1-3).
// transparent paints pixel value 0 as background. nullopt (nothing painted) when b is outside
// the list.
std::optional<Canvas> PaintBackground(const GameData& d, std::optional<int> b, int zoom, int slide,
                                      const PictureBuffers& buffers, bool transparent = false,
                                      Colour background = 0xF0F0F0);

// iBackground before any background is chosen: 512 x 272 in the button-face colour with two
// black outlines, (0, 0)-(510, 270) and (3, 3)-(507, 267).
Canvas InitialBackgroundPicture(Colour buttonFace = 0xF0F0F0);

} // namespace ts
