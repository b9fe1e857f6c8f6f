/*
 * Compares two loaded game images, A and B, record by record and then byte range by byte range.
 * For each kind, AppendRecordChanges reports records present on only one side, skips records whose
 * underlying tables match through SameSource, and otherwise compares names and then each field of
 * the field table, pairing fields by name when the two sides use different tables. CompareRegions
 * walks the loader's regions in chunks and counts differing bytes that no record field reads, per
 * RegionCovers, and that no earlier region has already claimed. CompareImages joins both lists,
 * and DiffLine and DiffJson render them as tab-separated lines or JSON.
 */
#include "model/compare.h"

#include <algorithm>
#include <bit>
#include <span>

#include "describe/ai_script.h"
#include "model/regions.h"
#include "rom/format.h"

namespace ts {
namespace {

using Bytes = std::span<const std::uint8_t>;

// The bytes a field owns in the record (to the end for size 0), clipped to the record.
Bytes FieldBytes(const Field& f, Bytes record) {
    // A negative offset counts as 0 and an offset past the end gives an empty span; offset 10,
    // size 4 on a 12-byte record gives bytes 10 and 11.
    const auto at =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(f.offset, 0)), record.size());
    const auto rest = record.size() - at;
    const auto n =
        f.size <= 0 ? rest : std::min<std::size_t>(rest, static_cast<std::size_t>(f.size));
    return record.subspan(at, n);
}

bool SameValue(const Field& fa, Bytes ra, const Field& fb, Bytes rb) {
    // Text and script fields compare as raw bytes; every other field compares by its number.
    if (fa.read == FieldRead::Text || fa.read == FieldRead::Script) {
        const auto x = FieldBytes(fa, ra), y = FieldBytes(fb, rb);
        return std::ranges::equal(x, y);
    }
    return FieldNumber(fa, ra) == FieldNumber(fb, rb);
}

// A resolved reference prints kind word, index and name when it has one; an unresolved one prints
// its plain text.
std::string Printed(const Field& f, const FieldValue& v) {
    switch (f.read) {
    case FieldRead::Reference:
        if (!v.reference) return v.text;
        return v.reference->name.empty()
                   ? Format("%s %d", {KindWord(v.reference->kind), v.reference->index})
                   : Format("%s %d %s",
                            {KindWord(v.reference->kind), v.reference->index, v.reference->name});
    default:
        return v.text;
    }
}

// Treasures and dungeons carry their map's name: a renamed map is one map change.
bool ComparesNames(Kind kind) {
    return kind != Kind::Treasure && kind != Kind::Dungeon;
}

struct Record {
    std::vector<std::uint8_t> bytes;
    std::string name;
};

// For kinds that skip names the name is empty on both sides, so the name check in
// AppendRecordChanges never fires for them.
Record ReadRecord(const CompareSide& s, Kind kind, int index) {
    return {RecordBytes(*s.data, kind, index, s.gba),
            ComparesNames(kind) ? RecordName(*s.data, kind, index) : std::string()};
}

FieldChange Change(Kind kind, int index, ChangeWhat what, std::string_view field) {
    FieldChange c;
    c.kind = kind, c.index = index, c.what = what, c.field = field;
    return c;
}

FieldChange OnlyIn(const CompareSide& side, Kind kind, int index, bool inA, bool json) {
    auto c = Change(kind, index, inA ? ChangeWhat::OnlyInA : ChangeWhat::OnlyInB,
                    inA ? "(only in A)" : "(only in B)");
    const auto name = RecordName(*side.data, kind, index);
    (inA ? c.a : c.b) = name;
    if (json) (inA ? c.jsonA : c.jsonB) = ValidUtf8(name);
    return c;
}

