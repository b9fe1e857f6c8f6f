/*
 * Tests for the CSV exports. Each export fills a memo with a header line and one line per entry,
 * and carries a suggested file name. The tests check record counts, field counts, the order of a
 * given entry list, how record bytes become numbers, and how names are quoted. SaveCSV then writes
 * a memo's text to exactly the path given, with every line ended by CRLF.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"
#include "views/csv_export.h"

namespace ts {
namespace {

namespace fs = std::filesystem;

// Counts commas plus one, so a trailing comma counts as an empty last field.
int Fields(const std::string& line) {
    return static_cast<int>(std::ranges::count(line, ',')) + 1;
}

// Loads the synthetic SNES image. For each export, checks the file name, that there is one line
// per record after the header, that the first data line starts with the first entry's name, and
// that every line has the expected number of fields.
TEST(CsvExport, SyntheticImage) {
    auto d = std::make_unique<GameData>();
    LoadSNESROM(SpanImage(fixtures::BuildSnesImage()), *d);
    const struct {
        CsvExport e;
        std::size_t records;
        std::string header, fileName, firstName;
        int fields; // of a data line, a trailing comma counting as an empty last field
    } cases[] = {
        {WeaponCSV(*d, WeaponEntries(*d)), 128,
         "Name,Type,Atk,DF,Str,Agi,Sta,Mag,Hit,Crit,AtkType,Elem,ElemUp,Special,StrongVs",
         "GBA_Weapons", fixtures::ItemName(0), 15},
        {ArmorCSV(*d, ArmourEntries(*d)), ArmourEntries(*d).size(),
         "Name,Slot,Type,Str,Agi,Sta,Mag,Weight,PDef,MDef,PEva,MEva,Special", "GBA_Armors",
         ArmourEntries(*d).front().text, 13},
        {MonsterCSV(*d, MonsterEntries(*d)), 368,
         "Name,Level,HP,MP,Agi,Str,Mag,Mult,PDef,MDef,PEva,MEva,ElemDef,Kind,StatDef", "GBA_Mobs",
         MonsterEntries(*d).front().text, 15},
        {ActionCSV(*d), 530, "Name,Target,Type,NumHits,MPCost,DF,P1,P2,P3", "GBA_Magic",
         fixtures::ActionName(0), 10},
        {AbilityCSV(*d), 167, "Name,Str,Agi,Sta,Mag,Innate,Equip", "GBA_Abilities",
         fixtures::AbilityName(0), 8},
        {JobCSV(*d), 26, "Name,Str,Agi,Sta,Mag,Innate,Equip,Cmd1,Cmd2,Cmd3,Cmd4", "GBA_Jobs",
         fixtures::JobName(0), 11},
    };
    for (const auto& c : cases) {
        const auto lines = c.e.memo.Lines();
        EXPECT_EQ(c.e.fileName, c.fileName);
        ASSERT_EQ(lines.size(), c.records + 1) << c.fileName;
        EXPECT_EQ(lines[0], c.header);
        EXPECT_TRUE(lines[1].starts_with(c.firstName + ",")) << lines[1];
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_EQ(Fields(lines[i]), c.fields) << c.fileName << ": " << lines[i];
    }
}

// Keeps the weapons whose low six bits of byte 2 match weapon 3's and sorts them. The export must
// follow that list exactly, in its order and with its names.
TEST(CsvExport, FilteredSortedListAsItStands) {
    auto d = std::make_unique<GameData>();
    LoadSNESROM(SpanImage(fixtures::BuildSnesImage()), *d);
    ListEntries list;
    for (const auto& e : WeaponEntries(*d))
        if ((d->weaponTable[e.index][2] & 0x3F) == (d->weaponTable[3][2] & 0x3F)) list.push_back(e);
    SortEntries(list);
    ASSERT_GT(list.size(), 1u);
    ASSERT_LT(list.size(), 128u);
    const auto lines = WeaponCSV(*d, list).memo.Lines();
    ASSERT_EQ(lines.size(), list.size() + 1);
    for (std::size_t k = 0; k < list.size(); ++k)
        EXPECT_TRUE(lines[k + 1].starts_with(list[k].text + ",")) << lines[k + 1];
    EXPECT_TRUE(std::ranges::is_sorted(lines.begin() + 1, lines.end(), {}, [](std::string s) {
        // Compares names without case, taking the name as everything before the first comma.
        std::ranges::transform(s, s.begin(), ::tolower);
        return s.substr(0, s.find(','));
    }));
}

// The expected weapon line reads Type from byte 2 & 0x3F (0x42 gives 2), Atk 90 from byte 7, DF 54
// from byte 8, Hit 80, Crit 12, AtkType 5, Elem 4, ElemUp 17 from 0x11, and Special 7.
TEST(CsvExport, RecordFields) {
    auto d = std::make_unique<GameData>();
    d->weaponTable[7] = {0, 5, 0x42, 0x11, 0, 7, 0, 90, 0x36, 80, 12, 0x04};
    d->armourTable[9] = {3, 5, 0xC4, 0x10, 0, 9, 11, 20, 13, 30, 0, 0};
    auto& m = d->monsterTable[4];
    // HP and MP are little-endian pairs: bytes 8 and 9 give 0x2710 = 10000, and bytes 10 and 11
    // give 0x1234 = 4660.
    m = {1, 2, 4, 7, 5, 3, 6, 8, 0x10, 0x27, 0x34, 0x12};
    // ElemDef comes from bytes 21, 17 and 23: 1 + 2 × 256 + 3 × 65536 = 197121. StatDef comes from
    // bytes 18, 19 and 20: 4 + 5 × 256 + 6 × 65536 = 394500. Level is byte 31 and Kind is byte 24.
    m[31] = 42, m[21] = 1, m[17] = 2, m[23] = 3, m[24] = 9, m[18] = 4, m[19] = 5, m[20] = 6;
    d->actionNames[2] = "Fire";
    d->actionTable[2] = {1, 2, 0x43, 0x85, 0x85, 6, 7, 8};
    d->abilityNames[166] = "Last";
    d->abilityStatBonusTable[166] = {1, 2, 3, 4};
    d->abilityInnateTable[166] = 0x8001;
    d->abilityEquipmentTable[166] = 0xFFFFFFFF;
    d->jobNames[25] = "Mime";
    d->jobStatTable[25] = {10, 20, 30, 40};
    d->jobInnateTable[25] = 5;
    d->jobEquipmentTable[25] = 0x80000000;
    d->jobCommandTable[25] = {1, 2, 3, 4};

    EXPECT_EQ(WeaponCSV(*d, {{7, "Sword"}}).memo.Lines()[1],
              "Sword,2,90,54,0,0,0,0,80,12,5,4,17,7,0");
    EXPECT_EQ(ArmorCSV(*d, {{9, "Cap"}}).memo.Lines()[1], "Cap,3,4,0,0,0,0,5,20,30,11,13,9");
    EXPECT_EQ(MonsterCSV(*d, {{4, "Ogre"}}).memo.Lines()[1],
              "Ogre,42,10000,4660,1,2,3,4,5,6,7,8,197121,9,394500");
    EXPECT_EQ(ActionCSV(*d).memo.Lines()[3], "Fire,1,2,3,5,5,6,7,8,");
    // 0x8001 is 32769, and 0xFFFFFFFF is printed as a signed -1.
    EXPECT_EQ(AbilityCSV(*d).memo.Lines()[167], "Last,1,2,3,4,32769,-1,");
    // 0x80000000 is printed signed, as -2147483648.
    EXPECT_EQ(JobCSV(*d).memo.Lines()[26], "Mime,10,20,30,40,5,-2147483648,1,2,3,4");

    // Entries outside the tables are skipped.
    const auto lines = WeaponCSV(*d, {{-1, "A"}, {128, "B"}, {7, "C"}}).memo.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("C,"));
    // 495 lies past the monster table, so only the header is written.
    EXPECT_EQ(MonsterCSV(*d, {{495, "X"}}).memo.Lines().size(), 1u);
}

// Before any load, the weapon export is only the header with CRLF. Actions and jobs still write
// their full row counts, with empty names.
TEST(CsvExport, BeforeAnyLoad) {
    auto d = std::make_unique<GameData>();
    EXPECT_EQ(WeaponCSV(*d, {}).memo.Text(),
              "Name,Type,Atk,DF,Str,Agi,Sta,Mag,Hit,Crit,AtkType,Elem,ElemUp,Special,"
              "StrongVs\r\n");
    const auto actions = ActionCSV(*d).memo.Lines();
    ASSERT_EQ(actions.size(), 531u);
    EXPECT_EQ(actions[530], ",0,0,0,0,0,0,0,0,");
    EXPECT_EQ(JobCSV(*d).memo.Lines()[1], ",0,0,0,0,0,0,0,0,0,0");
}

// A name containing a comma or a double quote is wrapped in quotes, and each inner quote is
// doubled. Other names, including empty ones, pass through unchanged.
TEST(CsvExport, NamesWithCommasOrQuotesAreQuoted) {
    const struct {
        std::string name, field;
    } cases[] = {
        {"Plain", "Plain"},
        {"It's", "It's"},
        {"", ""},
        {"Big, Bad", "\"Big, Bad\""},
        {"\"m\"Ax", "\"\"\"m\"\"Ax\""},
        {"A\"B,C", "\"A\"\"B,C\""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.name), c.field) << c.name;

    auto d = std::make_unique<GameData>();
    d->jobNames[0] = "Knight, \"Dark\"";
    d->abilityNames[0] = "A,B";
    d->actionNames[0] = "\"Q\"";
    EXPECT_EQ(JobCSV(*d).memo.Lines()[1], "\"Knight, \"\"Dark\"\"\",0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(AbilityCSV(*d).memo.Lines()[1], "\"A,B\",0,0,0,0,0,0,");
    EXPECT_EQ(ActionCSV(*d).memo.Lines()[1], "\"\"\"Q\"\"\",0,0,0,0,0,0,0,0,");
    // An all-zero weapon record shows Hit as 100.
    EXPECT_EQ(WeaponCSV(*d, {{0, "x,y"}}).memo.Lines()[1], "\"x,y\",0,0,0,0,0,0,0,100,0,0,0,0,0,0");
}

class SaveCsv : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps separate test runs from sharing a folder.
        dir_ = fs::temp_directory_path() / ("ts_save_csv_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string Read(const fs::path& p) {
        // Binary mode keeps CR bytes as written, so the line endings can be checked.
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    fs::path dir_;
};

// SaveCSV returns no error on success. It writes to the path exactly as given, with no extension
// added. Every CR, LF or CRLF break becomes CRLF, an unfinished last line gets one, and an empty
// memo gives an empty file.
TEST_F(SaveCsv, WritesLinesWithCrLfUnderTheGivenName) {
    const auto path = dir_ / "GBA_Jobs";
    const struct {
        std::string memo, file;
    } cases[] = {
        {"a,b\r\n1,2\r\n", "a,b\r\n1,2\r\n"},
        {"a\rb\nc", "a\r\nb\r\nc\r\n"}, // every break style, unfinished last line
        {"a\r\r\n", "a\r\n\r\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveCSV(path.string(), c.memo), std::nullopt);
        EXPECT_EQ(Read(path), c.file);
    }
    EXPECT_FALSE(fs::exists(dir_ / "GBA_Jobs.csv"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    auto d = std::make_unique<GameData>();
    d->jobNames[3] = "Monk";
    ASSERT_EQ(SaveCSV(path.string(), JobCSV(*d).memo.Text()), std::nullopt);
    const auto file = Read(path);
    EXPECT_TRUE(file.starts_with("Name,Str,Agi,Sta,Mag,Innate,Equip,Cmd1,Cmd2,Cmd3,Cmd4\r\n"));
    EXPECT_NE(file.find("\r\nMonk,0,0,0,0,0,0,0,0,0,0\r\n"), std::string::npos);
}

// A path under a missing folder, or a path that is itself a folder, gives an error that starts
// with the path. No folder is created on the way.
TEST_F(SaveCsv, ReportsAFileThatCannotBeCreated) {
    for (const auto& path : {dir_ / "missing" / "out.csv", dir_}) {
        const auto error = SaveCSV(path.string(), "x\r\n");
        ASSERT_TRUE(error.has_value()) << path;
        EXPECT_TRUE(error->starts_with("Cannot create file " + path.string())) << *error;
    }
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

} // namespace
} // namespace ts
