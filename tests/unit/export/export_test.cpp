// The whole image exported: JSON per kind, the SQLite database with the documented queries, the
// PNG pictures, the formats chosen, and exports that fail or are cancelled half way.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "export/export.h"
#include "export/json_export.h"
#include "gfx/png_io.h"
#include "model/records.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "views/job_sprite_view.h"
#include "views/job_view.h"
#include "views/lists.h"
#include "views/monster_view.h"
#include "views/render_kinds.h"
#include "views/weapon_view.h"
#include "views/world_view.h"

namespace ts {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One image exported with every format; the tests compare each output against it.
struct Loaded {
    std::unique_ptr<GameData> d = std::make_unique<GameData>();
    bool gba = false;
    fs::path dir; // the full export
};

// Opened in binary so that file bytes compare exactly between exports.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file below dir, relative to it.
std::set<std::string> FilesBelow(const fs::path& dir) {
    // A missing folder gives an empty set. Paths are relative, so they can be matched against
    // prefixes such as "png/".
    std::set<std::string> out;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), dir).string());
    return out;
}

std::vector<std::string> MemoLines(const Memo& m) {
    return m.Lines();
}

// The rest of the first memo line that starts with prefix, blanks trimmed at both ends.
std::string After(const std::vector<std::string>& lines, const std::string& prefix) {
    // Only the first matching line counts. If nothing follows the prefix but blanks, both erases
    // leave an empty string.
    for (const auto& l : lines)
        if (l.starts_with(prefix)) {
            auto s = l.substr(prefix.size());
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        }
    // ADD_FAILURE records the missing line but lets the test go on with an empty value.
    ADD_FAILURE() << "no memo line " << prefix;
    return {};
}

// Runs of blanks as one.
std::string Squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

// "(EC)Tonic II / (01)IronBlade" -> {"Tonic II", "IronBlade"}
std::pair<std::string, std::string> CommonRare(const std::string& text) {
    // Expects " / " to be present. name drops the four characters of a "(XX)" code prefix, so
    // "(EC)Tonic II" gives "Tonic II".
    const auto slash = text.find(" / ");
    const auto name = [](std::string s) { return s.starts_with("(") ? s.substr(4) : s; };
    return {name(text.substr(0, slash)), name(text.substr(slash + 3))};
}

class Export : public ::testing::Test {
  protected:
    // Builds both synthetic images once, loads each with its platform's loader and exports every
    // format. The temp folder name carries the process id so concurrent runs do not share it.
    // Every test reads these exports, so each export must finish with Done.
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("ts_export_test_" + std::to_string(::getpid()));
        // Removes anything left in the folder by an earlier run with the same id.
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const bool gba : {false, true}) {
            auto& l = images_[gba];
            l.gba = gba;
            const auto bytes = gba ? fixtures::BuildGbaImage() : fixtures::BuildSnesImage(true);
            gba ? LoadGBAROM(SpanImage(bytes), *l.d) : LoadSNESROM(SpanImage(bytes), *l.d);
            l.dir = root_ / (gba ? "gba" : "snes");
            const auto r = ExportImage(*l.d, gba, l.dir, kExportAll);
            ASSERT_EQ(r.status, ExportStatus::Done) << r.error;
        }
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // Each kind's records are in json/<KindWord>.json.
    static json KindJson(const Loaded& l, Kind kind) {
        return json::parse(ReadText(l.dir / "json" / (std::string(KindWord(kind)) + ".json")));
    }

    // Inline statics are shared by all tests in the suite and live until TearDownTestSuite.
    static inline fs::path root_;
    static inline std::map<bool, Loaded> images_;
};

