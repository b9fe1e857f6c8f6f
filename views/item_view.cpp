/*
 * Builds the Items page for the 36 consumable items: the filtered list, the InfoI memo, and the
 * page's bit groups and labels. Each record's use_flags byte drives both the filters and the
 * yes/no lines, with each set bit forbidding one use. Item names and prices are indexed from 224
 * on, while the consumable record table is indexed from 0.
 */
#include "views/item_view.h"

#include <array>
#include <string>

#include "describe/spell_effects.h"
#include "describe/vocabulary.h"
#include "rom/format.h"
#include "views/field_values.h"
#include "views/weapon_view.h"

namespace ts {
namespace {

// Each tag is one restriction bit, and the list keeps items whose use_flags lack it. Can be Thrown
// hides items with 0x40 set; tag 0 keeps every item.
constexpr std::array<ItemFilter, 5> kItemFilters = {{
    {"bFilterItemALL", "ALL", 0},
    {"bThrow", "Can be Thrown", 64},
    {"bBattle", "Can be used as Item in a Battle", 32},
    {"bMix", "Can be Mixed", 2},
    {"bDrink", "Can be Drinked", 16},
}};

// The record as the GBA image stores it.
constexpr std::array<int, 8> kGbaOrder = {4, 5, 6, 7, 0, 1, 3, 2};

constexpr int kItemCount = 36;
constexpr int kFirstItemName = 224; // items follow weapons and armour in the item names

// Restriction bits of use_flags: a set bit forbids the use.
constexpr int kNoMix = 0x02, kNoDrink = 0x10, kNoBattle = 0x20, kNoThrow = 0x40;

bool ValidItem(int i) {
    return i >= 0 && i < kItemCount;
}

std::string Allowed(std::uint8_t restrictions, int bit) {
    // kYesNoWords index 0 is chosen when the forbidding bit is set, index 1 when it is clear.
    return std::string(kYesNoWords[(restrictions & bit) ? 0 : 1]);
}

std::string Description(const GameData& d, std::uint8_t property) {
    // Only the low six bits choose the text, so 0xC5 and 0x05 show the same description.
    return PropertyText(d, property & 0x3F);
}

} // namespace

std::span<const ItemFilter> ItemFilters() {
    return kItemFilters;
}

const ItemFilter* FindItemFilter(std::string_view button) {
    for (const auto& f : kItemFilters)
        if (f.button == button) return &f;
    return nullptr;
}

ListEntries ItemListEntries(const GameData& d, const ItemFilter& filter, bool sorted) {
    ListEntries out;
    for (int i = 0; i < kItemCount; ++i)
        if ((ItemField<"use_flags">(d.consumableItemTable[i]) & filter.tag) == 0)
            out.push_back({i, d.itemNames[i + kFirstItemName]});
    if (sorted) SortEntries(out);
    return out;
}

void ShowItemInfo(const GameData& d, int i, Memo& infoI) {
    // The memo is cleared first, so an invalid index leaves it empty rather than showing the
    // previous item.
    infoI.Clear();
    if (!ValidItem(i)) return;
    const auto& r = d.consumableItemTable[i];
    const int n = i + kFirstItemName;
    const std::uint8_t restrictions = ItemField<"use_flags">(r);
    infoI.AddLine(RecordBytesLine("Data (hex):", "%.2x", r));
    infoI.AddLine(RecordBytesLine("Data (dec):", "%d", r));
    infoI.AddLine(RecordBytesLine("Data (GBA):", "%.2x", r, kGbaOrder));
    infoI.AddLine("");
    infoI.AddLine(Format("Name:           %s", {d.itemNames[n]}));
    // The name index is shown in decimal and two-digit hex; item 3 shows 227 (e3).
    infoI.AddLine(Format("Index:          %d (%.2x)", {n, n}));
    infoI.AddLine("");
    infoI.AddLine(Format("Price:          %d / %d gil", {d.buyPrices[n], d.sellPrices[n]}));
    infoI.AddLine(Format("Use with Mix:   %s", {Allowed(restrictions, kNoMix)}));
    infoI.AddLine(Format("Use with Drink: %s", {Allowed(restrictions, kNoDrink)}));
    infoI.AddLine(Format("Use in Battle:  %s", {Allowed(restrictions, kNoBattle)}));
    infoI.AddLine(Format("Use with Throw: %s", {Allowed(restrictions, kNoThrow)}));
    infoI.AddLine("");
    infoI.AddLine(Format("Descrtiption:   %s", {Description(d, ItemField<"description">(r))}));
}

PageView ItemView(const GameData& d, int i) {
    PageView v;
    // An index outside 0-35 returns an empty view with no bits, labels or memo lines.
    if (!ValidItem(i)) return v;
    const auto& r = d.consumableItemTable[i];
    const std::uint8_t formula = ItemField<"effect_formula">(r), p1 = ItemField<"param_1">(r),
                       p2 = ItemField<"param_2">(r), p3 = ItemField<"param_3">(r);
    const std::uint8_t description = ItemField<"description">(r);
    ShowItemInfo(d, i, v.memo);
    v.Bits("gbItemTarget", ItemField<"targeting">(r));
    v.Bits("gbItemAttackType", ItemField<"attack_type">(r));
    v.Bits("gbItemSpecial", ItemField<"use_flags">(r));
    // The four labels are worked out together because a parameter's meaning depends on the effect
    // formula and the other params.
    const auto labels = EffectParamLabels(formula, p1, p2, p3);
    v.Text("lParamIDFInfo", labels[0]);
    v.Text("lParamI1Info", labels[1]);
    v.Text("lParamI2Info", labels[2]);
    v.Text("lParamI3Info", labels[3]);
    v.Text("lDFI", ByteValueText(formula));
    v.Text("lParamI1", ByteValueText(p1));
    v.Text("lParamI2", ByteValueText(p2));
    v.Text("lParamI3", ByteValueText(p3));
    v.Text("lPropertyI", ByteValueText(description));
    v.Text("lPropertyIInfo", Description(d, description));
    v.Checked("cbCantAvoid", ItemField<"unavoidable">(r) != 0);
    return v;
}

} // namespace ts
