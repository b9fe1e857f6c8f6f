// The entries of the browsing lists: the record's table index with its display text.
#pragma once

#include <string>
#include <vector>

#include "rom/game_data.h"

namespace ts {

struct ListEntry {
    int index = 0;
    std::string text;
};
using ListEntries = std::vector<ListEntry>;

// Lists as they stand with the "ALL" filter down and sorting off.
ListEntries WeaponEntries(const GameData& d);
ListEntries ArmourEntries(const GameData& d); // armours whose slot byte is 0-95
ListEntries ItemEntries(const GameData& d);
ListEntries ActionEntries(const GameData& d);
ListEntries AbilityEntries(const GameData& d);
ListEntries JobEntries(const GameData& d);
ListEntries MonsterEntries(const GameData& d);
ListEntries BattleEntries(const GameData& d);
ListEntries BackgroundEntries();

// "%3d (%.3x)" of the number twice: the battle and background list lines.
std::string NumberedLine(int i);

// Alphabetical order of the texts, ignoring case; equal texts keep their order.
void SortEntries(ListEntries& entries);

} // namespace ts
