// Loads fuzzed bytes as both platforms. The input is a list of patches applied to an empty
// image of the largest size, so that every region the loaders read can be reached:
// 3 bytes offset, 1 byte length, then that many bytes; the first byte picks the image size.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "rom/loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::size_t sizes[] = {0,        1,        0x8000,   0x200000,
                                        0x300000, 0x300200, 0x400000, 0x36DD70};
    std::vector<std::uint8_t> image(sizes[data[0] % 8], 0);
    for (std::size_t i = 1; i + 4 <= size;) {
        const std::size_t offset = data[i] | data[i + 1] << 8 | data[i + 2] << 16;
        std::size_t length = data[i + 3];
        i += 4;
        for (std::size_t k = 0; k < length && i < size; ++k, ++i)
            if (offset + k < image.size()) image[offset + k] = data[i];
    }
    static auto game =
        std::make_unique<ts::GameData>(); // one instance, never cleared, as in the viewer
    ts::LoadSNESROM(ts::SpanImage(image), *game);
    ts::LoadGBAROM(ts::SpanImage(image), *game);
    return 0;
}
