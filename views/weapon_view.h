// The Weapons page: the memo Info, the labels, check boxes and boost box of one weapon, and the
// weapon list under each filter button.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "describe/vocabulary.h"
#include "rom/game_data.h"
#include "views/lists.h"
#include "views/memo.h"
#include "views/page_view.h"

namespace ts {

// A filter button or menu item: object name, hint or caption, Tag.
struct FilterButton {
    std::string_view name;
    std::string_view caption;
    int tag;
};

// The weapon type buttons bFilter1 ... bFilter14: their type codes as Tags, the equipment type
// names of those codes as hints.
inline constexpr std::array<FilterButton, 14> kWeaponTypeButtons = [] {
    constexpr std::array<std::string_view, 14> names = {
        "bFilter1", "bFilter2", "bFilter3",  "bFilter4",  "bFilter5",  "bFilter6",  "bFilter7",
        "bFilter8", "bFilter9", "bFilter10", "bFilter11", "bFilter12", "bFilter13", "bFilter14"};
    constexpr std::array<int, 14> codes = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16};
    std::array<FilterButton, 14> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] = {names[i], kEquipTypeNames[static_cast<std::size_t>(codes[i])], codes[i]};
    return buttons;
}();

// The check boxes of a boost group, box i for bit i.
using BoostBoxes = std::array<std::string_view, 8>;
inline constexpr BoostBoxes kWeaponBoostBoxes = {"cbBoost0", "cbBoost1", "cbBoost2", "cbBoost3",
                                                 "cbBoost4", "cbBoost5", "cbBoost6", "cbBoost7"};

// The filter button that is down on the Weapons page.
struct WeaponFilter {
    enum Kind { All, Type, Item, Throw };
    Kind kind = All;
    int typeCode = 0; // with Type: the Tag of the type button
};

// The filter of the button with that object name ("bFilterALL", "bFilter1" ... "bFilter14",
// "bFilterItem", "bFilterThrow"); an unknown name gives ALL.
WeaponFilter WeaponFilterOf(std::string_view button);

// The list lbWeapon as FilterWeaponClick builds it, sorted by name when asked.
ListEntries FilterWeaponEntries(const GameData& d, WeaponFilter filter, bool sorted = false);

// The label, then a blank and each byte of the record in the format, in the given order of byte
// offsets (record order when none is given).
std::string RecordBytesLine(std::string_view label, std::string_view format,
                            std::span<const std::uint8_t> record, std::span<const int> order = {});

// A value label's text of a byte: "%3d ($%.2x)".
std::string ByteValueText(std::uint8_t b);

// Fills the memo Info for weapon index i (0-127); another index leaves it empty.
void ShowWeaponInfo(const GameData& d, int i, Memo& info);

// Ticks, captions and visibility of the boost boxes and the text and visibility of the edit.
void ShowBoost(std::uint8_t b, const BoostBoxes& boxes, std::string_view edit, PageView& view);

// The three explanation labels of the damage formula f with its parameters.
std::array<std::string, 3> FormulaParamInfo(std::uint8_t f, std::uint8_t p1, std::uint8_t p2,
                                            std::uint8_t p3);

// Everything lbWeaponClick shows for weapon index i (0-127; another index gives an empty view).
PageView WeaponPageView(const GameData& d, int i);

} // namespace ts
