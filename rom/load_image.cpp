/*
 * Chooses between the GBA and SNES loaders by the path's extension and reports the choice. For
 * SNES it also reports the copier header size, judged from the file size alone.
 */
#include <cctype>

#include "rom/format.h"
#include "rom/loaders.h"

namespace ts {

bool IsGbaPath(const std::string& path) {
    const auto sep = path.find_last_of("/\\:");
    const auto dot = path.rfind('.');
    // A dot before the last '/', '\\' or ':' belongs to a directory name, so "dir.gba/rom" has no
    // extension and is not GBA.
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return false;
    std::string ext = path.substr(dot);
    for (auto& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".GBA";
}

std::string NotFoundMessage(const std::string& path) {
    return Format("%s not found", {path});
}

LoadOutcome LoadImageFile(const std::string& path, GameData& data) {
    auto image = FileImage::Open(path);
    // A default LoadOutcome has status NotFound, which is how a file that cannot be opened is
    // reported.
    if (!image) return {};
    return LoadImageReader(*image, path, data);
}

LoadOutcome LoadImageReader(const ImageReader& image, const std::string& path, GameData& data) {
    LoadOutcome out{LoadStatus::Loaded, IsGbaPath(path), 0};
    if (out.isGBA) {
        LoadGBAROM(image, data);
    } else {
        // The header size only goes into the outcome; LoadSNESROM is given the whole image.
        out.header = SnesHeaderSize(image.size());
        LoadSNESROM(image, data);
    }
    return out;
}

} // namespace ts