// Each kind's file must be an array of exactly RecordCount entries, element i equal to RecordJson
// for index i.
TEST_F(Export, JsonFilesParseAndHoldEveryRecordOfTheLists) {
    const std::pair<Kind, ListEntries (*)(const GameData&)> lists[] = {
        {Kind::Weapon, WeaponEntries},   {Kind::Armour, ArmourEntries},   {Kind::Item, ItemEntries},
        {Kind::Action, ActionEntries},   {Kind::Ability, AbilityEntries}, {Kind::Job, JobEntries},
        {Kind::Monster, MonsterEntries}, {Kind::Battle, BattleEntries},
    };
    for (const auto& [gba, l] : images_) {
        SCOPED_TRACE(gba ? "gba" : "snes");
        for (const Kind kind : AllKinds()) {
            SCOPED_TRACE(KindWord(kind));
            const json a = KindJson(l, kind);
            ASSERT_TRUE(a.is_array());
            ASSERT_EQ(static_cast<int>(a.size()), RecordCount(*l.d, kind));
            EXPECT_GT(a.size(), 0u);
            for (std::size_t i = 0; i < a.size(); ++i)
                ASSERT_EQ(a[i], RecordJson(*l.d, kind, static_cast<int>(i), gba)) << i;
        }
        // The lists show records the files hold; all of them but the armours' (a list of the
        // armours of a valid slot) show every record.
        for (const auto& [kind, entries] : lists) {
            const json a = KindJson(l, kind);
            const auto shown = entries(*l.d);
            if (kind != Kind::Armour) {
                EXPECT_EQ(shown.size(), a.size()) << KindWord(kind);
            }
            for (const auto& e : shown) {
                ASSERT_LT(static_cast<std::size_t>(e.index), a.size());
                // A list entry's index must point to the record whose "index" field holds that
                // same number.
                EXPECT_EQ(a[static_cast<std::size_t>(e.index)]["index"], e.index);
            }
        }
        EXPECT_EQ(KindJson(l, Kind::Background).size(), BackgroundEntries().size());
    }
}

// Sample records are compared with the text the memo views show, so the export and the screens
// agree.
TEST_F(Export, SampleFieldsEqualWhatTheMemoShows) {
    for (const auto& [gba, l] : images_) {
        SCOPED_TRACE(gba ? "gba" : "snes");
        const GameData& d = *l.d;
        const json weapons = KindJson(l, Kind::Weapon), monsters = KindJson(l, Kind::Monster),
                   jobs = KindJson(l, Kind::Job), treasures = KindJson(l, Kind::Treasure);
        for (int w : {1, 3, 77}) {
            const auto memo = MemoLines(WeaponPageView(d, w).memo);
            // dump() prints a number as plain digits, which is how the memo shows it.
            EXPECT_EQ(weapons[w]["attack_power"].dump(), After(memo, "Attack Power:"));
            EXPECT_EQ(weapons[w]["name"], After(memo, "Name:"));
        }
        for (int m : {1, 2, 40, 200}) {
            SCOPED_TRACE(m);
            Memo memo;
            ShowMonsterInfo(d, m, {}, memo);
            const auto lines = memo.Lines();
            const json& r = monsters[m];
            // The memo pads HP and MP with several blanks; Squeezed reduces them to the single
            // blank in the expected string.
            EXPECT_EQ(r["hp"].dump() + " " + r["mp"].dump(), Squeezed(After(lines, "HP/MP:")));
            EXPECT_EQ(r["level"].dump(), After(lines, "Level:"));
            const auto drop = CommonRare(After(lines, "Drop (common/rare):"));
            const auto steal = CommonRare(After(lines, "Steal(common/rare):"));
            EXPECT_EQ(r["drop_common"]["name"], drop.first);
            EXPECT_EQ(r["drop_rare"]["name"], drop.second);
            EXPECT_EQ(r["steal_common"]["name"], steal.first);
            EXPECT_EQ(r["steal_rare"]["name"], steal.second);
        }
        for (int j : {0, 2, 20}) {
            const auto memo = JobView(d, j).page.memo.Lines();
            // The ability lines directly follow this header, one per ability, so learn[k] is the
            // k-th ability.
            const auto learn = std::find(memo.begin(), memo.end(), "Can learn:   ABP Ability");
            ASSERT_NE(learn, memo.end());
            const int count = jobs[j]["ability_count"];
            for (int k = 1; k <= count; ++k) {
                const std::string n = std::to_string(k);
                std::ostringstream line;
                // Thirteen blanks, the ABP right-aligned in three columns, a blank and the name:
                // ABP 10 gives "              10 Name".
                line << "             " << std::setw(3) << jobs[j]["learn_" + n + "_abp"].get<int>()
                     << " " << jobs[j]["learn_" + n + "_ability"]["name"].get<std::string>();
                EXPECT_EQ(learn[k], line.str()) << j;
            }
            EXPECT_EQ(jobs[j]["command_1"]["name"], After(memo, "Commands:"));
        }
        for (int t : {0, 3, 9}) {
            const auto memo = TreasureChange(d, t).infoTr.Lines();
            const json& r = treasures[t];
            EXPECT_EQ(r["x"].dump() + ", " + r["y"].dump(), After(memo, "X, Y:"));
            // The Contain line is compared only when the content is an object with a name.
            if (r["content"].is_object()) {
                EXPECT_EQ(r["content"]["name"], After(memo, "Contain:")) << t;
            }
        }
    }
}

