// The hexadecimal text parser, and its round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "gfx/compress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed =
        ts::HexTextToBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    // Any text that parses must give the same bytes when printed as hex and parsed again; text
    // with an odd digit count parses to no bytes, which round-trips too.
    const auto again = ts::HexTextToBytes(ts::BytesToHexText(parsed.bytes));
    if (again.bytes != parsed.bytes) std::abort();
    return 0;
}