void AddFieldChange(std::vector<FieldChange>& out, Kind kind, int index, std::string_view name,
                    const CompareSide& a, const Field* fa, Bytes ra, const CompareSide& b,
                    const Field* fb, Bytes rb, bool json) {
    auto c = Change(kind, index, ChangeWhat::Field, name);
    // Fills one side's printed text and, when JSON is wanted, its JSON value.
    const auto side = [&](const CompareSide& s, const Field& f, Bytes r, std::string& text,
                          nlohmann::json& value) {
        const auto v = ReadField(*s.data, f, r);
        text = Printed(f, v);
        if (!json) return;
        // Script ops as the export reads them (operands past the script's end from the bank).
        const auto full = f.read == FieldRead::Script
                              ? ReadField(*s.data, kind, index, s.gba, f.name)
                              : std::nullopt;
        // When the full script read returns nothing, the field's own value is used.
        value = FieldJson(full ? *full : v, f);
    };
    if (fa) side(a, *fa, ra, c.a, c.jsonA);
    if (fb) side(b, *fb, rb, c.b, c.jsonB);
    out.push_back(std::move(c));
}

void CompareFields(const CompareSide& a, const Record& ra, const CompareSide& b, const Record& rb,
                   Kind kind, int index, bool json, std::vector<FieldChange>& out) {
    // The same span on both sides means fields correspond index by index; otherwise B's fields are
    // found by name.
    const auto fieldsA = Fields(kind, a.gba), fieldsB = Fields(kind, b.gba);
    const bool sameTable = fieldsA.data() == fieldsB.data() && fieldsA.size() == fieldsB.size();
    // Equal bytes under one table leave no field to report; names were already compared by the
    // caller.
    if (sameTable && ra.bytes == rb.bytes) return;
    for (std::size_t k = 0; k < fieldsA.size(); ++k) {
        const Field& fa = fieldsA[k];
        const Field* fb = sameTable ? &fieldsB[k] : FindField(kind, b.gba, fa.name);
        // A field is reported when B lacks it, reads it differently, or holds another value.
        if (fb && fb->read == fa.read && SameValue(fa, ra.bytes, *fb, rb.bytes)) continue;
        AddFieldChange(out, kind, index, fa.name, a, &fa, ra.bytes, b, fb, rb.bytes, json);
    }
    // With different tables, fields that exist only in B are reported with A's side left empty.
    if (sameTable) return;
    for (const Field& fb : fieldsB)
        if (!FindField(kind, a.gba, fb.name))
            AddFieldChange(out, kind, index, fb.name, a, nullptr, ra.bytes, b, &fb, rb.bytes, json);
}

// last is inclusive, so first 10, last 14 is 5 bytes; scripts of different length differ at once.
bool SameScript(const GameData& a, const GameData& b, int m) {
    const auto x = AIScriptLocation(a, m), y = AIScriptLocation(b, m);
    if (x.last - x.first != y.last - y.first) return false;
    constexpr int bank = cap::aiScriptBank;
    // When both scripts lie wholly inside the bank the bytes are compared directly; otherwise byte
    // by byte through AIScriptByte.
    if (x.first >= 0 && y.first >= 0 && x.last < bank && y.last < bank)
        return std::equal(a.monsterAIScriptBank.begin() + x.first,
                          a.monsterAIScriptBank.begin() + x.last + 1,
                          b.monsterAIScriptBank.begin() + y.first);
    for (int k = 0; k <= x.last - x.first; ++k)
        if (AIScriptByte(a, x.first + k) != AIScriptByte(b, y.first + k)) return false;
    return true;
}

} // namespace

