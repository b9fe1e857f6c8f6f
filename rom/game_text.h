// The game's two text encodings and the ways the loaders read names through them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ts {

using Bytes = std::span<const std::uint8_t>;

// The SNES character table: the string each byte value stands for.
const std::array<std::string, 256>& SnesCharTable();

// The GBA character set: byte b below its length is the character at position b.
inline constexpr std::string_view kGbaCharSet =
    " etaonsrihl.d?umgycwfp!b:k',vTISCGW?FL-BPMKHADERxOYNzjq1VU2XJ*\"03Z45Q687%9+;/&()=.";

// Every byte through the SNES table, concatenated.
std::string SnesText(Bytes bytes);

// Cuts count names of width bytes from the start of src, trims each (characters of code 32 or
// below at both ends) and stores name i at dest[first + i]. Names past the end of src are cut
// short; destination entries outside dest are skipped.
void ReadFixedNames(Bytes src, std::span<std::string> dest, int count, int first, int width);

// Removes leading and trailing characters whose code is 32 or below.
std::string TrimControl(std::string_view s);

// Bytes from pos up to the next 0 (or the end of src); pos moves past the 0.
std::string ReadZeroTerminated(Bytes src, std::size_t& pos);

// Bytes start..end-1, clamped to src; empty when end <= start.
std::string ReadRange(Bytes src, int start, int end);

// Exactly width bytes from pos (fewer past the end of src), not trimmed.
std::string ReadUntrimmed(Bytes src, std::size_t pos, int width);

// GBA text number n of the bank: offset table of 32-bit values, each text ending with 13.
// Stops at the end of the bank or after kGbaTextMaxBytes bytes (a damaged bank without
// terminators would otherwise make every text as long as the bank); a number whose offset entry
// lies outside the bank is empty.
inline constexpr std::size_t kGbaTextMaxBytes = 4096;
std::string GBAText(Bytes bank, std::int64_t n);

// One GBA byte: its character, or two upper-case hexadecimal digits.
std::string GbaChar(std::uint8_t b);

} // namespace ts
