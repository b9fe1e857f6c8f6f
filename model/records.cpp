/*
 * Assembles each record's bytes from the GameData tables into one fixed model layout and decodes
 * named fields out of those bytes. RecordCount and ValidRecord bound every index. RecordBytes
 * concatenates a kind's tables little-endian, and FieldNumber and ReadField read a Field's offset,
 * size and mask back out of that byte string. RecordJson ties it together: RecordBytes first, then
 * ReadField for each field of Fields(kind, gba), with the monster script's ops taken from the bank
 * instead. Every string leaving JSON passes through ValidUtf8.
 */
#include <algorithm>
#include <bit>

#include "describe/ai_script.h"
#include "describe/vocabulary.h"
#include "model/records.h"
#include "rom/bytes.h"
#include "rom/format.h"

namespace ts {
namespace {

using Bytes = std::vector<std::uint8_t>;

// These pin the element sizes that PutRecord copies, so the layout offsets the field tables rely
// on fail to compile if a table's element type changes.
static_assert(sizeof(GameData::weaponTable[0]) == 12);
static_assert(sizeof(GameData::armourTable[0]) == 12);
static_assert(sizeof(GameData::consumableItemTable[0]) == 8);
static_assert(sizeof(GameData::actionTable[0]) == 8);
static_assert(sizeof(GameData::abilityActionTable[0]) == 8);
static_assert(sizeof(GameData::abilityStatBonusTable[0]) == 4);
static_assert(sizeof(GameData::jobStatTable[0]) == 4);
static_assert(sizeof(GameData::jobCommandTable[0]) == 4);
static_assert(sizeof(GameData::monsterTable[0]) == 32);
static_assert(sizeof(GameData::monsterSpecialTable[0]) == 2);
static_assert(sizeof(GameData::monsterControlTable[0]) == 4);
static_assert(sizeof(GameData::monsterItemTable[0]) == 8);
static_assert(sizeof(GameData::monsterGroupTable[0]) == 8);
static_assert(sizeof(GameData::eventBattleTable[0]) == 4);

// Record sizes in the model's layout.
constexpr std::size_t kPrices = 8;
// In RecordBytes order: stat bonus 4, action 8, delay 1, innate 2, equipment 4, which is 19 bytes.
constexpr std::size_t kAbilityBytes = 4 + 8 + 1 + 2 + 4;
// Stat 4, innate 2, equipment 4, commands 4, ability count 1, then eight 3-byte entries (2-byte
// ABP, 1-byte ability) for 39.
constexpr std::size_t kJobBytes = 4 + 2 + 4 + 4 + 1 + 8 * 3;
// The GBA layout lacks the 4-byte control record, so its fixed part is 4 bytes shorter. The AI
// script bytes follow either one.
constexpr std::size_t kMonsterFixedSnes = 32 + 2 + 1 + 4 + 8;
constexpr std::size_t kMonsterFixedGba = 32 + 2 + 1 + 8;
// The map's 11 fields, sized 2,1,1,1,1,1,1,2,2,2,1, total 15.
constexpr std::size_t kMapBytes = 2 + 1 + 1 + 4 + 3 * 2 + 1;
// Five header bytes, then eight monster slots of a 4-byte id and four 1-byte values each: 5 + 64 =
// 69.
constexpr std::size_t kBattleBytes = 5 + 8 * (4 + 4);
constexpr std::size_t kTreasureBytes = 2 + 1 + 1 + 1 + 2;
static_assert(kAbilityBytes == 19 && kJobBytes == 39 && kMapBytes == 15 && kBattleBytes == 69 &&
              kTreasureBytes == 7);

// Writes the low size bytes of v, lowest first, dropping any higher bits; Put(b, 0x1234, 2)
// appends 0x34 then 0x12.
void Put(Bytes& b, std::int64_t v, int size) {
    for (int k = 0; k < size; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
template <typename Record> void PutRecord(Bytes& b, const Record& r) {
    b.insert(b.end(), r.begin(), r.end());
}
// item is the shared item number, so armour and consumables pass their offset index (index + 128,
// index + 224).
void PutPrices(Bytes& b, const GameData& d, int item) {
    Put(b, d.buyPrices[static_cast<std::size_t>(item)], 4);
    Put(b, d.sellPrices[static_cast<std::size_t>(item)], 4);
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string s;
    for (auto b : bytes) s += Format("%.2x", {b});
    return s;
}

} // namespace

// Fixed-size kinds return a constant. Counted kinds are clamped to 0..cap, so a negative or
// oversized count from the data never yields an out-of-range index.
int RecordCount(const GameData& d, Kind kind) {
    switch (kind) {
    case Kind::Weapon:
        return cap::weapons;
    case Kind::Armour:
        return 96;
    case Kind::Item:
        return 36;
    case Kind::Action:
        return cap::actions;
    case Kind::Ability:
        return cap::abilities;
    case Kind::Job:
        return cap::jobs;
    case Kind::Monster:
        // The monster list runs from 0 through monsterCount inclusive, hence the + 1.
        return std::clamp(d.monsterCount + 1, 0, cap::monsterList);
    case Kind::Map:
        return cap::mapNames;
    case Kind::Battle:
        return std::clamp(d.battleCount, 0, cap::battles);
    case Kind::MonsterGroup:
        return std::clamp(d.monsterGroupCount, 0, cap::monsterGroups);
    case Kind::WorldZone:
        return cap::worldEncounters;
    case Kind::Treasure:
        // treasureLastIndex is the last valid index, so the count is one more.
        return std::clamp(d.treasureLastIndex + 1, 0, cap::treasures);
    case Kind::Dungeon:
        return cap::dungeonEncounters;
    case Kind::Event:
        return cap::eventBattles;
    case Kind::Background:
        return cap::gbaBackgrounds;
    }
    // Only reached for a value outside the enum's listed kinds.
    return 0;
}

bool ValidRecord(const GameData& d, Kind kind, int index) {
    return index >= 0 && index < RecordCount(d, kind);
}

std::string RecordName(const GameData& d, Kind kind, int index) {
    // Also guards the table subscripts below, because every valid index is under that kind's
    // count.
    if (!ValidRecord(d, kind, index)) return {};
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case Kind::Weapon:
        return TrimRight(d.itemNames[i]);
    case Kind::Armour:
        // Armour and consumables share the item name table with weapons, at item numbers 128 and
        // 224 onward.
        return TrimRight(d.itemNames[i + 128]);
    case Kind::Item:
        return TrimRight(d.itemNames[i + 224]);
    case Kind::Action:
        return TrimRight(d.actionNames[i]);
    case Kind::Ability:
        return TrimRight(d.abilityNames[i]);
    case Kind::Job:
        return TrimRight(d.jobNames[i]);
    case Kind::Monster:
        return TrimRight(d.monsterList[i].name);
    case Kind::Map:
    // Dungeon encounters are indexed like maps and so reuse the map names.
    case Kind::Dungeon:
        return TrimRight(d.mapNames[i]);
    case Kind::Treasure:
        // A treasure's first value is its map index. The recursive call validates it as a Map
        // record, so an out-of-range map yields "".
        return RecordName(d, Kind::Map, d.treasureTable[i][0]);
    default:
        return {};
    }
}

std::vector<std::uint8_t> RecordBytes(const GameData& d, Kind kind, int index, bool gba) {
    Bytes b;
    // A bad index returns empty bytes, which FieldNumber and ReadField then read as an empty
    // record.
    if (!ValidRecord(d, kind, index)) return b;
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
    case Kind::Weapon:
        PutRecord(b, d.weaponTable[i]);
        PutPrices(b, d, index);
        break;
    case Kind::Armour:
        PutRecord(b, d.armourTable[i]);
        PutPrices(b, d, index + 128);
        break;
    case Kind::Item:
        PutRecord(b, d.consumableItemTable[i]);
        PutPrices(b, d, index + 224);
        break;
    case Kind::Action:
        PutRecord(b, d.actionTable[i]);
        break;
    case Kind::Ability:
        PutRecord(b, d.abilityStatBonusTable[i]);
        PutRecord(b, d.abilityActionTable[i]);
        Put(b, d.abilityDelayTable[i], 1);
        Put(b, d.abilityInnateTable[i], 2);
        Put(b, d.abilityEquipmentTable[i], 4);
        break;
    case Kind::Job:
        PutRecord(b, d.jobStatTable[i]);
        Put(b, d.jobInnateTable[i], 2);
        Put(b, d.jobEquipmentTable[i], 4);
        PutRecord(b, d.jobCommandTable[i]);
        Put(b, d.jobAbilityCounts[i], 1);
        for (const auto& e : d.jobAbilityLists[i]) {
            Put(b, e.abp, 2);
            Put(b, e.ability, 1);
        }
        break;
    case Kind::Monster: {
        PutRecord(b, d.monsterTable[i]);
        PutRecord(b, d.monsterSpecialTable[i]);
        Put(b, d.monsterReleaseTable[i], 1);
        // This is the only layout difference between the two platforms, and it matches
        // kMonsterFixedSnes minus kMonsterFixedGba.
        if (!gba) PutRecord(b, d.monsterControlTable[i]);
        for (auto item : d.monsterItemTable[i]) Put(b, item, 2);
        const auto script = AIScriptLocation(d, index);
        // The script range is inclusive at both ends, so a script from 10 to 12 appends 3 bytes.
        for (int pos = script.first; pos <= script.last; ++pos) b.push_back(AIScriptByte(d, pos));
        break;
    }
    case Kind::Map: {
        const auto& r = d.mapRecords[i];
        // The sizes must match kMapBytes and the map's Field offsets; together they sum to 15.
        constexpr int sizes[cap::mapRecordFields] = {2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1};
        for (int k = 0; k < cap::mapRecordFields; ++k) Put(b, r[k], sizes[k]);
        break;
    }
    case Kind::Battle: {
        const auto& r = d.battleTable[i];
        for (int k = 0; k < 5; ++k) Put(b, r[k], 1);
        // Each slot's monster id is widened to 4 bytes, followed by its x, y, palette and vis
        // bytes.
        for (int s = 0; s < 8; ++s) {
            Put(b, r[battle::field(s, battle::monsterId)], 4);
            for (int f : {battle::x, battle::y, battle::palette, battle::vis})
                Put(b, r[battle::field(s, f)], 1);
        }
        break;
    }
    case Kind::MonsterGroup:
        for (auto v : d.monsterGroupTable[i]) Put(b, v, 2);
        break;
    case Kind::WorldZone:
        Put(b, d.worldEncounterTable[i], 2);
        break;
    case Kind::Treasure: {
        const auto& t = d.treasureTable[i];
        Put(b, t[0], 2);
        Put(b, t[1], 1);
        Put(b, t[2], 1);
        Put(b, t[3], 1);
        Put(b, t[4], 2);
        break;
    }
    case Kind::Dungeon:
        Put(b, d.dungeonEncounterTable[i], 2);
        break;
    case Kind::Event:
        for (auto v : d.eventBattleTable[i]) Put(b, v, 2);
        break;
    case Kind::Background:
        for (auto v : d.gbaBackgroundOffsets[i]) Put(b, v, 4);
        break;
    }
    return b;
}

std::int64_t FieldNumber(const Field& field, std::span<const std::uint8_t> record) {
    // For a script, the number is the tail length from the field's offset: a 60-byte record with
    // offset 47 gives 13. It is never negative.
    if (field.read == FieldRead::Script)
        return std::max<std::int64_t>(0, static_cast<std::int64_t>(record.size()) - field.offset);
    std::uint32_t v = 0;
    // At most four bytes are gathered little-endian, so the value fits in 32 bits.
    for (int k = 0; k < field.size && k < 4; ++k)
        v |= static_cast<std::uint32_t>(ReadU8(record, static_cast<std::size_t>(field.offset + k)))
             << (8 * k);
    // Masked bits are shifted down to bit 0. With mask 0x30 and raw 0x3C, the result is 0x30 >> 4
    // = 3.
    if (field.mask != 0) {
        v &= field.mask;
        v >>= std::countr_zero(field.mask);
    }
    // The sign is extended from the field's byte width. For size 1 and 0xFE, sign is 0x80, so 0x7E
    // - 0x80 = -2, while 0x05 gives 0x85 - 0x80 = 5.
    if (field.read == FieldRead::Signed && field.size > 0 && field.size < 4) {
        const std::uint32_t sign = 1u << (8 * field.size - 1);
        return static_cast<std::int64_t>(v ^ sign) - sign;
    }
    // A 4-byte signed field reinterprets all 32 bits as two's complement.
    if (field.read == FieldRead::Signed) return static_cast<std::int32_t>(v);
    return v;
}

FieldValue ReadField(const GameData& d, const Field& field, std::span<const std::uint8_t> record) {
    FieldValue out;
    out.number = FieldNumber(field, record);
    // Callbacks receive the value as its 32-bit pattern, so a negative number reaches them as its
    // two's complement bits.
    const auto v = static_cast<std::uint32_t>(out.number);
    switch (field.read) {
    case FieldRead::Flags:
        // Bits are visited from 0 upward, so flags and text list set bits in bit order; a set bit
        // without a name becomes "bit N".
        for (int bit = 0; bit < 32; ++bit) {
            if (((v >> bit) & 1) == 0) continue;
            const auto named = std::find_if(field.bits.begin(), field.bits.end(),
                                            [bit](const BitName& b) { return b.bit == bit; });
            out.flags.push_back(named != field.bits.end() ? std::string(named->name)
                                                          : Format("bit %d", {bit}));
        }
        for (const auto& f : out.flags) out.text += (out.text.empty() ? "" : ", ") + f;
        break;
    case FieldRead::Code:
        // Without a callback, the value shows as a plain decimal number.
        out.text = field.code ? field.code(d, v, record) : Format("%d", {out.number});
        break;
    case FieldRead::Reference:
        if (field.reference) out.reference = field.reference(d, v, record);
        // A reference to an index outside its kind's count is dropped, so the text falls back and
        // FieldJson emits the plain number.
        if (out.reference && !ValidRecord(d, out.reference->kind, out.reference->index))
            out.reference.reset();
        if (out.reference)
            out.reference->name = RecordName(d, out.reference->kind, out.reference->index);
        // The text prefers the code callback, then the target's name, then the decimal number.
        out.text = field.code      ? field.code(d, v, record)
                   : out.reference ? out.reference->name
                                   : Format("%d", {out.number});
        break;
    case FieldRead::Script: {
        // The record's tail; operands past its end read as 0 here (see MonsterScriptValue).
        const auto tail =
            record.subspan(std::min(record.size(), static_cast<std::size_t>(field.offset)));
        // The ops are decoded over the whole tail from position 0 to its last byte, in structured
        // reading.
        out.ops = DecodeAIOps(tail, 0, static_cast<int>(tail.size()) - 1, AIReading::Structured);
        out.text = Hex(tail);
        break;
    }
    default:
        out.text = Format("%d", {out.number});
        break;
    }
    return out;
}

namespace {

// A field's value read in its record; the monster script's ops come from the bank, so that
// operands past the script's end are those the renderings show.
FieldValue RecordFieldValue(const GameData& d, Kind kind, int index, const Field& field,
                            std::span<const std::uint8_t> record) {
    // The byte-based decode is kept for number and text, and only ops are replaced for monster
    // scripts.
    auto value = ReadField(d, field, record);
    if (kind == Kind::Monster && field.read == FieldRead::Script)
        value.ops = MonsterAIOps(d, index, AIReading::Structured);
    return value;
}

} // namespace

std::optional<FieldValue> ReadField(const GameData& d, Kind kind, int index, bool gba,
                                    std::string_view name) {
    const auto* field = FindField(kind, gba, name);
    if (!field || !ValidRecord(d, kind, index)) return std::nullopt;
    // RecordBytes is built only after the field name and index are both checked.
    return RecordFieldValue(d, kind, index, *field, RecordBytes(d, kind, index, gba));
}

std::string ValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    bool valid = true;
    // The first pass only decides validity, and it stops at the first bad sequence.
    for (std::size_t i = 0; i < n && valid;) {
        const unsigned c = p[i];
        std::size_t len = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
        // A stray continuation byte, a sequence cut off by the end of the text, or an overlong
        // two-byte form (lead C0 or C1) ends the check.
        if (len == 0 || i + len > n || (len == 2 && c < 0xC2)) {
            valid = false;
            break;
        }
        for (std::size_t k = 1; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80) valid = false;
        // For 3-byte sequences, E0 must be followed by A0 or higher (not overlong), and ED must be
        // below A0 (not a surrogate).
        if (valid && len == 3) {
            const unsigned c1 = p[i + 1];
            if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) valid = false;
        }
        // For 4-byte sequences, F0 must continue at 90 or higher, and F4 below 90, with no lead
        // above F4, which keeps code points in range.
        if (valid && len == 4) {
            const unsigned c1 = p[i + 1];
            if (c > 0xF4 || (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) valid = false;
        }
        i += len;
    }
    // Valid text is returned unchanged. Otherwise the whole string is re-encoded, not only its bad
    // bytes.
    if (valid) return std::string(text);
    // Each byte of 0x80 or above becomes the two-byte encoding of U+0080..U+00FF; a lone 0xE9, for
    // example, becomes C3 A9.
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned c = p[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

nlohmann::json FieldJson(const FieldValue& value, const Field& field) {
    using nlohmann::json;
    switch (field.read) {
    case FieldRead::Flags: {
        json names = json::array();
        for (const auto& f : value.flags) names.push_back(ValidUtf8(f));
        return names;
    }
    case FieldRead::Code:
        return {{"value", value.number}, {"text", ValidUtf8(value.text)}};
    case FieldRead::Reference:
        // An unresolved reference is written as its bare number rather than an object.
        if (!value.reference) return value.number;
        return {{"kind", KindWord(value.reference->kind)},
                {"index", value.reference->index},
                {"name", ValidUtf8(value.reference->name)}};
    case FieldRead::Text:
        return ValidUtf8(value.text);
    case FieldRead::Script: {
        json ops = json::array();
        for (const auto& op : value.ops) {
            json operands = json::array();
            for (int k = 0; k < op.operandCount; ++k)
                operands.push_back(op.operands[static_cast<std::size_t>(k)]);
            ops.push_back({{"offset", op.offset},
                           {"op", AIOpKindWord(op.kind)},
                           {"code", op.code},
                           {"operands", operands}});
        }
        return ops;
    }
    default:
        return value.number;
    }
}

nlohmann::json RecordJson(const GameData& d, Kind kind, int index, bool gba) {
    if (!ValidRecord(d, kind, index)) return nullptr;
    const auto bytes = RecordBytes(d, kind, index, gba);
    nlohmann::json out = nlohmann::json::object();
    out["index"] = index;
    // Only the eight find kinds get a "name" key here, even though Treasure and Dungeon also have
    // names through RecordName.
    switch (kind) {
    case Kind::Weapon:
    case Kind::Armour:
    case Kind::Item:
    case Kind::Action:
    case Kind::Ability:
    case Kind::Job:
    case Kind::Monster:
    case Kind::Map:
        out["name"] = ValidUtf8(RecordName(d, kind, index));
        break;
    default:
        break;
    }
    // The bytes are built once and shared by every field of the record.
    for (const auto& field : Fields(kind, gba))
        out[std::string(field.name)] =
            FieldJson(RecordFieldValue(d, kind, index, field, bytes), field);
    // The raw bytes come last and cover every field above.
    out["raw"] = Hex(bytes);
    return out;
}

} // namespace ts
