// Weapon and armour bytes as text: boosts, formula parameters, special flags, defence sets.
#pragma once

#include <cstdint>
#include <string>

#include "rom/game_data.h"

namespace ts {

std::string BoostText(std::uint8_t boost);
std::string BoostValues(std::uint8_t boost); // "%d,%d,%d,%d": Strength, Agility, Stamina, Magic
int BoostElementValue(std::uint8_t boost);

std::string HitRateText(std::uint8_t formula, std::uint8_t p1);
std::string CritRateText(std::uint8_t formula, std::uint8_t p1, std::uint8_t p2);
std::string BackRowText(std::uint8_t formula);
std::string StrongVsText(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3);
int StrongVsValue(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3);
std::string ElementTypeText(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3);
int ElementTypeValue(std::uint8_t formula, std::uint8_t p1, std::uint8_t p3);
std::string ActionFXText(std::uint8_t formula, std::uint8_t p2, std::uint8_t p3);
// True when the formula casts the spell p3 by chance p2 (the spell of ActionFXText).
bool IsSpellChanceFormula(std::uint8_t formula);

// Multi-line blocks, lines broken by a lone CR.
std::string WeaponSpecialText(std::uint8_t a, std::uint8_t b, std::uint8_t c);
std::string UsedAsItemText(const GameData& d, std::uint8_t u);
// A set number past the tables prints as an all-zero set.
std::string ElementDefenseText(const GameData& d, int n);
std::string StatusDefenseText(const GameData& d, int n);

} // namespace ts
