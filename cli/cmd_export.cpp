// export IMAGE -o DIR [--format json,sqlite,png]: the whole image as data files.
#include <iostream>

#include "cli/cli_common.h"
#include "export/export.h"

namespace ts::cli {

// Accepts -o DIR, --format LIST and exactly one IMAGE, in any order. Formats default to
// kExportAll, and a later -o or --format replaces an earlier one.
int RunExport(const Args& args) {
    std::string image, dir;
    unsigned formats = kExportAll;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        // Both options consume the next argument as their value, even if that argument starts with
        // '-'.
        if (a == "-o" || a == "--format") {
            if (i + 1 >= args.size())
                return UsageError(a == "-o" ? "-o needs a folder" : "--format needs a list");
            const auto& value = args[++i];
            if (a == "-o") {
                dir = value;
            } else if (const auto f = ParseExportFormats(value)) {
                formats = *f;
            } else {
                return UsageError("--format takes json, sqlite and png separated by commas: " +
                                  value);
            }
        } else if (a.starts_with("-")) {
            return UsageError("unknown option: " + a);
        } else if (image.empty()) {
            image = a;
        } else {
            return UsageError("export takes one IMAGE");
        }
    }
    if (image.empty()) return UsageError("export needs an IMAGE");
    if (dir.empty()) return UsageError("export needs -o DIR");

    const auto img = LoadImage(image);
    if (!img.data) return kNotFound;
    const auto result = ExportImage(*img.data, img.outcome.isGBA, dir, formats);
    // The export's messages are printed even when it fails, ahead of the error line. A failed
    // export exits with kCannotWrite, while kNotFound is kept for a failed load.
    for (const auto& m : result.messages) std::cerr << m << "\n";
    if (result.status != ExportStatus::Done) {
        PrintError("cannot export: " + result.error);
        return kCannotWrite;
    }
    return kDone;
}

} // namespace ts::cli
