/*
 * Builds the (index, text) entries of the browsing lists from the name tables and counts in
 * GameData. Most lists come from Range over an inclusive index span with a naming function;
 * weapons and armours come from their filter functions with an empty filter. Sorting is a separate
 * step the caller applies with SortEntries.
 */
#include "views/lists.h"

#include <algorithm>
#include <cctype>

#include "rom/format.h"
#include "views/armour_view.h"
#include "views/weapon_view.h"

namespace ts {
namespace {

// Both ends are included; last < first gives an empty list.
template <typename NameOf> ListEntries Range(int first, int last, NameOf nameOf) {
    ListEntries out;
    for (int i = first; i <= last; ++i) out.push_back({i, nameOf(i)});
    return out;
}

} // namespace

std::string NumberedLine(int i) {
    return Format("%3d (%.3x)", {i, i});
}

ListEntries WeaponEntries(const GameData& d) {
    return FilterWeaponEntries(d, {});
}

ListEntries ArmourEntries(const GameData& d) {
    return FilterArmorEntries(d, {});
}

ListEntries ItemEntries(const GameData& d) {
    // Entries 0-35 show the item names 224-259, so the index shown is not the item number.
    return Range(0, 35, [&](int i) { return d.itemNames[i + 224]; });
}

ListEntries ActionEntries(const GameData& d) {
    return Range(0, cap::actionNames - 1, [&](int i) { return d.actionNames[i]; });
}

ListEntries AbilityEntries(const GameData& d) {
    return Range(0, cap::abilityNames - 1, [&](int i) { return d.abilityNames[i]; });
}

ListEntries JobEntries(const GameData& d) {
    return Range(0, cap::jobNames - 1, [&](int i) { return d.jobNames[i]; });
}

ListEntries MonsterEntries(const GameData& d) {
    // monsterCount is treated as the last index: 3 gives entries 0-3, and -1 or less gives none.
    const int last = std::clamp(d.monsterCount, -1, cap::monsterList - 1);
    return Range(0, last, [&](int i) { return d.monsterList[i].name; });
}

ListEntries BattleEntries(const GameData& d) {
    // Here the count itself is clamped, so 0 gives no entries and entries run 0 to count - 1.
    const int count = std::clamp(d.battleCount, 0, cap::battles);
    return Range(0, count - 1, NumberedLine);
}

ListEntries BackgroundEntries() {
    return Range(0, cap::gbaBackgrounds - 1, NumberedLine);
}

void SortEntries(ListEntries& entries) {
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    auto lower = [](const std::string& s) {
        std::string r = s;
        for (auto& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return r;
    };
    // Stable sort, so entries whose lowered texts match keep their list order.
    std::ranges::stable_sort(entries, [&](const ListEntry& a, const ListEntry& b) {
        return lower(a.text) < lower(b.text);
    });
}

} // namespace ts