// SameRecordSource for a record valid in both images.
static bool SameSource(const CompareSide& sa, const CompareSide& sb, Kind kind, int index) {
    // True means every table the record is built from is equal, so its fields need no comparison;
    // images of different platforms are never treated as the same.
    const GameData &a = *sa.data, &b = *sb.data;
    if (sa.gba != sb.gba) return false;
    const auto i = static_cast<std::size_t>(index);
    // Weapons, armour and items share the price and name arrays at offsets 0, 128 and 224.
    const auto price = [&](std::size_t n) {
        return a.buyPrices[n] == b.buyPrices[n] && a.sellPrices[n] == b.sellPrices[n];
    };
    switch (kind) {
    case Kind::Weapon:
        return a.weaponTable[i] == b.weaponTable[i] && price(i) && a.itemNames[i] == b.itemNames[i];
    case Kind::Armour:
        return a.armourTable[i] == b.armourTable[i] && price(i + 128) &&
               a.itemNames[i + 128] == b.itemNames[i + 128];
    case Kind::Item:
        return a.consumableItemTable[i] == b.consumableItemTable[i] && price(i + 224) &&
               a.itemNames[i + 224] == b.itemNames[i + 224];
    case Kind::Action:
        return a.actionTable[i] == b.actionTable[i] && a.actionNames[i] == b.actionNames[i];
    case Kind::Ability:
        return a.abilityStatBonusTable[i] == b.abilityStatBonusTable[i] &&
               a.abilityActionTable[i] == b.abilityActionTable[i] &&
               a.abilityDelayTable[i] == b.abilityDelayTable[i] &&
               a.abilityInnateTable[i] == b.abilityInnateTable[i] &&
               a.abilityEquipmentTable[i] == b.abilityEquipmentTable[i] &&
               a.abilityNames[i] == b.abilityNames[i];
    case Kind::Job:
        // Job ability lists compare entry by entry on their abp and ability members only.
        for (std::size_t e = 0; e < a.jobAbilityLists[i].size(); ++e)
            if (a.jobAbilityLists[i][e].abp != b.jobAbilityLists[i][e].abp ||
                a.jobAbilityLists[i][e].ability != b.jobAbilityLists[i][e].ability)
                return false;
        return a.jobStatTable[i] == b.jobStatTable[i] &&
               a.jobInnateTable[i] == b.jobInnateTable[i] &&
               a.jobEquipmentTable[i] == b.jobEquipmentTable[i] &&
               a.jobCommandTable[i] == b.jobCommandTable[i] &&
               a.jobAbilityCounts[i] == b.jobAbilityCounts[i] && a.jobNames[i] == b.jobNames[i];
    case Kind::Monster:
        return a.monsterTable[i] == b.monsterTable[i] &&
               a.monsterSpecialTable[i] == b.monsterSpecialTable[i] &&
               a.monsterReleaseTable[i] == b.monsterReleaseTable[i] &&
               a.monsterControlTable[i] == b.monsterControlTable[i] &&
               a.monsterItemTable[i] == b.monsterItemTable[i] &&
               a.monsterList[i].name == b.monsterList[i].name && SameScript(a, b, index);
    case Kind::Map:
        return a.mapRecords[i] == b.mapRecords[i] && a.mapNames[i] == b.mapNames[i];
    case Kind::Battle:
        return a.battleTable[i] == b.battleTable[i];
    case Kind::MonsterGroup:
        return a.monsterGroupTable[i] == b.monsterGroupTable[i];
    case Kind::WorldZone:
        return a.worldEncounterTable[i] == b.worldEncounterTable[i];
    case Kind::Treasure:
        return a.treasureTable[i] == b.treasureTable[i];
    case Kind::Dungeon:
        return a.dungeonEncounterTable[i] == b.dungeonEncounterTable[i];
    case Kind::Event:
        return a.eventBattleTable[i] == b.eventBattleTable[i];
    case Kind::Background:
        return a.gbaBackgroundOffsets[i] == b.gbaBackgroundOffsets[i];
    }
    // Kinds not listed return false, which sends the record on to field comparison.
    return false;
}

bool SameRecordSource(const CompareSide& a, const CompareSide& b, Kind kind, int index) {
    // Validity on both sides is checked first because SameSource indexes the tables directly.
    return ValidRecord(*a.data, kind, index) && ValidRecord(*b.data, kind, index) &&
           SameSource(a, b, kind, index);
}

