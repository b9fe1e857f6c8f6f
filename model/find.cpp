/*
 * Builds a case-folded name index over the eight searchable kinds and answers substring queries
 * against it. The constructor walks kFindKinds in order, appends every non-empty record name to
 * one shared buffer and keeps each name's offset and length. It then folds the whole buffer once,
 * so the same offsets address both the shown and the folded copy. Find and Search scan the entries
 * in that build order, and the names they return are views into the index's own buffer, valid
 * while the index lives unchanged.
 */
#include "model/find.h"

#include <array>

#include "model/xref.h"

namespace ts {
namespace {

constexpr std::array kFindKinds = {Kind::Weapon,  Kind::Armour, Kind::Item,    Kind::Action,
                                   Kind::Ability, Kind::Job,    Kind::Monster, Kind::Map};

// Only A-Z change, one byte for one byte, so folded text keeps the original length and multi-byte
// UTF-8 sequences pass through untouched.
char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::span<const Kind> FindKinds() {
    return kFindKinds;
}

std::string FoldCase(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = Fold(c);
    return out;
}

NameIndex::NameIndex(const GameData& d) {
    entries_.reserve(2048);
    names_.reserve(16384);
    for (const Kind kind : kFindKinds) {
        const int count = RecordCount(d, kind);
        for (int i = 0; i < count; ++i) {
            const std::string name = RecordName(d, kind, i);
            // Unnamed records are left out, so size() can be smaller than the sum of the record
            // counts.
            if (name.empty()) continue;
            entries_.push_back({kind, i, static_cast<std::uint32_t>(names_.size()),
                                static_cast<std::uint32_t>(name.size())});
            names_ += name;
        }
    }
    // Folding after all appends lets Folded(e) reuse the offsets stored for names_.
    folded_ = FoldCase(names_);
}

std::vector<NameMatch> NameIndex::Find(std::string_view text) const {
    // An empty query matches every entry, since finding an empty string returns position 0.
    const std::string query = FoldCase(text);
    std::vector<NameMatch> out;
    for (const auto& e : entries_)
        if (Folded(e).find(query) != std::string_view::npos)
            out.push_back({e.kind, e.index, Name(e)});
    return out;
}

std::vector<NameMatch> NameIndex::Search(std::string_view text, std::size_t limit) const {
    std::vector<NameMatch> out;
    if (text.empty() || limit == 0) return out;
    const std::string query = FoldCase(text);
    // Rank 0 exact, 1 prefix, 2 substring; one pass fills all three in find order.
    std::array<std::vector<NameMatch>, 3> ranked;
    for (const auto& e : entries_) {
        const std::string_view name = Folded(e);
        const auto at = name.find(query);
        if (at == std::string_view::npos) continue;
        // For the query "pot", the name "Pot" is rank 0, "Potion" (found at 0, longer) is rank 1,
        // and "Hi-Potion" (found at 3) is rank 2.
        const std::size_t rank = at != 0 ? 2 : name.size() == query.size() ? 0 : 1;
        // Capping each bucket at limit bounds memory, and the merge below can never need more than
        // limit from any one bucket.
        if (ranked[rank].size() < limit) ranked[rank].push_back({e.kind, e.index, Name(e)});
    }
    for (const auto& part : ranked)
        for (const auto& m : part) {
            if (out.size() == limit) return out;
            out.push_back(m);
        }
    return out;
}

} // namespace ts
