// Battle control bytes and treasure contents as text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rom/game_data.h"

namespace ts {

// Index: bits 3-5 of the music control byte.
inline constexpr std::array<std::string_view, 8> kBattleMusicNames = {
    "Battle",  "Boss",           "Neo-Exdeath", "Gilgamesh",
    "Exdeath", "Exdeath battle", "Gogo",        "Exdeath destroyed"};
// Index: bits 0-2 of the visual control byte; codes 6 and 7 have no name.
inline constexpr std::array<std::string_view, 6> kBattleIntroNames = {
    "Normal", "Drop", "Scroll up", "Fade", "Cinematic ", "Scroll right"};

// "Can't", or the byte in decimal.
std::string EscapeText(std::uint8_t b);
// A caption padded to 16 characters, then one entry per line (lines broken by a lone CR), each
// further entry under the first.
std::string MusicControlText(std::uint8_t b);
std::string VisualControlText(std::uint8_t b); // intro codes 6 and 7 print "???"
std::string BattleParametersText(std::uint8_t b);

// The contents of a treasure of type byte t and value v; names outside their tables are "???".
std::string TreasureText(const GameData& d, int t, int v);

} // namespace ts
