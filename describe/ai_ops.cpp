#include "describe/ai_ops.h"

namespace ts {

std::vector<AIOp> DecodeAIOps(const GameData& d, int first, int last, AIReading reading) {
    std::vector<AIOp> ops;
    DecodeAIOps(d, first, last, reading, ops);
    return ops;
}

void DecodeAIOps(const GameData& d, int first, int last, AIReading reading,
                 std::vector<AIOp>& ops) {
    ops.clear();
    ForEachAIOp(d, first, last, reading, [&](const AIOp& op) { ops.push_back(op); });
}

std::vector<AIOp> MonsterAIOps(const GameData& d, int m, AIReading reading) {
    std::vector<AIOp> ops;
    MonsterAIOps(d, m, reading, ops);
    return ops;
}

void MonsterAIOps(const GameData& d, int m, AIReading reading, std::vector<AIOp>& ops) {
    ops.clear();
    ForEachMonsterAIOp(d, m, reading, [&](const AIOp& op) { ops.push_back(op); });
}

std::string_view AIOpKindWord(AIOpKind kind) {
    switch (kind) {
    case AIOpKind::Condition:
        return "condition";
    case AIOpKind::Action:
        return "action";
    case AIOpKind::ActionGroup:
        return "action_group";
    case AIOpKind::Special:
        return "special";
    case AIOpKind::Hide:
        return "hide";
    case AIOpKind::ConditionEnd:
        return "condition_end";
    case AIOpKind::BlockEnd:
        return "block_end";
    }
    return "";
}

} // namespace ts
