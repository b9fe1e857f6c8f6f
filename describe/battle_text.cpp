/*
 * Turns a battle's control bytes, escape byte and treasure bytes into the text lines shown for
 * them. The music, visual and parameter texts all go through EntryBlock, which walks a flag table
 * in its listed order and adds the word of each set bit. The music and visual texts then append
 * one more entry, taken from a bit field of the same byte. TreasureText picks its rendering from
 * the top three bits of the type byte.
 */
#include "describe/battle_text.h"

#include "describe/vocabulary.h"
#include "rom/format.h"

namespace ts {
namespace {

constexpr FlagWord kVisualFlags[] = {
    {7, "Demo battle"}, {6, "Underwater"}, {5, "Invalid Target"}, {4, "Half sprite"}};
constexpr FlagWord kMusicFlags[] = {{7, "No Track Change"}, {6, "NoFanfare"}};
constexpr FlagWord kParameterFlags[] = {
    {7, "Back Attack"}, {6, "Denies Void"},        {5, "Boss battle"}, {4, "Reveal Sandworm"},
    {3, "Minotaurus"},  {2, "Cast Void at Start"}, {1, "No Reward"},   {0, "Alternate death"}};

// The caption, then each set bit's words as an entry ending with CR and 16 blanks.
std::string EntryBlock(std::string_view caption, std::uint8_t b, std::span<const FlagWord> flags) {
    // The 16 blanks after the last entry stay in the result, so the entry that MusicControlText or
    // VisualControlText appends starts in the same column as the others.
    std::string s = Format("%-16s", {caption});
    for (const auto& f : flags)
        if (b & (1u << f.bit)) s += std::string(f.word) + "\r" + std::string(16, ' ');
    return s;
}

} // namespace

std::string EscapeText(std::uint8_t b) {
    // Only bit 7 decides: 0x83 prints "Can't" and 0x03 prints "3".
    return (b & 0x80) ? "Can't" : Format("%d", {b});
}

std::string MusicControlText(std::uint8_t b) {
    // Bits 3-5 index the eight track names, so the index always fits the table. For example, 0x90
    // sets bit 7 ("No Track Change"), and (0x90 >> 3) & 7 = 2 gives "Neo-Exdeath".
    return EntryBlock("Music Control:", b, kMusicFlags) +
           "Track: " + std::string(kBattleMusicNames[(b >> 3) & 7]) + "\r";
}

std::string VisualControlText(std::uint8_t b) {
    // The intro field never overlaps the flag bits 4-7, but only six of its eight values have
    // names.
    const unsigned intro = b & 7;
    const std::string name =
        intro < kBattleIntroNames.size() ? std::string(kBattleIntroNames[intro]) : "???";
    return EntryBlock("Visual Control:", b, kVisualFlags) + "Intro: " + name + "\r";
}

std::string BattleParametersText(std::uint8_t b) {
    return EntryBlock("Parameters:", b, kParameterFlags);
}

std::string TreasureText(const GameData& d, int t, int v) {
    if (t < 0 || t > 255) return {};
    // By bits 5-7 of t: 0 is a gold amount, 1 and 7 are action names, 2 and 5 are item names, and
    // 3, 4 and 6 give empty text.
    switch (t >> 5) {
    case 0: {
        // v times a power of ten up to 10^31, written out exactly: the digits of v, then zeros.
        std::string gp = Format("%d", {v});
        // The low five bits of t give the number of zeros to append: t = 0x02 and v = 15 give
        // "1500 GP". A zero v prints "0 GP" with no extra zeros.
        if (v != 0) gp.append(static_cast<std::size_t>(t & 0x1F), '0');
        return gp + " GP";
    }
    case 1:
    case 7:
        return TableEntry(d.actionNames, v);
    case 2:
    case 5:
        return TableEntry(d.itemNames, v);
    default:
        return {};
    }
}

} // namespace ts
