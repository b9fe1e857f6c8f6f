// LZSS (SNES) and LZ77 (GBA, type 0x10) decoders, and hexadecimal text <-> bytes.
// The decoders never print anything: their messages come back with the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ts {

// A growable byte array; new bytes are zero.
using tLZStream = std::vector<std::uint8_t>;

inline constexpr std::string_view kNotValidLZSS = "Not valid LZSS compressed stream";
inline constexpr std::string_view kNotValidLZ77 = "Not valid LZ77 stream";
inline constexpr std::string_view kWrongDecodingLength = "Wrong decoding length!";
inline constexpr std::string_view kUnexpectedEnd = "Unexpected end of encoded stream!";
inline constexpr std::string_view kOddHexDigits =
    "The text must represent 2-digit hexadecimal numbers!";

struct DecodeResult {
    tLZStream bytes;
    std::vector<std::string> messages; // in the order they arose
    bool rejected = false; // input refused before decoding: a caller's earlier output stays
};

// LZSS with a 2048-byte ring window. typed: the stream begins with the type byte 2 (else
// rejected with kNotValidLZSS and an empty result). The output has exactly the declared
// length; a reference that runs past it is cut there. A source that runs out first reports
// kUnexpectedEnd and leaves the rest zero.
DecodeResult DecodeLZSS(std::span<const std::uint8_t> source, bool typed);

// LZ77 type 0x10; the whole span is the available source.
DecodeResult DecodeLZ77(std::span<const std::uint8_t> source);

// The same, reading the groups from at most `available` bytes of source (never more than the
// span holds); the 4-byte header is read from the span whatever `available` says.
// Bytes that a reference names before the start of the output read as zero.
// maxOutput bounds the work for callers that use only the first bytes (a picture of at most so
// many tiles): the output is cut to it and decoding stops there, without a message for the cut.
DecodeResult DecodeLZ77Block(std::span<const std::uint8_t> source, std::size_t available,
                             std::size_t maxOutput = SIZE_MAX);

// Digits 0-9 and A-F in pairs, high half first; any other character is skipped. An odd
// number of digits is rejected with kOddHexDigits and an empty result.
DecodeResult HexTextToBytes(std::string_view text);

// Two upper-case hexadecimal digits per byte, no separators.
std::string BytesToHexText(std::span<const std::uint8_t> bytes);

} // namespace ts
