// The LZ77 decoders on arbitrary streams; the first byte limits the available source.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gfx/compress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // Long declared lengths only cost time (their zero fill is a unit test's); keep runs fast.
    const std::size_t declared = size >= 4 ? (data[1] | data[2] << 8 | data[3] << 16) : 0;
    if (declared <= 0x10000) ts::DecodeLZ77(bytes);
    if (size > 0) ts::DecodeLZ77Block(bytes.subspan(1), data[0] * 4u, 0x2000);
    return 0;
}
