// Identifies fuzzed images as both platforms. As in the load target, the input is a list of
// patches on an empty image: the first byte picks the size (around the cartridge header
// places and the copier header), then 3 bytes offset, 1 byte length and that many bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rom/identify.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::size_t sizes[] = {0, 1, 0xBF, 0xC0, 0x8000, 0x8200, 0x10000, 0x38200};
    std::vector<std::uint8_t> image(sizes[data[0] % 8], 0);
    for (std::size_t i = 1; i + 4 <= size;) {
        const std::size_t offset = data[i] | data[i + 1] << 8 | data[i + 2] << 16;
        std::size_t length = data[i + 3];
        i += 4;
        for (std::size_t k = 0; k < length && i < size; ++k, ++i)
            if (offset + k < image.size()) image[offset + k] = data[i];
    }
    for (const bool isGBA : {false, true}) {
        const auto id = ts::IdentifyImage(ts::SpanImage(image), isGBA);
        if (ts::IdentityLines(id).size() < 9) __builtin_trap();
    }
    return 0;
}
