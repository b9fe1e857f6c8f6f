#include "views/reference_text.h"

#include "rom/format.h"

namespace ts {
namespace {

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

std::string ReferenceText(const GameData& d, const Reference& ref) {
    return RecordHeading(d, ref.record) + DetailInBrackets(ref.detail);
}

} // namespace ts