namespace {

// Half-open byte ranges of the image (after the copier header).
using Ranges = std::vector<std::pair<std::uint64_t, std::uint64_t>>;

// Sorts when needed, drops empty ranges and joins overlapping or touching ones: [0,4), [4,6),
// [10,12) become [0,6), [10,12).
Ranges Merged(Ranges r) {
    if (!std::ranges::is_sorted(r)) std::ranges::sort(r);
    Ranges out;
    for (const auto& [s, e] : r) {
        if (s >= e) continue;
        if (!out.empty() && s <= out.back().second)
            out.back().second = std::max(out.back().second, e);
        else
            out.emplace_back(s, e);
    }
    return out;
}

const Region* FindRegion(std::span<const Region> regions, std::string_view name) {
    for (const auto& r : regions)
        if (r.name == name) return &r;
    return nullptr;
}

// Bytes in [begin, end) that some record field of either image is read from.
Ranges CoveredRanges(const CompareSide& a, const CompareSide& b, std::span<const Region> regions,
                     std::uint64_t begin, std::uint64_t end) {
    Ranges out;
    // Only covers of A's platform are used; CompareRegions has already refused images of different
    // platforms.
    for (const auto& c : RegionCovers(a.gba)) {
        const Region* r = FindRegion(regions, c.region);
        if (!r || r->offset >= end || r->offset + r->length <= begin) continue;
        // Each record lies at region offset + start + stride x i, and only indices valid in at
        // least one image are covered.
        const auto block = out.size(); // each cover adds its ranges in ascending order
        if (c.stride == 0) out.emplace_back(r->offset, r->offset + r->length);
        for (int i = 0; c.stride > 0 && i < c.count; ++i) {
            const int index = c.first + i;
            if (!ValidRecord(*a.data, c.kind, index) && !ValidRecord(*b.data, c.kind, index))
                continue;
            const auto at = r->offset + c.start + static_cast<std::uint64_t>(c.stride) * i;
            // Runs of used bytes: [k, k + run).
            auto used = c.stride < 64 ? c.used & ((std::uint64_t{1} << c.stride) - 1) : c.used;
            // Each pass skips to the next set bit and takes the run of ones, e.g. mask 0x13 gives
            // [0,2) and [4,5); it stops at bit 64 because a shift that far is undefined.
            for (int k = 0; used >> k;) {
                k += std::countr_zero(used >> k);
                const int run = std::countr_one(used >> k);
                // A run starting where the previous range ends extends it, so consecutive fully
                // used records merge into one range.
                if (!out.empty() && out.back().second == at + k)
                    out.back().second += run;
                else
                    out.emplace_back(at + k, at + k + run);
                k += run;
                if (k >= 64) break;
            }
        }
        // Each cover's block is ascending, so merging it into the sorted earlier blocks keeps the
        // whole list sorted.
        std::inplace_merge(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(block),
                           out.end());
    }
    return Merged(std::move(out));
}

// Regions are read 65536 bytes at a time.
constexpr std::uint64_t kChunk = 1 << 16;

// length bytes of the image at offset (after the header); bytes past its end read as 0.
void ReadChunk(const CompareSide& s, std::uint64_t offset, std::uint64_t length,
               std::vector<std::uint8_t>& buffer) {
    buffer.resize(length);
    // SNES images skip the copier header, a negative header counting as 0; bytes readAt does not
    // supply become zero.
    const auto base = s.gba ? 0 : static_cast<std::uint64_t>(std::max(s.header, 0));
    const auto n = std::min<std::size_t>(s.image->readAt(base + offset, buffer), buffer.size());
    std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(n), buffer.end(), 0);
}

// Adds the differing bytes of a chunk at image offset at that lie outside the skipped ranges.
void CountDifferences(std::span<const std::uint8_t> x, std::span<const std::uint8_t> y,
                      std::uint64_t at, const Ranges& skip, RegionChange& change) {
    const auto end = at + x.size();
    // skip is sorted and disjoint; the search finds the first range ending after `at`. E.g. a
    // 16-byte chunk at 0 with skip [4,8) compares bytes 0..3, then 8..15.
    auto k = std::ranges::upper_bound(skip, at, {}, [](const auto& q) { return q.second; });
    for (auto from = at; from < end;) {
        const auto to = k != skip.end() ? std::clamp(k->first, from, end) : end;
        for (auto p = from - at; p < to - at; ++p) {
            if (x[p] == y[p]) continue;
            // offset keeps the first differing byte seen across all chunks of the region.
            if (change.bytes++ == 0) change.offset = at + p;
        }
        if (k == skip.end()) break;
        from = std::max(to, k->second);
        ++k;
    }
}

