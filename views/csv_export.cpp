/*
 * Builds the six CSV exports as memo text and writes a memo to disk. FromList walks a page's list
 * entries in the order shown, skipping indices outside the table. FromTable walks every record
 * from 0. Both add the header line first and then call a per-kind lambda that reads record fields
 * by name and formats one line. Names pass through CsvField so that commas and quotes survive.
 * SaveCSV splits the memo text back into lines and writes each one with CR LF.
 */
#include "views/csv_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "describe/equipment_text.h"
#include "rom/format.h"
#include "views/field_values.h"

namespace ts {
namespace {

// The line callback receives the quoted entry text and the record index, so the first column is
// the name the list shows, not a name looked up in a table.
template <typename Line>
CsvExport FromList(const char* header, const char* fileName, int size, const ListEntries& entries,
                   Line line) {
    CsvExport e{{}, fileName};
    e.memo.AddLine(header);
    // The entries keep the list's order, filter and sort included, so the CSV rows follow what the
    // list displays.
    for (const auto& entry : entries)
        if (entry.index >= 0 && entry.index < size)
            e.memo.AddLine(line(CsvField(entry.text), entry.index));
    return e;
}

template <typename Line>
CsvExport FromTable(const char* header, const char* fileName, int size, Line line) {
    CsvExport e{{}, fileName};
    e.memo.AddLine(header);
    for (int i = 0; i < size; ++i) e.memo.AddLine(line(i));
    return e;
}

} // namespace

std::string CsvField(std::string_view name) {
    // Text without any special character is returned unchanged. Example: a"b,c becomes "a""b,c"
    // with the inner quote doubled.
    if (name.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(name);
    std::string s = "\"";
    for (char c : name) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + '"';
}

CsvExport WeaponCSV(const GameData& d, const ListEntries& lbWeapon) {
    return FromList(
        "Name,Type,Atk,DF,Str,Agi,Sta,Mag,Hit,Crit,AtkType,Elem,ElemUp,Special,StrongVs",
        "GBA_Weapons", cap::weapons, lbWeapon, [&](const std::string& name, int i) {
            const auto& r = d.weaponTable[i];
            const std::uint8_t formula = WeaponField<"damage_formula">(r),
                               p1 = WeaponField<"param_1">(r), p2 = WeaponField<"param_2">(r),
                               p3 = WeaponField<"param_3">(r), boost = WeaponField<"boost">(r);
            // DF holds the damage formula. BoostValues fills the Str to Mag columns, and the hit
            // and crit texts follow, derived from the formula and params 1 and 2. Element and
            // StrongVs also depend on the formula, so one boost or param byte can mean different
            // things per weapon.
            return Format("%s,%d,%d,%d,", {name, WeaponField<"weapon_type">(r),
                                           WeaponField<"attack_power">(r), formula}) +
                   BoostValues(boost) + "," + HitRateText(formula, p1) + "," +
                   CritRateText(formula, p1, p2) +
                   Format(",%d,%d,%d,%d,%d",
                          {WeaponField<"attack_type">(r), ElementTypeValue(formula, p1, p3),
                           BoostElementValue(boost), WeaponField<"special">(r),
                           StrongVsValue(formula, p1, p3)});
        });
}

CsvExport ArmorCSV(const GameData& d, const ListEntries& lbArmor) {
    return FromList("Name,Slot,Type,Str,Agi,Sta,Mag,Weight,PDef,MDef,PEva,MEva,Special",
                    "GBA_Armors", cap::armours, lbArmor, [&](const std::string& name, int i) {
                        const auto& r = d.armourTable[i];
                        return Format("%s,%d,%d,%s,%d,%d,%d,%d,%d,%d",
                                      {name, ArmourField<"slot">(r), ArmourField<"armour_type">(r),
                                       BoostValues(ArmourField<"boost">(r)),
                                       ArmourField<"weight">(r), ArmourField<"physical_defence">(r),
                                       ArmourField<"magic_defence">(r),
                                       ArmourField<"physical_evade">(r),
                                       ArmourField<"magic_evade">(r), ArmourField<"special">(r)});
                    });
}

CsvExport MonsterCSV(const GameData& d, const ListEntries& lbMob) {
    return FromList("Name,Level,HP,MP,Agi,Str,Mag,Mult,PDef,MDef,PEva,MEva,ElemDef,Kind,StatDef",
                    "GBA_Mobs", cap::monsters, lbMob, [&](const std::string& name, int i) {
                        const auto& r = d.monsterTable[i];
                        // The three element bytes are packed into one number: absorb in the low
                        // byte, immune in the next, weak in the third. Example: absorb 1, immune
                        // 2, weak 4 gives 1 + 512 + 262144 = 262657.
                        const auto elements = MonsterField<"absorb_elements">(r) +
                                              256 * MonsterField<"immune_elements">(r) +
                                              65536 * MonsterField<"weak_elements">(r);
                        // Status immunities are packed the same way, with the first byte lowest.
                        const auto status = MonsterField<"immune_status_1">(r) +
                                            256 * MonsterField<"immune_status_2">(r) +
                                            65536 * MonsterField<"immune_status_3">(r);
                        return Format("%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                                      {name, MonsterField<"level">(r), MonsterField<"hp">(r),
                                       MonsterField<"mp">(r), MonsterField<"speed">(r),
                                       MonsterField<"attack_power">(r),
                                       MonsterField<"magic_power">(r),
                                       MonsterField<"attack_multiplier">(r),
                                       MonsterField<"defence">(r), MonsterField<"magic_defence">(r),
                                       MonsterField<"evade">(r), MonsterField<"magic_evade">(r),
                                       elements, MonsterField<"creature_type">(r), status});
                    });
}

CsvExport ActionCSV(const GameData& d) {
    return FromTable("Name,Target,Type,NumHits,MPCost,DF,P1,P2,P3", "GBA_Magic", cap::actions,
                     [&](int i) {
                         const auto& r = d.actionTable[i];
                         // FromTable passes only the index, so the name comes from actionNames and
                         // is quoted here.
                         return Format("%s,%d,%d,%d,%d,%d,%d,%d,%d,",
                                       {CsvField(d.actionNames[i]), ActionField<"targeting">(r),
                                        ActionField<"attack_type">(r), ActionField<"extra_hits">(r),
                                        ActionField<"mp_cost">(r), ActionField<"damage_formula">(r),
                                        ActionField<"param_1">(r), ActionField<"param_2">(r),
                                        ActionField<"param_3">(r)});
                     });
}

CsvExport AbilityCSV(const GameData& d) {
    return FromTable(
        "Name,Str,Agi,Sta,Mag,Innate,Equip", "GBA_Abilities", cap::abilities, [&](int i) {
            const auto& s = d.abilityStatBonusTable[i];
            // Innate and Equip are printed as whole mask numbers, not split into separate flags.
            return Format("%s,%d,%d,%d,%d,%d,%d,",
                          {CsvField(d.abilityNames[i]), AbilityField<"strength_bonus">(s),
                           AbilityField<"agility_bonus">(s), AbilityField<"stamina_bonus">(s),
                           AbilityField<"magic_bonus">(s), d.abilityInnateTable[i],
                           static_cast<std::int32_t>(d.abilityEquipmentTable[i])});
        });
}

CsvExport JobCSV(const GameData& d) {
    return FromTable(
        "Name,Str,Agi,Sta,Mag,Innate,Equip,Cmd1,Cmd2,Cmd3,Cmd4", "GBA_Jobs", cap::jobs, [&](int i) {
            const auto& s = d.jobStatTable[i];
            const auto& c = d.jobCommandTable[i];
            constexpr int kCommands = 10; // the command table's place in the job record
            // Command fields are read with at = 10, since the command table starts at byte 10 of
            // the job record. A field whose offset lies before byte 10 reads as 0.
            return Format("%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                          {CsvField(d.jobNames[i]), JobField<"strength_bonus">(s),
                           JobField<"agility_bonus">(s), JobField<"stamina_bonus">(s),
                           JobField<"magic_bonus">(s), d.jobInnateTable[i],
                           static_cast<std::int32_t>(d.jobEquipmentTable[i]),
                           JobField<"command_1">(c, kCommands), JobField<"command_2">(c, kCommands),
                           JobField<"command_3">(c, kCommands),
                           JobField<"command_4">(c, kCommands)});
        });
}

std::optional<std::string> SaveCSV(const std::string& path, std::string_view memoText) {
    Memo memo;
    memo.SetText(memoText);
    std::string bytes;
    // Every line from the memo gets CR LF, the last one included.
    for (const auto& line : memo.Lines()) bytes += line + "\r\n";

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return Format("Cannot create file %s. %s", {path, std::strerror(errno)});
    // errno is saved right after fwrite because fclose may overwrite it. The message reports
    // fclose's error when the write succeeded and the write's error otherwise.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int saved = errno;
    // The file is closed even when the write fell short, and a failed close counts as a write
    // failure.
    if (std::fclose(f) != 0 || !written)
        return Format("Cannot write file %s. %s", {path, std::strerror(written ? errno : saved)});
    return std::nullopt;
}

} // namespace ts
