// The monster page's AI memo (InfoAI): optional byte dumps, then the script in one rendering.
#pragma once

#include <string>

#include "rom/game_data.h"
#include "views/memo.h"

namespace ts {

struct AIViewOptions {
    bool hex = false;      // bShowHex down
    bool dec = false;      // bShowDec down
    bool detailed = false; // bShowDetailed down
    int width = 76;        // AIInfoWidth
};

// "Data (hex):" or "Data (dec):" and the bytes first..last of the script bank, unwrapped.
std::string AIDumpText(const GameData& d, int first, int last, bool hex);

// Fills the memo for monster index m.
void ShowMonsterAI(const GameData& d, int m, const AIViewOptions& options, Memo& infoAI);

} // namespace ts