// The loader's regions with the text bank's length as loaded (the longer of the two images).
std::vector<Region> LoadedRegions(const CompareSide& a, const CompareSide& b) {
    // Any region of length 0 takes the larger of the two text bank sizes.
    std::vector<Region> out(LoaderRegions(a.gba).begin(), LoaderRegions(a.gba).end());
    for (auto& r : out)
        if (r.length == 0)
            r.length = std::max(a.data->gbaTextBank.size(), b.data->gbaTextBank.size());
    return out;
}

} // namespace

// Names come from fixed-width tables (SNES) or the text bank (GBA); a table of n records of
// stride bytes covers the records the model reads. Regions without an entry (pictures, sprites,
// palettes, tiles, vocabulary texts, messages) feed no record field.
std::span<const RegionCover> RegionCovers(bool gba) {
    using K = Kind;
    // Stride 0 marks the whole region as covered, so CompareRegions never counts bytes in it.
    constexpr auto Whole = [](std::string_view region, Kind kind) {
        return RegionCover{region, kind, 0, 0, 0, 0, 0};
    };
    // The low n bits, e.g. All(12) = 0xFFF, or all 64 bits from n = 64.
    constexpr auto All = [](int n) { return n >= 64 ? ~0ull : (1ull << n) - 1; };
    // A set of byte positions: Bytes({0, 4, 5, 6, 7}) = 0xF1.
    constexpr auto Bytes = [](std::initializer_list<int> bytes) {
        std::uint64_t mask = 0;
        for (int b : bytes) mask |= 1ull << b;
        return mask;
    };
    // Armour names start at byte 1152 = 128 x 9, after the weapon names of 9 bytes each; item
    // names at 2016 = 224 x 9.
    static constexpr RegionCover kSnes[] = {
        {"item_names", K::Weapon, 0, 0, 128, 9, All(9)},
        {"item_names", K::Armour, 1152, 0, 96, 9, All(9)},
        {"item_names", K::Item, 2016, 0, 35, 9, All(9)},
        {"weapon_table", K::Weapon, 0, 0, 127, 12, All(12)},
        {"armour_table", K::Armour, 0, 0, 95, 12, All(12)},
        {"action_names", K::Action, 0, 0, 87, 6, All(6)},
        {"action_names_87", K::Action, 0, 87, 168, 12, All(12)},
        {"monster_table", K::Monster, 0, 0, 368, 32, All(32)},
        {"monster_names", K::Monster, 0, 0, 368, 10, All(10)},
        {"monster_special_table", K::Monster, 0, 0, 368, 2, All(2)},
        {"monster_release_table", K::Monster, 0, 0, 368, 1, All(1)},
        {"monster_control_table", K::Monster, 0, 0, 367, 4, All(4)},
        Whole("monster_ai_script_bank", K::Monster),
        Whole("monster_ai_script_offsets", K::Monster),
        {"monster_item_table", K::Monster, 0, 0, 368, 4, All(4)},
        {"action_table", K::Action, 0, 0, 256, 8, All(8)},
        {"action_names_256", K::Action, 0, 256, 97, 16, All(16)},
        {"action_table_256", K::Action, 0, 256, 97, 8, All(8)},
        {"action_names_433", K::Action, 0, 433, 97, 7, All(7)},
        {"action_table_433", K::Action, 0, 433, 96, 8, All(8)},
        {"ability_names", K::Ability, 0, 0, 97, 7, All(7)},
        {"ability_names_128", K::Ability, 0, 128, 33, 24, All(24)},
        {"ability_stat_bonus_table", K::Ability, 0, 0, 167, 4, All(4)},
        {"ability_stat_bonus_table_128", K::Ability, 0, 128, 33, 4, All(4)},
        {"ability_action_table", K::Ability, 0, 0, 167, 8, All(8)},
        {"ability_delay_table", K::Ability, 0, 0, 96, 1, All(1)},
        {"ability_innate_table", K::Ability, 0, 128, 33, 2, All(2)},
        {"ability_equipment_table", K::Ability, 0, 128, 33, 4, All(4)},
        {"job_names", K::Job, 0, 0, 22, 8, All(8)},
        {"job_stat_table", K::Job, 0, 0, 22, 4, All(4)},
        {"job_innate_table", K::Job, 0, 0, 22, 2, All(2)},
        {"job_equipment_table", K::Job, 0, 0, 22, 4, All(4)},
        {"job_ability_counts", K::Job, 0, 0, 22, 1, All(1)},
        Whole("job_ability_lists", K::Job),
        {"job_command_table", K::Job, 0, 0, 22, 4, All(4)},
        {"battle_records", K::Battle, 0, 0, 512, 16, All(16)},
        {"battle_positions", K::Battle, 0, 0, 512, 8, All(8)},
        {"monster_group_table", K::MonsterGroup, 0, 0, 256, 8, All(8)},
        {"world_encounter_table", K::WorldZone, 0, 0, 768, 2, All(2)},
        Whole("treasure", K::Treasure),
        Whole("monster_in_a_box_table", K::Treasure),
        Whole("map_name_offsets", K::Map),
        {"map_name_records", K::Map, 0, 0, 512, 26, Bytes({2})},
        Whole("map_name_characters", K::Map),
        {"dungeon_encounter_table", K::Dungeon, 0, 0, 512, 2, All(2)},
        {"event_battle_table", K::Event, 0, 0, 96, 4, All(4)},
        {"consumable_item_table", K::Item, 0, 0, 36, 8, All(8)},
        {"prices", K::Weapon, 0, 0, 128, 2, All(2)},
        {"prices", K::Armour, 256, 0, 96, 2, All(2)},
        {"prices", K::Item, 448, 0, 32, 2, All(2)},
        {"map_records", K::Map, 0, 0, 512, 26, Bytes({0, 1, 4, 8, 9, 10, 11, 12, 13, 14, 15, 22})},
    };
    // Monster records have stride 36 but only bytes 0..32 are covered, so changes in bytes 33..35
    // are counted under the region.
    static constexpr RegionCover kGba[] = {
        {"weapon_table", K::Weapon, 0, 0, 128, 12, All(12)},
        {"armour_table", K::Armour, 0, 0, 96, 12, All(12)},
        Whole("text_bank_length", K::Weapon),
        Whole("text_bank", K::Weapon),
        {"monster_table", K::Monster, 0, 0, 281, 36, All(33)},
        {"monster_table_281", K::Monster, 0, 281, 214, 36, All(33)},
        {"monster_item_table", K::Monster, 0, 0, 281, 8, All(8)},
        {"monster_item_table_281", K::Monster, 0, 281, 213, 8, All(8)},
        {"monster_release_table", K::Monster, 0, 0, 281, 1, All(1)},
        {"monster_release_table_281", K::Monster, 0, 281, 213, 1, All(1)},
        {"monster_special_table", K::Monster, 0, 0, 281, 4, All(2)},
        {"monster_special_table", K::Monster, 2048, 281, 214, 4, All(2)},
        Whole("monster_ai_script_bank", K::Monster),
        Whole("monster_ai_script_offsets", K::Monster),
        {"action_table", K::Action, 0, 0, 256, 8, All(8)},
        {"action_table_256", K::Action, 0, 256, 105, 8, All(8)},
        {"action_table_256", K::Action, 856, 361, 72, 8, All(8)},
        {"action_table_433", K::Action, 0, 433, 96, 8, All(8)},
        {"ability_stat_bonus_table", K::Ability, 0, 0, 128, 4, All(4)},
        {"ability_stat_bonus_table_128", K::Ability, 0, 128, 39, 4, All(4)},
        {"ability_delay_table", K::Ability, 0, 0, 99, 1, All(1)},
        {"ability_innate_table", K::Ability, 0, 128, 39, 2, All(2)},
        {"ability_equipment_table", K::Ability, 0, 128, 39, 4, All(4)},
        {"ability_action_table", K::Ability, 0, 0, 129, 8, All(8)},
        {"job_stat_table", K::Job, 0, 0, 26, 4, All(4)},
        {"job_innate_table", K::Job, 0, 0, 26, 2, All(2)},
        {"job_equipment_table", K::Job, 0, 0, 26, 4, All(4)},
        {"job_command_table", K::Job, 0, 0, 26, 4, All(4)},
        {"job_ability_counts", K::Job, 0, 0, 26, 1, All(1)},
        Whole("job_ability_lists", K::Job),
        {"consumable_item_table", K::Item, 0, 0, 36, 8, All(8)},
        {"battle_records", K::Battle, 0, 0, 639, 28, All(21) | Bytes({22, 23})},
        {"battle_positions", K::Battle, 0, 0, 639, 8, All(8)},
        {"monster_group_table", K::MonsterGroup, 0, 0, 284, 8, All(8)},
        {"world_encounter_table", K::WorldZone, 0, 0, 768, 2, All(2)},
        Whole("treasure", K::Treasure),
        Whole("monster_in_a_box_table", K::Treasure),
        {"background_offsets", K::Background, 0, 0, 34, 12, All(12)},
        {"prices", K::Weapon, 0, 0, 128, 12, Bytes({0, 4, 5, 6, 7})},
        {"prices", K::Armour, 1536, 0, 96, 12, Bytes({0, 4, 5, 6, 7})},
        {"prices", K::Item, 2688, 0, 35, 12, Bytes({0, 4, 5, 6, 7})},
    };
    return gba ? std::span<const RegionCover>(kGba) : std::span<const RegionCover>(kSnes);
}

