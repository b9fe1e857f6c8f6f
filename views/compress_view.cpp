/*
 * Parses pasted hexadecimal text, runs it through an LZSS or LZ77 decoder and shows the decoded
 * bytes as hex text. It also paints the Button1 test picture: three 4-bit planar tile sets, a
 * 128-colour palette grid, then two LZSS-compressed map layers drawn as 16-pixel metatiles.
 * Messages from the parser and from each decoder are gathered in the order they arise.
 */
#include "views/compress_view.h"

#include <array>
#include <span>

#include "gfx/compress.h"
#include "gfx/draw.h"
#include "gfx/tiles.h"
#include "rom/bytes.h"

namespace ts {
namespace {

using Decoder = DecodeResult (*)(std::span<const std::uint8_t>);

// Parser messages come first and decoder messages are appended after them. A rejected or
// digit-free text returns with parser messages only and mRaw untouched.
DecompressView Decompress(std::string_view mZip, Decoder decode) {
    DecompressView v;
    auto parsed = HexTextToBytes(mZip);
    v.messages = std::move(parsed.messages);
    if (parsed.rejected || parsed.bytes.empty()) return v;
    auto decoded = decode(parsed.bytes);
    v.messages.insert(v.messages.end(), decoded.messages.begin(), decoded.messages.end());
    v.mRaw.AddLine(BytesToHexText(decoded.bytes));
    return v;
}

constexpr int kTileSets = 3;
constexpr int kTilesPerSet = 256;
// Bound on a record's tile set number, set by how many four-byte offsets are read from
// mapTileBlock2 at 4 * set.
constexpr int kTileSetOffsets = cap::mapTileBlocks[1] / 4;
constexpr std::size_t kPaletteAt = 0x700;
constexpr int kPaletteColours = 128;
constexpr std::size_t kBlockDefinitionsAt = 0x2B39;
constexpr int kLayerRowBytes = 64;
constexpr int kMetatile = 16;
// Width 400 + 16 * 52 = 1232 and height 16 * 45 = 720. The assert checks that 720 covers the
// palette grid's bottom at 450 + 80.
constexpr int kCanvasWidth = kTestMapX + kMetatile * kTestMapColumns;
constexpr int kCanvasHeight = kMetatile * kTestMapRows;
static_assert(kCanvasHeight >= kTestPaletteY + 8 * 10);

// The bytes of block from offset on; empty for an offset outside it.
std::span<const std::uint8_t> From(std::span<const std::uint8_t> block, std::int64_t offset) {
    // The sign test comes first so that a negative offset cannot wrap in the unsigned compare.
    if (offset < 0 || static_cast<std::uint64_t>(offset) >= block.size()) return {};
    return block.subspan(static_cast<std::size_t>(offset));
}

void AddMessages(MapTestPicture& p, std::vector<std::string>& messages) {
    p.messages.insert(p.messages.end(), messages.begin(), messages.end());
}

} // namespace

DecompressView LZSSDecompress(std::string_view mZip) {
    return Decompress(mZip, [](std::span<const std::uint8_t> s) { return DecodeLZSS(s, true); });
}

DecompressView LZ77Decompress(std::string_view mZip) {
    return Decompress(mZip, DecodeLZ77);
}

MapTestPicture Button1Picture(const GameData& d) {
    MapTestPicture p{Canvas(kCanvasWidth, kCanvasHeight), {}};

    std::vector<std::uint8_t> pixels(kTileSets * kTilesPerSet * kTilePixels);
    const auto& record = d.mapRecords[kTestMapRecord];
    for (int s = 0; s < kTileSets; ++s) {
        // Record fields 3 to 5 give the three tile set numbers. A bad set number or offset leaves
        // that set's 256 tiles at zero.
        const std::int32_t set = record[3 + s];
        if (set < 0 || set >= kTileSetOffsets) continue;
        const auto offset = static_cast<std::int32_t>(ReadU32(d.mapTileBlock2, 4 * set));
        const auto source = From(d.mapTileBlock1, offset);
        if (source.empty()) continue;
        UnpackTiles4Planar(
            source,
            std::span(pixels).subspan(s * kTilesPerSet * kTilePixels, kTilesPerSet * kTilePixels),
            kTilesPerSet);
    }

    std::array<Colour, kPaletteColours> colours{};
    ConvertPalette(From(d.mapTileBlock3, kPaletteAt), colours, kPaletteColours);
    DrawPaletteGrid(p.canvas, kTestPaletteX, kTestPaletteY, 10, 10, 16, 8, colours);

    // Block definitions are decoded once and shared by every metatile of both layers.
    auto blocks = DecodeLZSS(From(d.mapTileBlock4, kBlockDefinitionsAt), false);
    AddMessages(p, blocks.messages);

    bool transparent = false;
    // The lower layer is drawn opaque. transparent turns true even when the lower layer is
    // skipped, so the upper layer always draws with transparency.
    for (int layerOffset : kTestMapLayers) {
        const auto source = From(d.mapTileBlock5, d.mapTileBlockOffsets[layerOffset]);
        if (!source.empty()) {
            auto layer = DecodeLZSS(source, false);
            AddMessages(p, layer.messages);
            for (int r = 0; r < kTestMapRows; ++r)
                for (int c = 0; c < kTestMapColumns; ++c) {
                    // Layer rows are 64 bytes wide, but only 52 columns are drawn; row 2, column 5
                    // is byte 133.
                    const std::size_t cell = static_cast<std::size_t>(kLayerRowBytes * r + c);
                    if (cell >= layer.bytes.size()) continue;
                    DrawMetatile(p.canvas, kTestMapX + kMetatile * c, kMetatile * r, 1,
                                 layer.bytes[cell], transparent, pixels, colours, blocks.bytes);
                }
        }
        transparent = true;
    }
    return p;
}

} // namespace ts
