// Finding records by name: every named weapon, armour, item, action, ability, job, monster and
// map, searched without case for ASCII letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "rom/game_data.h"

namespace ts {

// weapon, armour, item, action, ability, job, monster, map: the kinds find searches, in its order.
std::span<const Kind> FindKinds();

struct NameMatch {
    Kind kind = Kind::Weapon;
    int index = 0;
    std::string_view name; // held by the index it came from
};

// ASCII letters in lower case; every other byte kept.
std::string FoldCase(std::string_view text);

class NameIndex {
  public:
    NameIndex() = default;
    explicit NameIndex(const GameData& d);

    // Every named record whose name contains text, in find order (kind, then index).
    std::vector<NameMatch> Find(std::string_view text) const;
    // The matches best first: names equal to text, then names starting with it, then the rest,
    // each part in find order; at most limit. An empty text finds nothing.
    std::vector<NameMatch> Search(std::string_view text, std::size_t limit) const;

    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Kind kind;
        int index;
        std::uint32_t at, length; // the name in names_ and folded_
    };
    std::string_view Name(const Entry& e) const { return {names_.data() + e.at, e.length}; }
    std::string_view Folded(const Entry& e) const { return {folded_.data() + e.at, e.length}; }

    std::vector<Entry> entries_;
    std::string names_;
    std::string folded_;
};

} // namespace ts
