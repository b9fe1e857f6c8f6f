#include "views/item_view.h"

#include <array>
#include <string>

#include "describe/spell_effects.h"
#include "describe/vocabulary.h"
#include "rom/format.h"
#include "views/weapon_view.h"

namespace ts {
namespace {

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

// Restriction bits of byte +2: a set bit forbids the use.
constexpr int kNoMix = 0x02, kNoDrink = 0x10, kNoBattle = 0x20, kNoThrow = 0x40;

bool ValidItem(int i) {
    return i >= 0 && i < kItemCount;
}

std::string Allowed(std::uint8_t restrictions, int bit) {
    return std::string(kYesNoWords[(restrictions & bit) ? 0 : 1]);
}

std::string Description(const GameData& d, std::uint8_t property) {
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
        if ((d.consumableItemTable[i][2] & filter.tag) == 0)
            out.push_back({i, d.itemNames[i + kFirstItemName]});
    if (sorted) SortEntries(out);
    return out;
}

void ShowItemInfo(const GameData& d, int i, Memo& infoI) {
    infoI.Clear();
    if (!ValidItem(i)) return;
    const auto& r = d.consumableItemTable[i];
    const int n = i + kFirstItemName;
    infoI.AddLine(RecordBytesLine("Data (hex):", "%.2x", r));
    infoI.AddLine(RecordBytesLine("Data (dec):", "%d", r));
    infoI.AddLine(RecordBytesLine("Data (GBA):", "%.2x", r, kGbaOrder));
    infoI.AddLine("");
    infoI.AddLine(Format("Name:           %s", {d.itemNames[n]}));
    infoI.AddLine(Format("Index:          %d (%.2x)", {n, n}));
    infoI.AddLine("");
    infoI.AddLine(Format("Price:          %d / %d gil", {d.buyPrices[n], d.sellPrices[n]}));
    infoI.AddLine(Format("Use with Mix:   %s", {Allowed(r[2], kNoMix)}));
    infoI.AddLine(Format("Use with Drink: %s", {Allowed(r[2], kNoDrink)}));
    infoI.AddLine(Format("Use in Battle:  %s", {Allowed(r[2], kNoBattle)}));
    infoI.AddLine(Format("Use with Throw: %s", {Allowed(r[2], kNoThrow)}));
    infoI.AddLine("");
    infoI.AddLine(Format("Descrtiption:   %s", {Description(d, r[3])}));
}

PageView ItemView(const GameData& d, int i) {
    PageView v;
    if (!ValidItem(i)) return v;
    const auto& r = d.consumableItemTable[i];
    const std::uint8_t formula = r[4] & 0x7F;
    ShowItemInfo(d, i, v.memo);
    v.Bits("gbItemTarget", r[0]);
    v.Bits("gbItemAttackType", r[1]);
    v.Bits("gbItemSpecial", r[2]);
    const auto labels = EffectParamLabels(formula, r[5], r[6], r[7]);
    v.Text("lParamIDFInfo", labels[0]);
    v.Text("lParamI1Info", labels[1]);
    v.Text("lParamI2Info", labels[2]);
    v.Text("lParamI3Info", labels[3]);
    v.Text("lDFI", ByteValueText(formula));
    v.Text("lParamI1", ByteValueText(r[5]));
    v.Text("lParamI2", ByteValueText(r[6]));
    v.Text("lParamI3", ByteValueText(r[7]));
    v.Text("lPropertyI", ByteValueText(r[3]));
    v.Text("lPropertyIInfo", Description(d, r[3]));
    v.Checked("cbCantAvoid", r[4] >= 0x80);
    return v;
}

} // namespace ts
