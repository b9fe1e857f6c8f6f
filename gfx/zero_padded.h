// Fixed-size chunks of untrusted byte spans, padded with zeros past the end.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace ts {

// Chunk n of `size` bytes: a pointer into the source when it lies wholly inside, else scratch
// (of at least `size` bytes) holding what exists and zeros after it.
inline const std::uint8_t* ZeroPaddedChunk(std::span<const std::uint8_t> source, std::size_t n,
                                           std::size_t size, std::uint8_t* scratch) {
    const std::size_t count = source.size() / size;
    if (n < count) return source.data() + n * size;
    std::memset(scratch, 0, size);
    const std::size_t rest = n == count ? source.size() - n * size : 0;
    if (rest != 0) std::memcpy(scratch, source.data() + n * size, rest);
    return scratch;
}

} // namespace ts
