/*
 * Recognises IPS, UPS and BPS patches by their signature, refuses patches and images above the
 * size limits, and passes the work to the format walkers. A walk with no target only checks the
 * patch and fills PatchInfo. ApplyPatch walks IPS once into a copy of the image. It reads UPS and
 * BPS first without an image, checks the patch CRC32 and the source's size and CRC32, trying the
 * image once more without its copier header, and then walks again to build the target. Failed
 * checks refuse the patch unless ignoreChecksums turns them into warnings.
 */
#include "rom/patch.h"

#include <algorithm>
#include <array>

#include "rom/format.h"
#include "rom/patch_formats.h"

namespace ts {
namespace {

struct Signature {
    std::string_view magic;
    PatchFormat format;
    std::string_view name;
};

// PatchFormatName also searches this table, so each format needs its entry here.
constexpr std::array<Signature, 3> kSignatures = {{
    {"PATCH", PatchFormat::Ips, "IPS"},
    {"UPS1", PatchFormat::Ups, "UPS"},
    {"BPS1", PatchFormat::Bps, "BPS"},
}};

std::optional<PatchFormat> Detect(std::span<const std::uint8_t> patch) {
    for (const auto& s : kSignatures)
        if (patch.size() >= s.magic.size() &&
            std::equal(s.magic.begin(), s.magic.end(), patch.begin()))
            return s.format;
    return std::nullopt;
}

// ReadPatch passes an empty source and a null target, so the walker only checks the structure and
// fills info.
std::string Walk(std::span<const std::uint8_t> patch, PatchInfo& info,
                 std::span<const std::uint8_t> source, std::vector<std::uint8_t>* target) {
    switch (info.format) {
    case PatchFormat::Ips:
        return patch_detail::WalkIps(patch, info, target);
    case PatchFormat::Ups:
        return patch_detail::WalkUps(patch, info, source, target);
    case PatchFormat::Bps:
        return patch_detail::WalkBps(patch, info, source, target);
    }
    // Reached only for a value outside the three enumerators.
    return "unknown patch format";
}

std::string Mismatch(std::string_view what, std::uint32_t expected, std::uint32_t found) {
    return Format("%s CRC32 does not match: expected %s, found %s",
                  {what, CrcHex(expected), CrcHex(found)});
}

// Why src is not the patch's source, or an empty text.
std::string SourceProblem(const PatchInfo& info, std::span<const std::uint8_t> src) {
    const auto crc = Crc32(src);
    // The size is tested first, so a wrong size is reported with both sizes and both CRC32s rather
    // than as a bare CRC mismatch.
    if (src.size() != info.sourceSize)
        return Format("the image is not the patch's source: expected %d bytes with CRC32 %s, "
                      "found %d bytes with CRC32 %s",
                      {info.sourceSize, CrcHex(info.sourceCrc), src.size(), CrcHex(crc)});
    return crc == info.sourceCrc ? std::string{} : Mismatch("source", info.sourceCrc, crc);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    // Separators go only between parts, e.g. {"a", "b"} gives "a; b".
    for (const auto& p : parts) out += (out.empty() ? "" : "; ") + p;
    return out;
}

// IPS has no checksums: one pass reads and applies it.
void ApplyIps(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> image,
              PatchResult& r) {
    // IPS writes into a copy of the whole image, so bytes its records do not touch keep the
    // image's values.
    std::vector<std::uint8_t> bytes(image.begin(), image.end());
    PatchInfo info;
    info.patchSize = patch.size();
    // On an error r.bytes stays empty and applied stays false.
    if (auto error = patch_detail::WalkIps(patch, info, &bytes); !error.empty()) {
        r.error = std::move(error);
        return;
    }
    r.info = std::move(info);
    r.bytes = std::move(bytes);
    r.applied = true;
}

void ApplyChecked(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> image,
                  const PatchOptions& options, PatchResult& r) {
    // A copy of the info from ReadPatch, because the second Walk fills it again.
    auto info = *r.info;
    std::vector<std::string> problems;
    if (!info.PatchCrcMatches())
        problems.push_back(Mismatch("patch", info.patchCrc, info.patchCrcFound) +
                           " (the patch is damaged)");
    auto source = image;
    auto sourceProblem = SourceProblem(info, source);
    const auto header = options.copierHeader;
    // The retry without the header is made only when the whole image fails and is longer than the
    // header; e.g. a 1,049,088-byte file whose last 1,048,576 bytes are the source.
    if (!sourceProblem.empty() && header > 0 && image.size() > header &&
        SourceProblem(info, image.subspan(header)).empty()) {
        source = image.subspan(header);
        sourceProblem.clear();
        r.withoutHeader = true;
    }
    if (!sourceProblem.empty()) problems.push_back(sourceProblem);
    // A damaged patch or a wrong source refuses the patch here unless ignoreChecksums is set;
    // otherwise they are kept as warnings.
    if (!problems.empty() && !options.ignoreChecksums) {
        r.error = Joined(problems);
        return;
    }
    // Ignoring a size mismatch: the source is read as the declared size, cut or zero-filled.
    std::vector<std::uint8_t> resized;
    // e.g. a 1000-byte source and a declared 1024 give the 1000 bytes and 24 zeros; a declared 900
    // gives the first 900.
    if (source.size() != info.sourceSize) {
        resized.assign(source.begin(),
                       source.begin() + std::min<std::size_t>(source.size(), info.sourceSize));
        resized.resize(info.sourceSize);
        source = resized;
    }
    std::vector<std::uint8_t> target;
    if (auto error = Walk(patch, info, source, &target); !error.empty()) {
        r.error = std::move(error);
        return;
    }
    // The target CRC32 can only be checked after the walk has built the target.
    if (const auto crc = Crc32(target); crc != info.targetCrc) {
        problems.push_back(Mismatch("target", info.targetCrc, crc));
        if (!options.ignoreChecksums) {
            r.error = Joined(problems);
            return;
        }
    }
    // The header bytes skipped for matching are put back in front, so the result keeps the file's
    // layout.
    if (r.withoutHeader) target.insert(target.begin(), image.begin(), image.begin() + header);
    r.bytes = std::move(target);
    r.warnings = std::move(problems);
    // True only when no check failed, including those that were ignored.
    r.checksumsMatch = r.warnings.empty();
    r.applied = true;
}

// The format, or why the bytes cannot be a patch.
std::optional<PatchFormat> Recognise(std::span<const std::uint8_t> patch, std::string& error) {
    // The size is tested before the signature, so an oversized input is refused whatever its first
    // bytes.
    if (patch.size() > kPatchFileLimit) {
        error = Format("the patch is larger than %d MiB, more than any patch of an image of at "
                       "most %d MiB",
                       {kPatchFileLimit >> 20, kPatchResultLimit >> 20});
        return std::nullopt;
    }
    const auto format = Detect(patch);
    if (!format) error = "not a patch: no IPS, UPS or BPS signature";
    return format;
}

} // namespace

std::string_view PatchFormatName(PatchFormat format) {
    for (const auto& s : kSignatures)
        if (s.format == format) return s.name;
    return "?";
}

std::string CrcHex(std::uint32_t crc) {
    return Format("%.8x", {crc});
}

std::string_view ChecksumState(const PatchResult& r) {
    // IPS results carry info but have no checksums; a result without info has none either.
    if (!r.info || !r.info->HasChecksums()) return "no CRC32s";
    if (!r.checksumsMatch) return "CRC32s do not match";
    return r.withoutHeader ? "CRC32s match without the copier header" : "CRC32s match";
}

PatchRead ReadPatch(std::span<const std::uint8_t> patch) {
    std::string error;
    const auto format = Recognise(patch, error);
    if (!format) return {std::nullopt, std::move(error)};
    PatchInfo info;
    info.format = *format;
    info.patchSize = patch.size();
    if (auto error = Walk(patch, info, {}, nullptr); !error.empty())
        return {std::nullopt, std::move(error)};
    return {std::move(info), {}};
}

PatchResult ApplyPatch(std::span<const std::uint8_t> patch, std::span<const std::uint8_t> image,
                       const PatchOptions& options) {
    PatchResult r;
    const auto format = Recognise(patch, r.error);
    if (!format) return r;
    if (image.size() > kPatchResultLimit) {
        r.error = Format("the image is larger than %d MiB", {kPatchResultLimit >> 20});
        return r;
    }
    // IPS skips ReadPatch because there are no checksums to test before applying; ApplyIps reads
    // and applies in one pass.
    if (*format == PatchFormat::Ips) {
        ApplyIps(patch, image, r);
        return r;
    }
    // UPS and BPS are walked twice: here without an image to get sizes and CRC32s, then in
    // ApplyChecked to build the target.
    auto read = ReadPatch(patch);
    if (!read.info) {
        r.error = std::move(read.error);
        return r;
    }
    r.info = std::move(read.info);
    ApplyChecked(patch, image, options, r);
    return r;
}

} // namespace ts
