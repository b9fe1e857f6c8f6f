#include "views/csv_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "describe/equipment_text.h"
#include "model/records.h"
#include "rom/format.h"

namespace ts {
namespace {

template <typename Line>
CsvExport FromList(const char* header, const char* fileName, int size, const ListEntries& entries,
                   Line line) {
    CsvExport e{{}, fileName};
    e.memo.AddLine(header);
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
            const auto field = [&](std::string_view f) {
                return FieldNumber(Kind::Weapon, false, f, r);
            };
            return Format("%s,%d,%d,%d,", {name, field("weapon_type"), field("attack_power"),
                                           field("damage_formula")}) +
                   BoostValues(r[3]) + "," + HitRateText(r[8], r[9]) + "," +
                   CritRateText(r[8], r[9], r[10]) +
                   Format(",%d,%d,%d,%d,%d",
                          {r[1], ElementTypeValue(r[8], r[9], r[11]), BoostElementValue(r[3]), r[5],
                           StrongVsValue(r[8], r[9], r[11])});
        });
}

CsvExport ArmorCSV(const GameData& d, const ListEntries& lbArmor) {
    return FromList("Name,Slot,Type,Str,Agi,Sta,Mag,Weight,PDef,MDef,PEva,MEva,Special",
                    "GBA_Armors", cap::armours, lbArmor, [&](const std::string& name, int i) {
                        const auto& r = d.armourTable[i];
                        return Format("%s,%d,%d,%s,%d,%d,%d,%d,%d,%d",
                                      {name, r[0], r[2] & 0x3F, BoostValues(r[3]), r[1], r[7], r[9],
                                       r[6], r[8], r[5]});
                    });
}

CsvExport MonsterCSV(const GameData& d, const ListEntries& lbMob) {
    return FromList("Name,Level,HP,MP,Agi,Str,Mag,Mult,PDef,MDef,PEva,MEva,ElemDef,Kind,StatDef",
                    "GBA_Mobs", cap::monsters, lbMob, [&](const std::string& name, int i) {
                        const auto& r = d.monsterTable[i];
                        const auto field = [&](std::string_view f) {
                            return FieldNumber(Kind::Monster, false, f, r);
                        };
                        return Format("%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                                      {name, field("level"), field("hp"), field("mp"),
                                       field("speed"), field("attack_power"), field("magic_power"),
                                       field("attack_multiplier"), field("defence"),
                                       field("magic_defence"), field("evade"), field("magic_evade"),
                                       r[21] + 256 * r[17] + 65536 * r[23], r[24],
                                       r[18] + 256 * r[19] + 65536 * r[20]});
                    });
}

CsvExport ActionCSV(const GameData& d) {
    return FromTable("Name,Target,Type,NumHits,MPCost,DF,P1,P2,P3", "GBA_Magic", cap::actions,
                     [&](int i) {
                         const auto& r = d.actionTable[i];
                         return Format("%s,%d,%d,%d,%d,%d,%d,%d,%d,",
                                       {CsvField(d.actionNames[i]), r[0], r[1], r[2] & 0x0F,
                                        r[3] & 0x7F, r[4] & 0x7F, r[5], r[6], r[7]});
                     });
}

CsvExport AbilityCSV(const GameData& d) {
    return FromTable("Name,Str,Agi,Sta,Mag,Innate,Equip", "GBA_Abilities", cap::abilities,
                     [&](int i) {
                         const auto& s = d.abilityStatBonusTable[i];
                         return Format("%s,%d,%d,%d,%d,%d,%d,",
                                       {CsvField(d.abilityNames[i]), s[0], s[1], s[2], s[3],
                                        d.abilityInnateTable[i],
                                        static_cast<std::int32_t>(d.abilityEquipmentTable[i])});
                     });
}

CsvExport JobCSV(const GameData& d) {
    return FromTable(
        "Name,Str,Agi,Sta,Mag,Innate,Equip,Cmd1,Cmd2,Cmd3,Cmd4", "GBA_Jobs", cap::jobs, [&](int i) {
            const auto& s = d.jobStatTable[i];
            const auto& c = d.jobCommandTable[i];
            return Format("%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                          {CsvField(d.jobNames[i]), s[0], s[1], s[2], s[3], d.jobInnateTable[i],
                           static_cast<std::int32_t>(d.jobEquipmentTable[i]), c[0], c[1], c[2],
                           c[3]});
        });
}

std::optional<std::string> SaveCSV(const std::string& path, std::string_view memoText) {
    Memo memo;
    memo.SetText(memoText);
    std::string bytes;
    for (const auto& line : memo.Lines()) bytes += line + "\r\n";

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return Format("Cannot create file %s. %s", {path, std::strerror(errno)});
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int saved = errno;
    if (std::fclose(f) != 0 || !written)
        return Format("Cannot write file %s. %s", {path, std::strerror(written ? errno : saved)});
    return std::nullopt;
}

} // namespace ts
