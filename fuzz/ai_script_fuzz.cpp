// Both AI script renderings of one script, of up to 127 bytes anywhere around the bank.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "views/memo.h"
#include "views/monster_ai.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto d = [] {
        auto g = std::make_unique<ts::GameData>();
        g->monsterCount = 0;
        return g;
    }();
    if (size < 5) return 0;
    // The first 4 bytes: where the script starts; the next: how far on the next script starts
    // (signed, so that scripts can be empty or reversed); the rest: the script's bytes.
    const auto first =
        static_cast<std::int32_t>(data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24);
    d->monsterAIScriptOffsets[0] = first;
    d->monsterAIScriptOffsets[1] = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(std::int8_t(data[4])));
    d->monsterAIScriptBank.fill(0);
    const std::size_t at =
        static_cast<std::size_t>(std::clamp(first, 0, ts::cap::aiScriptBank - 1));
    std::copy_n(data + 5, std::min(size - 5, d->monsterAIScriptBank.size() - at),
                d->monsterAIScriptBank.begin() + static_cast<std::ptrdiff_t>(at));
    for (bool detailed : {false, true}) {
        ts::Memo memo;
        ts::ShowMonsterAI(*d, 0, {true, true, detailed, 20}, memo);
    }
    return 0;
}
