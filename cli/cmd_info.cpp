#include <iostream>

#include "cli/cli_common.h"
#include "rom/identify.h"

namespace ts::cli {

int RunInfo(const Args& args) {
    if (args.size() != 1) return UsageError("info takes one IMAGE");
    const auto img = LoadImage(args[0]);
    if (!img.data) return kNotFound;
    const auto file = FileImage::Open(args[0]);
    if (!file) {
        std::cerr << NotFoundMessage(args[0]) << "\n";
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
    return kDone;
}

} // namespace ts::cli
