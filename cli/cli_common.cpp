#include "cli/cli_common.h"

#include <cstdio>
#include <iostream>

namespace ts::cli {

void PrintError(std::string_view message) {
    std::cerr << kErrorPrefix << message << "\n";
}

int UsageError(const std::string& message) {
    PrintError(message);
    PrintUsage(std::cerr);
    return kUsage;
}

int RangeError(const std::string& what, const std::string& given, long long low, long long high) {
    const std::string range = high < low
                                  ? "there is none"
                                  : "valid: " + std::to_string(low) + " to " + std::to_string(high);
    return UsageError(what + " out of range: " + given + " (" + range + ")");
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
