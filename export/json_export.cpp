/*
 * Builds a kind's JSON by joining each record's compact dump, and queues steps that make json/ and
 * then write one json/<kind word>.json per kind through the part-then-rename writer.
 */
#include "export/json_export.h"

#include "export/files.h"
#include "export/steps.h"

namespace ts {

std::string KindJsonText(const GameData& d, Kind kind, bool isGba) {
    std::string out = "[";
    const int count = RecordCount(d, kind);
    for (int i = 0; i < count; ++i) {
        out += i ? ",\n" : "\n";
        // Compact output with non-ASCII kept as is; invalid UTF-8 is replaced by U+FFFD instead of
        // throwing, and an empty kind gives "[]".
        out += RecordJson(d, kind, i, isGba)
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    out += count ? "\n]\n" : "]\n";
    return out;
}

namespace exporting {

void AddJsonSteps(std::vector<Step>& steps) {
    steps.push_back(
        [](Context& c, std::string& error) { return MakeSubfolder(c.dir, "json", error); });
    for (const Kind kind : AllKinds())
        steps.push_back([kind](Context& c, std::string& error) {
            const std::string file = "json/" + std::string(KindWord(kind)) + ".json";
            if (!WriteWhole(c.dir / file, KindJsonText(c.d, kind, c.isGba), error)) return false;
            c.files.push_back(file);
            return true;
        });
}

} // namespace exporting
} // namespace ts
