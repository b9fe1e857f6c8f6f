// Loads fuzzed bytes as one platform (bit 3 of the first byte: GBA). The input is a list of
// patches on an empty image of up to the largest size (patched_image.h), so that every region
// the loaders read can be reached.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/patched_image.h"
#include "rom/loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static constexpr std::array<std::size_t, 8> sizes = {0,        1,        0x8000,   0x200000,
                                                         0x300000, 0x300200, 0x400000, 0x36DD70};
    const auto image = PatchedImage(data, size, sizes);
    static auto game =
        std::make_unique<ts::GameData>(); // one instance, never cleared, as in the viewer
    data[0] & 8 ? ts::LoadGBAROM(ts::SpanImage(image), *game)
                : ts::LoadSNESROM(ts::SpanImage(image), *game);
    return 0;
}
