// The Items page: the consumable item list with its use filters, the memo InfoI and the labels.
#pragma once

#include <span>
#include <string_view>

#include "rom/game_data.h"
#include "views/lists.h"
#include "views/memo.h"
#include "views/page_view.h"

namespace ts {

// One filter button of lbItem: lists the items whose restriction byte has none of the tag's
// bits (tag 0: every item).
struct ItemFilter {
    std::string_view button;
    std::string_view hint;
    int tag = 0;
};

// The five buttons, bFilterItemALL first.
std::span<const ItemFilter> ItemFilters();
// The button of that object name, or null.
const ItemFilter* FindItemFilter(std::string_view button);

// FilterItemClick: the list under the filter, sorted by name when asked.
ListEntries ItemListEntries(const GameData& d, const ItemFilter& filter, bool sorted);

// Fills InfoI for item index i (0-35; any other index leaves it empty).
void ShowItemInfo(const GameData& d, int i, Memo& infoI);

// lbItemClick: the memo, the bits of gbItemTarget, gbItemAttackType and gbItemSpecial,
// cbCantAvoid and every value label.
PageView ItemView(const GameData& d, int i);

} // namespace ts
