// Records with named fields: every kind of record the image holds, the description of each of its
// fields, the record bytes, decoded values and the JSON object of one record.
// Works on any GameData it is given; never on a global one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "describe/ai_ops.h"
#include "rom/game_data.h"

namespace ts {

enum class Kind {
    Weapon,       // 0-127, item numbers 0-127
    Armour,       // 0-95, item numbers 128-223
    Item,         // consumable items 0-35, item numbers 224-259
    Action,       // 0-529
    Ability,      // 0-166
    Job,          // 0-25
    Monster,      // the monster list, 0-monster count
    Map,          // map names and map records 0-511
    Battle,       // 0-battle count - 1
    MonsterGroup, // 0-monster group count - 1
    WorldZone,    // world encounter areas 0-767
    Treasure,     // 0-treasure last index
    Dungeon,      // dungeon map encounters 0-511
    Event,        // event battles 0-95
    Background,   // battle backgrounds 0-33
};

// weapon, armour, item, action, ability, job, monster, map, battle, monster_group, world_zone,
// treasure, dungeon, event, background: CLI output, JSON file names and SQLite table names.
std::string_view KindWord(Kind kind);
std::optional<Kind> ParseKind(std::string_view word);
// The find order (weapon ... map), then the others in the order above.
std::span<const Kind> AllKinds();

// How a field's bits read.
enum class FieldRead {
    Unsigned,  // a number
    Signed,    // a two's complement number of the field's width
    Flags,     // a set of named bits
    Code,      // a number with a name (code -> text)
    Reference, // the number of another record
    Text,      // characters of the game's text
    Script,    // the AI script: the rest of the record, read as ops
};

struct RecordRef {
    Kind kind = Kind::Weapon;
    int index = 0;
    std::string name; // RecordName of the target
};

// Name of one bit of a flag field (bit 0 is the lowest bit of the field's value).
struct BitName {
    int bit;
    std::string_view name;
};

// Both get the field's value and the whole record (some codes depend on another field).
using CodeTextFn = std::string (*)(const GameData& d, std::uint32_t value,
                                   std::span<const std::uint8_t> record);
// The record a value refers to (kind and index; the name is filled in by ReadField), nullopt when
// it names none.
using ReferenceFn = std::optional<RecordRef> (*)(const GameData& d, std::uint32_t value,
                                                 std::span<const std::uint8_t> record);

struct Field {
    std::string_view name;  // stable snake_case: JSON key, SQLite column, diff field name
    int offset = 0;         // first byte in RecordBytes
    int size = 1;           // bytes, little-endian (1, 2, 3 or 4); 0: to the end of the record
    std::uint32_t mask = 0; // bits of the little-endian value it owns; 0: all of them
    FieldRead read = FieldRead::Unsigned;
    std::span<const BitName> bits = {}; // Flags: names of the bits (unnamed set bits: "bit N")
    CodeTextFn code = nullptr;          // Code: text of a value
    ReferenceFn reference = nullptr;    // Reference: target of a value
};

// The fields of a kind in record order; together they cover every bit of RecordBytes once.
std::span<const Field> Fields(Kind kind, bool gba);
// The field of that name, or nullptr.
const Field* FindField(Kind kind, bool gba, std::string_view name);

// How many records a page can show (indices 0..count-1): the show INDEX ranges; battles up to the
// battle count, treasures up to the treasure count, monsters the monster list.
int RecordCount(const GameData& d, Kind kind);
// True when index lies in 0..RecordCount - 1.
bool ValidRecord(const GameData& d, Kind kind, int index);

// The record's name with trailing spaces removed; "" for kinds without names or a bad index.
// Treasures take their map's name.
std::string RecordName(const GameData& d, Kind kind, int index);

// The record's bytes (in the model's layout: the SNES layout of the tables, composite kinds
// concatenated, decoded tables written back as little-endian fields); empty for a bad index.
std::vector<std::uint8_t> RecordBytes(const GameData& d, Kind kind, int index, bool gba);

// A decoded value.
struct FieldValue {
    std::int64_t number = 0;            // the value (Script: the script length)
    std::string text;                   // code text, flag names joined with ", ", or the number
    std::vector<std::string> flags;     // Flags: names of the set bits in bit order
    std::optional<RecordRef> reference; // Reference: the target, when the value names one
    std::vector<AIOp> ops;              // Script: the ops (structured reading)
};

// The field's value in the record bytes (bytes past the end read as 0).
FieldValue ReadField(const GameData& d, const Field& field, std::span<const std::uint8_t> record);
// The field's raw number alone (masked and shifted down), without names.
std::int64_t FieldNumber(const Field& field, std::span<const std::uint8_t> record);
// The named field's number in the record (0 for an unknown name), for readers that hold the
// table record itself (its leading bytes are the RecordBytes of the kind).
std::int64_t FieldNumber(Kind kind, bool gba, std::string_view name,
                         std::span<const std::uint8_t> record);
// ReadField on RecordBytes(d, kind, index, gba) for the named field; nullopt for an unknown name
// or a bad index.
std::optional<FieldValue> ReadField(const GameData& d, Kind kind, int index, bool gba,
                                    std::string_view field);

// The JSON value of a field: Unsigned/Signed a number; Code {"value", "text"}; Flags an array of
// the set bits' names; Reference {"kind", "index", "name"} (the plain number when it names no
// record); Text a string; Script an array of ops {"offset", "op", "code", "operands"}.
nlohmann::json FieldJson(const FieldValue& value, const Field& field);

// The record as the export writes it: "index", "name" (kinds with names), every field by name,
// "raw" (RecordBytes as upper-case hexadecimal). Every string is valid UTF-8 (game names map
// bytes 0-255 to U+0000-U+00FF where they are not UTF-8 already). Null for a bad index.
nlohmann::json RecordJson(const GameData& d, Kind kind, int index, bool gba);

// Game text as valid UTF-8: kept when it already is, else each byte as the character U+00XX.
std::string ValidUtf8(std::string_view text);

} // namespace ts
