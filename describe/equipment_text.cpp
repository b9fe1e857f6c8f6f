/*
 * Decodes weapon and armour bytes into the texts and numbers of the equipment views. Most weapon
 * fields depend on the effect formula byte. Fixed sets of formulas decide which of P1, P2 and P3
 * holds the hit rate, the critical rate, the creature types, the element or the added effect, and
 * any other formula prints a default. A boost byte is read either as an element mask or, with bit
 * 7 set, as per-stat deltas from the shared delta tables. The defence texts fetch a numbered set
 * from the game data and spell out each of its bytes with the vocabulary words.
 */
#include "describe/equipment_text.h"

#include <algorithm>
#include <array>
#include <span>

#include "describe/vocabulary.h"
#include "rom/format.h"

namespace ts {
namespace {

// Formulas whose P1 is the hit rate; HitRateText prints "100" for any other formula.
constexpr std::uint8_t kHitRateFormulas[] = {0x0D, 0x28, 0x34, 0x35, 0x36,
                                             0x38, 0x3A, 0x3B, 0x3C, 0x49};
// Formulas for which BackRowText prints "OK"; every other formula prints "NO".
constexpr std::uint8_t kBackRowFormulas[] = {0x06, 0x0D, 0x28, 0x35, 0x36, 0x38,
                                             0x39, 0x3A, 0x3B, 0x49, 0x6C, 0x72};
// Formulas whose P2 is a chance and whose P3 is a spell number. ActionFXText tries them only after
// its three formula-specific cases.
constexpr std::uint8_t kSpellChanceFormulas[] = {0x00, 0x31, 0x32, 0x33, 0x34, 0x37, 0x38,
                                                 0x3A, 0x49, 0x64, 0x72, 0x7F, 0x8E};

bool In(std::span<const std::uint8_t> set, std::uint8_t formula) {
    return std::ranges::find(set, formula) != set.end();
}

// The stats of a boost byte in the order Strength, Agility, Stamina, Magic: bit and word.
struct BoostStat {
    int bit;
    const char* word;
};
constexpr BoostStat kBoostStats[] = {
    {6, " Strength"}, {5, " Agility"}, {4, " Stamina"}, {3, " Magic"}};

// The stat's bit chooses row 0 or 1 of the delta tables; the low three bits of the boost choose
// the column.
int Chosen(std::uint8_t boost, const BoostStat& s) {
    return (boost >> s.bit) & 1;
}

// One entry of the Special block: byte (0 = A, 1 = B, 2 = C), bit, the state that applies, words.
struct SpecialEntry {
    int byte;
    int bit;
    bool set;
    const char* words;
};
// Entries are tested in this order, and each match adds one line. The byte A entry is the only one
// that matches when its bit is clear.
constexpr SpecialEntry kSpecialEntries[] = {
    {0, 6, false, "Can be used with 'Throw' "},
    {1, 7, true, "Two-Handed Only "},
    {1, 6, true, "Two-Handed OK "},
    {2, 0, true, "Wonder Rod"},
    {2, 1, true, "FX instead of attack "},
    {2, 2, true, "Spell Blade OK"},
    {2, 3, true, "FX after attack "},
    {2, 4, true, "??? "},
    {2, 5, true, "First Strike "},
    {2, 6, true, "Knife Parry "},
    {2, 7, true, "Sword Parry "},
};

constexpr const char* kNextLine = "\r        ";

template <std::size_t N>
std::array<std::uint8_t, N> SetOrZero(const ByteRecords<cap::defenceSets, N>& sets, int n) {
    if (n < 0 || n >= cap::defenceSets) return {};
    return sets[static_cast<std::size_t>(n)];
}

} // namespace

std::string BoostText(std::uint8_t boost) {
    // With bit 7 clear, the low seven bits are an element mask. With bit 7 set, each stat reads
    // its own row. For example, 0xC2 sets bit 6, so Strength reads row 1, column 2, while Agility,
    // Stamina and Magic read row 0, column 2. Stats whose delta text is "0" are left out.
    if (!(boost & 0x80)) return "Elements - " + ElementsText(boost & 0x7F);
    std::string s = "Stats -";
    const int column = boost & 7;
    for (const auto& stat : kBoostStats) {
        const auto delta = kBoostStatDeltaTexts[Chosen(boost, stat)][column];
        if (delta != "0") s += std::string(stat.word) + std::string(delta);
    }
    return s;
}

std::string BoostValues(std::uint8_t boost) {
    // Element boosts carry no stat deltas, so all four values are zero.
    if (!(boost & 0x80)) return "0,0,0,0";
    const int column = boost & 7;
    const auto delta = [&](const BoostStat& s) {
        return kBoostStatDeltas[Chosen(boost, s)][column];
    };
    return Format("%d,%d,%d,%d", {delta(kBoostStats[0]), delta(kBoostStats[1]),
                                  delta(kBoostStats[2]), delta(kBoostStats[3])});
}

int BoostElementValue(std::uint8_t boost) {
    // This is the counterpart of BoostValues: an element boost returns the whole byte (0 to 127,
    // since bit 7 is clear), and a stat boost returns 0.
    return (boost & 0x80) ? 0 : boost;
}

std::string HitRateText(std::uint8_t formula, std::uint8_t p1) {
    return In(kHitRateFormulas, formula) ? Format("%d", {p1}) : "100";
}

std::string CritRateText(std::uint8_t formula, std::uint8_t p1, std::uint8_t p2) {
    // Formulas 0x30 and 0x37 keep the critical rate in P1, and 0x36 keeps it in P2.
    if (formula == 0x30 || formula == 0x37) return Format("%d", {p1});
    if (formula == 0x36) return Format("%d", {p2});
    return "0";
}

std::string BackRowText(std::uint8_t formula) {
    return In(kBackRowFormulas, formula) ? "OK" : "NO";
}

int StrongVsValue(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3) {
    // Formulas 0x72 and 0x73 take their creature mask from P1, and 0x6C takes it from P3. Any
    // other formula gives 0, which StrongVsText prints as an empty list.
    if (formula == 0x72 || formula == 0x73) return p1;
    if (formula == 0x6C) return p3;
    return 0;
}

std::string StrongVsText(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3) {
    return CreatureTypesText(static_cast<std::uint8_t>(StrongVsValue(formula, p1, p3)));
}

int ElementTypeValue(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3) {
    // Formulas 0x31 to 0x33 keep the element mask in P1, and 0x06, 0x36 and 0x3B keep it in P3.
    switch (formula) {
    case 0x31:
    case 0x32:
    case 0x33:
        return p1;
    case 0x06:
    case 0x36:
    case 0x3B:
        return p3;
    default:
        return 0;
    }
}

std::string ElementTypeText(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3) {
    return ElementsText(static_cast<std::uint8_t>(ElementTypeValue(formula, p1, p3)));
}

bool IsSpellChanceFormula(std::uint8_t formula) {
    return In(kSpellChanceFormulas, formula);
}

std::string ActionFXText(std::uint8_t formula, std::uint8_t p2, std::uint8_t p3) {
    // A zero P2 means there is no added effect, whatever the formula.
    if (p2 == 0) return {};
    // The damage is a 16-bit value with P3 as the high byte: P2 = 0x10 and P3 = 0x02 give 528.
    if (formula == 0x28) return Format("Do %d dmg", {p2 + 256 * p3});
    if (formula == 0x3C) return Format("+%d Atk for %d MP", {p2, p3});
    // Bit 7 of P2 is dropped from the percentage, and P3 is named as a group-1 status with bit 7
    // read as "Always".
    if (formula == 0x35) return Format("%d%% Status-%s", {p2 & 0x7F, StatusText1(p3, true)});
    if (IsSpellChanceFormula(formula)) return Format("%d%% %s", {p2, CastSpellText(p3)});
    return {};
}

std::string WeaponSpecialText(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    // The array lets each entry's byte number (0, 1 or 2) select A, B or C.
    const std::uint8_t bytes[] = {a, b, c};
    std::string s = "\rSpecial:";
    for (const auto& e : kSpecialEntries)
        if (((bytes[e.byte] >> e.bit) & 1) == (e.set ? 1 : 0))
            s += kNextLine + std::string(e.words);
    return s;
}

std::string UsedAsItemText(const GameData& d, std::uint8_t u) {
    // 0x78 marks an item that cannot be used. Otherwise the low seven bits index the action names,
    // and bit 7 picks the break-on-use word: u = 0x85 gives action 5 and kYesNoWords[1].
    if (u == 0x78) return "\r\rUsed as Item: NO";
    return "\r\rUsed as Item:   YES\r        effect: " + d.actionNames[u & 0x7F] +
           "\r  break on use: " + std::string(kYesNoWords[u >> 7]);
}

std::string ElementDefenseText(const GameData& d, int n) {
    const auto set = SetOrZero(d.elementalDefenceSets, n);
    static constexpr const char* kLabels[] = {"Absorb - ", "Evade  - ", "Immune - ", "Half   - ",
                                              "Weak   - "};
    // The five raw bytes come first, then one labelled line per byte in the order absorb, evade,
    // immune, half, weak.
    std::string s = Format("\rElemntal Def: %.2x %.2x %.2x %.2x %.2x",
                           {set[0], set[1], set[2], set[3], set[4]});
    for (std::size_t i = 0; i < set.size(); ++i)
        s += kNextLine + (kLabels[i] + ElementsText(set[i]));
    return s;
}

std::string StatusDefenseText(const GameData& d, int n) {
    const auto set = SetOrZero(d.statusDefenceSets, n);
    // Bytes 0-3 are the automatic statuses of groups 0-3, and bytes 4-6 are the immunities of
    // groups 0-2. A zero byte adds nothing after its label.
    std::string s = Format("\rStatus Def:   %.2x %.2x %.2x %.2x %.2x %.2x %.2x",
                           {set[0], set[1], set[2], set[3], set[4], set[5], set[6]});
    s += kNextLine + std::string("Auto   - ");
    // Byte 0 is named directly in mode true, so its bit 7 reads "Always ". The immune byte 4 goes
    // through StatusGroupText, which reads the same bit as "Death ".
    if (set[0]) s += StatusText1(set[0], true);
    for (int group = 1; group <= 3; ++group)
        if (set[static_cast<std::size_t>(group)])
            s += StatusGroupText(group, set[static_cast<std::size_t>(group)]);
    s += kNextLine + std::string("Immune - ");
    for (int group = 0; group <= 2; ++group)
        if (set[static_cast<std::size_t>(4 + group)])
            s += StatusGroupText(group, set[static_cast<std::size_t>(4 + group)]);
    return s;
}

} // namespace ts
