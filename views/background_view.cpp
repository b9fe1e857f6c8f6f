/*
 * Reads battle backgrounds out of the GBA background bank, where each background has three
 * offsets: an LZ77 tile block, a palette block and a map block. lbBackgroundClick decodes one
 * background's tiles and palette into the PictureBuffers and fills the block labels.
 * PaintBackground draws a map from whatever those buffers hold, so its colours and tiles match b
 * only after lbBackgroundClick for the same b.
 */
#include "views/background_view.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "gfx/compress.h"
#include "gfx/draw.h"
#include "rom/bytes.h"
#include "rom/format.h"

namespace ts {
namespace {

using Bank = std::span<const std::uint8_t>;

bool Listed(int b) {
    return b >= 0 && b < cap::gbaBackgrounds;
}

// The bank from offset on; empty when the offset lies outside it.
Bank From(Bank bank, std::int64_t offset) {
    // Offsets from 0 up to the bank size are kept; exactly the size gives an empty span.
    if (offset < 0 || offset > static_cast<std::int64_t>(bank.size())) return {};
    return bank.subspan(static_cast<std::size_t>(offset));
}

std::uint32_t U32At(Bank bank, std::int64_t offset) {
    return ReadU32(From(bank, offset), 0);
}

} // namespace

PageView BackgroundPageReset(bool isGba) {
    PageView v;
    for (const char* name : kBackgroundBlockLabels) v.Text(name, "");
    v.Visible("sbBackAnim", false);
    v.Text("lBackNote", isGba ? "" : kBackgroundsGbaOnly);
    v.Visible("lBackNote", !isGba);
    return v;
}

BackgroundSelection lbBackgroundClick(const GameData& d, int b, PictureBuffers& buffers,
                                      bool isGba) {
    BackgroundSelection out;
    if (!Listed(b)) return out;
    // The buffers are left as they are; only the reset labels come back.
    if (!isGba) {
        out.labels = BackgroundPageReset(false);
        return out;
    }
    const Bank bank = d.gbaBackgroundBank;
    const auto& offsets = d.gbaBackgroundOffsets[static_cast<std::size_t>(b)];
    const std::int64_t tiles = offsets[0], palette = offsets[1], map = offsets[2];

    // Colours start 8 bytes into the palette block, after the word at palette + 4 shown as
    // #PalColors; the buffer's size sets how many are converted.
    ConvertPalette(From(bank, palette + 8), buffers.backgroundColours,
                   static_cast<int>(buffers.backgroundColours.size()));
    // Only the head and as many tiles as the buffer holds are used: decode no further.
    constexpr std::size_t kUsedBytes = 8 + static_cast<std::size_t>(kTilePixelBufferTiles) * 32;
    // Decoding stops after kUsedBytes: the 8-byte head plus 32 bytes for each 4-bit 8 x 8 tile the
    // buffer holds.
    auto decoded = DecodeLZ77Block(From(bank, tiles), kBackgroundTileAvailable, kUsedBytes);
    out.messages = std::move(decoded.messages);
    const Bank stream = decoded.bytes;
    const int count = ReadU16(stream, 4);
    // A block shorter than its 8-byte head yields no tiles; the buffer keeps what it held.
    if (stream.size() >= 8) UnpackTiles4Linear(stream.subspan(8), buffers.tilePixels, count);

    auto& l = out.labels;
    l.Text("lBackTileOff", Format("TileOffset: %d", {tiles}));
    l.Text("lBackTileNum", Format("#Tiles: %d", {count}));
    // The distance from the tile block to the map block: tiles at 1000 and map at 5000 give 4000.
    l.Text("lBackCompress", Format("Compressed: %d", {map - tiles}));
    l.Text("lBackPalOff", Format("PaletteOffset: %d", {palette}));
    l.Text("lBackPalNum", Format("#PalColors: %d", {U32At(bank, palette + 4)}));
    l.Text("lBackMapOff", Format("MapOffset: %d", {map}));
    // The word at map + 4 counts 2-byte entries and is doubled to bytes in 64 bits, so a large
    // word cannot wrap.
    l.Text("lBackMapNum", Format("#MapSize: %d", {std::int64_t{2} * U32At(bank, map + 4)}));
    l.Text("lBackMapExt", Format("ExtraBytes: %.8x", {U32At(bank, map + 8)}));
    l.Visible("sbBackAnim", b == kAnimatedBackground);
    l.Visible("lBackNote", false);
    return out;
}

std::optional<Canvas> PaintBackground(const GameData& d, std::optional<int> b, int zoom, int slide,
                                      const PictureBuffers& buffers, bool transparent,
                                      Colour background) {
    if (!b || !Listed(*b)) return std::nullopt;
    zoom = std::clamp(zoom, 1, kBackgroundMaxZoom);
    const std::int64_t map = d.gbaBackgroundOffsets[static_cast<std::size_t>(*b)][2];
    // Zoom 2 gives 512 x 272; map entries start 12 bytes into the map block, and each slide step
    // moves one 2-byte entry on.
    Canvas canvas(kBackgroundColumns * 8 * zoom, kBackgroundRows * 8 * zoom);
    // Words past the end of the bank read as 0.
    DrawTileMap(canvas, 0, 0, zoom, transparent, buffers.tilePixels, buffers.backgroundColours,
                From(d.gbaBackgroundBank, map + 12 + std::int64_t{2} * slide), background);
    return canvas;
}

Canvas InitialBackgroundPicture(Colour buttonFace) {
    const Pixel face = OpaquePixel(buttonFace), black = OpaquePixel(0);
    Canvas c(512, 272, face);
    for (const int inset : {0, 3}) {
        const int w = 511 - 2 * inset, h = 271 - 2 * inset;
        // Filling black and then face one pixel in leaves a one-pixel frame: inset 0 gives 0-510
        // by 0-270 and inset 3 gives 3-507 by 3-267, so column 511 and row 271 stay face.
        c.fillRect(inset, inset, w, h, black);
        c.fillRect(inset + 1, inset + 1, w - 2, h - 2, face);
    }
    return c;
}

} // namespace ts
