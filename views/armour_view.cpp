/*
 * Turns the armour table into the Armors page. FilterArmorEntries picks which of the 96 armours
 * the list shows from the slot button or the type choice, ShowArmorInfo writes one armour's bytes
 * and decoded fields into a memo, and ArmorPageView reuses that memo and adds the labels,
 * check-box bit groups and boost boxes. Armour i is item i + 128 for its name, buy price and sell
 * price.
 */
#include "views/armour_view.h"

#include "describe/equipment_text.h"
#include "describe/vocabulary.h"
#include "rom/format.h"
#include "views/field_values.h"

namespace ts {
namespace {

// The filter loops over records 0-95, and the other functions reject any other index before the
// table is read.
constexpr int kArmours = 96;
constexpr int kFirstArmourItem = 128;
constexpr int kAllSlotBytes = 95; // ALL accepts slot bytes 0-95

// The GBA game's order of the armour bytes.
constexpr std::array<int, 12> kGbaOrder = {6, 7, 8, 9, 0, 1, 4, 2, 3, 5, 10, 11};

} // namespace

ListEntries FilterArmorEntries(const GameData& d, const ArmorFilter& filter, bool sorted) {
    int slot = -1; // -1: every slot byte 0-95
    // A type click ignores the slot buttons; otherwise the matching button gives its Tag, while
    // the ALL button and any unknown name leave slot at -1.
    if (!filter.byType)
        for (const auto& b : kArmorSlotButtons)
            if (b.name == filter.slotButton && b.name != kArmorSlotButtons[0].name) slot = b.tag;
    ListEntries out;
    for (int i = 0; i < kArmours; ++i) {
        const auto& r = d.armourTable[static_cast<std::size_t>(i)];
        const auto slotByte = ArmourField<"slot">(r);
        // A slot button lists only records whose slot byte equals its Tag exactly, so a byte of 12
        // appears under neither Shields (8) nor Headgear (4), only under ALL; a type click
        // compares with typeTag, which is 0 until a menu item is chosen.
        const bool listed = filter.byType ? ArmourField<"armour_type">(r) == filter.typeTag
                            : slot < 0    ? slotByte <= kAllSlotBytes
                                          : slotByte == slot;
        // Entries keep the armour index with the item's name; for armour 3 that is item 131.
        if (listed) out.push_back({i, d.itemNames[static_cast<std::size_t>(i + kFirstArmourItem)]});
    }
    if (sorted) SortEntries(out);
    return out;
}

void ShowArmorInfo(const GameData& d, int i, Memo& infoA) {
    infoA.Clear();
    // Clear comes first, so an index outside 0-95 leaves the memo empty instead of showing the
    // previous armour.
    if (i < 0 || i >= kArmours) return;
    const auto& r = d.armourTable[static_cast<std::size_t>(i)];
    const int item = i + kFirstArmourItem;
    const auto n = static_cast<std::size_t>(item);
    // Column heads for the twelve record bytes of the next three lines: hex, decimal, and hex
    // again with the bytes rearranged by kGbaOrder.
    infoA.AddLine("            +0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B");
    infoA.AddLine(RecordBytesLine("Data (hex):", "%.2x", r));
    infoA.AddLine(RecordBytesLine("Data (dec):", "%d", r));
    infoA.AddLine(RecordBytesLine("Data (GBA):", "%.2x", r, kGbaOrder));
    infoA.AddLine("");
    infoA.AddLine(Format("Name:        %s", {d.itemNames[n]}));
    // Item index in decimal, then hex: armour 5 prints "133 (85)".
    infoA.AddLine(Format("Index:       %d (%.2x)", {item, item}));
    infoA.AddLine("");
    infoA.AddLine(Format("Gear Slot:   %s", {ArmorSlotText(ArmourField<"slot">(r))}));
    infoA.AddLine(Format("Gear Type:   %s", {EquipTypeName(ArmourField<"armour_type">(r))}));
    infoA.AddLine(Format("Price:       %d / %d gil", {d.buyPrices[n], d.sellPrices[n]}));
    infoA.AddLine("Weight:      " + ByteValueText(ArmourField<"weight">(r)));
    infoA.AddLine("P. Defense:  " + ByteValueText(ArmourField<"physical_defence">(r)));
    infoA.AddLine("P. Evade:    " + ByteValueText(ArmourField<"physical_evade">(r)));
    infoA.AddLine("M. Defense:  " + ByteValueText(ArmourField<"magic_defence">(r)));
    infoA.AddLine("M. Evade:    " + ByteValueText(ArmourField<"magic_evade">(r)));
    infoA.AddLine(Format("Boost: %s", {BoostText(ArmourField<"boost">(r))}));
    infoA.AddLine(Format("Special:     %s", {ArmorSpecialText(ArmourField<"special">(r))}));
    infoA.Append(ElementDefenseText(d, ArmourField<"elemental_defence">(r)));
    infoA.Append(StatusDefenseText(d, ArmourField<"status_defence">(r)));
}

PageView ArmorPageView(const GameData& d, int i) {
    PageView view;
    // Returns the default view with its memo left empty, since ShowArmorInfo is not reached.
    if (i < 0 || i >= kArmours) return view;
    const auto& r = d.armourTable[static_cast<std::size_t>(i)];
    ShowArmorInfo(d, i, view.memo);
    const std::uint8_t description = ArmourField<"description">(r);
    const std::uint8_t elements = ArmourField<"elemental_defence">(r);
    const std::uint8_t status = ArmourField<"status_defence">(r);
    view.Bits("gbSlot", ArmourField<"slot">(r));
    view.Bits("gbSpecialA", ArmourField<"special">(r));
    view.Text("lWeight", ByteValueText(ArmourField<"weight">(r)));
    // The type byte whole: its two high bits are not part of the type.
    view.Text("lArmorType", ByteValueText(r[2]));
    view.Text("lArmorTypeInfo", EquipTypeName(r[2]));
    view.Text("lDescr", ByteValueText(description));
    view.Text("lDescrInfo", PropertyText(d, description));
    ShowBoost(ArmourField<"boost">(r), kArmorBoostBoxes, "eBoostA", view);
    view.Text("lPEvade", ByteValueText(ArmourField<"physical_evade">(r)));
    view.Text("lPDef", ByteValueText(ArmourField<"physical_defence">(r)));
    view.Text("lMEvade", ByteValueText(ArmourField<"magic_evade">(r)));
    view.Text("lMDef", ByteValueText(ArmourField<"magic_defence">(r)));
    view.Text("lElemental", ByteValueText(elements));
    view.Text("lElementalInfo", ElementDefenseNote(elements));
    view.Text("lStatus", ByteValueText(status));
    view.Text("lStatusInfo", StatusDefenseNote(status));
    return view;
}

} // namespace ts