// The ```sql blocks of docs/export.md, in order.
std::vector<std::string> DocumentedQueries() {
    // TS_SOURCE_DIR locates the source tree. Each block is the text between "```sql" plus its
    // newline and the next "```".
    const std::string doc = ReadText(fs::path(TS_SOURCE_DIR) / "docs" / "export.md");
    std::vector<std::string> out;
    const std::string open = "```sql\n";
    // at is moved past the opening, so the next search starts after the current block.
    for (auto at = doc.find(open); at != std::string::npos; at = doc.find(open, at)) {
        at += open.size();
        const auto end = doc.find("```", at);
        out.push_back(doc.substr(at, end - at));
    }
    return out;
}

using Rows = std::vector<std::vector<std::string>>;

// The rows of a query as texts ("NULL" for null), with text parameters bound by name.
Rows Query(sqlite3* db, const std::string& sql,
           const std::vector<std::pair<std::string, std::string>>& params = {}) {
    // A statement that fails to prepare is recorded, and the function returns no rows.
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db) << "\n"
        << sql;
    Rows rows;
    if (!st) return rows;
    for (const auto& [name, value] : params) {
        // Index 0 means the statement has no parameter of that name, such as ":item".
        const int at = sqlite3_bind_parameter_index(st, name.c_str());
        EXPECT_GT(at, 0) << name;
        // SQLITE_TRANSIENT makes SQLite copy the value before value goes out of scope.
        sqlite3_bind_text(st, at, value.c_str(), -1, SQLITE_TRANSIENT);
    }
    int rc;
    // Stepping stops at the first non-row code, which must be SQLITE_DONE, not an error.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const auto* t = sqlite3_column_text(st, c);
            // SQL NULL has no column text and is shown as "NULL".
            row.emplace_back(t ? reinterpret_cast<const char*>(t) : "NULL");
        }
    }
    EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rows;
}

TEST_F(Export, DatabaseAnswersTheDocumentedQueries) {
    const auto queries = DocumentedQueries();
    // The three queries, in order, are checked below: monsters dropping an item, Fire-weak
    // monsters above 1000 HP and the chests on a map.
    ASSERT_EQ(queries.size(), 3u);
    for (const auto& [gba, l] : images_) {
        SCOPED_TRACE(gba ? "gba" : "snes");
        const GameData& d = *l.d;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((l.dir / "tablescope.sqlite").c_str(), &db, SQLITE_OPEN_READONLY,
                                  nullptr),
                  SQLITE_OK);
        for (const Kind kind : AllKinds())
            EXPECT_EQ(Query(db, "SELECT count(*) FROM " + std::string(KindWord(kind))),
                      Rows{{std::to_string(RecordCount(d, kind))}})
                << KindWord(kind);
        // An empty result means every foreign key in the database resolves.
        EXPECT_EQ(Query(db, "PRAGMA foreign_key_check"), Rows{});

        // What the monster memos say.
        struct Shown {
            // hp is the first word of the HP/MP line. weak is padded with blanks so that " Fire "
            // matches only the whole word.
            std::string name, hp, weak;
            std::pair<std::string, std::string> drop;
        };
        std::vector<Shown> shown;
        for (int m = 0; m < RecordCount(d, Kind::Monster); ++m) {
            Memo memo;
            ShowMonsterInfo(d, m, {}, memo);
            const auto lines = memo.Lines();
            const auto hp = After(lines, "HP/MP:");
            shown.push_back({RecordName(d, Kind::Monster, m), hp.substr(0, hp.find(' ')),
                             " " + After(lines, "        Weak   -") + " ",
                             CommonRare(After(lines, "Drop (common/rare):"))});
        }

        // Monster 1's common drop is the item, and expected rows are every monster that drops it
        // as common or rare.
        const std::string item = shown[1].drop.first;
        Rows drops;
        for (std::size_t m = 0; m < shown.size(); ++m)
            if (shown[m].drop.first == item || shown[m].drop.second == item)
                drops.push_back(
                    {std::to_string(m), shown[m].name, shown[m].drop.first, shown[m].drop.second});
        EXPECT_EQ(Query(db, queries[0], {{":item", item}}), drops);

        Rows weak;
        for (std::size_t m = 0; m < shown.size(); ++m)
            if (shown[m].weak.find(" Fire ") != std::string::npos && std::stoi(shown[m].hp) > 1000)
                weak.push_back({std::to_string(m), shown[m].name, shown[m].hp});
        // Ensures the fixture has at least one such monster, so the query result is not trivially
        // empty.
        EXPECT_FALSE(weak.empty());
        EXPECT_EQ(Query(db, queries[1]), weak);

        // The maps of treasures 0 and 5 give two maps that have at least one chest each.
        for (const int map : {int(d.treasureTable[0][0]), int(d.treasureTable[5][0])}) {
            Rows chests;
            for (int t = 0; t < RecordCount(d, Kind::Treasure); ++t) {
                const auto memo = TreasureChange(d, t).infoTr.Lines();
                const auto mapId = After(memo, "Map ID:");
                if (mapId.substr(0, mapId.find(' ')) != std::to_string(map)) continue;
                const auto xy = After(memo, "X, Y:");
                // "X, Y:" text such as "12, 34" splits into "12" before the comma and "34" after
                // the blank.
                chests.push_back({std::to_string(t), xy.substr(0, xy.find(',')),
                                  xy.substr(xy.find(' ') + 1), After(memo, "Contain:")});
            }
            EXPECT_FALSE(chests.empty());
            EXPECT_EQ(Query(db, queries[2], {{":map", std::to_string(map)}}), chests);
        }
        sqlite3_close(db);
    }
}

