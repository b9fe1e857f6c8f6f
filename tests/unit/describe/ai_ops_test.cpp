/*
 * Checks how DecodeAIOps splits AI script bytes into ops under the two readings, Structured and
 * Detailed. The first test decodes byte vectors and compares each op's kind, offset, operand count
 * and code with the expected list. The second uses the GameData overload, which reads
 * monsterAIScriptBank. It covers operands fetched past the requested range, operands past the
 * bank's end and empty or negative ranges.
 */
#include <gtest/gtest.h>

#include <memory>

#include "describe/ai_ops.h"

namespace ts {
namespace {

// Expected op: its kind, its byte offset from the start of the script, and how many operands it
// takes.
struct Op {
    AIOpKind kind;
    int offset;
    int operands;
};

// Opcodes the two readings split differently.
TEST(AIOps, TheTwoReadingsSplitTheScriptAsTheRenderingsDo) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::vector<Op> structured, detailed;
    };
    using K = AIOpKind;
    // FC and 0x11 with three bytes are one op of 3 operands in Structured but four operandless
    // Actions in Detailed. FD F3 0D 00 is one group in Structured, but a group of 0 then a Special
    // at offset 1 with 2 operands in Detailed. In the last case only EE at offset 5 differs:
    // Action versus Hide.
    const Case cases[] = {
        {{0xFC, 0x20, 0x21, 0x22},
         {{K::ActionGroup, 0, 3}},
         {{K::Action, 0, 0}, {K::Action, 1, 0}, {K::Action, 2, 0}, {K::Action, 3, 0}}},
        {{0x11, 0x20, 0x21, 0x22},
         {{K::Condition, 0, 3}},
         {{K::Action, 0, 0}, {K::Action, 1, 0}, {K::Action, 2, 0}, {K::Action, 3, 0}}},
        {{0xFD, 0xF3, 0x0D, 0x00},
         {{K::ActionGroup, 0, 3}},
         {{K::ActionGroup, 0, 0}, {K::Special, 1, 2}}},
        {{0x02, 0x0D, 0x10, 0x27, 0xFE, 0xEE, 0xF5, 0xFE, 0xFF},
         {{K::Condition, 0, 3},
          {K::ConditionEnd, 4, 0},
          {K::Action, 5, 0},
          {K::Action, 6, 0},
          {K::ConditionEnd, 7, 0},
          {K::BlockEnd, 8, 0}},
         {{K::Condition, 0, 3},
          {K::ConditionEnd, 4, 0},
          {K::Hide, 5, 0},
          {K::Action, 6, 0},
          {K::ConditionEnd, 7, 0},
          {K::BlockEnd, 8, 0}}},
    };
    for (const auto& c : cases) {
        for (auto reading : {AIReading::Structured, AIReading::Detailed}) {
            const auto& want = reading == AIReading::Structured ? c.structured : c.detailed;
            // The last argument is the inclusive last offset, hence size - 1.
            const auto ops = DecodeAIOps(c.bytes, 0, static_cast<int>(c.bytes.size()) - 1, reading);
            ASSERT_EQ(ops.size(), want.size()) << int(c.bytes[0]);
            for (std::size_t i = 0; i < ops.size(); ++i) {
                EXPECT_EQ(ops[i].kind, want[i].kind) << i;
                EXPECT_EQ(ops[i].offset, want[i].offset) << i;
                EXPECT_EQ(ops[i].operandCount, want[i].operands) << i;
                // Each op's code must be the byte found at its own offset.
                EXPECT_EQ(ops[i].code, c.bytes[static_cast<std::size_t>(ops[i].offset)]);
            }
        }
    }
}

TEST(AIOps, OperandsPastTheEndComeFromTheBankAndStopAtItsEnd) {
    auto d = std::make_unique<GameData>();
    d->monsterAIScriptBank[10] = 0xFD;
    d->monsterAIScriptBank[11] = 0x30;
    d->monsterAIScriptBank[12] = 0x31;
    d->monsterAIScriptBank[13] = 0x32;
    // The range 10..10 holds only FD, yet its three operands are still read from bank bytes 11 to
    // 13. position is the bank index, and offset is relative to the range start.
    const auto ops = DecodeAIOps(*d, 10, 10, AIReading::Structured);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].position, 10);
    EXPECT_EQ(ops[0].offset, 0);
    EXPECT_EQ(ops[0].operands, (std::array<std::uint8_t, 3>{0x30, 0x31, 0x32}));

    // An opcode in the bank's last slot reads its operands as zero. A last position past the bank
    // still gives only this one op.
    d->monsterAIScriptBank[cap::aiScriptBank - 1] = 0x01;
    const auto last =
        DecodeAIOps(*d, cap::aiScriptBank - 1, cap::aiScriptBank + 50, AIReading::Detailed);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].operands, (std::array<std::uint8_t, 3>{0, 0, 0}));
    // A range whose last lies before its first, or which is wholly negative, decodes to nothing.
    EXPECT_TRUE(DecodeAIOps(*d, 5, 4, AIReading::Structured).empty());
    EXPECT_TRUE(DecodeAIOps(*d, -20, -1, AIReading::Structured).empty());
}

} // namespace
} // namespace ts
