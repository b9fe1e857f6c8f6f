// IPS, UPS and BPS patches applied to an image in memory. The format is told by the first
// bytes. Every size and offset a patch holds is checked before it is used; a patch that cannot be
// applied is refused with its reason and nothing of it is applied. Neither input is changed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

enum class PatchFormat { Ips, Ups, Bps };

// "IPS", "UPS" or "BPS".
std::string_view PatchFormatName(PatchFormat format);

// The largest result (and UPS/BPS source) a patch may declare or produce.
inline constexpr std::uint64_t kPatchResultLimit = std::uint64_t{64} << 20;
// The largest patch file read.
inline constexpr std::uint64_t kPatchFileLimit = kPatchResultLimit + (std::uint64_t{16} << 20);

// What a patch holds, as read without an image.
struct PatchInfo {
    PatchFormat format = PatchFormat::Ips;
    std::uint64_t patchSize = 0;
    std::uint64_t records = 0;                    // IPS records incl. RLE, UPS hunks, BPS actions
    std::uint64_t bytesWritten = 0;               // bytes of the result the patch sets
    std::optional<std::uint64_t> truncate;        // IPS: the size after EOF
    std::uint64_t sourceSize = 0, targetSize = 0; // UPS, BPS
    std::uint32_t sourceCrc = 0, targetCrc = 0, patchCrc = 0; // UPS, BPS: as stored
    std::uint32_t patchCrcFound = 0;                          // UPS, BPS: of the patch's bytes
    std::string metadata;                                     // BPS

    bool HasChecksums() const { return format != PatchFormat::Ips; }
    bool PatchCrcMatches() const { return patchCrc == patchCrcFound; }
};

struct PatchRead {
    std::optional<PatchInfo> info; // none when the bytes are not a readable patch
    std::string error;             // why, when info is none
};

// Reads the whole patch and checks its structure against its own declared sizes.
PatchRead ReadPatch(std::span<const std::uint8_t> patch);

struct PatchOptions {
    bool ignoreChecksums = false; // apply despite CRC32 or source size mismatches (warnings)
    std::size_t copierHeader = 0; // bytes of the image that a UPS/BPS source may lack
};

struct PatchResult {
    bool applied = false;
    std::vector<std::uint8_t> bytes;   // the patched image; empty when refused
    std::string error;                 // the reason when refused
    std::vector<std::string> warnings; // the checks that failed but were ignored
    bool withoutHeader = false;        // UPS/BPS applied after the copier header, kept in front
    bool checksumsMatch = false;       // UPS/BPS: all three CRC32s and the source size match
    std::optional<PatchInfo> info;     // none when the patch could not be read
};

// Applies the patch to a copy of image. UPS and BPS sources that do not match are tried once
// more without options.copierHeader bytes.
PatchResult ApplyPatch(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> image,
                       const PatchOptions& options = {});

// The CRC32 (zlib's) of the bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// How an applied patch's checksums held: "no CRC32s" (IPS), "CRC32s match", "CRC32s match
// without the copier header" or "CRC32s do not match".
std::string_view ChecksumState(const PatchResult& applied);

// "1A2B3C4D"
std::string CrcHex(std::uint32_t crc);

} // namespace ts