// Every picture must read back pixel-equal to RenderPicture at zoom 1, and no other PNG may be
// written.
TEST_F(Export, EveryPictureReadsBackAsTheRenderCanvasAtZoomOne) {
    for (const auto& [gba, l] : images_) {
        SCOPED_TRACE(gba ? "gba" : "snes");
        std::set<std::string> expected;
        std::vector<std::string> messages;
        const auto check = [&](const char* kindName, int index, RenderOptions o,
                               const std::string& file) {
            const Canvas painted =
                RenderPicture(*FindRenderKind(kindName), *l.d, gba, index, o, messages);
            // A zero-width canvas means that index has no picture, so no file is expected for it.
            if (painted.width() == 0) return;
            expected.insert(file);
            std::string error;
            const auto png = ReadPng((l.dir / file).string(), &error);
            ASSERT_TRUE(png.has_value()) << file << ": " << error;
            EXPECT_TRUE(*png == painted) << file;
        };
        for (int m = 0; m < RecordCount(*l.d, Kind::Monster); ++m)
            check("monster", m, {.zoom = 1}, "png/monster/" + std::to_string(m) + ".png");
        // Both platforms loop over cap::gbaBackgrounds backgrounds; indices without a picture are
        // dropped by the width check.
        for (int b = 0; b < cap::gbaBackgrounds; ++b)
            check("background", b, {.zoom = 1}, "png/background/" + std::to_string(b) + ".png");
        // Job sprites are checked only for snes: each job, 5 characters and kJobFrames frames, one
        // file each.
        for (int j = 0; j < (gba ? 0 : kSpriteJobs); ++j)
            for (int c = 0; c < 5; ++c)
                for (int f = 0; f < kJobFrames; ++f)
                    check("job", j, {.zoom = 1, .character = c, .frame = f},
                          "png/job/" + std::to_string(j) + "-" + std::to_string(c) + "-" +
                              std::to_string(f) + ".png");
        std::set<std::string> written;
        for (const auto& f : FilesBelow(l.dir))
            if (f.starts_with("png/")) written.insert(f);
        EXPECT_EQ(written, expected);
        EXPECT_GT(expected.size(), gba ? 400u : 1600u);
    }
}

