/*
 * Prints one list of a loaded image, one entry per line, as index and text separated by a tab. The
 * kind word, plural or singular, is matched against kKinds, and the matching row's function builds
 * the entries from the loaded data.
 */
#include <cstdio>
#include <string_view>

#include "cli/cli_common.h"
#include "views/lists.h"

namespace ts::cli {
namespace {

// A list is named by its plural word or by the singular word of `show`.
struct ListKind {
    std::string_view plural, singular;
    ListEntries (*entries)(const GameData&);
};

// Adapts BackgroundEntries, which takes no arguments, to the table's function type. The background
// list therefore does not read the loaded image.
ListEntries Backgrounds(const GameData&) {
    return BackgroundEntries();
}

constexpr ListKind kKinds[] = {
    {"weapons", "weapon", WeaponEntries},
    {"armours", "armour", ArmourEntries},
    {"items", "item", ItemEntries},
    {"actions", "action", ActionEntries},
    {"abilities", "ability", AbilityEntries},
    {"jobs", "job", JobEntries},
    {"monsters", "monster", MonsterEntries},
    {"battles", "battle", BattleEntries},
    {"backgrounds", "background", Backgrounds},
};

} // namespace

int RunList(const Args& args) {
    if (args.size() != 2) return UsageError("list takes KIND and IMAGE");
    const auto* kind = FindKindWord<ListKind>(kKinds, args[0]);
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
