// The fixed English words for the game's flag bytes and codes, and the fixed name lists.
// Flag-list routines append one word per set bit, each word ending with one blank.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "rom/game_data.h"

namespace ts {

// The word of one bit of a flag byte.
struct FlagWord {
    int bit;
    std::string_view word;
};

// A code and its label.
using CodeName = std::pair<int, std::string_view>;

// The label of the code, or "???" when the list lacks it.
std::string CodeNameText(int code, std::span<const CodeName> names);

// The words of the set bits, in the order of the list.
std::string FlagListText(std::uint8_t b, std::span<const FlagWord> words);

std::string ElementsText(std::uint8_t b);           // 0xFF gives "ALL"
std::string StatusText1(std::uint8_t b, bool mode); // bit 7: "Always " with mode, else "Death "
std::string StatusText2(std::uint8_t b);
std::string StatusText3(std::uint8_t b);
std::string StatusText4(std::uint8_t b);
std::string CreatureTypesText(std::uint8_t b);
std::string AttackTypesText(std::uint8_t b);
std::string ArmorSpecialText(std::uint8_t b);
std::string AttackEffectsText(std::uint8_t b);
std::string DrainFlagsText(std::uint8_t b);
std::string CommandFlagsText(std::uint8_t b);
std::string ScanFlagsText(std::uint8_t b);
std::string StatChangeText(std::uint8_t b);
std::string FullRestoreText(std::uint8_t b);
std::string StatNamesText(std::uint8_t b);

// The word tables of the flag routines, for readers that name the bits one by one.
std::span<const FlagWord> ElementWords();
std::span<const FlagWord> StatusWords(int group); // 0-3; group 0 without bit 7 (its word varies)
std::span<const FlagWord> CreatureTypeWords();
std::span<const FlagWord> AttackTypeWords();
std::span<const FlagWord> ArmorSpecialWords();
std::span<const FlagWord> AttackEffectWords();
std::span<const FlagWord> CommandFlagWords();
// Group 0-3: StatusText1 (mode 0) to StatusText4; any other group gives "".
std::string StatusGroupText(int group, std::uint8_t b);

// label + "(" + list + ")", or "" for an empty list.
std::string LabelledList(std::string_view list, std::string_view label);

// Names of the set bits 0..last, joined by ", ".
std::string BitListText(std::uint32_t mask, std::span<const std::string_view> names, int last);
std::string EquipTypesList(std::uint32_t mask);
std::string InnateAbilitiesList(std::uint32_t mask);

// 0 for exactly 0x80, else the byte.
int AbilityParamValue(std::uint8_t b);

// Code names; "???" for a code missing from the table.
std::string ArmorSlotText(std::uint8_t code);
std::string CastSpellText(std::uint8_t code); // 0 gives ""
std::string ElementDefenseNote(std::uint8_t code);
std::string StatusDefenseNote(std::uint8_t code);
std::string EquipTypeName(std::uint8_t code);
std::string PropertyText(const GameData& d, std::uint8_t code);

// Fixed name lists.
inline constexpr std::array<std::string_view, 2> kYesNoWords = {"NO", "YES"};
// Unmarked and marked cell: a blank and the degree sign (UTF-8, like all the program's text).
inline constexpr std::array<std::string_view, 2> kMarkChars = {" ", "\u00B0"};
inline constexpr std::array<std::string_view, 8> kBoostAmountLabels = {"+1", "+2",    "+3", "+1/-1",
                                                                       "-1", "+5/-5", "-5", "+5"};
// [stat chosen][bits 0-2 of the boost byte]
inline constexpr std::array<std::array<int, 8>, 2> kBoostStatDeltas = {{
    {0, 0, 0, -1, -1, -5, -5, 0},
    {1, 2, 3, 1, 0, 5, 0, 5},
}};
inline constexpr std::array<std::array<std::string_view, 8>, 2> kBoostStatDeltaTexts = {{
    {"0", "0", "0", "-1", "-1", "-5", "-5", "0"},
    {"+1", "+2", "+3", "+1", "0", "+5", "0", "+5"},
}};
// [box * 2 + bit 7 of the boost byte] for the boxes of bits 3, 4, 5, 6.
inline constexpr std::array<std::string_view, 8> kBoostCaptions = {
    "Poison", "Magic", "Holy", "Stamina", "Earth", "Agility", "Wind", "Strength"};
inline constexpr std::array<std::string_view, 31> kEquipTypeNames = {"(Nothing)",
                                                                     "Common Gear",
                                                                     "Knife",
                                                                     "Ninja sword",
                                                                     "Sword",
                                                                     "Knight sword",
                                                                     "Spear",
                                                                     "Axe",
                                                                     "Hammer",
                                                                     "Katana",
                                                                     "Rod",
                                                                     "Staff",
                                                                     "Flail (not used)",
                                                                     "Bow",
                                                                     "Harp",
                                                                     "Whip",
                                                                     "Bell",
                                                                     "Shield",
                                                                     "Heavy helmet",
                                                                     "Light helmet",
                                                                     "Mage hat",
                                                                     "Dancer gear",
                                                                     "Heavy armor",
                                                                     "Light armor",
                                                                     "Mage robe",
                                                                     "Heavy Accessory",
                                                                     "Light Accessory",
                                                                     "Common Accessory",
                                                                     "Thief gear",
                                                                     "Chemist gear",
                                                                     "Exotic weapon"};
inline constexpr std::array<std::string_view, 29> kEquipCategoryNames = {
    "Knife",        "Ninja Sword", "Sword",       "Knight Sword", "Spear",     "Axe",
    "Hammer",       "Katana",      "Rod",         "Staff",        "Flail",     "Bow",
    "Harp",         "Whip",        "Bell",        "???",          "Shield",    "Heavy Helmet",
    "Light Helmet", "Dancer Gear", "Heavy Armor", "Light Armor",  "Mage Robe", "Common",
    "Glove",        "Ring",        "Thief Gear",  "Chemist Gear", "Mage Hat"};
inline constexpr std::array<std::string_view, 16> kInnateAbilityNames = {
    "Find Passages", "Find Pits",  "Light Step", "Sprint",       "Learning",  "Magic Shell",
    "Shiradori",     "Counter",    "Dual-Wield", "First Strike", "Vigilance", "Berserk",
    "Pharmacology",  "Two-Handed", "Barehanded", "Cover"};
inline constexpr std::array<std::string_view, 11> kFrameNames = {
    "Standing",          "Defending", "Walking", "Wounded", "Right arm attack", "Left arm attack 1",
    "Left arm attack 2", "Victory",   "Damaged", "Chant 1", "Chant 2"};

// Entry i of a string table, or "???" when i lies outside it.
template <std::size_t N>
std::string TableEntry(const std::array<std::string, N>& table, long long i) {
    return i >= 0 && i < static_cast<long long>(N) ? table[static_cast<std::size_t>(i)] : "???";
}

} // namespace ts
