// The Compress page: decoding pasted hexadecimal streams, and the map test picture of Button1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gfx/canvas.h"
#include "rom/game_data.h"
#include "views/memo.h"

namespace ts {

struct DecompressView {
    Memo mRaw;                         // the decoded bytes as one line of hexadecimal text
    std::vector<std::string> messages; // parser and decoder messages, in the order they arose
};

// mZip's text parsed as hexadecimal, then decoded (LZSS: typed). A rejected text or one without
// digits decodes nothing and leaves mRaw empty; a rejected stream leaves one empty line.
DecompressView LZSSDecompress(std::string_view mZip);
DecompressView LZ77Decompress(std::string_view mZip);

// The map record, layers and palette that Button1 paints.
inline constexpr int kTestMapRecord = 11;
inline constexpr int kTestMapLayers[] = {102, 101}; // map tile block offsets: lower, upper
inline constexpr int kTestMapRows = 45;
inline constexpr int kTestMapColumns = 52;
inline constexpr int kTestMapX = 400;
inline constexpr int kTestPaletteX = 100, kTestPaletteY = 450;

struct MapTestPicture {
    // The page area from (0, 0) to the bottom-right of what is painted; what is not painted
    // (around and between the pictures) stays fully transparent.
    Canvas canvas;
    std::vector<std::string> messages; // decoder messages
};

// The palette grid and the two layers of the test map, from the SNES map tile blocks. Tile set
// numbers and layer offsets outside their blocks leave that tile set blank or that layer unpainted;
// cells past the end of a decoded layer are not painted.
MapTestPicture Button1Picture(const GameData& d);

} // namespace ts
