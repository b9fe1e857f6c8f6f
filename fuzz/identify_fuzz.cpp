// Identifies fuzzed images as both platforms; the sizes lie around the cartridge header places
// and the copier header.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/patched_image.h"
#include "rom/identify.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr std::array<std::size_t, 8> sizes = {0,      1,      0xBF,    0xC0,
                                                         0x8000, 0x8200, 0x10000, 0x38200};
    const auto image = PatchedImage(data, size, sizes);
    for (const bool isGBA : {false, true}) {
        const auto id = ts::IdentifyImage(ts::SpanImage(image), isGBA);
        if (ts::IdentityLines(id).size() < 9) __builtin_trap();
    }
    return 0;
}
