// The cross-reference index: which records name which, built once per load from the tables and
// the AI ops. Every reference it holds points inside its table.
#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "rom/game_data.h"

namespace ts {

struct RecordKey {
    Kind kind = Kind::Weapon;
    int index = 0;
    friend auto operator<=>(const RecordKey&, const RecordKey&) = default;
};

// In the order xref prints the groups.
enum class Relation : std::uint8_t {
    Drop,    // monster -> weapon/armour/item (common, rare)
    Steal,   // monster -> weapon/armour/item (common, rare)
    Chest,   // treasure -> weapon/armour/item or action
    Release, // monster -> action
    Control, // monster -> action
    Battle,  // battle -> monster
    Job,     // job -> ability (ABP)
    Ai,      // monster -> action (cast, condition), monster -> weapon/armour/item (condition)
    Cast,    // weapon or item -> action it casts (weapon: by chance on a hit)
    Use,     // weapon -> action it casts when used as an item
    Group,   // monster group -> battle
    Zone,    // world zone -> monster group
    Dungeon, // dungeon map -> monster group
    Event,   // event -> battle (common, uncommon)
    Box,     // treasure (monster in a box) -> battle (common, uncommon)
};

// drop, steal, chest, release, control, battle, job, ai, cast, use, group, zone, dungeon, event,
// box
std::string_view RelationWord(Relation relation);
std::span<const Relation> AllRelations();

enum class DetailKind : std::uint8_t {
    None,
    Common,
    Rare,
    Uncommon,
    Cast,      // an AI action or action group names it
    Condition, // an AI condition names it
    Abp,       // value: the ABP cost
    Battle,    // value: the battle the reference reaches the record through
    Group,     // value: the monster group it reaches the record through
};

struct Detail {
    DetailKind kind = DetailKind::None;
    int value = 0;
    friend auto operator<=>(const Detail&, const Detail&) = default;
};

// "" for none, "common", "rare", "uncommon", "cast", "condition", or the value in decimal.
std::string DetailText(Detail detail);

struct Reference {
    Relation relation = Relation::Drop;
    RecordKey record; // the record at the other end
    Detail detail;
    friend auto operator<=>(const Reference&, const Reference&) = default;
};

class XrefIndex {
  public:
    XrefIndex() = default;
    explicit XrefIndex(const GameData& d);

    // Everything that refers to target, by relation, then kind, index and detail. A monster also
    // gets the groups, zones, dungeons, events and boxes that start its battles (detail: the
    // battle); a battle the zones and dungeons that start it through a group (detail: the group).
    std::vector<Reference> References(RecordKey target) const;
    // What source names, in the same order (direct references only).
    std::vector<Reference> RefersTo(RecordKey source) const;

    std::size_t EdgeCount() const { return edges_.size(); }

  private:
    // Records as dense numbers: a base per kind plus the index.
    using Key = std::uint16_t;
    struct Edge {
        Key from = 0, to = 0;
        Relation relation = Relation::Drop;
        DetailKind detail = DetailKind::None;
        std::uint16_t value = 0; // the detail's value
    };
    // Edges to target with one of the relations, appended as references with the given detail
    // (DetailKind::None keeps each edge's own).
    void Collect(RecordKey target, std::span<const Relation> relations, Detail detail,
                 std::vector<Reference>& out) const;

    std::vector<Edge> edges_;                   // by source
    std::unique_ptr<std::uint32_t[]> byTarget_; // edge numbers grouped by target
    std::vector<std::uint32_t> targetStart_;    // key k: byTarget_[targetStart_[k]] up to k + 1
};

// The game's item number of a weapon, armour or item; -1 for other kinds.
int ItemNumber(RecordKey key);
// The weapon, armour or item of an item number; nullopt past 259.
std::optional<RecordKey> ItemRecord(int itemNumber);

} // namespace ts
