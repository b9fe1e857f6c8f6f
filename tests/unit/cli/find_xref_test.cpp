/*
 * Tests the xref and find commands against a SNES image that the fixtures build with planted
 * references. The suite writes the image once into a temp folder, and each test runs a command
 * through RunCaptured and checks its status, stdout and stderr. xref prints one tab-separated line
 * per reference: the relation, then the referring record's kind, index and name, and sometimes
 * more fields. find prints kind, index and name, and with --json both commands give the same
 * records as a JSON array of objects.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "tests/fixtures/planted_refs.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;
namespace fx = fixtures;

class FindXrefTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_find_xref_test";
        fs::create_directories(dir_);
        ASSERT_TRUE(fx::WriteFile(Image(), fx::BuildPlantedSnesImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Image() { return (dir_ / "planted.smc").string(); }

    static inline fs::path dir_;
};

// Builds the "monster, index, name" part that many expected xref lines share, using the fixture's
// name for monster m.
std::string Mob(int m) {
    return "monster\t" + std::to_string(m) + "\t" + fx::MonsterName(m);
}

// Each expected text fixes both the set of lines and their order. For item 3 all drop lines come
// before steal, then chest, then ai. One monster can also appear more than once in a group when
// the detail differs, as monster 10's common and rare steals show.
TEST_F(FindXrefTest, XrefPrintsEveryRelationGroupInOrder) {
    const std::string treasure5 = "treasure\t5\t" + fx::MapName(10);
    const std::string treasure6 = "treasure\t6\t" + fx::MapName(12);
    const struct {
        std::string kind, index, out;
    } cases[] = {
        {"item", "3",
         "drop\t" + Mob(10) + "\tcommon\n" + "drop\t" + Mob(20) + "\trare\n" + "steal\t" + Mob(10) +
             "\tcommon\n" + "steal\t" + Mob(10) + "\trare\n" + "chest\t" + treasure5 + "\n" +
             "ai\t" + Mob(30) + "\tcondition\n"},
        {"action", "0x4d",
         "chest\t" + treasure6 + "\n" + "release\t" + Mob(11) + "\n" + "control\t" + Mob(12) +
             "\n" + "control\t" + Mob(13) + "\n" + "ai\t" + Mob(30) + "\tcast\n" + "ai\t" +
             Mob(30) + "\tcondition\n" + "ai\t" + Mob(31) + "\tcast\n" + "cast\tweapon\t5\t" +
             fx::ItemName(5) + "\n" + "cast\titem\t7\t" + fx::ItemName(231) + "\n" +
             "use\tweapon\t4\t" + fx::ItemName(4) + "\n"},
        {"monster", "40",
         "battle\tbattle\t7\t\nbattle\tbattle\t9\t\ngroup\tmonster_group\t3\t\t7\n"
         "zone\tworld_zone\t100\t\t7\ndungeon\tdungeon\t20\t" +
             fx::MapName(20) + "\t7\nevent\tevent\t5\t\t9\nbox\ttreasure\t8\t" + fx::MapName(16) +
             "\t9\n"},
        {"ability", "40",
         "job\tjob\t2\t" + fx::JobName(2) + "\t30\njob\tjob\t5\t" + fx::JobName(5) + "\t35\n"},
        {"item", "5", ""},
    };
    // The item 5 case expects empty output with kDone. An index that nothing refers to is not an
    // error.
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunXref, {c.kind, c.index, Image()});
        EXPECT_EQ(r.status, kDone) << c.kind;
        EXPECT_EQ(r.out, c.out) << c.kind << " " << c.index;
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(FindXrefTest, FindPrintsKindIndexAndName) {
    // Matching ignores case and finds the query inside a longer name, so "jAdE k" finds "Jade
    // Keep". Results come out in index order.
    const auto r = RunCaptured(RunFind, {"jAdE k", Image()});
    EXPECT_EQ(r.status, kDone);
    // Map names repeat every 200 maps; "Jade Keep" is name 22.
    EXPECT_EQ(r.out, "map\t22\tJade Keep\nmap\t222\tJade Keep\nmap\t422\tJade Keep\n");
    // A query with no match still succeeds; it just prints nothing.
    const auto miss = RunCaptured(RunFind, {"no such name", Image()});
    EXPECT_EQ(miss.status, kDone);
    EXPECT_EQ(miss.out, "");
}

TEST_F(FindXrefTest, JsonHoldsTheSameLines) {
    const auto found = RunCaptured(RunFind, {"--json", "jade k", Image()});
    EXPECT_EQ(found.status, kDone);
    // parse throws on malformed output, which fails the test rather than comparing garbage.
    const auto f = nlohmann::json::parse(found.out);
    ASSERT_EQ(f.size(), 3u);
    // The index is a JSON number, not the string shown in the text output.
    EXPECT_EQ(f[0], (nlohmann::json{{"kind", "map"}, {"index", 22}, {"name", "Jade Keep"}}));

    const auto refs = RunCaptured(RunXref, {"item", "3", Image(), "--json"});
    EXPECT_EQ(refs.status, kDone);
    const auto x = nlohmann::json::parse(refs.out);
    // Six records, one for each of the six text lines that item 3 printed in the first test, in
    // the same order.
    ASSERT_EQ(x.size(), 6u);
    EXPECT_EQ(x[0], (nlohmann::json{{"relation", "drop"},
                                    {"kind", "monster"},
                                    {"index", 10},
                                    {"name", fx::MonsterName(10)},
                                    {"detail", "common"}}));
    // Record 4 is the chest line. It has no detail, and the key is left out rather than set to an
    // empty value.
    EXPECT_FALSE(x[4].contains("detail")); // the chest
}

// Covers out-of-range indices (weapon 128, armour -1, monster 368), the plural kind word, a
// non-number index, a missing image argument, unknown options and a missing image file. Only the
// last kind of failure is kNotFound; the rest are usage errors.
TEST_F(FindXrefTest, BadArguments) {
    const struct {
        int (*command)(const Args&);
        Args args;
        int status;
    } cases[] = {
        {RunXref, {"weapon", "128", Image()}, kUsage},
        {RunXref, {"armour", "-1", Image()}, kUsage},
        {RunXref, {"monster", "368", Image()}, kUsage},
        {RunXref, {"weapons", "1", Image()}, kUsage},
        {RunXref, {"weapon", "x", Image()}, kUsage},
        {RunXref, {"weapon", "1"}, kUsage},
        {RunXref, {"weapon", "1", Image(), "--hex"}, kUsage},
        {RunXref, {"weapon", "1", (dir_ / "missing.smc").string()}, kNotFound},
        {RunFind, {"ash"}, kUsage},
        {RunFind, {"ash", Image(), "--fast"}, kUsage},
        {RunFind, {"ash", (dir_ / "missing.smc").string()}, kNotFound},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(c.command, c.args);
        // The arguments differ between cases, so the first argument and the argument count
        // identify which case failed.
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err, "");
    }
}

} // namespace
} // namespace ts::cli
