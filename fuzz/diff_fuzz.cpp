// Two images compared, one bounded piece at a time. Image A is a synthetic image loaded once per
// process; image B is one of them with fuzzed bytes written into a copy of its tables (record
// and kind pieces) or of its bytes (region piece), or the fuzzed bytes themselves loaded as an
// image. A whole kind is compared with a patched copy of A only: across platforms or against
// raw bytes every record differs, and the record piece covers that. Input: 1 byte mode (A and
// B: mode % 3 and mode / 3 % 3, 0 SNES, 1 SNES with a copier header, 2 GBA; bit 4: with JSON
// values; bit 5: B is the raw bytes), 1 byte piece (record, kind, changed records, regions),
// 2 bytes step (kind, then record), then B's part: table patches (fuzz/loaded_images.h), image
// patches of 3 bytes offset, 1 byte length and the bytes, or the raw image.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fuzz/loaded_images.h"
#include "model/compare.h"

namespace {

using Image = std::vector<std::uint8_t>;

const Image& PatchedImage(const Image& base, fuzz::Bytes part) {
    static Image image;
    image = base;
    for (std::size_t i = 0; i + 4 <= part.size();) {
        const std::size_t offset = part[i] | part[i + 1] << 8 | part[i + 2] << 16;
        const std::size_t length = std::min<std::size_t>(part[i + 3], part.size() - i - 4);
        fuzz::WriteBytes(image, offset, part.subspan(i + 4, length));
        i += 4 + length;
    }
    return image;
}

// The raw bytes loaded over the previous raw image's data, as the viewer loads.
const ts::GameData& RawData(const Image& image, bool gba) {
    static const auto data = std::make_unique<ts::GameData>();
    const ts::SpanImage reader(image);
    gba ? ts::LoadGBAROM(reader, *data) : ts::LoadSNESROM(reader, *data);
    return *data;
}

// Every change prints a line, and the JSON of the changes prints.
void CheckPrinted(const std::vector<ts::FieldChange>& changes, bool json) {
    for (const auto& c : changes)
        if (ts::DiffLine(c).empty()) __builtin_trap();
    if (json && ts::DiffJson({changes, {}}).dump().empty()) __builtin_trap();
}

struct Pieces {
    const ts::CompareSide& a;
    const ts::CompareSide& b;
    bool json;
    int step;

    ts::Kind Kind() const {
        const auto kinds = ts::AllKinds();
        return kinds[static_cast<std::size_t>(step) % kinds.size()];
    }
    void Record() const {
        const auto kind = Kind();
        const int n = std::max(ts::RecordCount(*a.data, kind), ts::RecordCount(*b.data, kind));
        const int index = n > 0 ? step / static_cast<int>(ts::AllKinds().size()) % n : 0;
        const auto changes = ts::CompareRecord(a, b, kind, index, json);
        if (ts::SameRecordSource(a, b, kind, index) && !changes.empty()) __builtin_trap();
        CheckPrinted(changes, json);
    }
    void OneKind() const { CheckPrinted(ts::CompareKind(a, b, Kind(), json), json); }
    void Changed() const { ts::ChangedRecords(a, b, Kind()); }
    void Regions() const {
        const auto changes = ts::CompareRegions(a, b);
        for (const auto& r : changes)
            if (ts::DiffLine(r).empty() || r.bytes == 0) __builtin_trap();
        if (json) ts::DiffJson({{}, changes}).dump();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const unsigned mode = data[0], piece = data[1] % 4u;
    const bool wholeKind = piece == 1 || piece == 2;
    const bool json = mode & 16, raw = mode & 32 && !wholeKind;
    const fuzz::Bytes part(data + 4, size - 4);
    const auto& baseA = fuzz::BaseImage(static_cast<int>(mode % 3));
    const auto& baseB = fuzz::BaseImage(static_cast<int>(wholeKind ? mode % 3 : mode / 3 % 3));
    const Image rawImage = raw ? Image(part.begin(), part.end()) : Image();
    const Image& imageB = raw          ? rawImage
                          : piece == 3 ? PatchedImage(baseB.bytes, part)
                                       : baseB.bytes;
    const ts::GameData& dataB = raw          ? RawData(rawImage, baseB.gba)
                                : piece == 3 ? *baseB.data
                                             : fuzz::PatchedData(baseB, part);
    const ts::SpanImage readerA(baseA.bytes), readerB(imageB);
    const ts::CompareSide a{baseA.data.get(), baseA.gba, baseA.header, &readerA};
    const ts::CompareSide b{&dataB, baseB.gba,
                            raw && !baseB.gba ? ts::SnesHeaderSize(imageB.size()) : baseB.header,
                            &readerB};
    const Pieces pieces{a, b, json, data[2] | data[3] << 8};
    constexpr void (Pieces::*kPieces[])()
        const = {&Pieces::Record, &Pieces::OneKind, &Pieces::Changed, &Pieces::Regions};
    (pieces.*kPieces[piece])();
    return 0;
}
