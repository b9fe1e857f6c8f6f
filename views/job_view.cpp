/*
 * Builds the Jobs page for one job index from the game tables. ShowJobInfo writes the InfoJ memo;
 * JobView calls it, then adds the innate and equipment tick lists and fills the stat, ability and
 * command texts under their numbered widget names. Both return at once for an index outside 0 to
 * cap::jobs - 1, leaving an empty memo or an empty view. Every ability and command number is named
 * through AbilityNameOf, which reads abilityNames with TableEntry.
 */
#include "views/job_view.h"

#include <array>
#include <string_view>

#include "describe/vocabulary.h"
#include "describe/wrap_text.h"
#include "rom/format.h"
#include "views/field_values.h"
#include "views/weapon_view.h"

namespace ts {
namespace {

constexpr int kLearnable = 7; // entries 0-6; entry 7 holds the ABP total
constexpr int kWrapWidth = 50;
constexpr int kWrapIndent = 13;
constexpr int kCommandsAt = 10; // the command table's place in the job record

constexpr std::array<std::string_view, 4> kStatEdits = {"eJobStr", "eJobAgi", "eJobSta", "eJobMag"};

// Order Str, Agi, Sta, Mag: it matches both kStatEdits and the memo's column header.
std::array<std::int64_t, 4> StatBonuses(std::span<const std::uint8_t> stats) {
    return {JobField<"strength_bonus">(stats), JobField<"agility_bonus">(stats),
            JobField<"stamina_bonus">(stats), JobField<"magic_bonus">(stats)};
}

// Each field is read with kCommandsAt, the command table's place in the job record, alongside its
// name.
std::array<std::int64_t, 4> Commands(std::span<const std::uint8_t> commands) {
    return {
        JobField<"command_1">(commands, kCommandsAt), JobField<"command_2">(commands, kCommandsAt),
        JobField<"command_3">(commands, kCommandsAt), JobField<"command_4">(commands, kCommandsAt)};
}

bool ValidJob(int j) {
    return j >= 0 && j < cap::jobs;
}

// Numbered(3, "lJobAb") gives "lJobAb3"; widget names start at 1 while entries start at 0.
std::string Numbered(int n, std::string_view prefix) {
    return std::string(prefix) + std::to_string(n);
}

} // namespace

// Sorting is stable and case-blind, so jobs with equal names keep their table order.
ListEntries JobListEntries(const GameData& d, bool sorted) {
    auto out = JobEntries(d);
    if (sorted) SortEntries(out);
    return out;
}

std::string AbilityNameOf(const GameData& d, int ability) {
    return TableEntry(d.abilityNames, ability);
}

void ShowJobInfo(const GameData& d, int j, Memo& infoJ) {
    infoJ.Clear();
    if (!ValidJob(j)) return;
    const auto stats = StatBonuses(d.jobStatTable[j]);
    const auto& abilities = d.jobAbilityLists[j];
    const auto commands = Commands(d.jobCommandTable[j]);
    const std::uint32_t equipment = d.jobEquipmentTable[j];

    infoJ.AddLine(Format("Name:        %s", {d.jobNames[j]}));
    infoJ.AddLine(Format("Index:       %d (%.2x)", {j, j}));
    infoJ.AddLine("");
    infoJ.AddLine("             Str Agi Sta Mag");
    infoJ.AddLine(Format("Stat Bonus:  %3d %3d %3d %3d", {stats[0], stats[1], stats[2], stats[3]}));
    infoJ.AddLine("");
    infoJ.AddLine(Format("Innates:     %s", {InnateAbilitiesList(d.jobInnateTable[j])}));
    // The low 16 bits of the equipment word are weapon types and the high 16 armour types;
    // continuation lines are indented 13, the width of "Weapons:     ", so wrapped names line up.
    infoJ.Append(
        WrapText("Weapons:     " + EquipTypesList(equipment & 0xFFFFu), kWrapWidth, kWrapIndent));
    infoJ.Append(
        WrapText("Armor:       " + EquipTypesList(equipment & ~0xFFFFu), kWrapWidth, kWrapIndent));
    infoJ.AddLine("");
    infoJ.AddLine(Format("Num Ability: %d", {d.jobAbilityCounts[j]}));
    infoJ.AddLine("Can learn:   ABP Ability");
    // Only entries with a non-zero ABP are listed; entry 7 is not an ability, and its ABP total is
    // printed right-aligned under the cost column.
    for (int n = 0; n < kLearnable; ++n)
        if (abilities[n].abp != 0)
            infoJ.AddLine(
                Format("%16d %s", {abilities[n].abp, AbilityNameOf(d, abilities[n].ability)}));
    if (abilities[kLearnable].abp != 0)
        infoJ.AddLine(Format("%12s%4d", {"Total:", abilities[kLearnable].abp}));
    infoJ.AddLine("");
    // Lone CRs separate the four commands, and Memo counts each as a break; the 13 blanks put
    // commands 2-4 under the first name.
    infoJ.Append(Format("Commands:    %s\r%13s%s\r%13s%s\r%13s%s",
                        {AbilityNameOf(d, commands[0]), "", AbilityNameOf(d, commands[1]), "",
                         AbilityNameOf(d, commands[2]), "", AbilityNameOf(d, commands[3])}));
}

CheckListPageView JobView(const GameData& d, int j) {
    CheckListPageView v;
    if (!ValidJob(j)) return v;
    ShowJobInfo(d, j, v.page.memo);
    v.lists.push_back({"clbInnateJ", InnateTicks(d.jobInnateTable[j])});
    v.lists.push_back({"clbEquipmentJ", EquipmentTicks(d.jobEquipmentTable[j])});
    const auto stats = StatBonuses(d.jobStatTable[j]);
    for (std::size_t s = 0; s < kStatEdits.size(); ++s)
        v.page.Text(kStatEdits[s], ByteValueText(stats[s]));
    for (int n = 0; n < kLearnable; ++n) {
        const auto& entry = d.jobAbilityLists[j][n];
        v.page.Text(Numbered(n + 1, "lJobAb"), AbilityNameOf(d, entry.ability));
        // 16-bit: the hexadecimal part grows past two digits.
        v.page.Text(Numbered(n + 1, "eJobAb"), Format("%3d ($%.2x)", {entry.abp, entry.abp}));
    }
    const auto commands = Commands(d.jobCommandTable[j]);
    for (int c = 0; c < 4; ++c) {
        // Each command is narrowed to one byte before it is named and shown.
        const std::uint8_t command = commands[c];
        v.page.Text(Numbered(c + 1, "lJobCmd"), AbilityNameOf(d, command));
        v.page.Text(Numbered(c + 1, "eJobCmd"), ByteValueText(command));
    }
    return v;
}

} // namespace ts