namespace {

void AppendRecordChanges(const CompareSide& a, const CompareSide& b, Kind kind, int index, bool inA,
                         bool inB, bool json, std::vector<FieldChange>& out) {
    // A record valid on one side only yields a single only-in change.
    if (inA != inB) {
        out.push_back(inA ? OnlyIn(a, kind, index, true, json)
                          : OnlyIn(b, kind, index, false, json));
        return;
    }
    // Records absent on both sides or built from equal tables yield nothing; a name change is
    // reported before field changes.
    if (!inA || SameSource(a, b, kind, index)) return;
    const Record ra = ReadRecord(a, kind, index), rb = ReadRecord(b, kind, index);
    if (ra.name != rb.name) {
        auto c = Change(kind, index, ChangeWhat::Field, "name");
        c.a = ra.name, c.b = rb.name;
        if (json) c.jsonA = ValidUtf8(ra.name), c.jsonB = ValidUtf8(rb.name);
        out.push_back(std::move(c));
    }
    CompareFields(a, ra, b, rb, kind, index, json, out);
}

} // namespace

std::vector<FieldChange> CompareRecord(const CompareSide& a, const CompareSide& b, Kind kind,
                                       int index, bool json) {
    std::vector<FieldChange> out;
    AppendRecordChanges(a, b, kind, index, ValidRecord(*a.data, kind, index),
                        ValidRecord(*b.data, kind, index), json, out);
    return out;
}