// Each format is exported alone. JSON gives one file per kind, SQLite the single database, and PNG
// whatever the full export has beyond those two.
TEST_F(Export, WritesTheChosenFormatsOnly) {
    const Loaded& l = images_[false];
    const struct {
        unsigned formats;
        std::string prefix; // every file starts with it
        std::size_t files;
    } cases[] = {
        {kExportJson, "json/", AllKinds().size()},
        {kExportSqlite, "tablescope.sqlite", 1},
        {kExportPng, "png/", FilesBelow(l.dir).size() - AllKinds().size() - 1},
    };
    for (const auto& c : cases) {
        const fs::path dir = root_ / ("only" + std::to_string(c.formats));
        // Exporting twice into the same folder must leave the same file set, so the second round
        // replaces files instead of adding to them.
        for (int round = 0; round < 2; ++round) { // the second replaces the first's files
            const auto r = ExportImage(*l.d, false, dir, c.formats);
            ASSERT_EQ(r.status, ExportStatus::Done) << r.error;
            const auto files = FilesBelow(dir);
            EXPECT_EQ(files.size(), c.files) << c.prefix;
            EXPECT_EQ(std::set<std::string>(r.files.begin(), r.files.end()), files);
            for (const auto& f : files) {
                EXPECT_TRUE(f.starts_with(c.prefix)) << f;
                // Each file must be byte-equal to the same file in the full export.
                EXPECT_EQ(ReadText(dir / f), ReadText(l.dir / f)) << f;
            }
        }
    }
}

// True if any file name ends in ".part"; neither a stopped nor a failed export may leave one.
bool HasPart(const std::set<std::string>& files) {
    return std::any_of(files.begin(), files.end(),
                       [](const auto& f) { return f.ends_with(".part"); });
}

// The progress callback returns false to stop the export, which happens once done reaches stopAt.
TEST_F(Export, CancelLeavesOnlyWholeFiles) {
    const Loaded& l = images_[false];
    const int kinds = static_cast<int>(AllKinds().size());
    // Steps: the json folder and a file per kind; the database opened, a table per kind and
    // finished; the png folders and a picture each.
    const int sqliteOpen = 1 + kinds, sqliteDone = sqliteOpen + kinds + 1;
    // Stops before anything is written, inside the JSON, inside the database, exactly at the
    // database's finishing step, and well into the pictures.
    for (const int stopAt : {0, 3, sqliteOpen + 4, sqliteDone, sqliteDone + 50}) {
        SCOPED_TRACE(stopAt);
        const fs::path dir = root_ / ("cancel" + std::to_string(stopAt));
        int seenTotal = 0;
        const auto r = ExportImage(*l.d, false, dir, kExportAll, {[&](int done, int total) {
            seenTotal = total;
            return done < stopAt;
        }});
        EXPECT_EQ(r.status, ExportStatus::Cancelled);
        // The announced total includes more than a thousand picture steps after the database.
        EXPECT_GT(seenTotal, sqliteDone + 1000);
        const auto files = FilesBelow(dir);
        EXPECT_FALSE(HasPart(files));
        EXPECT_EQ(std::set<std::string>(r.files.begin(), r.files.end()), files);
        // The database is kept only when the export stops after its finishing step; stopping at
        // sqliteDone itself removes it.
        EXPECT_EQ(files.count("tablescope.sqlite"), stopAt > sqliteDone ? 1u : 0u);
        for (const auto& f : files) EXPECT_EQ(ReadText(dir / f), ReadText(l.dir / f)) << f;
    }
}

TEST_F(Export, FailureHalfWayIsReportedAndLeavesNoPartialFile) {
    const Loaded& l = images_[false];
    // A folder is created where each of these files should go, so writing that file fails at the
    // JSON, database or picture stage.
    for (const std::string blocked :
         {"json/monster.json", "tablescope.sqlite", "png/monster/3.png"}) {
        SCOPED_TRACE(blocked);
        const fs::path dir = root_ / "blocked";
        // Clears the folder left by the previous blocked path.
        fs::remove_all(dir);
        fs::create_directories(dir / blocked); // a folder where the file goes
        const auto r = ExportImage(*l.d, false, dir, kExportAll);
        EXPECT_EQ(r.status, ExportStatus::Failed);
        // The error text must name the path that could not be written.
        EXPECT_NE(r.error.find(blocked), std::string::npos) << r.error;
        const auto files = FilesBelow(dir);
        EXPECT_FALSE(HasPart(files));
        EXPECT_EQ(std::set<std::string>(r.files.begin(), r.files.end()), files);
        // The blocking folder must stay empty, so nothing was written into it.
        EXPECT_TRUE(fs::is_empty(dir / blocked));
    }
}

} // namespace
} // namespace ts
