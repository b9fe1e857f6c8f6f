// The commands of tablescope-cli. Each returns the exit status.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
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
int RunExport(const Args& args);
int RunDiff(const Args& args);
int RunPatchInfo(const Args& args);
int RunQuery(const Args& args);

// A command: its name, what runs it, its synopsis lines (after the program name), its help, and
// whether it reads an image (and so takes --patch PATCH and --ignore-checksums).
struct Command {
    std::string_view name;
    int (*run)(const Args&);
    std::string_view usage;
    std::string_view help;
    bool readsImage = true;
};

// Every command, in the order the usage lists them.
std::span<const Command> Commands();

// Runs the command line after the program name: a command, --help, or --version.
int Main(const Args& args);

// The synopsis of every command.
void PrintUsage(std::ostream& out);

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kUsage = 1;
inline constexpr int kNotFound = 2;
inline constexpr int kCannotWrite = 2; // an output file or folder, with the reason

// Every message of the program's own on stderr begins with this (not "<path> not found", which
// is exact, nor the decoder messages, which are the pages' texts).
inline constexpr std::string_view kErrorPrefix = "tablescope-cli: ";

// Prints "tablescope-cli: <message>" as one line on stderr.
void PrintError(std::string_view message);

// Prints message and the usage text to stderr; returns kUsage.
int UsageError(const std::string& message);

// A number outside [low, high]: "<what> out of range: <given> (valid: <low> to <high>)" as a usage
// error; an empty range says there is none.
int RangeError(const std::string& what, const std::string& given, long long low, long long high);

// Parses a decimal index or a hexadecimal one with a 0x prefix.
bool ParseIndex(const std::string& text, long long& value);

// Prints the lines with LF ends to stdout.
void PrintLines(const std::vector<std::string>& lines);

} // namespace ts::cli
