/*
 * Checks the csv and text commands of the command-line tool. Each run goes through RunCaptured
 * with stdout and stderr captured. Output is compared against what the export functions give for
 * the same image, or against fixed text. A suite-wide fixture writes one synthetic SNES image and
 * one GBA image to a per-process temporary folder before any test runs. Error cases check the
 * returned status, that stdout stays empty, and how stderr begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "cli/commands.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"
#include "views/csv_export.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

class CsvTextCommands : public testing::Test {
  protected:
    // Runs once per suite. The process id in the folder name keeps two test processes from sharing
    // files. Every GBA case below reads the upper-case spelling game.GBA.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("ts_cli_csv_text_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        snes_ = fixtures::BuildSnesImage(false);
        gba_ = fixtures::BuildGbaImage();
        ASSERT_TRUE(fixtures::WriteFile(Path("game.smc"), snes_));
        ASSERT_TRUE(fixtures::WriteFile(Path("game.GBA"), gba_));
    }
    // Resetting the static vectors releases the image bytes once the suite is over, as well as
    // removing the folder.
    static void TearDownTestSuite() {
        fs::remove_all(dir_);
        snes_ = {};
        gba_ = {};
    }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }

    // Rebuilds the text a command prints from a memo: each line followed by a newline, so an empty
    // memo gives an empty string.
    static std::string Joined(const Memo& memo) {
        std::string s;
        for (const auto& l : memo.Lines()) s += l + "\n";
        return s;
    }

    static inline fs::path dir_;
    static inline std::vector<std::uint8_t> snes_, gba_;
};

// The expected text comes from the export functions run on the GBA bytes loaded directly. The
// command must therefore print the export unchanged for every kind.
TEST_F(CsvTextCommands, CsvPrintsTheExportOfTheListsAfterALoad) {
    auto d = std::make_unique<GameData>();
    LoadGBAROM(SpanImage(gba_), *d);
    const struct {
        const char* kind;
        CsvExport e;
    } cases[] = {
        {"weapons", WeaponCSV(*d, WeaponEntries(*d))},
        {"armours", ArmorCSV(*d, ArmourEntries(*d))},
        {"monsters", MonsterCSV(*d, MonsterEntries(*d))},
        {"actions", ActionCSV(*d)},
        {"abilities", AbilityCSV(*d)},
        {"jobs", JobCSV(*d)},
    };
    for (const auto& c : cases) {
        // KIND comes first, then IMAGE; a wrong count or unknown kind is a usage error, checked in
        // Errors.
        const auto r = RunCaptured(RunCsv, {c.kind, Path("game.GBA")});
        EXPECT_EQ(r.status, kDone) << c.kind;
        EXPECT_EQ(r.out, Joined(c.e.memo)) << c.kind;
        EXPECT_EQ(r.err, "");
        // The singular word of show names the same table.
        const std::string plural = c.kind;
        // Each plural but abilities just loses its last letter, so weapons gives weapon and
        // armours gives armour. Abilities needs its own branch, since dropping the s would leave
        // abilitie.
        const std::string singular =
            plural == "abilities" ? "ability" : plural.substr(0, plural.size() - 1);
        EXPECT_EQ(RunCaptured(RunCsv, {singular, Path("game.GBA")}).out, r.out) << singular;
    }
    // On the SNES image the jobs export starts with its header row, then the fixture's first job
    // name and a comma.
    const auto r = RunCaptured(RunCsv, {"jobs", Path("game.smc")});
    EXPECT_TRUE(r.out.starts_with("Name,Str,Agi,Sta,Mag,Innate,Equip,Cmd1,Cmd2,Cmd3,Cmd4\n" +
                                  fixtures::JobName(0) + ","))
        << r.out;
    // Lines end in a bare newline: no carriage return appears anywhere in the monster export.
    EXPECT_EQ(RunCaptured(RunCsv, {"monsters", Path("game.smc")}).out.find('\r'),
              std::string::npos);
}

// Each conversion prints its result and a newline, and an empty ansi2gba input prints only the
// newline. Hex input may be split by spaces, tabs or newlines. A single trailing digit, as in
// "202", adds nothing, but a single digit between pairs fails (see Errors). Bytes gba2ansi has no
// character for come out as their hex in angle brackets.
TEST_F(CsvTextCommands, Translators) {
    const struct {
        Args args;
        std::string out;
    } cases[] = {
        {{"snes2ansi", "2021"}, "AB\n"},
        {{"snes2ansi", "202"}, "A\n"},
        {{"ansi2snes", "Hi"}, "2782\n"},
        {{"ansi2snes", " "}, "96\n"},
        {{"gba2ansi", "0102"}, "et\n"},
        {{"gba2ansi", "3CFF"}, "J<FF>\n"},
        {{"gba2ansi", "60"}, "<60>\n"},
        {{"ansi2gba", "?."}, "0D0B\n"},
        {{"ansi2gba", "#"}, "??\n"},
        {{"ansi2gba", ""}, "\n"},
        // Blanks may separate the bytes.
        {{"snes2ansi", "20 21"}, "AB\n"},
        {{"snes2ansi", " 20\t21 2"}, "AB\n"},
        {{"gba2ansi", "01 02"}, "et\n"},
        {{"gba2ansi", "8A 8B 8C"}, "<8A><8B><8C>\n"},
        {{"gba2ansi", "3C\nFF\n"}, "J<FF>\n"},
    };
    // Every case must finish with kDone, the exact stdout and nothing on stderr; the message names
    // the conversion and its input.
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunText, c.args);
        EXPECT_EQ(r.status, kDone) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.err, "");
    }
}

// The gba subcommand prints the text with the given number on one line and its offset in the image
// on the next.
TEST_F(CsvTextCommands, GbaTextViewer) {
    auto d = std::make_unique<GameData>();
    LoadGBAROM(SpanImage(gba_), *d);
    const auto& bank = d->gbaTextBank;
    // 0xE16 below is this same number, 3606, in hex, so both spellings must print the same two
    // lines.
    const int n = 3601 + 5; // a job name
    // The bank holds four bytes per text number, and the first three are read low byte first. For
    // example, bytes 10 20 03 give 0x032010.
    const unsigned start = bank[4 * n] | bank[4 * n + 1] << 8 | bank[4 * n + 2] << 16;
    char offset[16];
    // The expected offset is that value plus a fixed base, printed as eight upper-case hex digits
    // with leading zeros.
    std::snprintf(offset, sizeof offset, "%08X", start + 0x36DD54);
    // The number is accepted in decimal or with a 0x prefix.
    for (const auto& number : {std::to_string(n), std::string("0xE16")}) {
        const auto r = RunCaptured(RunText, {"gba", number, Path("game.GBA")});
        EXPECT_EQ(r.status, kDone);
        EXPECT_EQ(r.out, fixtures::JobName(5) + "\n" + offset + "\n");
    }
    // No GBA text bank: two empty lines.
    EXPECT_EQ(RunCaptured(RunText, {"gba", "5", Path("game.smc")}).out, "\n\n");
}

// Only the start of stderr is compared, so cases that expect only the program prefix accept any
// usage text after it. Range messages echo the argument as typed, so 0x3 stays hex. For a lone
// digit between pairs, the message quotes the failing two-character piece with a dollar sign
// before it.
TEST_F(CsvTextCommands, Errors) {
    const struct {
        int (*command)(const Args&);
        Args args;
        int status;
        std::string errStart;
    } cases[] = {
        {RunCsv, {"items", Path("game.smc")}, kUsage, "tablescope-cli: unknown csv kind: items\n"},
        {RunCsv, {"jobs"}, kUsage, "tablescope-cli: csv takes KIND and IMAGE\n"},
        {RunCsv, {"jobs", "/no/such.smc"}, kNotFound, "/no/such.smc not found\n"},
        {RunText, {}, kUsage, "tablescope-cli: "},
        {RunText, {"snes2gba", "20"}, kUsage, "tablescope-cli: unknown conversion: snes2gba\n"},
        {RunText, {"snes2ansi"}, kUsage, "tablescope-cli: "},
        {RunText,
         {"snes2ansi", "2G"},
         kUsage,
         "tablescope-cli: '$2G' is not a valid integer value\n"},
        {RunText,
         {"gba2ansi", "01 xy"},
         kUsage,
         "tablescope-cli: '$xy' is not a valid integer value\n"},
        {RunText,
         {"snes2ansi", "20 2 21"},
         kUsage,
         "tablescope-cli: '$2 ' is not a valid integer value\n"},
        {RunText,
         {"gba", "3", Path("game.GBA")},
         kUsage,
         "tablescope-cli: text number out of range: 3 (valid: 4 to 20000)\n"},
        {RunText,
         {"gba", "20001", Path("game.GBA")},
         kUsage,
         "tablescope-cli: text number out of range: 20001 (valid: 4 to 20000)\n"},
        {RunText,
         {"gba", "0x3", Path("game.GBA")},
         kUsage,
         "tablescope-cli: text number out of range: 0x3 (valid: 4 to 20000)\n"},
        {RunText,
         {"gba", "five", Path("game.GBA")},
         kUsage,
         "tablescope-cli: bad text number: five\n"},
        {RunText, {"gba", "5"}, kUsage, "tablescope-cli: "},
        {RunText, {"gba", "5", "/no/such.gba"}, kNotFound, "/no/such.gba not found\n"},
    };
    // Each failure must return its status and leave stdout empty; on a mismatch the whole of
    // stderr is printed.
    for (const auto& c : cases) {
        const auto r = RunCaptured(c.command, c.args);
        EXPECT_EQ(r.status, c.status) << c.errStart;
        EXPECT_EQ(r.out, "") << c.errStart;
        EXPECT_TRUE(r.err.starts_with(c.errStart)) << r.err;
    }
}

} // namespace
} // namespace ts::cli
