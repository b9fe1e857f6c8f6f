// Fuzzed bytes patched into a synthetic image, loaded over the previous input's load, then every
// page browsed through the views and every kind exported as JSON, which must parse. Input:
// 1 byte platform, then patches of 3 bytes offset, 1 byte length and the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "export/json_export.h"
#include "rom/loaders.h"
#include "tests/fixtures/browse_all.h"
#include "tests/fixtures/synthetic_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto snes = ts::fixtures::BuildSnesImage(false);
    static const auto gba = ts::fixtures::BuildGbaImage();
    static auto game = std::make_unique<ts::GameData>();
    if (size == 0) return 0;
    const bool isGba = data[0] & 1;
    std::vector<std::uint8_t> image = isGba ? gba : snes;
    for (std::size_t i = 1; i + 4 <= size;) {
        const std::size_t offset = (data[i] | data[i + 1] << 8 | data[i + 2] << 16) & 0x3FFFFF;
        const std::size_t length = data[i + 3];
        i += 4;
        for (std::size_t k = 0; k < length && i < size; ++k, ++i)
            if (offset + k < image.size()) image[offset + k] = data[i];
    }
    isGba ? ts::LoadGBAROM(ts::SpanImage(image), *game)
          : ts::LoadSNESROM(ts::SpanImage(image), *game);
    ts::fixtures::BrowseAll(*game, {isGba, "", 64});
    for (const ts::Kind kind : ts::AllKinds())
        if (nlohmann::json::parse(ts::KindJsonText(*game, kind, isGba), nullptr, false)
                .is_discarded())
            std::abort();
    return 0;
}
