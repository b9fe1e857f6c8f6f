// What the parameter bytes P1, P2, P3 of an action's effect formula F mean.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ts {

std::string SpellHitText(std::uint8_t f, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3);
std::string SpellParamValue(std::uint8_t f, std::uint8_t p2);
std::string SpellElementsText(std::uint8_t f, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3);
std::string SpellStatusText(std::uint8_t f, std::uint8_t p1, std::uint8_t p2, std::uint8_t p3);

// A description of the formula and one text for each of P1, P2, P3 (all empty for most formulas).
std::array<std::string, 4> EffectParamLabels(std::uint8_t f, std::uint8_t p1, std::uint8_t p2,
                                             std::uint8_t p3);

} // namespace ts
