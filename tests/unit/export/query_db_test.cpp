// The database in memory: the export's schema, statements that read and those refused, the time
// bound, the "where" filter against a scan of the field values, and the result formats.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "export/export.h"
#include "export/query_db.h"
#include "export/query_format.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
namespace fx = fixtures;

// The GameData lives on the heap, so its address stays the same when the array holding this struct
// is returned out of the lambda and stored.
struct Loaded {
    std::unique_ptr<GameData> d = std::make_unique<GameData>();
    std::unique_ptr<QueryDb> db;
};

// Both images and their databases are built once, on the first call, in a function-local static,
// and every test then shares them. Slot 0 holds the SNES image and slot 1 the GBA image. A failed
// Build is recorded as a test failure carrying the error text.
Loaded& Image(bool gba) {
    static auto images = [] {
        std::array<Loaded, 2> out;
        LoadSNESROM(SpanImage(fx::BuildSnesImage()), *out[0].d);
        LoadGBAROM(SpanImage(fx::BuildGbaImage()), *out[1].d);
        // The bool indexes the array directly, false as 0 and true as 1, matching the two loads
        // above and the gba flag passed to Build.
        for (const bool gba : {false, true}) {
            std::string error;
            out[gba].db = QueryDb::Build(*out[gba].d, gba, error);
            EXPECT_TRUE(out[gba].db) << error;
        }
        return out;
    }();
    return images[gba ? 1 : 0];
}

// With no argument this is the SNES image's database.
QueryDb& Db(bool gba = false) {
    return *Image(gba).db;
}

// A folder of this process, made the working folder for the test, so relative names land there.
class QueryDbFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = fs::current_path();
        // The process id in the folder name keeps parallel test processes apart. Any leftover
        // folder with the same name is removed first, so every test starts with an empty folder.
        dir_ = fs::temp_directory_path() / ("ts_query_db_test_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The working folder is switched last, so relative names such as 'x.db' in the statements
        // below resolve inside the test folder.
        fs::current_path(dir_);
    }
    void TearDown() override {
        // The old working folder is restored before the removal, because until then the folder
        // being deleted is the current one.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    bool Empty() const { return fs::is_empty(dir_); }

    fs::path old_, dir_;
};

TEST_F(QueryDbFiles, SchemaIsTheExportsSchema) {
    // The SNES image is exported to a SQLite file. Then the same ordered schema query is run on
    // that file and on the in-memory database, so the two lists can be compared row for row.
    const auto result = ExportImage(*Image(false).d, false, dir_ / "out", kExportSqlite);
    ASSERT_EQ(result.status, ExportStatus::Done) << result.error;
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir_ / "out" / kSqliteFileName).c_str(), &file, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    std::vector<std::string> fileSchema;
    sqlite3_exec(
        file, "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_schema ORDER BY 1",
        [](void* out, int, char** values, char**) {
            // Column 0 of each row is appended. The exec result code is not checked, so a failure
            // shows up as an empty list that fails the size check below.
            static_cast<std::vector<std::string>*>(out)->push_back(values[0]);
            return 0;
        },
        &fileSchema, nullptr);
    sqlite3_close(file);
    const auto memory = Db().Run(
        "SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_schema ORDER BY 1", 10);
    ASSERT_EQ(memory.status, QueryStatus::Done) << memory.message;
    std::vector<std::string> memorySchema;
    for (const auto& row : memory.rows) memorySchema.push_back(QueryValueText(row[0]));
    // If both lists were empty they would compare equal; requiring more than 15 schema rows rules
    // that out.
    EXPECT_GT(fileSchema.size(), 15u);
    EXPECT_EQ(memorySchema, fileSchema);
}

