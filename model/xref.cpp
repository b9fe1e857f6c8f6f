/*
 * Builds a cross-reference index of which game records name which other records. The constructor
 * walks the loaded tables source by source: weapons, items, jobs, monsters (with their AI ops),
 * battles, groups, zones, treasures, dungeons and events. Each link becomes an Edge whose ends are
 * 16-bit dense keys, made from a per-kind base plus the index. A counting sort then lists the edge
 * numbers grouped by target. RefersTo binary-searches the edges by source. References reads the
 * target grouping through Collect, and for monsters and battles also follows battles back to
 * whatever starts them. Both results are sorted and deduplicated.
 */
#include "model/xref.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "describe/ai_ops.h"
#include "describe/equipment_text.h"

namespace ts {
namespace {

// Every relation in declaration order; References passes it to Collect so that direct edges of
// every relation are gathered.
constexpr std::array kRelations = {
    Relation::Drop,   Relation::Steal, Relation::Chest,   Relation::Release, Relation::Control,
    Relation::Battle, Relation::Job,   Relation::Ai,      Relation::Cast,    Relation::Use,
    Relation::Group,  Relation::Zone,  Relation::Dungeon, Relation::Event,   Relation::Box,
};
// RelationWord indexes this by the enum's numeric value, so its order must follow Relation's
// declaration; its size is tied to kRelations.
constexpr std::array<std::string_view, kRelations.size()> kRelationWords = {
    "drop", "steal", "chest", "release", "control", "battle", "job", "ai",
    "cast", "use",   "group", "zone",    "dungeon", "event",  "box",
};

// Records walked per kind; the same numbers size the first three kinds' rooms in kRoom.
constexpr int kWeapons = 128, kArmours = 96, kItems = 36;
// Item numbers run weapons 0-127, armours 128-223 and items 224-259; kItemNumbers is one past the
// last.
constexpr int kFirstArmour = 128, kFirstItem = 224, kItemNumbers = 260;
constexpr int kJobsWithAbilities = 25; // jobs 0-24 have ability lists
// Entry 7 is never read as an ability, so the learnable loop stops at 7.
constexpr int kLearnable = 7;          // entries 0-6; entry 7 holds the ABP total
constexpr int kEmptySlot = 255;
constexpr std::uint8_t kNotUsable = 0x78; // a weapon's as-item byte when it has no item use

// Positions of the four item numbers in a monsterItemTable row.
enum MonsterItem { stealRare, stealCommon, dropRare, dropCommon };

// The monster list index a battle slot's id names (the battle memo's reading).
int SlotMonster(std::int32_t id) {
    // Ids up to 511 pass through unchanged; larger ids shift down by 231, e.g. id 512 gives list
    // index 281.
    return id <= 511 ? id : id - 231;
}

// Room per kind in the dense numbering (the tables' capacities), in Kind order.
constexpr std::array<int, 15> kRoom = {kWeapons,
                                       kArmours,
                                       kItems,
                                       cap::actions,
                                       cap::abilities,
                                       cap::jobs,
                                       cap::monsters,
                                       cap::mapNames,
                                       cap::battles,
                                       cap::monsterGroups,
                                       cap::worldEncounters,
                                       cap::treasures,
                                       cap::dungeonEncounters,
                                       cap::eventBattles,
                                       cap::gbaBackgrounds};
// Prefix sums of kRoom: base[k] is the first key of kind k and the last element is the total key
// count, e.g. base[1] = 128, base[2] = 224, base[3] = 260.
constexpr std::array<int, kRoom.size() + 1> kBase = [] {
    std::array<int, kRoom.size() + 1> base{};
    for (std::size_t k = 0; k < kRoom.size(); ++k) base[k + 1] = base[k] + kRoom[k];
    return base;
}();
// Keys are stored as uint16_t, so the total room must fit in 16 bits.
static_assert(kBase.back() <= 0xFFFF);

// Only for records inside their table's room.
std::uint16_t KeyOf(RecordKey r) {
    return static_cast<std::uint16_t>(kBase[static_cast<std::size_t>(r.kind)] + r.index);
}

// Finds the last kind whose base is at most the key, which inverts KeyOf for in-room records: 131
// gives kind 1, index 3. Keys past the total land in the last kind.
RecordKey RecordOf(std::uint16_t key) {
    std::size_t k = 0;
    while (k + 1 < kRoom.size() && key >= kBase[k + 1]) ++k;
    return {static_cast<Kind>(k), key - kBase[k]};
}

// Guards KeyOf for caller-supplied records in Collect and RefersTo; it rejects kinds past kRoom
// and negative or out-of-room indices.
bool InRoom(RecordKey r) {
    const auto k = static_cast<std::size_t>(r.kind);
    return k < kRoom.size() && r.index >= 0 && r.index < kRoom[k];
}

} // namespace

// A value outside the enum yields an empty view rather than indexing past the table.
std::string_view RelationWord(Relation relation) {
    const auto r = static_cast<std::size_t>(relation);
    return r < kRelationWords.size() ? kRelationWords[r] : std::string_view{};
}

std::span<const Relation> AllRelations() {
    return kRelations;
}

// Named kinds print their word; Abp, Battle and Group print their value, e.g. {Abp, 300} gives
// "300". The final return covers values outside the enum.
std::string DetailText(Detail detail) {
    switch (detail.kind) {
    case DetailKind::None:
        return {};
    case DetailKind::Common:
        return "common";
    case DetailKind::Rare:
        return "rare";
    case DetailKind::Uncommon:
        return "uncommon";
    case DetailKind::Cast:
        return "cast";
    case DetailKind::Condition:
        return "condition";
    case DetailKind::Abp:
    case DetailKind::Battle:
    case DetailKind::Group:
        return std::to_string(detail.value);
    }
    return {};
}

// Inverse of ItemRecord for the three item kinds.
int ItemNumber(RecordKey key) {
    switch (key.kind) {
    case Kind::Weapon:
        return key.index;
    case Kind::Armour:
        return kFirstArmour + key.index;
    case Kind::Item:
        return kFirstItem + key.index;
    default:
        return -1;
    }
}

// Maps the shared numbering back to a record, e.g. 130 gives Armour 2. Negative numbers or numbers
// of 260 and up give nullopt, so addItem silently skips them.
std::optional<RecordKey> ItemRecord(int n) {
    if (n < 0 || n >= kItemNumbers) return std::nullopt;
    if (n < kFirstArmour) return RecordKey{Kind::Weapon, n};
    if (n < kFirstItem) return RecordKey{Kind::Armour, n - kFirstArmour};
    return RecordKey{Kind::Item, n - kFirstItem};
}

XrefIndex::XrefIndex(const GameData& d) {
    edges_.reserve(16384);
    // Sources in Kind order, each source's edges together: edges_ is sorted by source.
    const auto add = [&](RecordKey from, RecordKey to, Relation relation, Detail detail = {})
        __attribute__((always_inline)) {
        edges_.push_back({KeyOf(from), KeyOf(to), relation, detail.kind,
                          static_cast<std::uint16_t>(detail.value)});
    };
    // Battle and group targets are bounded by RecordCount, whereas action targets are bounded by
    // the capacity cap::actions.
    const int battleCount = RecordCount(d, Kind::Battle);
    const int groupCount = RecordCount(d, Kind::MonsterGroup);
    const auto addAction = [&](RecordKey from, int a, Relation relation, Detail detail = {})
        __attribute__((always_inline)) {
        if (a >= 0 && a < cap::actions) add(from, {Kind::Action, a}, relation, detail);
    };
    const auto addItem = [&](RecordKey from, int n, Relation relation, Detail detail = {})
        __attribute__((always_inline)) {
        if (const auto item = ItemRecord(n)) add(from, *item, relation, detail);
    };
    const auto addBattle = [&](RecordKey from, int b, Relation relation, Detail detail = {})
        __attribute__((always_inline)) {
        if (b >= 0 && b < battleCount) add(from, {Kind::Battle, b}, relation, detail);
    };
    const auto addGroup = [&](RecordKey from, int g, Relation relation)
        __attribute__((always_inline)) {
        if (g >= 0 && g < groupCount) add(from, {Kind::MonsterGroup, g}, relation);
    };

    for (int w = 0; w < kWeapons; ++w) {
        const RecordKey weapon{Kind::Weapon, w};
        const auto& r = d.weaponTable[static_cast<std::size_t>(w)];
        // A hit-cast edge needs a spell-chance formula in byte 8 and nonzero bytes 10 and 11; byte
        // 11 is the action.
        if (IsSpellChanceFormula(r[8]) && r[10] != 0 && r[11] != 0)
            addAction(weapon, r[11], Relation::Cast);
        // The high bit of the as-item byte is masked off before it is used as an action number.
        if (r[6] != kNotUsable) addAction(weapon, r[6] & 0x7F, Relation::Use);
    }
    for (int i = 0; i < kItems; ++i) {
        // Formulas 0 and 127 cast the spell of their third parameter.
        const auto& r = d.consumableItemTable[static_cast<std::size_t>(i)];
        // Only the low seven bits of byte 4 select the formula.
        const int formula = r[4] & 0x7F;
        if ((formula == 0 || formula == 0x7F) && r[7] != 0)
            addAction({Kind::Item, i}, r[7], Relation::Cast);
    }

    for (int j = 0; j < kJobsWithAbilities; ++j) {
        const auto& list = d.jobAbilityLists[static_cast<std::size_t>(j)];
        for (int n = 0; n < kLearnable; ++n) {
            const auto& e = list[static_cast<std::size_t>(n)];
            // An ability repeated in the list gets only one edge, carrying the ABP of its first
            // listing; entries with zero ABP neither count as listings nor block later ones.
            const bool listedBefore = std::any_of(list.begin(), list.begin() + n, [&](auto& o) {
                return o.abp != 0 && o.ability == e.ability;
            });
            // Ability numbers of 167 and up name no record, so they are skipped.
            if (e.abp != 0 && e.ability < cap::abilities && !listedBefore)
                add({Kind::Job, j}, {Kind::Ability, e.ability}, Relation::Job,
                    {DetailKind::Abp, e.abp});
        }
    }

    const int monsters = RecordCount(d, Kind::Monster);
    // Separate stamp arrays let the same number yield one cast edge, one condition edge and one
    // item edge per monster.
    std::array<int, 256> castSeen{}, conditionSeen{}, itemSeen{};
    for (int m = 0; m < monsters; ++m) {
        const RecordKey mob{Kind::Monster, m};
        const auto& items = d.monsterItemTable[static_cast<std::size_t>(m)];
        addItem(mob, items[dropCommon], Relation::Drop, {DetailKind::Common});
        addItem(mob, items[dropRare], Relation::Drop, {DetailKind::Rare});
        addItem(mob, items[stealCommon], Relation::Steal, {DetailKind::Common});
        addItem(mob, items[stealRare], Relation::Steal, {DetailKind::Rare});
        addAction(mob, d.monsterReleaseTable[static_cast<std::size_t>(m)], Relation::Release);
        for (const std::uint8_t a : d.monsterControlTable[static_cast<std::size_t>(m)])
            addAction(mob, a, Relation::Control);
        // Each action or item once per monster and reading (an AI byte names one below 256).
        const auto once = [&](std::array<int, 256>& seen, std::uint8_t v) {
            // The stamp is m + 1, so the zero-filled start never matches and the arrays need no
            // reset between monsters.
            if (seen[v] == m + 1) return false;
            seen[v] = m + 1;
            return true;
        };
        // Only action, action-group and condition ops add edges; every other op kind is ignored.
        ForEachMonsterAIOp(d, m, AIReading::Structured, [&](const AIOp& op) {
            const auto& p = op.operands;
            switch (op.kind) {
            case AIOpKind::Action:
                if (once(castSeen, op.code))
                    addAction(mob, op.code, Relation::Ai, {DetailKind::Cast});
                break;
            case AIOpKind::ActionGroup:
                // A group led by a special command holds its operands, not actions.
                if (p[0] >= 0xF1 && p[0] <= 0xFC) break;
                for (const std::uint8_t a : p)
                    if (once(castSeen, a)) addAction(mob, a, Relation::Ai, {DetailKind::Cast});
                break;
            case AIOpKind::Condition:
                // Condition code 0x08 names an action in operand 1, and code 0x09 names an item
                // number there.
                if (op.code == 0x08 && once(conditionSeen, p[1]))
                    addAction(mob, p[1], Relation::Ai, {DetailKind::Condition});
                if (op.code == 0x09 && once(itemSeen, p[1]))
                    addItem(mob, p[1], Relation::Ai, {DetailKind::Condition});
                break;
            default:
                break;
            }
        });
    }

    const int battles = RecordCount(d, Kind::Battle);
    for (int b = 0; b < battles; ++b) {
        const auto& r = d.battleTable[static_cast<std::size_t>(b)];
        // Eight monster slots per battle; field(k, 0) is the slot's id field, e.g. slot 2 reads
        // field 17.
        for (int k = 0; k < 8; ++k) {
            const int m = SlotMonster(r[static_cast<std::size_t>(battle::field(k, 0))]);
            // A slot whose id maps to kEmptySlot is skipped, as is any index outside the loaded
            // monster count.
            if (m != kEmptySlot && m >= 0 && m < monsters)
                add({Kind::Battle, b}, {Kind::Monster, m}, Relation::Battle);
        }
    }
    const int groups = RecordCount(d, Kind::MonsterGroup);
    // Each group lists four battle numbers; addBattle drops those past the loaded battle count.
    for (int g = 0; g < groups; ++g)
        for (const std::uint16_t b : d.monsterGroupTable[static_cast<std::size_t>(g)])
            addBattle({Kind::MonsterGroup, g}, b, Relation::Group);
    // All zones up to capacity are walked, and each names one group.
    for (int z = 0; z < cap::worldEncounters; ++z)
        addGroup({Kind::WorldZone, z}, d.worldEncounterTable[static_cast<std::size_t>(z)],
                 Relation::Zone);

    const int treasures = RecordCount(d, Kind::Treasure);
    for (int p = 0; p < treasures; ++p) {
        const RecordKey chest{Kind::Treasure, p};
        const auto& t = d.treasureTable[static_cast<std::size_t>(p)];
        const int type = t[3], value = t[4];
        // A type byte outside 0-255 is skipped whole, so it yields no item, action or box edge.
        if (type < 0 || type > 255) continue;
        // The top three bits choose the contents and the low five the box. Example: type 0xA3
        // gives contents 5 and box 3, which produces an item edge plus two Box battle edges.
        const int contents = type >> 5;
        if (contents == 2 || contents == 5) addItem(chest, value, Relation::Chest);
        if (contents == 1 || contents == 7) addAction(chest, value, Relation::Chest);
        const int box = type & 0x1F;
        if ((contents == 5 || contents == 7) && box < cap::monsterInABox) {
            const auto& pair = d.monsterInABoxTable[static_cast<std::size_t>(box)];
            // Each box pairs a common battle with an uncommon one.
            addBattle(chest, pair[0], Relation::Box, {DetailKind::Common});
            addBattle(chest, pair[1], Relation::Box, {DetailKind::Uncommon});
        }
    }
    for (int m = 0; m < cap::dungeonEncounters; ++m)
        addGroup({Kind::Dungeon, m}, d.dungeonEncounterTable[static_cast<std::size_t>(m)],
                 Relation::Dungeon);
    for (int e = 0; e < cap::eventBattles; ++e) {
        const auto& pair = d.eventBattleTable[static_cast<std::size_t>(e)];
        // Each event also pairs a common battle with an uncommon one.
        addBattle({Kind::Event, e}, pair[0], Relation::Event, {DetailKind::Common});
        addBattle({Kind::Event, e}, pair[1], Relation::Event, {DetailKind::Uncommon});
    }

    // Edge numbers grouped by target (a counting sort): count each key at k + 2, sum, then
    // placing an edge of key k advances start[k + 1], which ends as the start of key k + 1.
    const std::size_t keys = static_cast<std::size_t>(kBase.back());
    // Example with edges to keys 0, 0 and 1: the counts give [0,0,2,1,…] and the sums [0,0,2,3,…].
    // Key 0's edges take slots 0 and 1, leaving start[1] = 2, and key 1's edge takes slot 2.
    // Within a key, edges keep source order.
    targetStart_.assign(keys + 2, 0);
    for (const auto& e : edges_) ++targetStart_[e.to + 2u];
    for (std::size_t k = 2; k < targetStart_.size(); ++k) targetStart_[k] += targetStart_[k - 1];
    // The buffer is left uninitialised, which is allowed because the loop writes exactly
    // edges_.size() slots, one per edge.
    byTarget_ = std::make_unique_for_overwrite<std::uint32_t[]>(edges_.size());
    for (std::uint32_t i = 0; i < edges_.size(); ++i)
        byTarget_[targetStart_[edges_[i].to + 1u]++] = i;
    // Leaves keys + 1 entries, so targetStart_[key + 1] exists for every key.
    targetStart_.pop_back();
}

void XrefIndex::Collect(RecordKey target, std::span<const Relation> relations, Detail detail,
                        std::vector<Reference>& out) const {
    if (!InRoom(target) || targetStart_.empty()) return; // empty before the first build
    const Key key = KeyOf(target);
    for (std::uint32_t k = targetStart_[key]; k < targetStart_[key + 1u]; ++k) {
        const Edge& e = edges_[byTarget_[k]];
        // The relation filter is a linear search; a non-None detail argument replaces each edge's
        // own.
        if (std::ranges::find(relations, e.relation) != relations.end())
            out.push_back({e.relation, RecordOf(e.from),
                           detail.kind == DetailKind::None ? Detail{e.detail, e.value} : detail});
    }
}

// Direct references come first. For a monster, each of its battles is traced to the groups, events
// and boxes that start it, and those groups to zones and dungeons. A battle gets only the zone and
// dungeon step.
std::vector<Reference> XrefIndex::References(RecordKey target) const {
    std::vector<Reference> out;
    Collect(target, kRelations, {}, out);
    constexpr Relation kStarts[] = {Relation::Group, Relation::Event, Relation::Box};
    constexpr Relation kPlaces[] = {Relation::Zone, Relation::Dungeon};
    const auto groupsOf = [&](RecordKey battle) {
        std::vector<Reference> groups;
        // Passing a one-element span of kStarts selects Group alone.
        Collect(battle, std::span(kStarts, 1), {}, groups);
        return groups;
    };
    if (target.kind == Kind::Monster) {
        std::vector<RecordKey> battles;
        // Battles are copied out before the loop because Collect appends to out, which would
        // invalidate iteration over it.
        for (const auto& ref : out)
            if (ref.relation == Relation::Battle) battles.push_back(ref.record);
        for (const auto& b : battles) {
            const Detail through{DetailKind::Battle, b.index};
            Collect(b, kStarts, through, out);
            for (const auto& g : groupsOf(b)) Collect(g.record, kPlaces, through, out);
        }
    } else if (target.kind == Kind::Battle) {
        for (const auto& g : groupsOf(target))
            Collect(g.record, kPlaces, {DetailKind::Group, g.record.index}, out);
    }
    // The order comes from Reference's defaulted comparison: relation, then record, then detail.
    // unique removes exact repeats, such as a monster sitting in two slots of one battle.
    std::ranges::sort(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<Reference> XrefIndex::RefersTo(RecordKey source) const {
    std::vector<Reference> out;
    if (!InRoom(source)) return out;
    // std::equal_range rather than the ranges one, which clang 14 rejects with libstdc++ 12.
    Edge probe;
    probe.from = KeyOf(source);
    const auto bySource = [](const Edge& a, const Edge& b) { return a.from < b.from; };
    // This relies on edges_ being sorted by source key, which holds because the constructor adds
    // sources in kind order.
    const auto [first, last] = std::equal_range(edges_.begin(), edges_.end(), probe, bySource);
    for (const Edge& e : std::span(first, last))
        out.push_back({e.relation, RecordOf(e.to), {e.detail, e.value}});
    std::ranges::sort(out);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace ts
