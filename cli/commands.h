// The commands of tablescope-cli. Each returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace ts::cli {

using Args = std::vector<std::string>;

int RunInfo(const Args& args);
int RunList(const Args& args);
int RunShow(const Args& args);
int RunDecompress(const Args& args);
int RunCsv(const Args& args);
int RunText(const Args& args);
int RunRender(const Args& args);
int RunFind(const Args& args);
int RunXref(const Args& args);

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kUsage = 1;
inline constexpr int kNotFound = 2;

// Prints message and the usage text to stderr; returns kUsage.
int UsageError(const std::string& message);

// Parses a decimal index or a hexadecimal one with a 0x prefix.
bool ParseIndex(const std::string& text, long long& value);

// Prints the lines with LF ends to stdout.
void PrintLines(const std::vector<std::string>& lines);

} // namespace ts::cli
