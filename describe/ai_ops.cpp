/*
 * Collects the ops that ForEachAIOp yields into vectors, over the loaded AI bank, over any byte
 * span, or over one monster's script as located by AIScriptLocation, and names each op kind for
 * output.
 */
#include "describe/ai_ops.h"

namespace ts {

std::vector<AIOp> DecodeAIOps(const GameData& d, int first, int last, AIReading reading) {
    return DecodeAIOps(d.monsterAIScriptBank, first, last, reading);
}

std::vector<AIOp> DecodeAIOps(std::span<const std::uint8_t> bank, int first, int last,
                              AIReading reading) {
    std::vector<AIOp> ops;
    ForEachAIOp(bank, first, last, reading, [&](const AIOp& op) { ops.push_back(op); });
    return ops;
}

std::vector<AIOp> MonsterAIOps(const GameData& d, int m, AIReading reading) {
    const auto range = AIScriptLocation(d, m);
    return DecodeAIOps(d, range.first, range.last, reading);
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
    // Reached only for a value outside the enumerators, and gives an empty word.
    return "";
}

} // namespace ts
