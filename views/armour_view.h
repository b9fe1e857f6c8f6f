// The Armors page: the memo InfoA, the labels, check boxes and boost box of one armour, and the
// armour list under the slot buttons and the type menu.
#pragma once

#include <array>
#include <string_view>

#include "rom/game_data.h"
#include "views/lists.h"
#include "views/memo.h"
#include "views/page_view.h"
#include "views/weapon_view.h"

namespace ts {

// bFilterAALL and the slot buttons bFilterA1 ... bFilterA4: hints and Tags (slot bytes).
inline constexpr std::array<FilterButton, 5> kArmorSlotButtons = {{
    {"bFilterAALL", "ALL", 0},
    {"bFilterA1", "Shields", 8},
    {"bFilterA2", "Headgear", 4},
    {"bFilterA3", "Bodywear", 2},
    {"bFilterA4", "Accessory", 1},
}};

// The items of the popup menu popArmorType, in menu order: captions and Tags (equipment type
// codes). A choice gives bFilterAType the item's caption and Tag.
inline constexpr std::array<FilterButton, 13> kArmorTypeMenu = {{
    {"miCommonGear", "Common Gear", 1},
    {"Heavyhelmet1", "Heavy Helmet", 18},
    {"Lighthelmet1", "Light Helmet", 19},
    {"Magehat1", "Mage Hat", 20},
    {"HeavyArmor1", "Heavy Armor", 22},
    {"LightArmor1", "Light Armor", 23},
    {"MageRobe1", "Mage Robe", 24},
    {"HeavyAccessory1", "Heavy Accessory", 25},
    {"LightAccessory1", "Light Accessory", 26},
    {"CommonAccessory1", "Common Accessory", 27},
    {"hiefGear1", "Thief Gear", 28},
    {"DancerGear1", "Dancer Gear", 21},
    {"ChemistGear1", "Chemist Gear", 29},
}};

inline constexpr BoostBoxes kArmorBoostBoxes = {"cbBoostA0", "cbBoostA1", "cbBoostA2", "cbBoostA3",
                                                "cbBoostA4", "cbBoostA5", "cbBoostA6", "cbBoostA7"};

// What FilterArmorClick rebuilds from.
struct ArmorFilter {
    std::string_view slotButton = "bFilterAALL"; // the slot button that is down
    bool byType = false; // the click came from bFilterAType (its face or a menu choice)
    int typeTag = 0;     // the Tag of bFilterAType (0 until a menu choice)
};

// The list lbArmor as FilterArmorClick builds it, sorted by name when asked. An unknown slot
// button name counts as ALL.
ListEntries FilterArmorEntries(const GameData& d, const ArmorFilter& filter, bool sorted = false);

// Fills the memo InfoA for armour index i (0-95); another index leaves it empty.
void ShowArmorInfo(const GameData& d, int i, Memo& infoA);

// Everything lbArmorClick shows for armour index i (0-95; another index gives an empty view).
PageView ArmorPageView(const GameData& d, int i);

} // namespace ts
