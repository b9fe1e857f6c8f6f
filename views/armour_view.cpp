#include "views/armour_view.h"

#include "describe/equipment_text.h"
#include "describe/vocabulary.h"
#include "rom/format.h"

namespace ts {
namespace {

constexpr int kArmours = 96;
constexpr int kFirstArmourItem = 128;
constexpr int kAllSlotBytes = 95; // ALL accepts slot bytes 0-95

// The GBA game's order of the armour bytes.
constexpr std::array<int, 12> kGbaOrder = {6, 7, 8, 9, 0, 1, 4, 2, 3, 5, 10, 11};

} // namespace

ListEntries FilterArmorEntries(const GameData& d, const ArmorFilter& filter, bool sorted) {
    int slot = -1; // -1: every slot byte 0-95
    if (!filter.byType)
        for (const auto& b : kArmorSlotButtons)
            if (b.name == filter.slotButton && b.name != kArmorSlotButtons[0].name) slot = b.tag;
    ListEntries out;
    for (int i = 0; i < kArmours; ++i) {
        const auto& r = d.armourTable[static_cast<std::size_t>(i)];
        const bool listed = filter.byType ? (r[2] & 0x3F) == filter.typeTag
                            : slot < 0    ? r[0] <= kAllSlotBytes
                                          : r[0] == slot;
        if (listed) out.push_back({i, d.itemNames[static_cast<std::size_t>(i + kFirstArmourItem)]});
    }
    if (sorted) SortEntries(out);
    return out;
}

void ShowArmorInfo(const GameData& d, int i, Memo& infoA) {
    infoA.Clear();
    if (i < 0 || i >= kArmours) return;
    const auto& r = d.armourTable[static_cast<std::size_t>(i)];
    const int item = i + kFirstArmourItem;
    const auto n = static_cast<std::size_t>(item);
    infoA.AddLine("            +0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B");
    infoA.AddLine(RecordBytesLine("Data (hex):", "%.2x", r));
    infoA.AddLine(RecordBytesLine("Data (dec):", "%d", r));
    infoA.AddLine(RecordBytesLine("Data (GBA):", "%.2x", r, kGbaOrder));
    infoA.AddLine("");
    infoA.AddLine(Format("Name:        %s", {d.itemNames[n]}));
    infoA.AddLine(Format("Index:       %d (%.2x)", {item, item}));
    infoA.AddLine("");
    infoA.AddLine(Format("Gear Slot:   %s", {ArmorSlotText(r[0])}));
    infoA.AddLine(Format("Gear Type:   %s", {EquipTypeName(r[2] & 0x3F)}));
    infoA.AddLine(Format("Price:       %d / %d gil", {d.buyPrices[n], d.sellPrices[n]}));
    infoA.AddLine(Format("Weight:      %3d ($%.2x)", {r[1], r[1]}));
    infoA.AddLine(Format("P. Defense:  %3d ($%.2x)", {r[7], r[7]}));
    infoA.AddLine(Format("P. Evade:    %3d ($%.2x)", {r[6], r[6]}));
    infoA.AddLine(Format("M. Defense:  %3d ($%.2x)", {r[9], r[9]}));
    infoA.AddLine(Format("M. Evade:    %3d ($%.2x)", {r[8], r[8]}));
    infoA.AddLine(Format("Boost: %s", {BoostText(r[3])}));
    infoA.AddLine(Format("Special:     %s", {ArmorSpecialText(r[5])}));
    infoA.Append(ElementDefenseText(d, r[10]));
    infoA.Append(StatusDefenseText(d, r[11]));
}

PageView ArmorPageView(const GameData& d, int i) {
    PageView view;
    if (i < 0 || i >= kArmours) return view;
    const auto& r = d.armourTable[static_cast<std::size_t>(i)];
    ShowArmorInfo(d, i, view.memo);
    view.Bits("gbSlot", r[0]);
    view.Bits("gbSpecialA", r[5]);
    view.Text("lWeight", ByteValueText(r[1]));
    view.Text("lArmorType", ByteValueText(r[2]));
    view.Text("lArmorTypeInfo", EquipTypeName(r[2]));
    view.Text("lDescr", ByteValueText(r[4]));
    view.Text("lDescrInfo", PropertyText(d, r[4]));
    ShowBoost(r[3], kArmorBoostBoxes, "eBoostA", view);
    view.Text("lPEvade", ByteValueText(r[6]));
    view.Text("lPDef", ByteValueText(r[7]));
    view.Text("lMEvade", ByteValueText(r[8]));
    view.Text("lMDef", ByteValueText(r[9]));
    view.Text("lElemental", ByteValueText(r[10]));
    view.Text("lElementalInfo", ElementDefenseNote(r[10]));
    view.Text("lStatus", ByteValueText(r[11]));
    view.Text("lStatusInfo", StatusDefenseNote(r[11]));
    return view;
}

} // namespace ts
