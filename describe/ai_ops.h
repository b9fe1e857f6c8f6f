// A monster AI script decoded into ops: conditions, actions, action groups, special commands and
// the end markers, each with its operand bytes and its place in the script.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "describe/ai_script.h"
#include "rom/game_data.h"

namespace ts {

// The two renderings split some opcodes differently (condition 11, FC, the special commands F2-F9,
// FD followed by F0 or more); each op list follows one of them. Structured is the script as the
// game groups it and is what the model and the cross-references read.
enum class AIReading { Structured, Detailed };

enum class AIOpKind {
    Condition,    // 00-12 (detailed: not 11) with three parameter bytes
    Action,       // a single action number
    ActionGroup,  // FC/FD with three bytes (detailed: FD only; none when the next byte is F0 or
                  // more)
    Special,      // detailed: F2-F4, F6-F9 with two operand bytes
    Hide,         // detailed: EE
    ConditionEnd, // FE
    BlockEnd,     // FF
};

struct AIOp {
    AIOpKind kind = AIOpKind::Action;
    int position = 0; // bank position of the opcode
    int offset = 0;   // position from the start of the script
    std::uint8_t code = 0;
    std::array<std::uint8_t, 3> operands{}; // bytes after the opcode (may lie past the script end)
    int operandCount = 0;

    int length() const { return 1 + operandCount; }
    bool operator==(const AIOp&) const = default;
};

namespace ai_ops {

inline constexpr std::uint8_t kCondition = 0x13; // opcodes below are conditions
inline constexpr std::uint8_t kHide = 0xEE;
inline constexpr std::uint8_t kGroupOld = 0xFC, kGroup = 0xFD, kConditionEnd = 0xFE,
                              kBlockEnd = 0xFF;

inline bool DetailedSpecial(std::uint8_t b) {
    return (b >= 0xF2 && b <= 0xF4) || (b >= 0xF6 && b <= 0xF9);
}

// Kind and operand count of the op that starts with b followed by p1.
inline std::pair<AIOpKind, int> Classify(std::uint8_t b, std::uint8_t p1, AIReading reading) {
    if (b == kConditionEnd) return {AIOpKind::ConditionEnd, 0};
    if (b == kBlockEnd) return {AIOpKind::BlockEnd, 0};
    if (reading == AIReading::Structured) {
        if (b < kCondition) return {AIOpKind::Condition, 3};
        if (b == kGroupOld || b == kGroup) return {AIOpKind::ActionGroup, 3};
        return {AIOpKind::Action, 0};
    }
    if (b < kCondition && b != 0x11) return {AIOpKind::Condition, 3};
    if (b == kHide) return {AIOpKind::Hide, 0};
    if (DetailedSpecial(b)) return {AIOpKind::Special, 2};
    if (b == kGroup) return {AIOpKind::ActionGroup, p1 < 0xF0 ? 3 : 0};
    return {AIOpKind::Action, 0};
}

} // namespace ai_ops

// Calls visit(const AIOp&) for each op of the bank bytes first..last (inclusive, kept inside the
// bank), without building a list. Operands near the end are read past last, as the renderings
// do; bytes outside the bank read as 0.
template <typename Visit>
void ForEachAIOp(std::span<const std::uint8_t> bank, int first, int last, AIReading reading,
                 Visit&& visit) {
    const long long size = static_cast<long long>(bank.size());
    const long long start = std::max(first, 0);
    const long long end = std::min<long long>(last, size - 1);
    for (long long pos = start; pos <= end;) {
        AIOp op;
        op.position = static_cast<int>(pos);
        op.offset = static_cast<int>(pos - first);
        op.code = bank[static_cast<std::size_t>(pos)];
        for (int k = 0; k < 3; ++k) {
            const long long at = pos + 1 + k;
            op.operands[static_cast<std::size_t>(k)] =
                at < size ? bank[static_cast<std::size_t>(at)] : 0;
        }
        const auto [kind, count] = ai_ops::Classify(op.code, op.operands[0], reading);
        op.kind = kind;
        op.operandCount = count;
        for (int k = count; k < 3; ++k) op.operands[static_cast<std::size_t>(k)] = 0;
        visit(static_cast<const AIOp&>(op));
        pos += op.length();
    }
}

// The same for monster index m's script (none for a monster outside the list).
template <typename Visit>
void ForEachMonsterAIOp(const GameData& d, int m, AIReading reading, Visit&& visit) {
    const auto range = AIScriptLocation(d, m);
    ForEachAIOp(d.monsterAIScriptBank, range.first, range.last, reading, visit);
}

// The ops of the bank bytes first..last (inclusive, kept inside the bank). Operands near the end
// are read past last, as the renderings do; bytes outside the bank read as 0.
std::vector<AIOp> DecodeAIOps(const GameData& d, int first, int last, AIReading reading);
// The same over any byte array standing for the bank (e.g. a record's script bytes).
std::vector<AIOp> DecodeAIOps(std::span<const std::uint8_t> bank, int first, int last,
                              AIReading reading);

// The ops of monster index m's script (empty for a monster outside the list).
std::vector<AIOp> MonsterAIOps(const GameData& d, int m, AIReading reading = AIReading::Structured);

// "condition", "action", "action_group", "special", "hide", "condition_end", "block_end".
std::string_view AIOpKindWord(AIOpKind kind);

} // namespace ts
