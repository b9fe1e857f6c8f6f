// The SNES and GBA loaders and the choice between them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "rom/game_data.h"
#include "rom/image_file.h"

namespace ts {

// 512 when the size is not a multiple of 32768 (a copier header precedes the image), else 0.
int SnesHeaderSize(std::uint64_t fileSize);

void LoadSNESROM(const ImageReader& image, GameData& data);
void LoadGBAROM(const ImageReader& image, GameData& data);

// True when the name's extension is ".gba" in any letter case.
bool IsGbaPath(const std::string& path);

// The built-in monster picture number tables (368 SNES, 495 GBA entries).
std::span<const std::int32_t> SnesMonsterPictureNumbers();
std::span<const std::int32_t> GbaMonsterPictureNumbers();

enum class LoadStatus { Loaded, NotFound };

struct LoadOutcome {
    LoadStatus status = LoadStatus::NotFound;
    bool isGBA = false;
    int header = 0;
};

// Opens the file read-only and runs the loader its extension chooses.
LoadOutcome LoadImageFile(const std::string& path, GameData& data);

// Runs the loader that path's extension chooses on image (a file or a patched image).
LoadOutcome LoadImageReader(const ImageReader& image, const std::string& path, GameData& data);

// "<path> not found"
std::string NotFoundMessage(const std::string& path);

} // namespace ts
