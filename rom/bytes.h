// Little-endian reads from byte spans; bytes past the end read as 0.
#pragma once

#include <cstdint>
#include <span>

namespace ts {

// Any offset at or past the end reads 0 instead of faulting.
inline std::uint8_t ReadU8(std::span<const std::uint8_t> b, std::size_t at) {
    return at < b.size() ? b[at] : 0;
}
// Low byte first, so bytes 34 12 give 0x1234. A read straddling the end keeps its in-range bytes.
inline std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(ReadU8(b, at) | ReadU8(b, at + 1) << 8);
}
// Three bytes, built from a 16-bit read plus one more byte.
inline std::uint32_t ReadU24(std::span<const std::uint8_t> b, std::size_t at) {
    return ReadU16(b, at) | static_cast<std::uint32_t>(ReadU8(b, at + 2)) << 16;
}
inline std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return ReadU16(b, at) | static_cast<std::uint32_t>(ReadU16(b, at + 2)) << 16;
}

} // namespace ts
