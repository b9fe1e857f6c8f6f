/*
 * Tests the program's help, version and usage-error output by running Main with captured streams.
 * Program help must list a usage line for each entry of Commands(), and each command's own help
 * must be reachable in four ways and contain that command's help text. Bad invocations must return
 * kUsage and print the usage text to stderr only.
 */
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "tests/unit/cli/run_capture.h"

namespace ts::cli {
namespace {

TEST(Help, ProgramHelpAndVersion) {
    // All three spellings print the program help to stdout and nothing to stderr.
    for (const char* flag : {"--help", "-h", "help"}) {
        const auto r = RunCaptured(Main, {flag});
        EXPECT_EQ(r.status, kDone) << flag;
        EXPECT_TRUE(r.err.empty());
        EXPECT_TRUE(r.out.starts_with("usage: tablescope-cli COMMAND ARGUMENTS...\n")) << r.out;
        // Each command appears on its own line, indented two spaces and followed by a space before
        // its arguments.
        for (const auto& c : Commands())
            EXPECT_NE(r.out.find("\n  tablescope-cli " + std::string(c.name) + " "),
                      std::string::npos)
                << c.name;
    }
    const auto v = RunCaptured(Main, {"--version"});
    EXPECT_EQ(v.status, kDone);
    EXPECT_EQ(v.out, std::string("tablescope-cli ") + TABLESCOPE_VERSION + "\n");
    EXPECT_TRUE(v.err.empty());
}

TEST(Help, EveryCommand) {
    for (const auto& c : Commands()) {
        const std::string name(c.name);
        const std::string head = "usage:\n  tablescope-cli " + name + " ";
        // Help is given when --help follows the command name, even after another argument, and
        // also when help or --help comes before the name.
        for (const Args& args : {Args{name, "--help"}, Args{name, "weapon", "--help"},
                                 Args{"help", name}, Args{"--help", name}}) {
            const auto r = RunCaptured(Main, args);
            EXPECT_EQ(r.status, kDone) << name;
            EXPECT_TRUE(r.err.empty()) << name;
            EXPECT_TRUE(r.out.starts_with(head)) << r.out;
            // The command's help text follows a blank line after its usage lines.
            EXPECT_NE(r.out.find("\n\n" + std::string(c.help)), std::string::npos) << name;
        }
    }
}

TEST(Help, UsageErrors) {
    // No arguments, an unknown command, help for an unknown command, and a misspelt flag are all
    // usage errors.
    for (const Args& args : {Args{}, Args{"bogus"}, Args{"help", "bogus"}, Args{"--versions"}}) {
        const auto r = RunCaptured(Main, args);
        EXPECT_EQ(r.status, kUsage);
        EXPECT_TRUE(r.out.empty());
        // The program usage, starting with the info line, comes after a first line of message on
        // stderr.
        EXPECT_NE(r.err.find("\nusage:\n  tablescope-cli info IMAGE"), std::string::npos)
            << r.err;
    }
}

} // namespace
} // namespace ts::cli
