#include "describe/ai_ops.h"

#include <algorithm>

#include "describe/ai_script.h"
#include "rom/bytes.h"

namespace ts {
namespace {

constexpr std::uint8_t kCondition = 0x13; // opcodes below are conditions
constexpr std::uint8_t kHide = 0xEE;
constexpr std::uint8_t kGroupOld = 0xFC, kGroup = 0xFD, kConditionEnd = 0xFE, kBlockEnd = 0xFF;

bool DetailedSpecial(std::uint8_t b) {
    return (b >= 0xF2 && b <= 0xF4) || (b >= 0xF6 && b <= 0xF9);
}

// Kind and operand count of the op that starts with b followed by p1.
std::pair<AIOpKind, int> Classify(std::uint8_t b, std::uint8_t p1, AIReading reading) {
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

} // namespace

std::vector<AIOp> DecodeAIOps(const GameData& d, int first, int last, AIReading reading) {
    return DecodeAIOps(d.monsterAIScriptBank, first, last, reading);
}

std::vector<AIOp> DecodeAIOps(std::span<const std::uint8_t> bank, int first, int last,
                              AIReading reading) {
    std::vector<AIOp> ops;
    const long long start = std::max(first, 0);
    const long long end = std::min<long long>(last, static_cast<long long>(bank.size()) - 1);
    for (long long pos = start; pos <= end;) {
        AIOp op;
        op.position = static_cast<int>(pos);
        op.offset = static_cast<int>(pos - first);
        op.code = ReadU8(bank, static_cast<std::size_t>(pos));
        for (int k = 0; k < 3; ++k)
            op.operands[static_cast<std::size_t>(k)] =
                ReadU8(bank, static_cast<std::size_t>(pos + 1 + k));
        const auto [kind, count] = Classify(op.code, op.operands[0], reading);
        op.kind = kind;
        op.operandCount = count;
        for (int k = count; k < 3; ++k) op.operands[static_cast<std::size_t>(k)] = 0;
        ops.push_back(op);
        pos += op.length();
    }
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
    return "";
}

} // namespace ts
