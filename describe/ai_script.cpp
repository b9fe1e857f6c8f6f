/*
 * Renders monster AI scripts as text in two layouts and provides the lookups they share.
 * AIScriptLocation turns a monster list index into the inclusive byte range of its script in the
 * AI bank, using the next id's offset as the end. ShowAIStructured and ShowAIDetailed both decode
 * that range with DecodeAIOps, each under its own AIReading. The structured view prints one line
 * per op; the detailed view prints one line for the opcode and one per operand byte. Action, item,
 * message and target names come from the loaded tables and the target table.
 */
#include "describe/ai_script.h"

#include <algorithm>
#include <array>

#include "describe/ai_ops.h"
#include "describe/vocabulary.h"
#include "rom/format.h"

namespace ts {
namespace {

// Target codes paired with names for AITargetName; codes not listed are left to CodeNameText.
constexpr CodeName kTargets[] = {
    {0, "Bartz"},
    {1, "Lenna"},
    {2, "Galuf"},
    {3, "Faris"},
    {4, "Krile"},
    {5, "Single Enemy, Back Row"},
    {6, "Single Enemy, Front Row"},
    {11, "(Sandworm)"},
    {13, "Self"},
    {14, "All Enemies, Not Self"},
    {15, "All Enemies"},
    {16, "Single Enemies; Not Self"},
    {24, "Single Female"},
    {25, "Single Male"},
    {27, "Single Ally"},
    {28, "All Allies"},
    {29, "Single Enemy with Wall"},
    {34, "Single Ally"},
    {35, "All Allies"},
    {36, "Single Ally (with Wall?)"},
    {37, "All Dead Enemies"},
    {38, "Single Enemy"},
    {39, "(Enkidu)"},
    {40, "Bartz"},
    {41, "Lenna"},
    {42, "Galuf"},
    {43, "Faris"},
    {44, "Krile"},
    {45, "Last Attacker"},
    {46, "Dead Ally"},
    {47, "Character 1"},
    {48, "Character 2"},
    {49, "Character 3"},
    {50, "Character 4"},
};

constexpr std::array<std::string_view, 2> kNegationWords = {"", "NOT"};

// In structured action groups, a first byte in this range selects a special command in
// AIActionText.
constexpr std::uint8_t kFirstSpecial = 0xF1, kLastSpecial = 0xFC;

// These three lookups pass the byte straight to TableEntry as an index into the loaded name
// tables.
std::string ActionName(const GameData& d, std::uint8_t a) {
    return TableEntry(d.actionNames, a);
}
std::string ItemName(const GameData& d, std::uint8_t i) {
    return TableEntry(d.itemNames, i);
}
std::string Message(const GameData& d, std::uint8_t m) {
    return TableEntry(d.battleMessages, m);
}

// Two lowercase hex digits and a colon, so 0x1A gives "1a:"; every detailed line starts with this.
std::string Hex(std::uint8_t b) {
    return Format("%.2x:", {b});
}

// The bytes of one element of the detailed view: what follows "%.2x:" on the opcode's line and on
// the line of each operand byte.
struct Detailed {
    // Set only for conditions other than 03, so each such condition block starts after a blank
    // line.
    bool emptyLineFirst = false;
    std::string header;
    // One text per operand byte, in order. ShowAIDetailed prints op.operands[i] beside each text,
    // so this holds at most three.
    std::vector<std::string> operands;
};

Detailed DetailedCondition(const GameData& d, std::uint8_t b, std::uint8_t p1, std::uint8_t p2,
                           std::uint8_t p3) {
    // The default is three empty operand texts, so a condition always prints three operand lines
    // even when only the hex carries meaning.
    Detailed e{b != 0x03, "", {"", "", ""}};
    auto& o = e.operands;
    switch (b) {
    case 0x00:
        e.header = "<Non condition block>";
        break;
    case 0x01:
        e.header = "<If Status of ";
        o = {"   " + AITargetName(p1), "", "   is " + StatusGroupText(p2, p3)};
        break;
    case 0x02:
        e.header = "<If HP of ";
        // The HP threshold is little-endian over p2 and p3: p2 0x10 and p3 0x02 give 16 + 512 =
        // 528.
        o = {"   " + AITargetName(p1), Format("   < %d", {p2 + 256 * p3}), ""};
        break;
    case 0x03:
        e.header = "<If Variable block>";
        // A variable test shows no text for p1; p2 names the variable and p3 the value.
        o = {"", Format("  V%.2x", {p2}), Format("  =%.2x", {p3})};
        break;
    case 0x04:
        e.header = "<If alone block>";
        break;
    case 0x05:
        e.header = "<If in Position block>";
        break;
    case 0x06:
    case 0x07:
        e.header = "<React on block>";
        // 06 and 07 render alike: p1 picks the negation word, p2 the reaction and p3 its elements.
        o = {"   " + AINegationWord(p1), "   " + AIReactionText(p2, p3), ""};
        break;
    case 0x08:
        e.header = "<React on Magic block>";
        o = {"", "   " + ActionName(d, p2), ""};
        break;
    case 0x09:
        e.header = "<React on Item block>";
        o = {"", "   " + ItemName(d, p2), ""};
        break;
    case 0x0A:
        e.header = "<React Targeting block>";
        o = {"", "", "  ???"};
        break;
    case 0x0B:
        e.header = "<If \"Special Status\" of block>";
        break;
    case 0x0E:
        e.header = "<React on HP damage block>";
        break;
    case 0x0F:
        e.header = "<React on Death block>";
        break;
    case 0x12:
        e.header = "<If no females are alive block>";
        break;
    default:
        e.header = "< ??? block>";
        break; // 0C, 0D, 10
    }
    // Every condition header gets one leading space, matching the one-space indent of the end
    // markers.
    e.header = " " + e.header;
    return e;
}

// Special commands with two operand bytes.
Detailed DetailedSpecial(const GameData& d, std::uint8_t b, std::uint8_t o1, std::uint8_t o2) {
    // Seven spaces indent each operand text under its special command.
    const std::string pad = "       ";
    switch (b) {
    case 0xF2:
        return {false,
                "     Unhide monster:",
                {pad + Format("%.2x", {o1}), pad + Format("%.2x", {o2})}};
    case 0xF3:
        return {false, "     Set Target:", {pad + AITargetName(o1), ""}};
    case 0xF4:
        return {false,
                "     Set Variable: ",
                {pad + Format("V%.2x", {o1}), pad + Format("=%.2x", {o2})}};
    case 0xF6:
        // Display Text shows o1 as hex and looks o2 up in the battle messages.
        return {false, "     Display Text:", {pad + Format("%.2x", {o1}), pad + Message(d, o2)}};
    case 0xF7:
        return {false, "     No interupt for:", {pad + Format("%.2x", {o1}), ""}};
    case 0xF8:
        return {false, "     Effects:", {"", ""}};
    default:
        return {false, "     ???", {"", ""}}; // F9
    }
}

Detailed DetailedElement(const GameData& d, const AIOp& op) {
    const auto b = op.code;
    // All three operand bytes are unpacked; those beyond operandCount are 0 because ForEachAIOp
    // clears them.
    const auto [p1, p2, p3] = op.operands;
    switch (op.kind) {
    case AIOpKind::Condition:
        return DetailedCondition(d, b, p1, p2, p3);
    case AIOpKind::Hide:
        return {false, "   Hide", {}};
    case AIOpKind::Special:
        return DetailedSpecial(d, b, p1, p2);
    // An FD group followed by a byte of F0 or more has operandCount 0, so it prints only its
    // header.
    case AIOpKind::ActionGroup: {
        Detailed e{false, "   <Action Group>", {}};
        for (int k = 0; k < op.operandCount; ++k)
            e.operands.push_back("     " + ActionName(d, op.operands[static_cast<std::size_t>(k)]));
        return e;
    }
    case AIOpKind::ConditionEnd:
        return {false, " <Condition End>", {}};
    case AIOpKind::BlockEnd:
        return {false, " <Block End>", {}};
    case AIOpKind::Action:
        break;
    }
    // A plain action names its opcode byte itself and has no operand lines.
    return {false, "   " + ActionName(d, b), {}};
}

} // namespace

// Returns an empty range for an index outside the monster list, an id outside the offset table, or
// a script that would start after it ends.
AIScriptRange AIScriptLocation(const GameData& d, int m) {
    constexpr long long bankEnd = cap::aiScriptBank - 1;
    if (m < 0 || m >= cap::monsterList) return {};
    const long long id = d.monsterList[static_cast<std::size_t>(m)].id;
    if (id < 0 || id >= cap::aiScriptOffsets) return {};
    // A negative stored offset is taken as 0.
    const long long first =
        std::max<long long>(d.monsterAIScriptOffsets[static_cast<std::size_t>(id)], 0);
    // The last id has no successor, so its script runs to the end of the bank. Offsets 0x100 and
    // 0x140 for ids 5 and 6 give id 5 the bytes 0x100 to 0x13F.
    const long long next = id + 1 < cap::aiScriptOffsets
                               ? d.monsterAIScriptOffsets[static_cast<std::size_t>(id + 1)]
                               : bankEnd + 1;
    // Clamped so the range never passes the bank's last byte.
    const long long last = std::min(next - 1, bankEnd);
    if (first > last) return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

std::uint8_t AIScriptByte(const GameData& d, long long pos) {
    // Positions outside the bank read as 0, like operands past the end in ForEachAIOp.
    if (pos < 0 || pos >= cap::aiScriptBank) return 0;
    return d.monsterAIScriptBank[static_cast<std::size_t>(pos)];
}

std::string AITargetName(std::uint8_t code) {
    return CodeNameText(code, kTargets);
}

std::string AIReactionText(std::uint8_t command, std::uint8_t elements) {
    switch (command) {
    case 4:
        return "Fight";
    case 7:
        return "Elemental Attacks - " + ElementsText(elements);
    case 10:
        return "Steal";
    case 13:
        return "DrgnSwd";
    case 22:
        return "Rapid Fire";
    case 43:
        return "Magic - " + ElementsText(elements);
    default:
        return "???";
    }
}

std::string AINegationWord(std::uint8_t p1) {
    return p1 < kNegationWords.size() ? std::string(kNegationWords[p1]) : "???";
}

std::string AIActionText(const GameData& d, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    // Bytes outside F1-FC are three actions named in order. Inside that range the first byte
    // selects a special command, and b and c are its operands.
    if (a < kFirstSpecial || a > kLastSpecial)
        return Format("%s, %s, %s", {ActionName(d, a), ActionName(d, b), ActionName(d, c)});
    switch (a) {
    case 0xF2:
        return Format("Unhide: %.2x %.2x", {b, c});
    case 0xF3:
        return Format("Set Target: %s", {AITargetName(b)});
    case 0xF4:
        return Format("Set V%.2x=%.2x", {b, c});
    case 0xF6:
        return Format("Display: %s", {Message(d, c)});
    case 0xF7:
        return Format("No Interupt for: %d", {b});
    case 0xF8:
        return Format("Effect: %.2x %.2x", {b, c});
    case 0xF9:
        return "record internal params";
    default:
        // F1, F5, FA, FB and FC show only their two operand bytes.
        return Format("??? %2x %.2x", {b, c}); // F1, F5, FA, FB, FC
    }
}

std::string AIConditionText(const GameData& d, std::uint8_t code, std::uint8_t p1, std::uint8_t p2,
                            std::uint8_t p3) {
    std::string text;
    switch (code) {
    case 0x00:
        text = "Default:";
        break;
    case 0x01:
        text = Format("If Status of %s is %s:", {AITargetName(p1), StatusGroupText(p2, p3)});
        break;
    case 0x02:
        text = Format("If %s HP < %d:", {AITargetName(p1), p2 + 256 * p3});
        break;
    case 0x03:
        text = Format("If V%.2x=%.2x:", {p2, p3});
        break;
    case 0x04:
        text = "If Alone:";
        break;
    case 0x05:
        text = Format("If in Position %.2x %.2x:", {p2, p3});
        break;
    case 0x06:
    case 0x07:
        text = Format("React on: %s %s", {AINegationWord(p1), AIReactionText(p2, p3)});
        break;
    case 0x08:
        text = Format("React on Magic: %s", {ActionName(d, p2)});
        break;
    case 0x09:
        text = Format("React on Item: %s", {ItemName(d, p2)});
        break;
    case 0x0E:
        text = "React HP Damage:";
        break;
    case 0x0F:
        text = "React on Death:";
        break;
    case 0x12:
        text = "If NoFemalesAlive:";
        break;
    default:
        break; // 0A-0D, 10, 11: the bytes only
    }
    // Every condition line starts with its four raw bytes, so unnamed codes still show their
    // parameters.
    return Format("%.2x %.2x %.2x %.2x: ", {code, p1, p2, p3}) + text;
}

// In the structured view each run of conditions follows one blank line. Every op prints its bytes,
// then its text, and FE lines alternate between { and } to open and close the actions after a
// condition.
std::vector<std::string> ShowAIStructured(const GameData& d, int first, int last) {
    std::vector<std::string> lines;
    std::string brace = "{";
    bool conditionPrinted = false;
    for (const auto& op : DecodeAIOps(d, first, last, AIReading::Structured)) {
        const auto b = op.code;
        const auto [p1, p2, p3] = op.operands;
        switch (op.kind) {
        case AIOpKind::Condition:
            // Only the first condition after the start or an FE gets a blank line; consecutive
            // conditions stay together.
            if (!conditionPrinted) lines.emplace_back();
            lines.push_back(AIConditionText(d, b, p1, p2, p3));
            conditionPrinted = true;
            break;
        case AIOpKind::ActionGroup:
            lines.push_back(Format("%.2x %.2x %.2x %.2x:   {%s}",
                                   {b, p1, p2, p3, AIActionText(d, p1, p2, p3)}));
            break;
        case AIOpKind::ConditionEnd:
            lines.push_back(Format("%.2x:          %s", {b, brace}));
            // The first FE after the start or after an FF prints {, the next one }, and so on.
            brace = brace == "{" ? "}" : "{";
            conditionPrinted = false;
            break;
        case AIOpKind::BlockEnd:
            lines.push_back(Format("%.2x:          }", {b}));
            // A block end prints } and resets the alternation, so the next FE opens again.
            brace = "{";
            break;
        default:
            // An action op prints its single byte and that byte's action name.
            lines.push_back(Format("%.2x:            %s", {b, ActionName(d, b)}));
            break;
        }
    }
    return lines;
}

// In the detailed view each opcode gets one line, then one line per operand text, each prefixed by
// the hex of that byte.
std::vector<std::string> ShowAIDetailed(const GameData& d, int first, int last) {
    std::vector<std::string> lines;
    for (const auto& op : DecodeAIOps(d, first, last, AIReading::Detailed)) {
        const auto e = DetailedElement(d, op);
        if (e.emptyLineFirst) lines.emplace_back();
        lines.push_back(Hex(op.code) + e.header);
        for (std::size_t i = 0; i < e.operands.size(); ++i)
            lines.push_back(Hex(op.operands[i]) + e.operands[i]);
    }
    return lines;
}

} // namespace ts
