/*
 * Reads one job's 16-colour palette and tile block from the loaded sprite tables and turns them
 * into edit-box rows and a zoomed canvas. BuildJobPaletteRows lays out the boxes once,
 * ShowJobPalette fills each row's values and texts for a character and job, and PaintJobSprite
 * then takes its colours from those rows. The rows must therefore be filled before painting for
 * the canvas to show that job's palette. Both steps share InSpriteTables as their guard, so a GBA
 * image or an out-of-range index gives blank rows and an unpainted canvas.
 */
#include "views/job_sprite_view.h"

#include <algorithm>

#include "describe/vocabulary.h"
#include "rom/bytes.h"
#include "rom/format.h"

namespace ts {

namespace {

constexpr int kSpriteWidth = 16;
constexpr int kSpriteHeight = 24;
constexpr int kTilesPerJob = 48;
// With 48 tiles per job, character 1 in job 2 starts at tile 1 * 1056 + 2 * 48 = 1152.
constexpr int kTilesPerCharacter = kSpriteJobs * kTilesPerJob; // 1056

// The isGba test comes first, so a GBA image is refused for every c and j; c is bounded by the
// five character names, and j by kSpriteJobs.
bool InSpriteTables(bool isGba, int c, int j) {
    return !isGba && c >= 0 && c < static_cast<int>(kCharacterNames.size()) && j >= 0 &&
           j < kSpriteJobs;
}

} // namespace

JobPaletteRows BuildJobPaletteRows() {
    JobPaletteRows rows;
    for (int i = 0; i < 16; ++i) {
        auto& row = rows[static_cast<std::size_t>(i)];
        // Rows are 25 pixels apart from y = 40, so row 3 has its top at 115; boxes 21 high leave a
        // 4-pixel gap.
        const int top = 40 + 25 * i;
        row.swatch = {20, top, 21, 21};
        row.rBox = {48, top, 21, 21};
        row.gBox = {72, top, 21, 21};
        row.bBox = {96, top, 21, 21};
        row.snesBox = {128, top, 49, 21};
        row.rgbBox = {192, top, 65, 21};
    }
    return rows;
}

void ShowJobPalette(const GameData& d, bool isGba, int c, int j, JobPaletteRows& rows) {
    const bool inside = InSpriteTables(isGba, c, j);
    // Each palette takes 32 bytes (16 two-byte words), so c = 1, j = 2 starts at (22 + 2) * 32 =
    // 768; outside the tables base is never read.
    const std::size_t base = inside ? static_cast<std::size_t>(c * kSpriteJobs + j) * 32 : 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto& row = rows[k];
        if (!inside) {
            row.colour = row.rgb = row.word = 0;
            row.r = row.g = row.b = row.snes = row.rgbText = "";
            continue;
        }
        // Colour k is the word at base + 2k; the texts below are that word as four hex digits,
        // each channel as two, and rgb as six.
        row.word = ReadU16(d.jobSpriteData, base + 2 * k);
        const Channels ch = WordChannels(row.word);
        row.snes = Format("%.4x", {row.word});
        row.r = Format("%.2x", {ch.r});
        row.g = Format("%.2x", {ch.g});
        row.b = Format("%.2x", {ch.b});
        row.colour = ch.colour();
        row.rgb = ch.rgb();
        row.rgbText = Format("%.6x", {row.rgb});
    }
}

Canvas PaintJobSprite(const GameData& d, bool isGba, int j, const JobPaletteRows& rows,
                      const JobSpriteOptions& o) {
    // A zoom of 0 or less paints at 1 and one above 10 at 10, so the canvas is always 16x24 to
    // 160x240.
    const int zoom = std::clamp(o.zoom, 1, 10);
    Canvas canvas(kSpriteWidth * zoom, kSpriteHeight * zoom);
    // The frame is checked against kJobFrames here because it indexes kFrameTileTable just below.
    if (!InSpriteTables(isGba, o.character, j) || o.frame < 0 || o.frame >= kJobFrames)
        return canvas;
    const int block = o.character * kTilesPerCharacter + j * kTilesPerJob;
    const auto& frame = kFrameTileTable[static_cast<std::size_t>(o.frame)];
    for (std::size_t p = 0; p < frame.size(); ++p) {
        const auto& tile = d.jobSpriteTiles[static_cast<std::size_t>(block + frame[p])];
        // Tile p of the frame is a tile number within the job's 48, added to block; the six 8x8
        // tiles at kFrameTilePositions cover 16 x 24.
        const auto [ox, oy] = kFrameTilePositions[p];
        for (int py = 0; py < 8; ++py) {
            for (int px = 0; px < 8; ++px) {
                const std::uint8_t v = tile[static_cast<std::size_t>(py * 8 + px)];
                // With transparency on, value 0 takes the background; otherwise values 0-15 take
                // their row's colour and larger values colour 0. Each pixel becomes a zoom x zoom
                // square.
                const Colour colour = o.transparent && v == 0 ? o.background
                                      : v < rows.size()       ? rows[v].colour
                                                              : 0;
                canvas.fillRect(zoom * (ox + px), zoom * (oy + py), zoom, zoom,
                                OpaquePixel(colour));
            }
        }
    }
    return canvas;
}

std::string FrameLabel(int frame) {
    // Bounded by the size of kFrameNames rather than kJobFrames.
    const bool known = frame >= 0 && frame < static_cast<int>(kFrameNames.size());
    return Format("Frame: %s",
                  {known ? kFrameNames[static_cast<std::size_t>(frame)] : std::string_view("???")});
}

} // namespace ts
