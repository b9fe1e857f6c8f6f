// The LZ77 decoders on arbitrary streams; the first byte limits the available source.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gfx/compress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    ts::DecodeLZ77(bytes);
    if (size > 0) ts::DecodeLZ77Block(bytes.subspan(1), data[0] * 4u);
    return 0;
}
