// The LZSS decoder on arbitrary streams, typed and untyped.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gfx/compress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ts::DecodeLZSS(bytes, true);
    ts::DecodeLZSS(bytes, false);
    return 0;
}
