// query IMAGE SQL: the result in each format, refused statements, errors and the time bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/commands.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;
namespace fx = fixtures;

class QueryCommand : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id in the name keeps concurrent runs apart. The last check in
        // RefusalsErrorsAndTheTimeBound counts the entries of this directory.
        dir_ = fs::temp_directory_path() / ("ts_cli_query_test_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        ASSERT_TRUE(fx::WriteFile(Image(), fx::BuildGbaImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Image() { return (dir_ / "image.gba").string(); }
    static inline fs::path dir_;
};

TEST_F(QueryCommand, PrintsAHeaderAndTheRowsInEachFormat) {
    // "index" is quoted because INDEX is an SQL keyword. ORDER BY fixes the row order that the
    // expected text depends on.
    const std::string sql = "SELECT \"index\", name FROM monster WHERE \"index\" IN (1, 2) "
                            "ORDER BY \"index\"";
    const std::string m1 = fx::MonsterName(1), m2 = fx::MonsterName(2);
    const struct {
        Args options;
        std::string out;
    } cases[] = {
        {{}, "index\tname\n1\t" + m1 + "\n2\t" + m2 + "\n"},
        {{"--format", "tsv"}, "index\tname\n1\t" + m1 + "\n2\t" + m2 + "\n"},
        {{"--format", "csv"}, "index,name\r\n1," + m1 + "\r\n2," + m2 + "\r\n"},
        {{"--format", "json", "--timeout", "2.5"},
         "[\n{\"index\":1,\"name\":\"" + m1 + "\"},\n{\"index\":2,\"name\":\"" + m2 + "\"}\n]\n"},
    };
    for (const auto& c : cases) {
        Args args = {Image(), sql};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = RunCaptured(RunQuery, args);
        EXPECT_EQ(r.status, kDone) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(QueryCommand, NoRowsIsTheHeaderAlone) {
    // WHERE 0 matches no row. tsv still prints the column names, while json prints an empty array.
    const std::string sql = "SELECT name, hp FROM monster WHERE 0";
    EXPECT_EQ(RunCaptured(RunQuery, {Image(), sql}).out, "name\thp\n");
    EXPECT_EQ(RunCaptured(RunQuery, {Image(), sql, "--format", "json"}).out, "[]\n");
}

TEST_F(QueryCommand, RefusalsErrorsAndTheTimeBound) {
    const struct {
        Args args;
        int status;
        // Each expected message only has to occur somewhere in stderr. The missing-image case uses
        // "", which any stderr contains, so only its status is checked.
        std::string err; // found in stderr
    } cases[] = {
        {{Image(), "DELETE FROM monster"}, kUsage, "tablescope-cli: refused: DELETE"},
        {{Image(), "ATTACH '" + (dir_ / "x.db").string() + "' AS x"},
         kUsage,
         "tablescope-cli: refused: ATTACH"},
        {{Image(), "VACUUM INTO '" + (dir_ / "y.db").string() + "'"},
         kUsage,
         "tablescope-cli: refused: VACUUM"},
        {{Image(), "SELECT 1; SELECT 2"},
         kUsage,
         "tablescope-cli: refused: the text holds more than one statement\n"},
        {{Image(), "SELECT nope"}, kUsage, "tablescope-cli: no such column: nope\n"},
        {{Image(),
          "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c",
          "--timeout", "1"},
         kUsage,
         "tablescope-cli: stopped: the statement ran longer than the time bound\n"},
        {{(dir_ / "missing.gba").string(), "SELECT 1"}, kNotFound, ""},
        {{Image()}, kUsage, "query takes IMAGE and SQL"},
        {{Image(), "SELECT 1", "--format", "xml"}, kUsage, "--format takes tsv, csv or json"},
        {{Image(), "SELECT 1", "--timeout", "0"}, kUsage, "--timeout takes a number"},
        {{Image(), "SELECT 1", "--timeout"}, kUsage, "--timeout needs a value"},
        {{Image(), "SELECT 1", "--bogus"}, kUsage, "unknown option: --bogus"},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(RunQuery, c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // Refused statements must print nothing on stdout, not even a header.
        if (c.err.starts_with("tablescope-cli: refused")) {
            EXPECT_EQ(r.out, "");
        }
    }
    // Only image.gba may remain, which shows that neither refused statement created x.db or y.db.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

} // namespace
} // namespace ts::cli