TEST_F(QueryDbFiles, EveryStatementThatIsNotAReadIsRefusedAndCreatesNoFile) {
    // Both the absolute path and the relative 'x.db' appear below, so ATTACH and VACUUM INTO are
    // tried both ways. Either form, if allowed, would create x.db inside the test folder.
    const std::string file = (dir_ / "x.db").string();
    const std::string cases[] = {
        "INSERT INTO weapon (\"index\") VALUES (1000)",
        "REPLACE INTO weapon (\"index\") VALUES (1)",
        "UPDATE monster SET hp = 1",
        "DELETE FROM monster",
        "WITH a AS (SELECT 1) DELETE FROM monster",
        "CREATE TABLE t (a)",
        "CREATE TEMP TABLE t (a)",
        "CREATE VIEW v AS SELECT 1",
        "CREATE INDEX i ON monster (hp)",
        "CREATE TRIGGER g AFTER INSERT ON monster BEGIN SELECT 1; END",
        "CREATE VIRTUAL TABLE v USING fts5 (a)",
        "DROP TABLE monster",
        "DROP VIEW monster_named",
        "ALTER TABLE monster ADD COLUMN c",
        "ATTACH '" + file + "' AS x",
        "ATTACH 'x.db' AS x",
        "DETACH main",
        "VACUUM",
        "VACUUM INTO '" + file + "'",
        "VACUUM INTO 'x.db'",
        "REINDEX",
        "ANALYZE",
        "PRAGMA user_version = 3",
        "PRAGMA journal_mode = WAL",
        "PRAGMA writable_schema = ON",
        "PRAGMA temp_store_directory = '.'",
        "SELECT load_extension('x.so')",
        "BEGIN",
        "SAVEPOINT s",
        "SELECT 1; SELECT 2",
        "SELECT 1; DROP TABLE monster",
        "",
        " -- nothing\n /* at all */ ;",
    };
    for (const auto& sql : cases) {
        const auto r = Db().Run(sql, 5);
        EXPECT_EQ(r.status, QueryStatus::Refused) << sql << ": " << r.message;
        EXPECT_TRUE(r.message.starts_with("refused: ")) << r.message;
    }
    // If any statement had been allowed, it would have left a file here or changed the monster row
    // count. The count must still equal the image's record count.
    EXPECT_TRUE(Empty());
    EXPECT_EQ(QueryValueText(Db().Run("SELECT count(*) FROM monster", 5).rows.at(0).at(0)),
              std::to_string(RecordCount(*Image(false).d, Kind::Monster)));
}

TEST(QueryDb, ReadsRunAndSayWhatTheyAreRefused) {
    const struct {
        std::string sql;
        QueryStatus status;
        std::string message; // the start of it
    } cases[] = {
        {"SELECT 1; -- done\n;", QueryStatus::Done, ""},
        {"PRAGMA table_info(monster)", QueryStatus::Done, ""},
        {"EXPLAIN SELECT 1", QueryStatus::Done, ""},
        {"SELECT nosuch FROM monster", QueryStatus::Error, "no such column: nosuch"},
        {"SELEC 1", QueryStatus::Error, "near \"SELEC\""},
        {"CREATE TABLE t (a)", QueryStatus::Refused, "refused: CREATE can change"},
        {"ATTACH 'y' AS y", QueryStatus::Refused, "refused: ATTACH can change"},
        {"VACUUM", QueryStatus::Refused, "refused: VACUUM can change"},
        {"SELECT 1; SELECT 2", QueryStatus::Refused,
         "refused: the text holds more than one statement"},
        {"SELECT load_extension('a')", QueryStatus::Refused,
         "refused: the function load_extension is not allowed"},
    };
    // An empty expected message matches any text, because every string starts with "".
    for (const auto& c : cases) {
        const auto r = Db().Run(c.sql, 5);
        EXPECT_EQ(r.status, c.status) << c.sql << ": " << r.message;
        EXPECT_TRUE(r.message.starts_with(c.message)) << c.sql << ": " << r.message;
    }
}

TEST(QueryDb, TheTimeBoundStopsAnEndlessStatement) {
    // The recursive query never ends on its own. With a 0.2 bound it must stop as TimedOut.
    const auto r = Db().Run(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c",
        0.2);
    EXPECT_EQ(r.status, QueryStatus::TimedOut);
    EXPECT_EQ(r.message, "stopped: the statement ran longer than the time bound");
    // The database still answers normally after the stopped statement.
    EXPECT_EQ(Db().Run("SELECT 1", 5).status, QueryStatus::Done);
}

