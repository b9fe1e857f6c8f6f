// The job sprite view of the Jobs page: one character's battle sprite in a job, in one of 11
// poses, with the job's 16-colour palette as rows of edit texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/canvas.h"
#include "rom/game_data.h"
#include "views/sprite_view.h"

namespace ts {

inline constexpr std::array<std::string_view, 5> kCharacterNames = {"Bartz", "Lenna", "Galuf",
                                                                    "Faris", "Krile"};
inline constexpr int kSpriteJobs = 22; // jobs per character in the sprite tables
inline constexpr int kJobFrames = 11;

// The six frame tiles of each frame, and where they lie in the 16 x 24 sprite.
inline constexpr std::array<std::array<int, 6>, kJobFrames> kFrameTileTable = {{
    {0, 1, 2, 3, 4, 5},
    {6, 7, 8, 9, 10, 11},
    {0, 1, 2, 3, 12, 13},
    {14, 15, 16, 17, 18, 19},
    {0, 1, 20, 3, 21, 13},
    {0, 1, 22, 23, 24, 25},
    {0, 26, 2, 27, 28, 29},
    {30, 31, 32, 33, 34, 35},
    {36, 37, 38, 39, 40, 41},
    {42, 43, 44, 45, 10, 11},
    {42, 43, 46, 47, 10, 11},
}};
inline constexpr std::array<std::array<int, 2>, 6> kFrameTilePositions = {
    {{0, 0}, {8, 0}, {0, 8}, {8, 8}, {0, 16}, {8, 16}}};

// Where the sprite lies on gbPalette.
inline constexpr int kJobSpriteX = 280;
inline constexpr int kJobSpriteY = 40;

// One colour of the job palette: values and the texts of its edit boxes.
struct JobPaletteRow {
    Colour colour = 0;     // the swatch's colour
    std::uint32_t rgb = 0; // red * 65536 + green * 256 + blue
    std::uint16_t word = 0;
    std::string r, g, b, snes, rgbText; // the R, G, B, SNES and RGB edits
    Box swatch, rBox, gBox, bBox, snesBox, rgbBox;
};
using JobPaletteRows = std::array<JobPaletteRow, 16>;

// The 16 rows of edit boxes on gbPalette, empty and black.
JobPaletteRows BuildJobPaletteRows();

// Fills the rows from the palette of character c in job j. Outside the sprite tables (c not
// 0-4, j not 0-21, or a GBA image, which does not load them) the rows are emptied: black,
// blank texts.
void ShowJobPalette(const GameData& d, bool isGba, int c, int j, JobPaletteRows& rows);

struct JobSpriteOptions {
    int character = 0; // cbChar
    int frame = 0;     // sbJobFrame
    int zoom = 4;      // sbZoom, clamped to 1-10
    bool transparent = false;
    Colour background = kButtonFace;
};

// The 16 x 24 sprite of job j, zoomed, in the colours of the rows. Outside the sprite tables
// (see ShowJobPalette) or for a frame not 0-10 nothing is painted: every pixel stays fully
// transparent.
Canvas PaintJobSprite(const GameData& d, bool isGba, int j, const JobPaletteRows& rows,
                      const JobSpriteOptions& o);

// "Frame: <name>"; "Frame: ???" for a frame not 0-10.
std::string FrameLabel(int frame);

} // namespace ts
