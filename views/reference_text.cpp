/*
 * Builds the one-line texts that name records: search matches, record headings, the References
 * panel's heading and reference entries. ReferenceText is RecordHeading plus a bracketed detail,
 * so a record reads the same in the list and in the heading. PanelHeading puts a memo number
 * between the kind and index and the name.
 */
#include "views/reference_text.h"

#include "rom/format.h"

namespace ts {
namespace {

// None gives no brackets at all. Abp, battle and group carry a number, and every other kind takes
// its wording from DetailText, e.g. " (common)".
std::string DetailInBrackets(Detail detail) {
    switch (detail.kind) {
    case DetailKind::None:
        return {};
    case DetailKind::Abp:
        return Format(" (%d ABP)", {detail.value});
    case DetailKind::Battle:
        return Format(" (battle %d)", {detail.value});
    case DetailKind::Group:
        return Format(" (group %d)", {detail.value});
    default:
        return " (" + DetailText(detail) + ")";
    }
}

} // namespace

std::string MatchText(const NameMatch& match) {
    return Format("%s %d  %s",
                  {std::string(KindWord(match.kind)), match.index, std::string(match.name)});
}

std::string RecordHeading(const GameData& d, RecordKey key) {
    std::string s = Format("%s %d", {std::string(KindWord(key.kind)), key.index});
    if (const auto name = RecordName(d, key.kind, key.index); !name.empty()) s += "  " + name;
    return s;
}

std::string PanelHeading(const GameData& d, RecordKey key) {
    std::string s = Format("%s %d", {std::string(KindWord(key.kind)), key.index});
    // The number the record's memo shows as its index, where it is not the list index.
    if (key.kind == Kind::Armour || key.kind == Kind::Item)
        s += Format(" (item %d)", {ItemNumber(key)});
    else if (key.kind == Kind::Monster && key.index >= 0 && key.index < cap::monsterList &&
             d.monsterList[static_cast<std::size_t>(key.index)].id != key.index)
        s += Format(" (id %d)", {d.monsterList[static_cast<std::size_t>(key.index)].id});
    // The name comes after the bracket, so an unnamed record ends at its number or its bracket.
    if (const auto name = RecordName(d, key.kind, key.index); !name.empty()) s += "  " + name;
    return s;
}

std::string ReferenceText(const GameData& d, const Reference& ref) {
    return RecordHeading(d, ref.record) + DetailInBrackets(ref.detail);
}

} // namespace ts
