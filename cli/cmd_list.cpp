#include <cstdio>
#include <string_view>

#include "cli/cli_common.h"
#include "views/lists.h"

namespace ts::cli {
namespace {

struct ListKind {
    std::string_view name;
    ListEntries (*entries)(const GameData&);
};

ListEntries Backgrounds(const GameData&) {
    return BackgroundEntries();
}

constexpr ListKind kKinds[] = {
    {"weapons", WeaponEntries},   {"armours", ArmourEntries},    {"items", ItemEntries},
    {"actions", ActionEntries},   {"abilities", AbilityEntries}, {"jobs", JobEntries},
    {"monsters", MonsterEntries}, {"battles", BattleEntries},    {"backgrounds", Backgrounds},
};

} // namespace

int RunList(const Args& args) {
    if (args.size() != 2) return UsageError("list takes KIND and IMAGE");
    const ListKind* kind = nullptr;
    for (const auto& k : kKinds)
        if (k.name == args[0]) kind = &k;
    if (!kind) return UsageError("unknown list kind: " + args[0]);
    const auto img = LoadImage(args[1]);
    if (!img.data) return kNotFound;
    std::vector<std::string> lines;
    for (const auto& e : kind->entries(*img.data))
        lines.push_back(std::to_string(e.index) + "\t" + e.text);
    PrintLines(lines);
    return kDone;
}

} // namespace ts::cli
