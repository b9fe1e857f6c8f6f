/*
 * Builds the Weapons page from the 128 weapon records: the list filtered by a button, plus the
 * info memo, labels, checkboxes and parameter hints of one record. WeaponPageView drives it. It
 * fills the memo through ShowWeaponInfo, sets the bit groups and byte labels, runs ShowBoost on
 * the boost byte, and takes the three parameter hints from kFormulaRows through FormulaParamInfo.
 * Fields are read by name through WeaponField, while a few labels show raw record bytes by
 * position.
 */
#include "views/weapon_view.h"

#include "describe/equipment_text.h"
#include "rom/format.h"
#include "views/field_values.h"

namespace ts {
namespace {

constexpr int kCannotUse = 0x78; // item_casts: not usable as an item

// The GBA game's order of the weapon bytes.
constexpr std::array<int, 12> kGbaOrder = {8, 9, 10, 11, 0, 1, 4, 2, 3, 5, 6, 7};

std::string YesNo(bool on) {
    // Word 1 of kYesNoWords stands for true and word 0 for false.
    return std::string(kYesNoWords[on ? 1 : 0]);
}

// One explanation label: a fixed text, or a text made from the parameters.
using ParamText = std::string (*)(std::uint8_t p1, std::uint8_t p2, std::uint8_t p3);
// A label with make set is built from the parameters; otherwise text is shown as it is, and an
// empty text leaves the hint blank.
struct ParamLabel {
    std::string_view text;
    ParamText make = nullptr;
};

std::string CastP3(std::uint8_t, std::uint8_t, std::uint8_t p3) {
    return CastSpellText(p3);
}
std::string ElementsP1(std::uint8_t p1, std::uint8_t, std::uint8_t) {
    return ElementsText(p1);
}
std::string ElementsP3(std::uint8_t, std::uint8_t, std::uint8_t p3) {
    return ElementsText(p3);
}
std::string StatusChanceP2(std::uint8_t, std::uint8_t p2, std::uint8_t) {
    // Bit 7 is masked off, so a p2 of 0xC8 shows "72% Status".
    return Format("%d", {p2 & 0x7F}) + "% Status";
}
std::string StatusP3(std::uint8_t, std::uint8_t, std::uint8_t p3) {
    return StatusText1(p3, true);
}
std::string StrongVsP1(std::uint8_t p1, std::uint8_t, std::uint8_t) {
    return "Strong vs " + CreatureTypesText(p1);
}
std::string StrongVsP3(std::uint8_t, std::uint8_t, std::uint8_t p3) {
    return "Strong vs " + CreatureTypesText(p3);
}

constexpr ParamLabel kEmpty{};
constexpr ParamLabel kHit{"% Hit"};
constexpr ParamLabel kCrit{"% Crit"};
constexpr ParamLabel kForAction{"% for action"};
constexpr ParamLabel kCast{"", CastP3};

struct FormulaRow {
    std::array<int, 3> formulas; // -1 pads
    std::array<ParamLabel, 3> labels;
};

// Rows are searched in order and the first one listing the formula wins; the -1 pads can never
// equal a byte.
constexpr FormulaRow kFormulaRows[] = {
    {{0, -1, -1}, {ParamLabel{"Duration/2"}, kForAction, kCast}},
    {{6, -1, -1}, {kEmpty, ParamLabel{"Atk Power (x2 for staves)"}, ParamLabel{"", ElementsP3}}},
    {{13, -1, -1}, {kHit, ParamLabel{"Atk Power"}, kEmpty}},
    {{40, -1, -1}, {kHit, ParamLabel{"HP dmg (low)"}, ParamLabel{"HP dmg (high)"}}},
    {{48, -1, -1}, {kCrit, kEmpty, kEmpty}},
    {{49, 50, 51}, {ParamLabel{"", ElementsP1}, kForAction, kCast}},
    {{52, 56, 58}, {kHit, kForAction, kCast}},
    {{53, -1, -1}, {kHit, ParamLabel{"", StatusChanceP2}, ParamLabel{"", StatusP3}}},
    {{54, -1, -1}, {kHit, kCrit, ParamLabel{"", ElementsP3}}},
    {{55, -1, -1}, {kCrit, kForAction, kCast}},
    {{57, 110, -1}, {kEmpty, kEmpty, kEmpty}},
    {{59, -1, -1}, {kHit, kEmpty, ParamLabel{"", ElementsP3}}},
    {{60, -1, -1}, {kHit, ParamLabel{"Atk bonus"}, ParamLabel{"MP cost"}}},
    {{73, 142, -1}, {kHit, kForAction, kCast}},
    {{100, 127, -1}, {kEmpty, kForAction, kCast}},
    {{108, -1, -1}, {kEmpty, ParamLabel{"Atk Power"}, ParamLabel{"", StrongVsP3}}},
    {{114, -1, -1}, {ParamLabel{"", StrongVsP1}, kForAction, kCast}},
    {{115, -1, -1}, {ParamLabel{"", StrongVsP1}, kEmpty, kEmpty}},
};

} // namespace

WeaponFilter WeaponFilterOf(std::string_view button) {
    // A button name that matches none of these gives a default WeaponFilter.
    if (button == "bFilterItem") return {WeaponFilter::Item};
    if (button == "bFilterThrow") return {WeaponFilter::Throw};
    // Each weapon-type button carries the type code that the filter compares with weapon_type.
    for (const auto& b : kWeaponTypeButtons)
        if (b.name == button) return {WeaponFilter::Type, b.tag};
    return {};
}

ListEntries FilterWeaponEntries(const GameData& d, WeaponFilter filter, bool sorted) {
    ListEntries out;
    // Weapon i is named by itemNames[i], so the weapons take the first 128 item names.
    for (int i = 0; i < 128; ++i) {
        const auto& r = d.weaponTable[static_cast<std::size_t>(i)];
        bool listed = true;
        switch (filter.kind) {
        case WeaponFilter::All:
            break;
        case WeaponFilter::Type:
            listed = WeaponField<"weapon_type">(r) == filter.typeCode;
            break;
        case WeaponFilter::Item:
            // Weapons whose item_casts equals kCannotUse are left out of the Item list.
            listed = WeaponField<"item_casts">(r) != kCannotUse;
            break;
        case WeaponFilter::Throw:
            listed = WeaponField<"cannot_throw">(r) == 0;
            break;
        }
        if (listed) out.push_back({i, d.itemNames[static_cast<std::size_t>(i)]});
    }
    // Sorting comes after filtering, so it only reorders the entries that passed.
    if (sorted) SortEntries(out);
    return out;
}

std::string RecordBytesLine(std::string_view label, std::string_view format,
                            std::span<const std::uint8_t> record, std::span<const int> order) {
    std::string s(label);
    // Without an order the bytes print in record order; with one, each order entry picks a
    // position, and a position outside the record prints as 0.
    if (order.empty()) {
        for (auto b : record) s += " " + Format(format, {b});
        return s;
    }
    for (int at : order)
        s += " " + Format(format, {at >= 0 && static_cast<std::size_t>(at) < record.size()
                                       ? record[static_cast<std::size_t>(at)]
                                       : 0});
    return s;
}

std::string ByteValueText(std::uint8_t b) {
    // The decimal is padded to three places, then the hex follows with a $ prefix.
    return Format("%3d ($%.2x)", {b, b});
}

void ShowWeaponInfo(const GameData& d, int i, Memo& info) {
    // Cleared first, so an index outside 0-127 leaves an empty memo.
    info.Clear();
    if (i < 0 || i >= 128) return;
    const auto n = static_cast<std::size_t>(i);
    const auto& r = d.weaponTable[n];
    const std::uint8_t formula = WeaponField<"damage_formula">(r), p1 = WeaponField<"param_1">(r),
                       p2 = WeaponField<"param_2">(r), p3 = WeaponField<"param_3">(r);
    info.AddLine(RecordBytesLine("Data (hex):", "%.2x", r));
    info.AddLine(RecordBytesLine("Data (dec):", "%d", r));
    // The same bytes rearranged by kGbaOrder, so the first column is record byte 8.
    info.AddLine(RecordBytesLine("Data (GBA):", "%.2x", r, kGbaOrder));
    info.AddLine("");
    info.AddLine(Format("Name:         %s", {d.itemNames[n]}));
    info.AddLine(Format("Index:        %d (%.2x)", {i, i}));
    info.AddLine("");
    info.AddLine(Format("Weapon Type:  %s", {EquipTypeName(WeaponField<"weapon_type">(r))}));
    info.AddLine(Format("Price:        %d / %d gil", {d.buyPrices[n], d.sellPrices[n]}));
    info.AddLine(Format("Attack Type:  %s", {AttackTypesText(WeaponField<"attack_type">(r))}));
    info.AddLine(Format("Attack Power: %d", {WeaponField<"attack_power">(r)}));
    // The rate texts depend on the damage formula, so the same parameter bytes read differently
    // under other formulas.
    info.AddLine(Format("Hit rate:     %s%%", {HitRateText(formula, p1)}));
    info.AddLine(Format("Crit rate:    %s%%", {CritRateText(formula, p1, p2)}));
    info.AddLine("Back Row dmg: " + BackRowText(formula));
    info.AddLine(Format("Strong Vs:    %s", {StrongVsText(formula, p1, p3)}));
    info.AddLine(Format("Element Type: %s", {ElementTypeText(formula, p1, p3)}));
    info.AddLine(Format("Action (FX):  %s", {ActionFXText(formula, p2, p3)}));
    info.AddLine(Format("Damage Formula: %3d ($%.2x)", {formula, formula}));
    info.AddLine(Format("Boost: %s", {BoostText(WeaponField<"boost">(r))}));
    // The special and used-as-item texts take raw bytes 2, 4, 5 and 6 by position and are appended
    // after the lines above.
    info.Append(WeaponSpecialText(r[2], r[4], r[5]));
    info.Append(UsedAsItemText(d, r[6]));
}

void ShowBoost(std::uint8_t b, const BoostBoxes& boxes, std::string_view edit, PageView& view) {
    // Bit 7 selects the stats mode; bits 0-2 hold an amount that picks the edit's label.
    const bool stats = (b & 0x80) != 0;
    const int amount = b & 7;
    // With amount 4 or 6 in stats mode, boxes 3-6 show their bits inverted: 0x84 leaves bits 3-6
    // clear, so all four of those boxes show checked.
    const bool lowering = stats && (amount == 4 || amount == 6);
    for (int i = 0; i < 8; ++i) {
        bool on = ((b >> i) & 1) != 0;
        if (lowering && i >= 3 && i <= 6) on = !on;
        view.Checked(boxes[static_cast<std::size_t>(i)], on);
    }
    view.Text(edit, std::string(kBoostAmountLabels[static_cast<std::size_t>(amount)]));
    // The edit is shown only in stats mode with one of bits 3-6 set, so 0x84 keeps it hidden.
    view.Visible(edit, stats && (b & 0x78) != 0);
    // Boxes 3-6 take captions in pairs from kBoostCaptions: the even entry outside stats mode, the
    // odd one in it, so box 4 in stats mode uses entry 3.
    for (int box = 3; box <= 6; ++box)
        view.Text(boxes[static_cast<std::size_t>(box)],
                  std::string(kBoostCaptions[static_cast<std::size_t>((box - 3) * 2 + stats)]));
    // Boxes 0-2 are hidden in stats mode.
    for (int box = 0; box <= 2; ++box) view.Visible(boxes[static_cast<std::size_t>(box)], !stats);
}

std::array<std::string, 3> FormulaParamInfo(std::uint8_t f, std::uint8_t p1, std::uint8_t p2,
                                            std::uint8_t p3) {
    for (const auto& row : kFormulaRows)
        for (int formula : row.formulas)
            if (formula == f) {
                std::array<std::string, 3> out;
                for (std::size_t k = 0; k < out.size(); ++k)
                    out[k] = row.labels[k].make ? row.labels[k].make(p1, p2, p3)
                                                : std::string(row.labels[k].text);
                return out;
            }
    return {"???", "???", "???"};
}

PageView WeaponPageView(const GameData& d, int i) {
    PageView view;
    // An index outside 0-127 returns an empty view, without even the memo.
    if (i < 0 || i >= 128) return view;
    const auto& r = d.weaponTable[static_cast<std::size_t>(i)];
    const std::uint8_t formula = WeaponField<"damage_formula">(r), p1 = WeaponField<"param_1">(r),
                       p2 = WeaponField<"param_2">(r), p3 = WeaponField<"param_3">(r);
    ShowWeaponInfo(d, i, view.memo);
    view.Bits("gbTarget", WeaponField<"targeting">(r));
    view.Bits("gbAttackType", WeaponField<"attack_type">(r));
    view.Bits("gbSpecial", WeaponField<"special">(r));
    // Raw bytes 2, 4 and 6 are shown by position as value and hex, beside labels that read named
    // fields.
    view.Text("lWeaponType", ByteValueText(r[2]));
    view.Text("lWeaponTypeThrow", "Throw - " + YesNo(WeaponField<"cannot_throw">(r) == 0));
    view.Text("lWeaponTypeInfo", EquipTypeName(WeaponField<"weapon_type">(r)));
    // kWeaponBoostBoxes gives the eight checkbox names, indexed by bit, bit 0 first.
    ShowBoost(WeaponField<"boost">(r), kWeaponBoostBoxes, "eBoost", view);
    view.Text("lProperty", ByteValueText(r[4]));
    view.Text("lDblGripOnly", "Two-Handed Only - " + YesNo(WeaponField<"two_handed_only">(r) != 0));
    view.Text("lDblGripOK", "Two-Handed - " + YesNo(WeaponField<"two_handed">(r) != 0));
    view.Text("lPropertyInfo", PropertyText(d, WeaponField<"property">(r)));
    view.Text("lAsItem", ByteValueText(r[6]));
    view.Text("lBreakOnUse", "Break on use - " + YesNo(WeaponField<"break_on_use">(r) != 0));
    view.Text("lItemCasts", TableEntry(d.actionNames, WeaponField<"item_casts">(r)));
    view.Text("lAttack", ByteValueText(WeaponField<"attack_power">(r)));
    view.Text("lDF", ByteValueText(formula));
    view.Text("lParam1", ByteValueText(p1));
    view.Text("lParam2", ByteValueText(p2));
    view.Text("lParam3", ByteValueText(p3));
    const auto info = FormulaParamInfo(formula, p1, p2, p3);
    view.Text("lParam1Info", info[0]);
    view.Text("lParam2Info", info[1]);
    view.Text("lParam3Info", info[2]);
    return view;
}

} // namespace ts
