/*
 * Maps each record kind to its lower-case word and back, using two parallel arrays. kKinds lists
 * the kinds in enum declaration order, so an enum value cast to an index selects its word.
 */
#include <array>

#include "model/records.h"

namespace ts {
namespace {

constexpr std::array kKinds = {
    Kind::Weapon,    Kind::Armour,   Kind::Item,    Kind::Action, Kind::Ability,
    Kind::Job,       Kind::Monster,  Kind::Map,     Kind::Battle, Kind::MonsterGroup,
    Kind::WorldZone, Kind::Treasure, Kind::Dungeon, Kind::Event,  Kind::Background,
};

// kWords[k] must stay aligned with kKinds[k] and with the enum's numbering.
constexpr std::array<std::string_view, kKinds.size()> kWords = {
    "weapon", "armour",        "item",       "action",   "ability", "job",   "monster",    "map",
    "battle", "monster_group", "world_zone", "treasure", "dungeon", "event", "background",
};

} // namespace

std::string_view KindWord(Kind kind) {
    const auto k = static_cast<std::size_t>(kind);
    // A value outside the table yields an empty word rather than reading out of bounds.
    return k < kWords.size() ? kWords[k] : std::string_view{};
}

std::optional<Kind> ParseKind(std::string_view word) {
    // The match is exact and case-sensitive, so "Weapon" parses to nothing.
    for (std::size_t k = 0; k < kWords.size(); ++k)
        if (kWords[k] == word) return kKinds[k];
    return std::nullopt;
}

std::span<const Kind> AllKinds() {
    return kKinds;
}

} // namespace ts
