// The Actions page: the action list with its filter buttons, the memo InfoMag and the labels.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rom/game_data.h"
#include "views/lists.h"
#include "views/memo.h"
#include "views/page_view.h"

namespace ts {

// One filter button of lbMagic. A range button lists the indices first..last whatever the
// record holds; a type button (tag not 0 and not 255) lists records whose attack type byte
// shares a bit with the tag; "ALL" (tag 255) lists all.
struct MagicFilter {
    std::string_view button;
    std::string_view hint;
    int tag = 0;
    int first = -1; // -1: not a range button
    int last = -1;
};

// The fifteen buttons, bFilterMagicALL first.
std::span<const MagicFilter> MagicFilters();
// The button of that object name, or null.
const MagicFilter* FindMagicFilter(std::string_view button);

// FilterMagicClick: the list under the filter, sorted by name when asked.
ListEntries MagicEntries(const GameData& d, const MagicFilter& filter, bool sorted);

// lbMagicDrawItem: the list rows drawn with a dotted line along their top edge while
// bFilterMagicALL is down (by list row, sorted or not).
std::span<const int> MagicSeparatorRows();
bool MagicSeparatorAbove(int row, bool allDown);

// The texts of lParamM1Info, lParamM2Info, lParamM3Info for formula f.
std::array<std::string, 3> MagicParamInfo(std::uint8_t f, std::uint8_t p1, std::uint8_t p2,
                                          std::uint8_t p3);

// Fills InfoMag for action index a (0-529; any other index leaves it empty).
void ShowMagicInfo(const GameData& d, int a, Memo& infoMag);

// lbMagicClick: the memo, gbMagicTarget and gbMagicAttackType bits and every value label.
PageView MagicView(const GameData& d, int a);

} // namespace ts
