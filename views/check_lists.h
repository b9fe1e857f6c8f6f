// The check-list boxes of the Ability and Jobs pages: their fixed items and which are ticked.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "views/page_view.h"

namespace ts {

struct CheckListItem {
    std::string_view caption;
    bool header = false; // a heading without a check box
};

// clbInnate / clbInnateJ: 16 items, item n = bit n of the innate mask.
std::span<const CheckListItem> InnateListItems();
// clbEquipment / clbEquipmentJ: 30 items in two columns; items 0 and 16 are headers.
// Item n (1-15) = bit n - 1, item n (17-29) = bit n - 1 of the equipment mask.
std::span<const CheckListItem> EquipmentListItems();
inline constexpr int kEquipmentListColumns = 2;

// One tick per item of the list; a header item is always false and is left alone by the window.
std::vector<bool> InnateTicks(std::uint16_t mask);
std::vector<bool> EquipmentTicks(std::uint32_t mask);

// The ticks of one named check-list box.
struct CheckListState {
    std::string name;
    std::vector<bool> ticked;
};

// A page view together with the states of the page's check-list boxes.
struct CheckListPageView {
    PageView page;
    std::vector<CheckListState> lists;

    const CheckListState* FindList(std::string_view name) const;
};

} // namespace ts
