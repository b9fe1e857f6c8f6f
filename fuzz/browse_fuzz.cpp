// One step of the browse (tests/fixtures/browse_all.h), or one kind's JSON export, which must
// parse, on a synthetic image loaded once per process with fuzzed bytes written into a copy of
// its tables. Input: 1 byte platform, 1 byte piece (the pieces, then the export), 2 bytes step
// (modulo the piece's steps), then table patches (fuzz/loaded_images.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "export/json_export.h"
#include "fuzz/loaded_images.h"
#include "tests/fixtures/browse_all.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const bool isGba = data[0] & 1;
    const ts::GameData& d =
        fuzz::PatchedData(fuzz::BaseImage(isGba ? 2 : 0), fuzz::Bytes(data + 4, size - 4));
    const int pieces = ts::fixtures::BrowsePieceCount();
    const int piece = data[1] % (pieces + 1);
    const int step = data[2] | data[3] << 8;
    if (piece < pieces) {
        const int steps = ts::fixtures::BrowseStepCount(d, piece);
        if (steps > 0) ts::fixtures::BrowseStep(d, {isGba, "", 1}, piece, step % steps);
        return 0;
    }
    const auto kinds = ts::AllKinds();
    const ts::Kind kind = kinds[static_cast<std::size_t>(step) % kinds.size()];
    if (nlohmann::json::parse(ts::KindJsonText(d, kind, isGba), nullptr, false).is_discarded())
        std::abort();
    return 0;
}
