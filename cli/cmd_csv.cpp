#include <string_view>

#include "cli/cli_common.h"
#include "views/csv_export.h"

namespace ts::cli {
namespace {

// A table is named by its plural word or by the singular word of `show`.
struct CsvKind {
    std::string_view plural, singular;
    CsvExport (*exportText)(const GameData&);
};

// The lists as they stand after a load: "ALL", unsorted.
constexpr CsvKind kKinds[] = {
    {"weapons", "weapon", [](const GameData& d) { return WeaponCSV(d, WeaponEntries(d)); }},
    {"armours", "armour", [](const GameData& d) { return ArmorCSV(d, ArmourEntries(d)); }},
    {"monsters", "monster", [](const GameData& d) { return MonsterCSV(d, MonsterEntries(d)); }},
    {"actions", "action", ActionCSV},
    {"abilities", "ability", AbilityCSV},
    {"jobs", "job", JobCSV},
};

} // namespace

int RunCsv(const Args& args) {
    if (args.size() != 2) return UsageError("csv takes KIND and IMAGE");
    const auto* kind = FindKindWord<CsvKind>(kKinds, args[0]);
    if (!kind) return UsageError("unknown csv kind: " + args[0]);
    const auto img = LoadImage(args[1]);
    if (!img.data) return kNotFound;
    PrintLines(kind->exportText(*img.data).memo.Lines());
    return kDone;
}

} // namespace ts::cli
