/*
 * Turns the chosen formats into an ordered list of steps and runs them against one shared context
 * that gathers decoder messages and written file names. The folder is checked first, so a bad
 * folder fails before any step is queued. A failing step ends the run with its error, and the
 * files already written stay listed.
 */
#include "export/export.h"

#include "export/files.h"
#include "export/steps.h"

namespace ts {

std::optional<unsigned> ParseExportFormats(std::string_view list) {
    unsigned formats = 0;
    // Every comma-separated word must match exactly, so an empty list or a trailing comma yields
    // an empty word and nullopt; a repeated word is harmless because the bits are or-ed.
    while (true) {
        const auto comma = list.find(',');
        const auto word = list.substr(0, comma);
        if (word == "json")
            formats |= kExportJson;
        else if (word == "sqlite")
            formats |= kExportSqlite;
        else if (word == "png")
            formats |= kExportPng;
        else
            return std::nullopt;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return formats;
}

ExportResult ExportImage(const GameData& d, bool isGba, const std::filesystem::path& dir,
                         unsigned formats, const ExportControl& control) {
    ExportResult result;
    const auto fail = [&](std::string error) {
        result.status = ExportStatus::Failed;
        result.error = std::move(error);
        return result;
    };
    std::string error;
    if (!exporting::PrepareFolder(dir, error)) return fail(error);

    std::vector<exporting::Step> steps;
    if (formats & kExportJson) exporting::AddJsonSteps(steps);
    if (formats & kExportSqlite) exporting::AddSqliteSteps(steps);
    if (formats & kExportPng) exporting::AddPngSteps(d, isGba, steps);

    exporting::Context context{d, isGba, dir, result.messages, result.files};
    const int total = static_cast<int>(steps.size());
    // done runs up to total so progress is also called once after the last step; a false there
    // still gives Cancelled.
    for (int done = 0; done <= total; ++done) {
        if (control.progress && !control.progress(done, total)) {
            result.status = ExportStatus::Cancelled;
            return result; // the steps' owners remove their partial files
        }
        if (done < total && !steps[static_cast<std::size_t>(done)](context, error))
            return fail(error);
    }
    return result;
}

} // namespace ts
