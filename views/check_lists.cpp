/*
 * Holds the fixed captions of the innate and equipment check lists and turns a game mask into one
 * tick per caption. Innate item n reads bit n. Equipment item n reads bit n - 1, so the header
 * rows 0 and 16 stay unticked and bit 15, which would land on the armour header, is never read.
 * CheckListPageView pairs a page view with named tick lists that FindList looks up.
 */
#include "views/check_lists.h"

#include <array>

namespace ts {
namespace {

constexpr std::array<CheckListItem, 16> kInnateItems = {{
    {"Find Passages"},
    {"Find Pits"},
    {"Light Step"},
    {"Sprint"},
    {"Learning"},
    {"Magic Shell"},
    {"Shiradori (Evade)"},
    {"Counter"},
    {"Dual-Wield"},
    {"First Strike"},
    {"Vigilance"},
    {"Berserk"},
    {"Pharmacology"},
    {"Two-Handed"},
    {"Barehanded"},
    {"Cover"},
}};

// Index of the Armors heading in kEquipmentItems; EquipmentTicks skips it so that no mask bit
// lands on a header.
constexpr int kArmourHeader = 16;

constexpr std::array<CheckListItem, 30> kEquipmentItems = {{
    {"   Weapons:", true},
    {"Knife"},
    {"Ninja Sword"},
    {"Sword"},
    {"Knight Sword"},
    {"Spear"},
    {"Axe"},
    {"Hammer"},
    {"Katana"},
    {"Rod"},
    {"Staff"},
    {"Flail"},
    {"Bow"},
    {"Harp"},
    {"Whip"},
    {"Bell"},
    {"   Armors:", true},
    {"Shield"},
    {"Heavy Helmet"},
    {"Light Helmet"},
    {"Dancer Gear"},
    {"Heavy Armor"},
    {"Light Armor"},
    {"Mage Robe"},
    {"Common Gear"},
    {"Heavy Accessory"},
    {"Light Accessory"},
    {"Thief Gear"},
    {"Chemist Gear"},
    {"Mage Hat"},
}};

} // namespace

std::span<const CheckListItem> InnateListItems() {
    return kInnateItems;
}

std::span<const CheckListItem> EquipmentListItems() {
    return kEquipmentItems;
}

std::vector<bool> InnateTicks(std::uint16_t mask) {
    std::vector<bool> ticks(kInnateItems.size());
    // Example: mask 0x0005 ticks items 0 and 2, Find Passages and Light Step.
    for (std::size_t n = 0; n < ticks.size(); ++n) ticks[n] = (mask >> n) & 1u;
    return ticks;
}

std::vector<bool> EquipmentTicks(std::uint32_t mask) {
    // Bit 15 lies under the armour header and has no item.
    std::vector<bool> ticks(kEquipmentItems.size());
    // Starts at 1 to leave the Weapons heading unticked. Item 17 (Shield) reads bit 16 and item 29
    // reads bit 28, so bits 29 to 31 are never read.
    for (std::size_t n = 1; n < ticks.size(); ++n)
        if (n != kArmourHeader) ticks[n] = (mask >> (n - 1)) & 1u;
    return ticks;
}

const CheckListState* CheckListPageView::FindList(std::string_view name) const {
    // The first list with exactly that name wins; null when none matches.
    for (const auto& list : lists)
        if (list.name == name) return &list;
    return nullptr;
}

} // namespace ts
