// tablescope-cli: prints what the viewer shows.
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace {

struct Command {
    std::string_view name;
    int (*run)(const ts::cli::Args&);
};

constexpr Command kCommands[] = {
    {"info", ts::cli::RunInfo},     {"list", ts::cli::RunList},
    {"show", ts::cli::RunShow},     {"decompress", ts::cli::RunDecompress},
    {"csv", ts::cli::RunCsv},       {"text", ts::cli::RunText},
    {"render", ts::cli::RunRender}, {"find", ts::cli::RunFind},
    {"xref", ts::cli::RunXref},
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return ts::cli::UsageError("missing command");
    const std::string_view name = argv[1];
    ts::cli::Args args(argv + 2, argv + argc);
    for (const auto& c : kCommands)
        if (c.name == name) return c.run(args);
    return ts::cli::UsageError("unknown command: " + std::string(name));
}
