/*
 * Decodes an LZSS or LZ77 stream read from a file and writes the result to stdout, as raw bytes
 * or, with --hex, as hex text. RunDecompress separates the two options from the two positionals,
 * reads the whole file into a tLZStream, and with --hex first turns that text into bytes. It then
 * passes the bytes to DecodeLZSS or DecodeLZ77. Messages from both steps go to stderr.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "gfx/compress.h"
#include "rom/image_file.h"
#include "rom/loaders.h"

namespace ts::cli {

namespace {

// Sizes the buffer to the whole file so that one readAt fills it. Returns false if the file cannot
// be opened or fewer bytes come back than the file's size.
bool ReadWholeFile(const std::string& path, tLZStream& bytes) {
    const auto file = FileImage::Open(path);
    if (!file) return false;
    bytes.resize(static_cast<std::size_t>(file->size()));
    return file->readAt(0, bytes) == bytes.size();
}

void PrintMessages(const std::vector<std::string>& messages) {
    for (const auto& m : messages) std::cerr << m << "\n";
    std::cerr.flush();
}

} // namespace

int RunDecompress(const Args& args) {
    std::vector<std::string> positional;
    bool typed = false;
    bool hex = false;
    for (const auto& a : args) {
        if (a == "--typed")
            typed = true;
        else if (a == "--hex")
            hex = true;
        else if (a.starts_with("--"))
            return UsageError("unknown option: " + a);
        else
            positional.push_back(a);
    }
    if (positional.size() != 2) return UsageError("decompress takes lzss|lz77 and FILE");
    const std::string& kind = positional[0];
    const std::string& path = positional[1];
    if (kind != "lzss" && kind != "lz77") return UsageError("unknown stream kind: " + kind);
    // The kind is checked first, so an unknown kind is reported before a misplaced --typed.
    if (typed && kind != "lzss") return UsageError("--typed is for lzss streams only");

    tLZStream input;
    if (!ReadWholeFile(path, input)) {
        std::cerr << NotFoundMessage(path) << "\n";
        return kNotFound;
    }
    // With --hex the file is taken as hex text. The parse messages are printed, and the parsed
    // bytes replace the file contents.
    if (hex) {
        auto parsed = HexTextToBytes(
            std::string_view(reinterpret_cast<const char*>(input.data()), input.size()));
        PrintMessages(parsed.messages);
        input = std::move(parsed.bytes);
    }
    // Like the Compress page: a rejected text or one without digits decodes nothing.
    if (input.empty()) return kDone;

    const auto decoded = kind == "lzss" ? DecodeLZSS(input, typed) : DecodeLZ77(input);
    PrintMessages(decoded.messages);
    // In hex mode a line is printed even when nothing was decoded. The raw path writes only when
    // there are bytes.
    if (hex) {
        PrintLines({BytesToHexText(decoded.bytes)});
    } else if (!decoded.bytes.empty()) {
        // A rejected stream decodes to nothing, and an empty buffer may have no storage at all.
        std::fwrite(decoded.bytes.data(), 1, decoded.bytes.size(), stdout);
    }
    std::fflush(stdout);
    return kDone;
}

} // namespace ts::cli
