// Both AI script renderings on arbitrary script bytes and offsets.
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
    if (size < 8) return 0;
    // The first 8 bytes: the script's two offsets; the rest: the bank's first bytes.
    d->monsterAIScriptOffsets[0] =
        static_cast<std::int32_t>(data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24);
    d->monsterAIScriptOffsets[1] =
        static_cast<std::int32_t>(data[4] | data[5] << 8 | data[6] << 16 | data[7] << 24);
    d->monsterAIScriptBank.fill(0);
    std::copy_n(data + 8, std::min<std::size_t>(size - 8, d->monsterAIScriptBank.size()),
                d->monsterAIScriptBank.begin());
    for (bool detailed : {false, true}) {
        ts::Memo memo;
        ts::ShowMonsterAI(*d, 0, {true, true, detailed, 20}, memo);
    }
    return 0;
}
