#include "describe/vocabulary.h"

#include <algorithm>

namespace ts {
namespace {

// Each of the eight bits has a word, but ElementsText prints a byte with every bit set as "ALL"
// rather than as eight words.
constexpr FlagWord kElements[] = {{0, "Fire "}, {1, "Ice "},   {2, "Lighting "}, {3, "Poison "},
                                  {4, "Holy "}, {5, "Earth "}, {6, "Wind "},     {7, "Water "}};
// Bits 6 to 0; bit 7, tested first, depends on the mode.
constexpr FlagWord kStatus1[] = {{6, "Petrify "}, {5, "Toad "},   {4, "Mini "},    {3, "Float "},
                                 {2, "Poison "},  {1, "Zombie "}, {0, "Darkness "}};
// The four status tables are groups 0-3 of StatusWords and StatusGroupText, in the order kStatus1
// to kStatus4.
constexpr FlagWord kStatus2[] = {{0, "Image x1 "}, {1, "Image x2 "}, {2, "Silence "},
                                 {3, "Berserk "},  {4, "Confuse "},  {5, "Paralyze "},
                                 {6, "Sleep "},    {7, "Old "}};
constexpr FlagWord kStatus3[] = {{0, "Regen "},   {1, "Invulnerable "}, {2, "Slow "},
                                 {3, "Haste "},   {4, "Stop "},         {5, "Shell "},
                                 {6, "Protect "}, {7, "Reflect "}};
constexpr FlagWord kStatus4[] = {{0, "Hidden "},      {1, "Critical "}, {2, "Singing "},
                                 {3, "HP Leak "},     {4, "Doom "},     {5, "Controlled "},
                                 {6, "False Image "}, {7, "Erased "}};
constexpr FlagWord kCreatureTypes[] = {{0, "Undead "}, {1, "Archaetoad "}, {2, "Beast "},
                                       {3, "Avis "},   {4, "Dragon "},     {5, "Heavy "},
                                       {6, "Desert "}, {7, "Human "}};
constexpr FlagWord kAttackTypes[] = {{0, "Blue "},   {1, "White "},   {2, "Black "},
                                     {3, "Time "},   {4, "Summon "},  {5, "Song "},
                                     {6, "Aerial "}, {7, "Physical "}};
constexpr FlagWord kArmorSpecial[] = {{0, "Improved Catch "},         {1, "Become undead "},
                                      {2, "Sword Dance / Flirt up "}, {3, "Half MP cost "},
                                      {4, "Improved Steal "},         {5, "Improved Barehanded "},
                                      {6, "Physical dodge "},         {7, "Magic block "}};
constexpr FlagWord kAttackEffects[] = {
    {0, "+50% Attack "}, {1, "HP Leak "}, {2, "Charm "}, {3, "Paralyze "},
    {4, "Blind "},       {5, "Poison "},  {6, "Aging "}, {7, "Unavoidable+IgnoreDefense "}};
// Only bits 5-7 have words, so the low five bits of a drain byte print nothing.
constexpr FlagWord kDrainFlags[] = {{5, "MP Drain "}, {6, "HP Drain "}, {7, "Power-up "}};
// Listed from bit 7 downward, so "HP scan " comes before "Control " and "Catch "; bits 0-2, 5 and
// 6 print nothing.
constexpr FlagWord kCommandFlags[] = {{7, "HP scan "}, {4, "Control "}, {3, "Catch "}};
// Bits 0-2 have no word and print nothing.
constexpr FlagWord kScanFlags[] = {
    {3, "Status "}, {4, "Weakness "}, {5, "HP "}, {6, "Level "}, {7, "? "}};
// Bit 7 has no known meaning; it must not repeat the word of bit 6.
constexpr FlagWord kStatChange[] = {{2, "Attack power up "},
                                    {4, "Level up "},
                                    {5, "Defense halved "},
                                    {6, "Level halved "},
                                    {7, "??? "}};
constexpr FlagWord kFullRestore[] = {{6, "Full MP "}, {7, "Full HP "}};
// Bits 0-2 and 5 have no word.
constexpr FlagWord kStatNames[] = {{3, "Level "}, {4, "Magic "}, {6, "Speed "}, {7, "Power "}};

// CodeNameText takes the first entry whose code matches, so the order matters only if a code were
// listed twice.
constexpr CodeName kCastSpells[] = {{10, "Command - Escape"},
                                    {12, "Command - Mug"},
                                    {21, "White - Silence"},
                                    {23, "Command - Rapid Fire"},
                                    {24, "White - Cure 2"},
                                    {26, "White - Confuse"},
                                    {32, "White - Beserk"},
                                    {38, "Black - Bolt"},
                                    {39, "Black - Poison"},
                                    {40, "Black - Sleep"},
                                    {42, "Command - Dance"},
                                    {48, "Black - Fire 3"},
                                    {52, "Black - Doom"},
                                    {53, "Black - Osmose"},
                                    {61, "Time - Stop"},
                                    {68, "Time - Old"},
                                    {83, "Command - AirBlade effect"},
                                    {85, "Command - dual attack"},
                                    {86, "Command - Earthquake"},
                                    {116, "Magic - Silver Harp"},
                                    {117, "Magic - Dream Harp"},
                                    {118, "Magic - Lamia Harp"},
                                    {119, "Magic - Apollo Harp"},
                                    {127, "Magic - Entangle (whip)"}};

constexpr CodeName kArmorSlots[] = {{1, "Accessory"}, {2, "Body"}, {4, "Head"}, {8, "Shield"}};

constexpr std::string_view kElementDefenseNotes[] = {"",           "Diamond gear", "(Half all)",
                                                     "Angel Suit", "Flame Ring",   "Coral Ring",
                                                     "Bone Mail",  "Flame Shield", "Ice Shield"};

constexpr std::string_view kStatusDefenseNotes[] = {"",
                                                    "Guard Ring",
                                                    "Cursed Ring",
                                                    "Running Shoes",
                                                    "Aegis Shield",
                                                    "Ribbon",
                                                    "Tiara, Rainbow Suit, Red Shoes",
                                                    "Bard's Clothes",
                                                    "Glasses",
                                                    "Angel Suit",
                                                    "Bone Mail",
                                                    "Wall Ring",
                                                    "Giant's Glove",
                                                    "Angel Ring",
                                                    "Thornlet",
                                                    "Mirage Vest",
                                                    "Genji Shield",
                                                    "Genji Helmet",
                                                    "Genji Armor",
                                                    "Genji Glove"};

template <std::size_t N>
std::string ListEntryOrUnknown(const std::string_view (&list)[N], std::uint8_t code) {
    return code < N ? std::string(list[code]) : "???";
}

} // namespace

std::string CodeNameText(int code, std::span<const CodeName> names) {
    const auto it = std::ranges::find(names, code, &CodeName::first);
    return it != names.end() ? std::string(it->second) : "???";
}

std::string FlagListText(std::uint8_t b, std::span<const FlagWord> words) {
    std::string s;
    for (const auto& w : words)
        if (b & (1u << w.bit)) s += w.word;
    return s;
}

std::string ElementsText(std::uint8_t b) {
    return b == 0xFF ? "ALL" : FlagListText(b, kElements);
}
std::string StatusText1(std::uint8_t b, bool mode) {
    // Bit 7 is handled before the table, which lists only bits 6-0. Mode true reads it as "Always
    // " and mode false as "Death ": 0x81 in mode false gives "Death Darkness ".
    const std::string top = (b & 0x80) ? (mode ? "Always " : "Death ") : "";
    return top + FlagListText(b, kStatus1);
}
std::string StatusText2(std::uint8_t b) {
    return FlagListText(b, kStatus2);
}
std::string StatusText3(std::uint8_t b) {
    return FlagListText(b, kStatus3);
}
std::string StatusText4(std::uint8_t b) {
    return FlagListText(b, kStatus4);
}
std::string CreatureTypesText(std::uint8_t b) {
    return FlagListText(b, kCreatureTypes);
}
std::string AttackTypesText(std::uint8_t b) {
    return FlagListText(b, kAttackTypes);
}
std::string ArmorSpecialText(std::uint8_t b) {
    return FlagListText(b, kArmorSpecial);
}
std::string AttackEffectsText(std::uint8_t b) {
    return FlagListText(b, kAttackEffects);
}
std::string DrainFlagsText(std::uint8_t b) {
    return FlagListText(b, kDrainFlags);
}
std::string CommandFlagsText(std::uint8_t b) {
    return FlagListText(b, kCommandFlags);
}
std::string ScanFlagsText(std::uint8_t b) {
    return FlagListText(b, kScanFlags);
}
std::string StatChangeText(std::uint8_t b) {
    return FlagListText(b, kStatChange);
}
std::string FullRestoreText(std::uint8_t b) {
    return FlagListText(b, kFullRestore);
}
std::string StatNamesText(std::uint8_t b) {
    return FlagListText(b, kStatNames);
}

std::span<const FlagWord> ElementWords() {
    return kElements;
}
std::span<const FlagWord> StatusWords(int group) {
    // Any group outside 0-3 gives an empty span, so a caller looping over the words gets none.
    switch (group) {
    case 0:
        return kStatus1;
    case 1:
        return kStatus2;
    case 2:
        return kStatus3;
    case 3:
        return kStatus4;
    default:
        return {};
    }
}
std::span<const FlagWord> CreatureTypeWords() {
    return kCreatureTypes;
}
std::span<const FlagWord> AttackTypeWords() {
    return kAttackTypes;
}
std::span<const FlagWord> ArmorSpecialWords() {
    return kArmorSpecial;
}
std::span<const FlagWord> AttackEffectWords() {
    return kAttackEffects;
}
std::span<const FlagWord> CommandFlagWords() {
    return kCommandFlags;
}

std::string StatusGroupText(int group, std::uint8_t b) {
    // Uses the same group numbers as StatusWords. Group 0 always uses mode false, so bit 7 reads
    // "Death ".
    switch (group) {
    case 0:
        return StatusText1(b, false);
    case 1:
        return StatusText2(b);
    case 2:
        return StatusText3(b);
    case 3:
        return StatusText4(b);
    default:
        return {};
    }
}

std::string LabelledList(std::string_view list, std::string_view label) {
    // An empty list adds nothing, so no bare label is printed.
    if (list.empty()) return {};
    return std::string(label) + "(" + std::string(list) + ")";
}

std::string BitListText(std::uint32_t mask, std::span<const std::string_view> names, int last) {
    std::string s;
    // The top bit is the smaller of last and the last name index, and the loop also stops at bit
    // 31. An empty names table gives top = -1, and so no names at all. For example, mask 0b101
    // with three names gives "a, c" for names a, b, c.
    const int top = std::min(last, static_cast<int>(names.size()) - 1);
    for (int bit = 0; bit <= top && bit < 32; ++bit)
        if (mask & (1u << bit)) s += std::string(names[static_cast<std::size_t>(bit)]) + ", ";
    // Removes the trailing ", " left by the last name.
    if (!s.empty()) s.resize(s.size() - 2);
    return s;
}

std::string EquipTypesList(std::uint32_t mask) {
    // Bits 0 to 28, both inclusive, further limited by the size of the name table.
    return BitListText(mask, kEquipCategoryNames, 28);
}
std::string InnateAbilitiesList(std::uint32_t mask) {
    // Bits 0 to 15, further limited by the size of the name table.
    return BitListText(mask, kInnateAbilityNames, 15);
}

int AbilityParamValue(std::uint8_t b) {
    // Only 0x80 reads as 0; every other byte is returned as it is.
    return b == 0x80 ? 0 : b;
}

std::string ArmorSlotText(std::uint8_t code) {
    return CodeNameText(code, kArmorSlots);
}

std::string CastSpellText(std::uint8_t code) {
    return code == 0 ? std::string() : CodeNameText(code, kCastSpells);
}

std::string ElementDefenseNote(std::uint8_t code) {
    return ListEntryOrUnknown(kElementDefenseNotes, code);
}
std::string StatusDefenseNote(std::uint8_t code) {
    return ListEntryOrUnknown(kStatusDefenseNotes, code);
}

std::string EquipTypeName(std::uint8_t code) {
    return code < kEquipTypeNames.size() ? std::string(kEquipTypeNames[code]) : "???";
}

std::string PropertyText(const GameData& d, std::uint8_t code) {
    return TableEntry(d.propertyTexts, code);
}

} // namespace ts
