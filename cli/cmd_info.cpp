/*
 * Prints a summary of one loaded image: the platform, the header, record counts and identity
 * lines. With --regions it adds each file region's name, hex offset and length, separated by tabs.
 * If a patch was applied during the load, the output ends with the patch path, format, checksum
 * state, record count and bytes written.
 */
#include <iostream>

#include "cli/cli_common.h"
#include "rom/format.h"
#include "rom/identify.h"
#include "rom/regions.h"

namespace ts::cli {
namespace {

// What the applied patch was and whether its checksums held.
std::string PatchState(const PatchResult& r) {
    // ChecksumState gives the base wording. The note is added only when the patch carries
    // checksums and they did not match.
    std::string state(ChecksumState(r));
    if (r.info->HasChecksums() && !r.checksumsMatch)
        state += " (applied because of --ignore-checksums)";
    return state;
}

std::vector<std::string> PatchLines(const std::string& path, const PatchResult& r) {
    return {Format("patch: %s, %s, %s", {path, PatchFormatName(r.info->format), PatchState(r)}),
            Format("patch records: %d", {r.info->records}),
            Format("patch bytes written: %d", {r.info->bytesWritten})};
}

} // namespace

int RunInfo(const Args& args) {
    Args pos;
    bool regions = false;
    for (const auto& a : args) {
        if (a == "--regions")
            regions = true;
        else if (a.starts_with("--"))
            return UsageError("unknown option: " + a);
        else
            pos.push_back(a);
    }
    if (pos.size() != 1) return UsageError("info takes one IMAGE");
    const auto img = LoadImage(pos[0]);
    if (!img.data) return kNotFound;
    const auto& d = *img.data;
    std::cout << "platform: " << (img.outcome.isGBA ? "GBA" : "SNES") << "\n"
              << "header: " << img.outcome.header << "\n"
              << "monsters: " << d.monsterCount + 1 << "\n"
              << "battles: " << d.battleCount << "\n"
              << "monster groups: " << d.monsterGroupCount << "\n"
              << "treasures: " << d.treasureLastIndex + 1 << "\n";
    PrintLines(IdentityLines(IdentifyImage(*img.bytes, img.outcome.isGBA)));
    if (regions)
        for (const auto& r : FileRegions(d, img.outcome.isGBA, img.outcome.header))
            std::cout << Format("%s\t0x%x\t%d\n", {r.name, r.offset, r.length});
    // img.patch is set only when a patch was applied, so a patch was requested and
    // RequestedPatch() is non-null here.
    if (img.patch) PrintLines(PatchLines(RequestedPatch()->path, *img.patch));
    return kDone;
}

} // namespace ts::cli