std::vector<FieldChange> CompareKind(const CompareSide& a, const CompareSide& b, Kind kind,
                                     bool json) {
    std::vector<FieldChange> out;
    // Indices past one side's count are treated as absent there.
    const int nA = RecordCount(*a.data, kind), nB = RecordCount(*b.data, kind);
    for (int i = 0; i < std::max(nA, nB); ++i)
        AppendRecordChanges(a, b, kind, i, i < nA, i < nB, json, out);
    return out;
}

std::vector<int> ChangedRecords(const CompareSide& a, const CompareSide& b, Kind kind) {
    std::vector<int> out;
    const int n = std::max(RecordCount(*a.data, kind), RecordCount(*b.data, kind));
    for (int i = 0; i < n; ++i)
        if (!CompareRecord(a, b, kind, i).empty()) out.push_back(i);
    return out;
}

std::vector<RegionChange> CompareRegions(const CompareSide& a, const CompareSide& b) {
    std::vector<RegionChange> out;
    // Images of different platforms or without image or data give no region changes.
    if (a.gba != b.gba || !a.image || !b.image || !a.data || !b.data) return out;
    const auto regions = LoadedRegions(a, b);
    Ranges earlier;
    std::vector<std::uint8_t> x, y;
    for (const auto& r : regions) {
        const auto end = r.offset + r.length;
        // A region read whole into records has nothing outside their fields.
        if (std::ranges::any_of(RegionCovers(a.gba), [&](const RegionCover& c) {
                return c.stride == 0 && c.region == r.name;
            })) {
            earlier.emplace_back(r.offset, end);
            earlier = Merged(std::move(earlier));
            continue;
        }
        // Bytes read into record fields, or reported under an earlier region, are skipped.
        std::optional<Ranges> skip;
        RegionChange change{r.name};
        for (auto at = r.offset; at < end; at += kChunk) {
            const auto n = std::min(kChunk, end - at);
            ReadChunk(a, at, n, x);
            ReadChunk(b, at, n, y);
            // The skip list is built only when a chunk differs, since CoveredRanges walks every
            // record of every cover.
            if (x == y) continue;
            if (!skip) {
                skip = CoveredRanges(a, b, regions, r.offset, end);
                // Both lists are sorted, so merging then joining gives one sorted disjoint skip
                // list.
                const auto middle = skip->insert(skip->end(), earlier.begin(), earlier.end());
                std::inplace_merge(skip->begin(), middle, skip->end());
                skip = Merged(std::move(*skip));
            }
            CountDifferences(x, y, at, *skip, change);
        }
        // At most one change per region, with the count of differing bytes and the first one's
        // offset.
        if (change.bytes) out.push_back(change);
        // Every region, changed or not, is claimed for the regions that follow.
        earlier.emplace_back(r.offset, end);
        earlier = Merged(std::move(earlier));
    }
    return out;
}

