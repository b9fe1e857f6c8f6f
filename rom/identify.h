// What an image file is: size, copier header, CRC32 and SHA-1 of the image, and the cartridge
// header's fields with a test of its checksum. Reads the whole file once; never changes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rom/image_file.h"

namespace ts {

struct CartridgeHeader {
    std::string mapping;        // SNES: "LoROM", "HiROM" or "ExHiROM"; GBA: "GBA"
    std::uint64_t offset = 0;   // of the header (SNES: its title) in the image
    std::string title;          // trailing blanks and zeros removed, unprintable bytes as '?'
    bool titlePrintable = true; // false when a byte of the title had to become '?'
    std::string code;           // game code (GBA; SNES with an extended header), else empty
    std::string maker;          // two characters, or the SNES maker byte as two hex digits
    int version = 0;            // the version byte
    unsigned checksum = 0;      // SNES: stored checksum; GBA: stored complement byte
    unsigned complement = 0;    // SNES: stored checksum complement; GBA: unused
    unsigned computed = 0;      // the value the image's bytes give
    bool checksumMatches = false;
};

struct ImageIdentity {
    bool isGBA = false;
    std::uint64_t fileSize = 0;
    int copierHeader = 0; // bytes before the image (SNES copier header)
    std::uint32_t crc32 = 0;
    std::array<std::uint8_t, 20> sha1{};
    std::optional<CartridgeHeader> header; // none when the image is too small to hold one
    std::vector<std::string> warnings;     // reasons the file cannot be a complete image
};

// Identifies the image read by the loader of the given platform.
ImageIdentity IdentifyImage(const ImageReader& image, bool isGBA);

// The warnings that say the file cannot be a whole image (empty, cut, too large, no header),
// without those that any changed image gives as well (title, checksum).
std::vector<std::string> ShapeWarnings(const ImageIdentity& id);

// The lines `tablescope-cli info` prints after the table counts.
std::vector<std::string> IdentityLines(const ImageIdentity& id);

// One compact line for a status bar: platform, size, copier header, CRC32, title and whether the
// header's checksum matches.
std::string IdentitySummary(const ImageIdentity& id);

// The warnings on one line, separated by "; " (empty when there are none).
std::string IdentityWarning(const ImageIdentity& id);

} // namespace ts
