#include "cli/show_kinds.h"

#include <algorithm>

#include "views/monster_ai.h"

namespace ts::cli {

std::vector<ShowKind> ShowKinds() {
    return {
        {"ai",
         [](const GameData& d) { return std::clamp(d.monsterCount + 1, 0, cap::monsterList); },
         [](const GameData& d, int index, const ShowOptions& o) {
             Memo memo;
             ShowMonsterAI(d, index, {o.hex, o.dec, o.detailed, o.width.value_or(76)}, memo);
             return memo.Lines();
         }},
    };
}

} // namespace ts::cli
