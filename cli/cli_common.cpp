#include "cli/cli_common.h"

#include <cstdio>
#include <iostream>

namespace ts::cli {

namespace {
constexpr const char* kUsageText =
    "usage:\n"
    "  tablescope-cli info IMAGE [--regions]\n"
    "  tablescope-cli list KIND IMAGE\n"
    "      KIND: weapons armours items actions abilities jobs monsters battles backgrounds\n"
    "  tablescope-cli show KIND INDEX IMAGE [--hex] [--dec] [--detailed] [--width N] [--json]\n"
    "      KIND: weapon armour item action ability job monster ai battle treasure dungeon event\n"
    "      (with --json also map monster_group world_zone background)\n"
    "  tablescope-cli csv KIND IMAGE\n"
    "  tablescope-cli decompress lzss|lz77 FILE [--typed] [--hex]\n"
    "  tablescope-cli render KIND INDEX IMAGE -o OUT.png [--zoom Z] [--transparent] [--char C] "
    "[--frame F] [--slide N]\n"
    "  tablescope-cli text snes2ansi HEX | ansi2snes TEXT | gba2ansi HEX | ansi2gba TEXT\n"
    "  tablescope-cli text gba N IMAGE\n"
    "  tablescope-cli find TEXT IMAGE [--json]\n"
    "  tablescope-cli xref KIND INDEX IMAGE [--json]\n"
    "      KIND: weapon armour item action ability job monster map battle monster_group\n"
    "            world_zone treasure dungeon event background\n";
} // namespace

int UsageError(const std::string& message) {
    std::cerr << "tablescope-cli: " << message << "\n" << kUsageText;
    return kUsage;
}

bool ParseIndex(const std::string& text, long long& value) {
    if (text.empty()) return false;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 12) return false;
    long long v = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        v = v * (hex ? 16 : 10) + d;
    }
    value = v;
    return true;
}

void PrintLines(const std::vector<std::string>& lines) {
    for (const auto& l : lines) {
        std::fwrite(l.data(), 1, l.size(), stdout);
        std::fputc('\n', stdout);
    }
}

LoadedImage LoadImage(const std::string& path) {
    LoadedImage img{std::make_unique<GameData>(), {}};
    img.outcome = LoadImageFile(path, *img.data);
    if (img.outcome.status != LoadStatus::Loaded) {
        std::cerr << NotFoundMessage(path) << "\n";
        img.data.reset();
    }
    return img;
}

} // namespace ts::cli
