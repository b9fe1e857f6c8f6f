// patch-info PATCH [IMAGE]: what a patch is, and whether it applies to an image.
#include <iostream>

#include "cli/cli_common.h"
#include "rom/format.h"
#include "rom/patch_file.h"

namespace ts::cli {
namespace {

// Metadata on one line: line breaks and tabs as blanks, other control bytes as '?'.
std::string OneLine(std::string text) {
    // Each byte is tested on its own, so bytes at 0x80 and above, such as those of UTF-8
    // sequences, pass through unchanged.
    for (auto& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
        else if (u < 0x20 || u == 0x7F)
            c = '?';
    }
    return text;
}

// The format, size, record count and bytes written are always listed, and truncate only when it is
// set. The sizes, CRC-32 values and metadata are listed only for a format with checksums; for
// other formats the function returns early.
std::vector<std::string> InfoLines(const PatchInfo& info) {
    std::vector<std::string> lines = {
        Format("format: %s", {PatchFormatName(info.format)}),
        Format("patch size: %d", {info.patchSize}),
        Format("records: %d", {info.records}),
        Format("bytes written: %d", {info.bytesWritten}),
    };
    if (info.truncate) lines.push_back(Format("truncate: %d", {*info.truncate}));
    if (!info.HasChecksums()) return lines;
    lines.push_back(Format("source size: %d", {info.sourceSize}));
    lines.push_back(Format("target size: %d", {info.targetSize}));
    lines.push_back("source crc32: " + CrcHex(info.sourceCrc));
    lines.push_back("target crc32: " + CrcHex(info.targetCrc));
    // Only the patch's own CRC can be checked from the patch alone. The source and target values
    // are just shown.
    lines.push_back("patch crc32: " + CrcHex(info.patchCrc) +
                    (info.PatchCrcMatches() ? " (matches)" : " (does not match)"));
    if (!info.metadata.empty()) lines.push_back("metadata: " + OneLine(info.metadata));
    return lines;
}

std::string Applies(const PatchedFile& file) {
    if (!file.error.empty()) return "applies: no (" + file.error + ")";
    return file.result.withoutHeader ? "applies: yes, without the copier header" : "applies: yes";
}

} // namespace

int RunPatchInfo(const Args& args) {
    Args pos;
    for (const auto& a : args) {
        // Every argument starting with "--" is rejected, so patch-info takes no options.
        if (a.starts_with("--")) return UsageError("unknown option: " + a);
        pos.push_back(a);
    }
    if (pos.empty() || pos.size() > 2) return UsageError("patch-info takes PATCH and at most one IMAGE");
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The patch is read with kPatchFileLimit as its limit. Any read failure exits with kNotFound
    // and prints the reader's own message.
    if (!ReadWholeFile(pos[0], kPatchFileLimit, bytes, error)) {
        std::cerr << error << "\n";
        return kNotFound;
    }
    const auto read = ReadPatch(bytes);
    if (!read.info) {
        std::cerr << "tablescope-cli: " << pos[0] << ": " << read.error << "\n";
        return kNotFound;
    }
    auto lines = InfoLines(*read.info);
    if (pos.size() == 2) {
        // Only a notFound result ends the command. Any other error becomes the line "applies: no
        // (...)" in the normal output.
        const auto file = ApplyPatchFile(pos[1], pos[0], false);
        if (file.notFound) {
            std::cerr << file.error << "\n";
            return kNotFound;
        }
        lines.push_back(Applies(file));
    }
    PrintLines(lines);
    return kDone;
}

} // namespace ts::cli