Comparison CompareImages(const CompareSide& a, const CompareSide& b, std::optional<Kind> only,
                         bool json) {
    Comparison out;
    for (const Kind kind : AllKinds()) {
        if (only && kind != *only) continue;
        auto changes = CompareKind(a, b, kind, json);
        std::ranges::move(changes, std::back_inserter(out.records));
    }
    // Region changes are not per kind, so a comparison limited to one kind leaves them out.
    if (!only) out.regions = CompareRegions(a, b);
    return out;
}

std::string DiffLine(const FieldChange& c) {
    // Tab-separated kind word, index, field, A text and B text.
    return Format("%s\t%d\t%s\t%s\t%s", {KindWord(c.kind), c.index, c.field, c.a, c.b});
}

std::string DiffLine(const RegionChange& c) {
    // The offset is printed in hexadecimal, the byte count in decimal.
    return Format("region\t%s\t0x%x\t%d", {c.region, c.offset, c.bytes});
}

nlohmann::json DiffJson(const Comparison& comparison) {
    auto records = nlohmann::json::array();
    for (const auto& c : comparison.records) {
        nlohmann::json j = {{"kind", KindWord(c.kind)}, {"index", c.index}};
        // Field changes carry field and both values; only-in changes carry the side and the
        // record's name.
        if (c.what == ChangeWhat::Field) {
            j["field"] = c.field;
            j["a"] = c.jsonA;
            j["b"] = c.jsonB;
        } else {
            const bool inA = c.what == ChangeWhat::OnlyInA;
            j["only_in"] = inA ? "A" : "B";
            j["name"] = inA ? c.jsonA : c.jsonB;
        }
        records.push_back(std::move(j));
    }
    auto regions = nlohmann::json::array();
    for (const auto& r : comparison.regions)
        regions.push_back({{"region", r.region}, {"offset", r.offset}, {"bytes", r.bytes}});
    return {{"records", std::move(records)}, {"regions", std::move(regions)}};
}

} // namespace ts
