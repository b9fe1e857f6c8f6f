/*
 * Builds the Ability page: the list entries, the InfoAb memo text and the two check lists.
 * AbilityView writes the memo through ShowAbilityInfo, then adds the innate and equipment ticks.
 */
#include "views/ability_view.h"

#include "describe/vocabulary.h"
#include "rom/format.h"
#include "views/field_values.h"

namespace ts {
namespace {

// Indices below this are command abilities; the rest are support abilities.
constexpr int kFirstSupport = 128;

} // namespace

ListEntries AbilityListEntries(const GameData& d, bool sorted) {
    auto out = AbilityEntries(d);
    if (sorted) SortEntries(out);
    return out;
}

void ShowAbilityInfo(const GameData& d, int a, Memo& infoAb) {
    infoAb.Clear();
    // The memo is cleared first, so an invalid index leaves it empty.
    if (a < 0 || a >= cap::abilities) return;
    const auto& stats = d.abilityStatBonusTable[a];
    infoAb.AddLine(Format("Name:          %s", {d.abilityNames[a]}));
    infoAb.AddLine(Format("Index:         %d (%.2x)", {a, a}));
    infoAb.AddLine(a < kFirstSupport ? "Type:          Command" : "Type:          Support");
    infoAb.AddLine("");
    infoAb.AddLine("               Str Agi Sta Mag");
    infoAb.AddLine(
        Format("Stat Bonus:    %3d %3d %3d %3d",
               {AbilityField<"strength_bonus">(stats), AbilityField<"agility_bonus">(stats),
                AbilityField<"stamina_bonus">(stats), AbilityField<"magic_bonus">(stats)}));
    infoAb.AddLine("");
    // Command abilities show their action record bytes and delay; support abilities show innates
    // and added equipment types.
    if (a < kFirstSupport) {
        const auto& r = d.abilityActionTable[a];
        infoAb.AddLine(Format("Action:        %.2x %.2x %.2x %.2x %.2x %.2x %.2x %.2x",
                              {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]}));
        infoAb.AddLine(Format("Action Delay:  %d", {AbilityParamValue(d.abilityDelayTable[a])}));
    } else {
        infoAb.AddLine(Format("Innates:     %s", {InnateAbilitiesList(d.abilityInnateTable[a])}));
        infoAb.AddLine(Format("Eq. added:   %s", {EquipTypesList(d.abilityEquipmentTable[a])}));
    }
}

CheckListPageView AbilityView(const GameData& d, int a) {
    CheckListPageView v;
    // An invalid index gives a view with no memo text and no lists.
    if (a < 0 || a >= cap::abilities) return v;
    ShowAbilityInfo(d, a, v.page.memo);
    v.lists.push_back({"clbInnate", InnateTicks(d.abilityInnateTable[a])});
    v.lists.push_back({"clbEquipment", EquipmentTicks(d.abilityEquipmentTable[a])});
    return v;
}

} // namespace ts
