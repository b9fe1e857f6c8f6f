// Two fuzzed images compared: each is a synthetic image with fuzzed patches, or the fuzzed
// bytes themselves. Input: 1 byte mode (bit 0: A is GBA, bit 1: B is GBA, bit 2: A is the raw
// bytes, bit 3: B is the raw bytes, bit 4: A keeps a copier header), 2 bytes where B's part
// starts, then A's and B's parts; a patch part is patches of 3 bytes offset, 1 byte length and
// the bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/compare.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Patched(Bytes image, std::span<const std::uint8_t> part) {
    for (std::size_t i = 0; i + 4 <= part.size();) {
        const std::size_t offset = (part[i] | part[i + 1] << 8 | part[i + 2] << 16) & 0x3FFFFF;
        const std::size_t length = part[i + 3];
        i += 4;
        for (std::size_t k = 0; k < length && i < part.size(); ++k, ++i)
            if (offset + k < image.size()) image[offset + k] = part[i];
    }
    return image;
}

struct Side {
    Bytes bytes;
    bool gba;
    std::unique_ptr<ts::GameData> data = std::make_unique<ts::GameData>();
    std::unique_ptr<ts::SpanImage> image;
    int header = 0;

    Side(Bytes b, bool isGba) : bytes(std::move(b)), gba(isGba) {
        image = std::make_unique<ts::SpanImage>(bytes);
        header = gba ? 0 : ts::SnesHeaderSize(bytes.size());
        gba ? ts::LoadGBAROM(*image, *data) : ts::LoadSNESROM(*image, *data);
    }
    ts::CompareSide Compare() const { return {data.get(), gba, header, image.get()}; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto snes = ts::fixtures::BuildSnesImage(false);
    static const auto headed = ts::fixtures::BuildSnesImage(true);
    static const auto gba = ts::fixtures::BuildGbaImage();
    if (size < 3) return 0;
    const unsigned mode = data[0];
    const std::size_t split = std::min<std::size_t>(size, 3 + (data[1] | data[2] << 8));
    const std::span<const std::uint8_t> partA(data + 3, split - 3),
        partB(data + split, size - split);
    const auto image = [&](bool isGba, bool raw, bool header, std::span<const std::uint8_t> part) {
        if (raw) return Bytes(part.begin(), part.end());
        return Patched(isGba ? gba : header ? headed : snes, part);
    };
    const Side a(image(mode & 1, mode & 4, mode & 16, partA), mode & 1);
    const Side b(image(mode & 2, mode & 8, false, partB), mode & 2);
    const auto result = ts::CompareImages(a.Compare(), b.Compare(), std::nullopt, true);
    std::size_t total = 0;
    for (const auto& c : result.records) total += ts::DiffLine(c).size();
    for (const auto& r : result.regions) total += ts::DiffLine(r).size();
    total += ts::DiffJson(result).dump().size();
    for (const auto kind : ts::AllKinds())
        total += ts::ChangedRecords(a.Compare(), b.Compare(), kind).size();
    // Every change prints a line.
    if (total < result.records.size() + result.regions.size()) __builtin_trap();
    return 0;
}
