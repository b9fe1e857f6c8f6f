// Monster AI scripts: where a monster's script lies, its vocabulary, and its two renderings
// (structured: one line per condition or action; detailed: one line per byte).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rom/game_data.h"

namespace ts {

// Positions of a script in the script bank, both inclusive; first > last for an empty script.
struct AIScriptRange {
    int first = 0;
    int last = -1;
};

// The script of monster index m, kept inside the bank. The script of the last offset entry ends
// at the end of the bank; a monster or id outside its table has an empty script.
AIScriptRange AIScriptLocation(const GameData& d, int m);

// The bank byte at pos; 0 outside the bank.
std::uint8_t AIScriptByte(const GameData& d, long long pos);

std::string AITargetName(std::uint8_t code);
std::string AIReactionText(std::uint8_t command, std::uint8_t elements);
// "" for 0, "NOT" for 1, "???" for any other value.
std::string AINegationWord(std::uint8_t p1);
std::string AIActionText(const GameData& d, std::uint8_t a, std::uint8_t b, std::uint8_t c);

// One condition line of the structured view: the four bytes and the condition's text.
std::string AIConditionText(const GameData& d, std::uint8_t code, std::uint8_t p1, std::uint8_t p2,
                            std::uint8_t p3);

// The lines the two renderings add to the memo for the bytes first..last of the bank.
std::vector<std::string> ShowAIStructured(const GameData& d, int first, int last);
std::vector<std::string> ShowAIDetailed(const GameData& d, int first, int last);

} // namespace ts