// Where conditions against a scan of the field values.
TEST(QueryDb, WhereReturnsTheRowsAScanFinds) {
    // Each condition goes through RunWhere on both images. The result is compared with the
    // ascending list of record indices that a plain loop over ReadField picks.
    for (const bool gba : {false, true}) {
        const GameData& d = *Image(gba).d;
        const auto number = [&](int i, const char* field) {
            return ReadField(d, Kind::Monster, i, gba, field)->number;
        };
        const struct {
            std::string condition;
            std::function<bool(int)> scan;
        } cases[] = {
            {"hp > 5000 and level < 30",
             [&](int i) { return number(i, "hp") > 5000 && number(i, "level") < 30; }},
            {"drop_common_name like '%a%' -- a comment",
             [&](int i) {
                 // The scan looks for both 'a' and 'A' because SQLite's LIKE ignores ASCII case. A
                 // record with no reference matches neither.
                 const auto v = ReadField(d, Kind::Monster, i, gba, "drop_common");
                 return v->reference && (v->reference->name.find('a') != std::string::npos ||
                                         v->reference->name.find('A') != std::string::npos);
             }},
            {"\"index\" % 7 = 3", [](int i) { return i % 7 == 3; }},
            {"0", [](int) { return false; }},
        };
        for (const auto& c : cases) {
            std::vector<int> expected;
            for (int i = 0; i < RecordCount(d, Kind::Monster); ++i)
                if (c.scan(i)) expected.push_back(i);
            const auto r = RunWhere(Db(gba), Kind::Monster, c.condition, 5);
            EXPECT_EQ(r.status, QueryStatus::Done) << r.message;
            EXPECT_EQ(r.indices, expected) << c.condition;
        }
    }
    const auto bad = RunWhere(Db(), Kind::Monster, "hp >", 5);
    EXPECT_EQ(bad.status, QueryStatus::Error);
    // The text tries to close the condition and add a second statement. It must be refused, not
    // run, so a condition cannot reach beyond the one query.
    EXPECT_TRUE(RunWhere(Db(), Kind::Monster, "1); DROP TABLE monster; --", 5).status ==
                QueryStatus::Refused);
    // For SNES, actions come from their plain table while monsters come from the monster_named
    // source; both names are quoted.
    EXPECT_EQ(NamedSource(Kind::Action, false), "\"action\"");
    EXPECT_EQ(NamedSource(Kind::Monster, false), "\"monster_named\"");
}

TEST(QueryFormat, TsvCsvAndJson) {
    QueryResult r;
    r.columns = {"a", "b,c"};
    r.rows = {{std::int64_t{-3}, std::string("x\ty\\z\r\n")},
              {std::monostate{}, std::string("say \"hi\", ok")},
              {2.5, std::string("\xff")}};
    // In TSV, tab, backslash, CR and LF inside a value are escaped with a backslash, and a null is
    // an empty field. The header "b,c" stays unquoted because the comma is not a separator here.
    EXPECT_EQ(FormatResult(QueryFormat::Tsv, r),
              "a\tb,c\n-3\tx\\ty\\\\z\\r\\n\n\tsay \"hi\", ok\n2.5\t\xff\n");
    // In CSV, lines end with CRLF. Any field holding a comma, quote or line break is quoted, with
    // inner quotes doubled. The raw tab and CRLF stay inside the quotes.
    EXPECT_EQ(FormatResult(QueryFormat::Csv, r),
              "a,\"b,c\"\r\n-3,\"x\ty\\z\r\n\"\r\n,\"say \"\"hi\"\", ok\"\r\n2.5,\xff\r\n");
    // In JSON, null comes from monostate, and each row is an object keyed by column name. The lone
    // 0xFF byte passes through TSV and CSV unchanged but is written as C3 BF, the UTF-8 form of
    // U+00FF.
    EXPECT_EQ(FormatResult(QueryFormat::Json, r),
              "[\n{\"a\":-3,\"b,c\":\"x\\ty\\\\z\\r\\n\"},\n{\"a\":null,\"b,c\":\"say \\\"hi\\\", "
              "ok\"},\n{\"a\":2.5,\"b,c\":\"\xc3\xbf\"}\n]\n");
    r.rows.clear();
    // With no rows, JSON gives an empty array while CSV still writes the header line.
    EXPECT_EQ(FormatResult(QueryFormat::Json, r), "[]\n");
    EXPECT_EQ(FormatResult(QueryFormat::Csv, r), "a,\"b,c\"\r\n");
    // The format name in upper case is not accepted.
    EXPECT_FALSE(ParseQueryFormat("TSV"));
}

} // namespace
} // namespace ts
