#include <string_view>

#include "cli/cli_common.h"
#include "views/csv_export.h"

namespace ts::cli {
namespace {

struct CsvKind {
    std::string_view name;
    CsvExport (*exportText)(const GameData&);
};

// The lists as they stand after a load: "ALL", unsorted.
constexpr CsvKind kKinds[] = {
    {"weapons", [](const GameData& d) { return WeaponCSV(d, WeaponEntries(d)); }},
    {"armours", [](const GameData& d) { return ArmorCSV(d, ArmourEntries(d)); }},
    {"monsters", [](const GameData& d) { return MonsterCSV(d, MonsterEntries(d)); }},
    {"actions", ActionCSV},
    {"abilities", AbilityCSV},
    {"jobs", JobCSV},
};

} // namespace

int RunCsv(const Args& args) {
    if (args.size() != 2) return UsageError("csv takes KIND and IMAGE");
    const CsvKind* kind = nullptr;
    for (const auto& k : kKinds)
        if (k.name == args[0]) kind = &k;
    if (!kind) return UsageError("unknown csv kind: " + args[0]);
    const auto img = LoadImage(args[1]);
    if (!img.data) return kNotFound;
    PrintLines(kind->exportText(*img.data).memo.Lines());
    return kDone;
}

} // namespace ts::cli
