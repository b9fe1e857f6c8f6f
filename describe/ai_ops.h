// A monster AI script decoded into ops: conditions, actions, action groups, special commands and
// the end markers, each with its operand bytes and its place in the script.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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
