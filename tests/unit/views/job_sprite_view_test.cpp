/*
 * Checks the job-sprite page. BuildJobPaletteRows places palette rows of boxes, ShowJobPalette
 * fills their texts and colours from one character and job palette, and PaintJobSprite draws a
 * frame from those rows and the tile table at a zoom. PaintJobSprite takes its colours from the
 * rows, so Paint fills them first. A GBA request, or a character, job or frame outside its table,
 * empties the rows and leaves the canvas all zero.
 */
#include "views/job_sprite_view.h"

#include <gtest/gtest.h>

#include <memory>

namespace ts {
namespace {

constexpr int kChar = 1;
constexpr int kJob = 2;
// Tiles are grouped 1056 per character and 48 per job, so character 1, job 2 starts at tile 1152.
constexpr int kBlock = kChar * 1056 + kJob * 48;

// Lenna as job 2: palette red, green, blue, then 0x1234; frame tile 4 (the legs of frame 0)
// has pixel (0, 0) = 1, frame tile 12 (the legs of frame 2) pixel (0, 0) = 2 and pixel (7, 7)
// = 3; tile 0 has pixel (1, 0) = 1.
std::unique_ptr<GameData> CraftedJob() {
    auto d = std::make_unique<GameData>();
    // Palettes take 32 bytes each, with 22 jobs per character: (1 × 22 + 2) × 32 = 768.
    const std::size_t base = (kChar * 22 + kJob) * 32;
    const std::uint16_t words[] = {0x001F, 0x03E0, 0x7C00, 0x1234};
    for (std::size_t k = 0; k < 4; ++k) {
        // Each colour word is stored low byte first.
        d->jobSpriteData[base + 2 * k] = words[k] & 0xFF;
        d->jobSpriteData[base + 2 * k + 1] = static_cast<std::uint8_t>(words[k] >> 8);
    }
    d->jobSpriteTiles[kBlock + 4][0] = 1;
    d->jobSpriteTiles[kBlock + 12][0] = 2;
    d->jobSpriteTiles[kBlock + 12][63] = 3;
    d->jobSpriteTiles[kBlock + 0][1] = 1;
    return d;
}

// OpaquePixel takes blue, green, red from high to low byte, and a five-bit maximum of 31 scales to
// 0xF8.
const Pixel kRed = OpaquePixel(0x0000F8);
const Pixel kGreen = OpaquePixel(0x00F800);
const Pixel kBlue = OpaquePixel(0xF80000);

TEST(JobPalette, RowsPlacesAndTexts) {
    auto rows = BuildJobPaletteRows();
    EXPECT_EQ(rows[3].swatch, (Box{20, 115, 21, 21}));
    EXPECT_EQ(rows[3].rBox, (Box{48, 115, 21, 21}));
    EXPECT_EQ(rows[3].gBox, (Box{72, 115, 21, 21}));
    EXPECT_EQ(rows[3].bBox, (Box{96, 115, 21, 21}));
    EXPECT_EQ(rows[3].snesBox, (Box{128, 115, 49, 21}));
    EXPECT_EQ(rows[3].rgbBox, (Box{192, 115, 65, 21}));

    const auto d = CraftedJob();
    ShowJobPalette(*d, false, kChar, kJob, rows);
    const auto& r = rows[3];
    // 0x1234 splits into red 20, green 17 and blue 4, each shifted left by 3 to give A0, 88 and
    // 20. colour keeps the pixel's byte order, and rgb reverses it.
    EXPECT_EQ(r.snes, "1234");
    EXPECT_EQ(r.r, "A0");
    EXPECT_EQ(r.g, "88");
    EXPECT_EQ(r.b, "20");
    EXPECT_EQ(r.rgbText, "A08820");
    EXPECT_EQ(r.colour, 0x2088A0u);
    EXPECT_EQ(r.rgb, 0xA08820u);
    EXPECT_EQ(rows[0].rgbText, "F80000");
    // Entries past the four written are zero bytes.
    EXPECT_EQ(rows[15].snes, "0000");
}

TEST(JobPalette, OutsideTheSpriteTablesEmptiesTheRows) {
    const auto d = CraftedJob();
    const struct {
        bool gba;
        int c, j;
    } cases[] = {
        {true, kChar, kJob}, {false, kChar, 22}, {false, 5, 0}, {false, -1, 0}, {false, 0, -1}};
    for (const auto& c : cases) {
        auto rows = BuildJobPaletteRows();
        // Filling the rows from a valid job first shows that an invalid call clears texts and
        // colours while keeping the layout.
        ShowJobPalette(*d, false, kChar, kJob, rows);
        ShowJobPalette(*d, c.gba, c.c, c.j, rows);
        EXPECT_EQ(rows[3].snes, "") << c.c << " " << c.j;
        EXPECT_EQ(rows[0].colour, 0u);
        EXPECT_EQ(rows[3].swatch, (Box{20, 115, 21, 21}));
    }
}

Canvas Paint(const GameData& d, const JobSpriteOptions& o, bool gba = false, int job = kJob) {
    auto rows = BuildJobPaletteRows();
    ShowJobPalette(d, gba, o.character, job, rows);
    return PaintJobSprite(d, gba, job, rows, o);
}

TEST(PaintJobSprite, FramesPlaceTheirTiles) {
    const auto d = CraftedJob();
    const struct {
        int frame;
        Pixel legs, corner, head;
    } cases[] = {
        {0, kGreen, kRed, kGreen},                 // tile 4 at (0, 16)
        {2, kBlue, OpaquePixel(0x2088A0), kGreen}, // tile 12 at (0, 16), its (7, 7) at (7, 23)
        {1, kRed, kRed, kRed},
    };
    // Index 0 paints palette entry 0, opaque red, wherever no written pixel lands.
    for (const auto& c : cases) {
        const auto canvas = Paint(*d, {.character = kChar, .frame = c.frame, .zoom = 1});
        // At zoom 1 a frame is 16 × 24 pixels.
        ASSERT_EQ(canvas.width(), 16);
        ASSERT_EQ(canvas.height(), 24);
        EXPECT_EQ(canvas.at(0, 16), c.legs) << c.frame;
        EXPECT_EQ(canvas.at(7, 23), c.corner) << c.frame;
        EXPECT_EQ(canvas.at(1, 0), c.head) << c.frame;
        EXPECT_EQ(canvas.at(15, 23), kRed) << c.frame;
    }
}

TEST(PaintJobSprite, ZoomAndTransparency) {
    const auto d = CraftedJob();
    auto canvas = Paint(*d, {.character = kChar, .frame = 0, .zoom = 10});
    EXPECT_EQ(canvas.width(), 160);
    EXPECT_EQ(canvas.height(), 240);
    // At zoom 10, tile pixel (1, 0) fills x 10 to 19 and y 0 to 9.
    EXPECT_EQ(canvas.at(10, 0), kGreen);
    EXPECT_EQ(canvas.at(19, 9), kGreen);
    EXPECT_EQ(canvas.at(20, 0), kRed);
    canvas = Paint(
        *d,
        {.character = kChar, .frame = 0, .zoom = 2, .transparent = true, .background = 0x123456});
    // With transparency on, palette entry 0 paints the background colour instead of red.
    EXPECT_EQ(canvas.at(0, 0), OpaquePixel(0x123456));
    EXPECT_EQ(canvas.at(2, 0), kGreen);
    // Zoom 0 draws at zoom 1.
    EXPECT_EQ(Paint(*d, {.character = kChar, .frame = 0, .zoom = 0}).width(), 16);
}

TEST(PaintJobSprite, OutsideTheTablesPaintsNothing) {
    const auto d = CraftedJob();
    const struct {
        bool gba;
        int c, j, frame;
    } cases[] = {{true, kChar, kJob, 0},   {false, kChar, 22, 0}, {false, kChar, 25, 0},
                 {false, 5, kJob, 0},      {false, -1, kJob, 0},  {false, kChar, kJob, 11},
                 {false, kChar, kJob, -1}, {false, kChar, -1, 0}};
    for (const auto& c : cases) {
        const auto canvas = Paint(*d, {.character = c.c, .frame = c.frame, .zoom = 1}, c.gba, c.j);
        EXPECT_EQ(canvas.width(), 16);
        for (const Pixel p : canvas.pixels())
            ASSERT_EQ(p, 0u) << c.c << " " << c.j << " " << c.frame;
    }
}

TEST(FrameLabel, NamesAndOutOfRange) {
    EXPECT_EQ(FrameLabel(0), "Frame: Standing");
    EXPECT_EQ(FrameLabel(2), "Frame: Walking");
    EXPECT_EQ(FrameLabel(10), "Frame: Chant 2");
    EXPECT_EQ(FrameLabel(11), "Frame: ???");
    EXPECT_EQ(FrameLabel(-1), "Frame: ???");
}

} // namespace
} // namespace ts
