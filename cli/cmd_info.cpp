#include <iostream>

#include "cli/cli_common.h"
#include "rom/format.h"
#include "rom/identify.h"
#include "rom/regions.h"

namespace ts::cli {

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
    const auto file = FileImage::Open(pos[0]);
    if (!file) {
        std::cerr << NotFoundMessage(pos[0]) << "\n";
        return kNotFound;
    }
    const auto& d = *img.data;
    std::cout << "platform: " << (img.outcome.isGBA ? "GBA" : "SNES") << "\n"
              << "header: " << img.outcome.header << "\n"
              << "monsters: " << d.monsterCount + 1 << "\n"
              << "battles: " << d.battleCount << "\n"
              << "monster groups: " << d.monsterGroupCount << "\n"
              << "treasures: " << d.treasureLastIndex + 1 << "\n";
    PrintLines(IdentityLines(IdentifyImage(*file, img.outcome.isGBA)));
    if (regions)
        for (const auto& r : FileRegions(d, img.outcome.isGBA, img.outcome.header))
            std::cout << Format("%s\t0x%x\t%d\n", {r.name, r.offset, r.length});
    return kDone;
}

} // namespace ts::cli
