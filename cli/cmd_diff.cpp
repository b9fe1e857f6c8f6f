#include <iostream>
#include <optional>

#include "cli/cli_common.h"
#include "model/compare.h"
#include "rom/identify.h"

namespace ts::cli {
namespace {

// Why a file cannot be a complete image, one line each, naming the file: a diff against an empty
// or cut file would otherwise print every record without a word.
void WarnOfIdentity(const std::string& path, const ImageReader* file, bool isGba) {
    if (!file) return;
    for (const auto& w : ShapeWarnings(IdentifyImage(*file, isGba)))
        PrintError("warning: " + path + ": " + w);
}

} // namespace

int RunDiff(const Args& args) {
    Args pos;
    std::optional<Kind> only;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--kind") {
            if (i + 1 >= args.size()) return UsageError("--kind needs a KIND");
            only = ParseKind(args[++i]);
            if (!only) return UsageError("unknown kind: " + args[i]);
        } else if (a.starts_with("--")) {
            return UsageError("unknown option: " + a);
        } else {
            pos.push_back(a);
        }
    }
    // With a patch, one IMAGE is compared with itself patched.
    if (pos.size() == 1 && RequestedPatch()) pos.push_back(pos[0]);
    if (pos.size() != 2) return UsageError("diff takes IMAGE_A and IMAGE_B");
    const auto imgA = LoadImage(pos[0], false);
    if (!imgA.data) return kNotFound;
    const auto imgB = LoadImage(pos[1]);
    if (!imgB.data) return kNotFound;
    WarnOfIdentity(pos[0], imgA.bytes.get(), imgA.outcome.isGBA);
    WarnOfIdentity(pos[1], imgB.bytes.get(), imgB.outcome.isGBA);
    // The region bytes are read from what was loaded (the open file or the patched image).
    const CompareSide a{imgA.data.get(), imgA.outcome.isGBA, imgA.outcome.header, imgA.bytes.get()};
    const CompareSide b{imgB.data.get(), imgB.outcome.isGBA, imgB.outcome.header, imgB.bytes.get()};
    const auto comparison = CompareImages(a, b, only, json);
    if (json) {
        std::cout << DiffJson(comparison).dump(2) << "\n";
        return kDone;
    }
    std::vector<std::string> lines;
    for (const auto& c : comparison.records) lines.push_back(DiffLine(c));
    for (const auto& r : comparison.regions) lines.push_back(DiffLine(r));
    PrintLines(lines);
    return kDone;
}

} // namespace ts::cli
