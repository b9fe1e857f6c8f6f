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

// The labels of the three blocks' offsets and sizes.
inline constexpr const char* kBackgroundBlockLabels[] = {
    "lBackTileOff", "lBackTileNum", "lBackCompress", "lBackPalOff",
    "lBackPalNum",  "lBackMapOff",  "lBackMapNum",   "lBackMapExt"};

// The line the page shows over its labels while an SNES image is loaded.
inline constexpr const char* kBackgroundsGbaOnly =
    "Battle backgrounds are read from GBA images; this SNES image has none to show.";

// The page as a load leaves it: block labels empty, no slider, and the SNES note shown exactly
// when the image is not a GBA image.
PageView BackgroundPageReset(bool isGba);

struct BackgroundSelection {
    PageView labels;                   // lBack* captions and sbBackAnim visibility
    std::vector<std::string> messages; // decoder messages, in order
};

// lbBackgroundClick for background b (0-33): decodes its tiles and palette into the buffers and
// gives the labels. A number outside the list changes nothing and gives nothing. On an SNES
// image (isGba false) the bank holds nothing of this image: nothing is decoded and the page
// keeps BackgroundPageReset(false).
BackgroundSelection lbBackgroundClick(const GameData& d, int b, PictureBuffers& buffers,
                                      bool isGba = true);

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
