/*
 * Checks the text side of AI scripts. Lookup functions turn targets, reactions, negation flags,
 * action bytes and condition codes into words. ShowAIStructured prints one line per op with
 * braces. ShowAIDetailed prints one line per byte. AIScriptLocation turns a monster's id into an
 * inclusive byte range of the bank. WithScript fills the name tables with tags made of a letter
 * and a hex index, so each expected string shows which table and entry was used. Every range
 * argument is an inclusive first and last position.
 */
#include "describe/ai_script.h"

#include <gtest/gtest.h>

#include <memory>

#include "rom/format.h"

namespace ts {
namespace {

using Lines = std::vector<std::string>;

// Game data with action names "Axx", item names "Ixx", messages "Mxx" (xx = hex number) and the
// given bytes at the start of the script bank.
std::unique_ptr<GameData> WithScript(std::initializer_list<std::uint8_t> bytes) {
    auto d = std::make_unique<GameData>();
    for (int i = 0; i < cap::actionNames; ++i) d->actionNames[i] = Format("A%.2x", {i});
    for (int i = 0; i < cap::itemNames; ++i) d->itemNames[i] = Format("I%.2x", {i});
    for (int i = 0; i < cap::battleMessages; ++i) d->battleMessages[i] = Format("M%.2x", {i});
    std::size_t pos = 0;
    for (auto b : bytes) d->monsterAIScriptBank[pos++] = b;
    return d;
}

// Size(x) - 1 is the inclusive last position of a script x placed at position 0.
int Size(std::initializer_list<std::uint8_t> bytes) {
    return static_cast<int>(bytes.size());
}

TEST(AIVocabulary, TargetsReactionsNegation) {
    EXPECT_EQ(AITargetName(0), "Bartz");
    EXPECT_EQ(AITargetName(13), "Self");
    EXPECT_EQ(AITargetName(50), "Character 4");
    EXPECT_EQ(AITargetName(7), "???");
    EXPECT_EQ(AITargetName(51), "???");
    EXPECT_EQ(AIReactionText(4, 0xFF), "Fight");
    EXPECT_EQ(AIReactionText(7, 0x01), "Elemental Attacks - Fire ");
    EXPECT_EQ(AIReactionText(43, 0xFF), "Magic - ALL");
    EXPECT_EQ(AIReactionText(5, 0x01), "???");
    EXPECT_EQ(AINegationWord(0), "");
    EXPECT_EQ(AINegationWord(1), "NOT");
    EXPECT_EQ(AINegationWord(2), "???");
    EXPECT_EQ(AINegationWord(255), "???");
}

TEST(AIVocabulary, ActionTextOfGroupsAndSpecialCommands) {
    const auto d = WithScript({});
    const struct {
        std::uint8_t a, b, c;
        const char* expected;
    } cases[] = {
        {0x20, 0x21, 0x22, "A20, A21, A22"}, {0xF0, 0xFD, 0xFF, "AF0, AFD, AFF"},
        {0xF1, 0x05, 0x0A, "???  5 0A"},     {0xFC, 0x1F, 0x00, "??? 1F 00"},
        {0xF2, 0x01, 0x0A, "Unhide: 01 0A"}, {0xF3, 0x0D, 0x00, "Set Target: Self"},
        {0xF4, 0x02, 0xAB, "Set V02=AB"},    {0xF6, 0x00, 0xED, "Display: MED"},
        {0xF6, 0x00, 0xEE, "Display: ???"},  {0xF7, 0xFF, 0x00, "No Interupt for: 255"},
        {0xF8, 0x0B, 0x0C, "Effect: 0B 0C"}, {0xF9, 0x0B, 0x0C, "record internal params"},
    };
    for (const auto& c : cases) EXPECT_EQ(AIActionText(*d, c.a, c.b, c.c), c.expected);
}

TEST(AIConditionText, EveryCode) {
    const auto d = WithScript({});
    const struct {
        std::uint8_t code, p1, p2, p3;
        const char* expected;
    } cases[] = {
        {0x00, 0, 0, 0, "00 00 00 00: Default:"},
        {0x01, 0x0D, 0x00, 0x80, "01 0D 00 80: If Status of Self is Death :"},
        {0x01, 0x0D, 0x07, 0x80, "01 0D 07 80: If Status of Self is :"},
        {0x02, 0x0F, 0x10, 0x27, "02 0F 10 27: If All Enemies HP < 10000:"},
        {0x03, 0x00, 0x04, 0x1F, "03 00 04 1F: If V04=1F:"},
        {0x04, 0, 0, 0, "04 00 00 00: If Alone:"},
        {0x05, 0x00, 0x0A, 0x0B, "05 00 0A 0B: If in Position 0A 0B:"},
        {0x06, 0x01, 0x07, 0x01, "06 01 07 01: React on: NOT Elemental Attacks - Fire "},
        {0x07, 0x00, 0x04, 0x00, "07 00 04 00: React on:  Fight"},
        {0x07, 0x02, 0x04, 0x00, "07 02 04 00: React on: ??? Fight"},
        {0x08, 0x00, 0xFF, 0x00, "08 00 FF 00: React on Magic: AFF"},
        {0x09, 0x00, 0xFF, 0x00, "09 00 FF 00: React on Item: IFF"},
        {0x0A, 1, 2, 3, "0A 01 02 03: "},
        {0x0D, 1, 2, 3, "0D 01 02 03: "},
        {0x0E, 1, 2, 3, "0E 01 02 03: React HP Damage:"},
        {0x0F, 1, 2, 3, "0F 01 02 03: React on Death:"},
        {0x10, 1, 2, 3, "10 01 02 03: "},
        {0x11, 1, 2, 3, "11 01 02 03: "},
        {0x12, 1, 2, 3, "12 01 02 03: If NoFemalesAlive:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AIConditionText(*d, c.code, c.p1, c.p2, c.p3), c.expected);
}

// The 0x11 near the end meets FE FF FE, so Structured reads those bytes as its three operands.
constexpr std::initializer_list<std::uint8_t> kScript = {
    0x00, 0x00, 0x00, 0x00,             // Default
    0xFE, 0x20, 0xFE,                   // { action }
    0x04, 0x00, 0x00, 0x00,             // If alone
    0x03, 0x00, 0x01, 0x02,             // If V01=02, no empty line between conditions
    0xFE, 0xFD, 0xF3, 0x0D, 0x00,       // { group: Set Target
    0xFC, 0x20, 0x21, 0x22,             // group of three actions
    0xEE, 0xF2, 0x11, 0xFE, 0xFF, 0xFE, // actions, }, }, {
};

TEST(ShowAIStructured, BlocksBracesAndGroups) {
    const auto d = WithScript(kScript);
    // A blank line comes before the first of a run of conditions, FE alternately opens and closes
    // a brace, and FD and FC groups print inside braces.
    const Lines expected = {
        "",
        "00 00 00 00: Default:",
        "FE:          {",
        "20:            A20",
        "FE:          }",
        "",
        "04 00 00 00: If Alone:",
        "03 00 01 02: If V01=02:",
        "FE:          {",
        "FD F3 0D 00:   {Set Target: Self}",
        "FC 20 21 22:   {A20, A21, A22}",
        "EE:            AEE",
        "F2:            AF2",
        "",
        "11 FE FF FE: ", // a condition of four bytes here
    };
    EXPECT_EQ(ShowAIStructured(*d, 0, Size(kScript) - 1), expected);
    // last -1 before first 0 gives no lines at all.
    EXPECT_EQ(ShowAIStructured(*d, 0, -1), Lines{});
}

// Trace: FE opens, FE closes, FF closes and resets, so the next FE opens. Likewise FE opens, FE
// closes, FE opens, FF and FF close, and the final FE opens again.
TEST(ShowAIStructured, BlockEndClosesAndResetsTheBrace) {
    const auto d = WithScript({0xFE, 0xFE, 0xFF, 0xFE, 0xFE, 0xFE, 0xFF, 0xFF, 0xFE});
    EXPECT_EQ(ShowAIStructured(*d, 0, 8),
              (Lines{"FE:          {", "FE:          }", "FF:          }", "FE:          {",
                     "FE:          }", "FE:          {", "FF:          }", "FF:          }",
                     "FE:          {"}));
}

TEST(ShowAIStructured, FirstConditionAfterAnActionGetsAnEmptyLine) {
    // Condition-printed is cleared by FE only: conditions after actions without FE keep together.
    const auto d = WithScript({0x20, 0x04, 0, 0, 0, 0xFE, 0xFE, 0x00, 0, 0, 0, 0x04, 0, 0, 0});
    // 20 is an action, so the first 04 gets a blank line. After FE FE, 00 gets one too, but the 04
    // right after 00's operands does not.
    EXPECT_EQ(ShowAIStructured(*d, 0, 14),
              (Lines{"20:            A20", "", "04 00 00 00: If Alone:", "FE:          {",
                     "FE:          }", "", "00 00 00 00: Default:", "04 00 00 00: If Alone:"}));
}

TEST(ShowAIDetailed, OneLinePerByte) {
    const auto d = WithScript(kScript);
    // Each byte gets its own line. Condition opcodes head a block and their operands follow. FE
    // prints "Condition End" unless it is an operand, as after F2, which takes 11 and FE. FC is a
    // plain action here, and EE prints as Hide.
    const Lines expected = {
        "",
        "00: <Non condition block>",
        "00:",
        "00:",
        "00:",
        "FE: <Condition End>",
        "20:   A20",
        "FE: <Condition End>",
        "",
        "04: <If alone block>",
        "00:",
        "00:",
        "00:",
        "03: <If Variable block>",
        "00:",
        "01:  V01",
        "02:  =02",
        "FE: <Condition End>",
        "FD:   <Action Group>",
        "F3:     Set Target:",
        "0D:       Self",
        "00:",
        "FC:   AFC",
        "20:   A20",
        "21:   A21",
        "22:   A22",
        "EE:   Hide",
        "F2:     Unhide monster:",
        "11:       11",
        "FE:       FE",
        "FF: <Block End>",
        "FE: <Condition End>",
    };
    EXPECT_EQ(ShowAIDetailed(*d, 0, Size(kScript) - 1), expected);
}

TEST(ShowAIDetailed, ConditionsAndSpecialCommands) {
    const auto d =
        WithScript({0x01, 0x0D, 0x00, 0x80, 0x02, 0x0F, 0x10, 0x27, 0x06, 0x01, 0x07, 0x01, 0x08,
                    0x00, 0x30, 0x00, 0x09, 0x00, 0x31, 0x00, 0x0A, 0x01, 0x02, 0x03, 0x0B, 0x00,
                    0x00, 0x00, 0x12, 0x00, 0x00, 0x00, 0x11, 0xFD, 0x20, 0x21, 0x22, 0xF4, 0x01,
                    0x02, 0xF6, 0x03, 0xEE, 0xF7, 0x04, 0x05, 0xF8, 0x06, 0x07, 0xF9, 0x08, 0x09});
    // 02 reads the HP bound little-endian: bytes 10 27 make 0x2710 = 10000, shown on the first of
    // the two byte lines. Specials inside the FD group indent one step deeper than its actions.
    const Lines expected = {
        "",
        "01: <If Status of ",
        "0D:   Self",
        "00:",
        "80:   is Death ",
        "",
        "02: <If HP of ",
        "0F:   All Enemies",
        "10:   < 10000",
        "27:",
        "",
        "06: <React on block>",
        "01:   NOT",
        "07:   Elemental Attacks - Fire ",
        "01:",
        "",
        "08: <React on Magic block>",
        "00:",
        "30:   A30",
        "00:",
        "",
        "09: <React on Item block>",
        "00:",
        "31:   I31",
        "00:",
        "",
        "0A: <React Targeting block>",
        "01:",
        "02:",
        "03:  ???",
        "",
        "0B: <If \"Special Status\" of block>",
        "00:",
        "00:",
        "00:",
        "",
        "12: <If no females are alive block>",
        "00:",
        "00:",
        "00:",
        "11:   A11",
        "FD:   <Action Group>",
        "20:     A20",
        "21:     A21",
        "22:     A22",
        "F4:     Set Variable: ",
        "01:       V01",
        "02:       =02",
        "F6:     Display Text:",
        "03:       03",
        "EE:       ???",
        "F7:     No interupt for:",
        "04:       04",
        "05:",
        "F8:     Effects:",
        "06:",
        "07:",
        "F9:     ???",
        "08:",
        "09:",
    };
    EXPECT_EQ(ShowAIDetailed(*d, 0, 51), expected);
}

// Opcode 02 in the last slot reads its three operands as 0, giving target 0 and "HP < 0".
TEST(ShowAI, OperandsPastTheBankReadAsZero) {
    auto d = WithScript({});
    const int end = cap::aiScriptBank - 1;
    d->monsterAIScriptBank[end] = 0x02;
    EXPECT_EQ(ShowAIStructured(*d, end, end), (Lines{"", "02 00 00 00: If Bartz HP < 0:"}));
    EXPECT_EQ(ShowAIDetailed(*d, end, end),
              (Lines{"", "02: <If HP of ", "00:   Bartz", "00:   < 0", "00:"}));
    // Positions outside the bank are never visited.
    EXPECT_EQ(ShowAIStructured(*d, end, end + 1000).size(), 2u);
    EXPECT_EQ(ShowAIDetailed(*d, -5, -1), Lines{});
}

// The range is offset(id) to offset(id + 1) - 1, so offsets 10 and 20 give 10..19. The id is taken
// from monsterList at the given index.
TEST(AIScriptLocation, FromTheOffsetsOfIdAndIdPlusOne) {
    auto d = std::make_unique<GameData>();
    d->monsterList[1].id = 1;
    d->monsterAIScriptOffsets[1] = 10;
    d->monsterAIScriptOffsets[2] = 20;
    auto r = AIScriptLocation(*d, 1);
    EXPECT_EQ(r.first, 10);
    EXPECT_EQ(r.last, 19);

    // A GBA id from the high bank.
    d->monsterList[300].id = 531;
    d->monsterAIScriptOffsets[531] = 100;
    d->monsterAIScriptOffsets[532] = 100;
    r = AIScriptLocation(*d, 300);
    EXPECT_GT(r.first, r.last); // empty

    // The last id has no next offset: its script ends at the end of the bank.
    d->monsterList[494].id = 725;
    d->monsterAIScriptOffsets[725] = 17000;
    r = AIScriptLocation(*d, 494);
    EXPECT_EQ(r.first, 17000);
    EXPECT_EQ(r.last, cap::aiScriptBank - 1);
}

// Start offsets below 0 clamp to 0, so -40..8 becomes 0..7, and end offsets past the bank clamp to
// its end. A start past the bank, an end before the start, or ids 726 and -1 give an empty range.
// So do monsterList indices -1 and cap::monsterList.
TEST(AIScriptLocation, DamagedOffsetsAndIdsStayInsideTheBank) {
    auto d = std::make_unique<GameData>();
    const struct {
        int id, offset, next;
        int first, last; // first > last: empty
    } cases[] = {
        {5, -40, 8, 0, 7},
        {5, 17000, 99999, 17000, cap::aiScriptBank - 1},
        {5, 30000, 30010, 0, -1},
        {5, 50, 10, 0, -1},
        {5, INT32_MIN, INT32_MIN, 0, -1},
        {5, 0, INT32_MAX, 0, cap::aiScriptBank - 1},
        {726, 0, 0, 0, -1},
        {-1, 0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        d->monsterList[2].id = c.id;
        // Only ids 0 to 724 write offsets for both id and id + 1. Other ids just set the monster's
        // id.
        if (c.id >= 0 && c.id < 725) {
            d->monsterAIScriptOffsets[static_cast<std::size_t>(c.id)] = c.offset;
            d->monsterAIScriptOffsets[static_cast<std::size_t>(c.id) + 1] = c.next;
        }
        const auto r = AIScriptLocation(*d, 2);
        SCOPED_TRACE(testing::Message() << c.id << " " << c.offset << " " << c.next);
        if (c.first > c.last) {
            EXPECT_GT(r.first, r.last);
        } else {
            EXPECT_EQ(r.first, c.first);
            EXPECT_EQ(r.last, c.last);
        }
    }
    EXPECT_GT(AIScriptLocation(*d, -1).first, AIScriptLocation(*d, -1).last);
    EXPECT_GT(AIScriptLocation(*d, cap::monsterList).first,
              AIScriptLocation(*d, cap::monsterList).last);
}

// Condition opcodes give five lines: a blank line, the header and three operand lines read past
// the 0..0 range. Action-like opcodes give only their own line.
TEST(ShowAIDetailed, HeaderOfEachOpcode) {
    const struct {
        std::uint8_t b;
        const char* header;
        std::size_t lines; // including the empty line before a condition
    } cases[] = {
        {0x05, "05: <If in Position block>", 5},
        {0x0C, "0C: < ??? block>", 5},
        {0x0D, "0D: < ??? block>", 5},
        {0x10, "10: < ??? block>", 5},
        {0x0E, "0E: <React on HP damage block>", 5},
        {0x0F, "0F: <React on Death block>", 5},
        {0xF1, "F1:   AF1", 1},
        {0xF5, "F5:   AF5", 1},
        {0xFA, "FA:   AFA", 1},
        {0xFB, "FB:   AFB", 1},
        {0xEF, "EF:   AEF", 1},
        {0x13, "13:   A13", 1},
    };
    for (const auto& c : cases) {
        const auto d = WithScript({c.b, 0x20, 0x20, 0x20});
        const auto lines = ShowAIDetailed(*d, 0, 0);
        ASSERT_EQ(lines.size(), c.lines) << c.header;
        // With five lines the header sits after the blank line, at index 1.
        EXPECT_EQ(lines[c.lines == 1 ? 0 : 1], c.header);
    }
}

} // namespace
} // namespace ts
