// A kind's records as a table: cells as the field tables read them, numeric and stable sorting,
// the quick filter.
#include <gtest/gtest.h>

#include <memory>

#include "model/record_table.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fx = fixtures;

// Loads both synthetic images once, on the first call, into a function-local static; index 0 holds
// the SNES data and index 1 the GBA data, and every test reads the same loaded GameData.
const GameData& Image(bool gba) {
    static const auto images = [] {
        std::array<std::unique_ptr<GameData>, 2> out = {std::make_unique<GameData>(),
                                                        std::make_unique<GameData>()};
        LoadSNESROM(SpanImage(fx::BuildSnesImage()), *out[0]);
        LoadGBAROM(SpanImage(fx::BuildGbaImage()), *out[1]);
        return out;
    }();
    return *images[gba ? 1 : 0];
}

// Searches the columns by name in order; on a miss it records a non-fatal failure and returns
// column 0, so the caller still indexes a real column instead of stopping the test.
int ColumnOf(const RecordTable& t, std::string_view name) {
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].name == name) return static_cast<int>(c);
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// For each case on both platforms, checks the row count against RecordCount, the column's numeric
// flag, and sampled cells against ReadField for the same record.
TEST(RecordTable, CellsAreTheFieldValues) {
    const struct {
        Kind kind;
        std::string_view field;
        bool numeric;
    } cases[] = {
        {Kind::Monster, "hp", true},           {Kind::Monster, "level", true},
        {Kind::Monster, "drop_common", false}, {Kind::Weapon, "attack_power", true},
        {Kind::Weapon, "weapon_type", false},  {Kind::Weapon, "attack_type", false},
        {Kind::Treasure, "content", false},    {Kind::Action, "targeting", false},
    };
    for (const bool gba : {false, true}) {
        const GameData& d = Image(gba);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(KindWord(c.kind)) + "." + std::string(c.field) +
                         (gba ? " GBA" : " SNES"));
            const auto t = BuildRecordTable(d, c.kind, gba);
            ASSERT_EQ(static_cast<int>(t.rows.size()), RecordCount(d, c.kind));
            const int column = ColumnOf(t, c.field);
            EXPECT_EQ(t.columns[static_cast<std::size_t>(column)].numeric, c.numeric);
            // Samples rows 0, 7, 14 and so on rather than every row.
            for (std::size_t i = 0; i < t.rows.size(); i += 7) {
                const auto v = ReadField(d, c.kind, static_cast<int>(i), gba, c.field);
                ASSERT_TRUE(v);
                const auto& cell = t.rows[i][static_cast<std::size_t>(column)];
                // A numeric column shows the number as decimal text, and a text column shows the
                // field text passed through ValidUtf8; in both cases the cell's number equals the
                // field's number.
                EXPECT_EQ(cell.text, c.numeric ? std::to_string(v->number) : ValidUtf8(v->text));
                EXPECT_EQ(cell.number, v->number);
            }
        }
    }
}

TEST(RecordTable, IndexAndNameColumnsLead) {
    const auto t = BuildRecordTable(Image(false), Kind::Monster, false);
    ASSERT_GE(t.columns.size(), 3u);
    EXPECT_EQ(t.columns[0].name, "index");
    EXPECT_EQ(t.columns[1].name, "name");
    EXPECT_EQ(t.rows[5][1].text, fx::MonsterName(5));
    // RowOf maps a record index to its row; here rows follow record order, so record 5 is row 5,
    // and an index with no row gives -1.
    EXPECT_EQ(t.RowOf(5), 5);
    EXPECT_EQ(t.RowOf(100000), -1);
    const auto battles = BuildRecordTable(Image(false), Kind::Battle, false);
    // Battles have no name column at position 1.
    EXPECT_NE(battles.columns[1].name, "name");
}

// A small table: numbers whose text order differs from their order, ties to show stability.
RecordTable Small() {
    RecordTable t;
    // The index column holds the row number, n holds the numbers, and s holds text whose cell
    // number is always 0.
    t.columns = {{"index", true}, {"n", true}, {"s", false}};
    // As text, n would sort "-1", "10", "100", "9", "9", but as numbers it sorts -1, 9, 9, 10,
    // 100; rows 1 and 3 tie on 9, and "A"/"a" and "b"/"B" tie when case is ignored.
    const std::pair<std::int64_t, std::string> values[] = {
        {10, "b"}, {9, "A"}, {100, "a"}, {9, "c"}, {-1, "B"}};
    for (int i = 0; i < 5; ++i) {
        t.indices.push_back(i);
        const auto& [n, s] = values[i];
        t.rows.push_back({{std::to_string(i), i}, {std::to_string(n), n}, {s, 0}});
    }
    return t;
}

// Column 1 ascending gives -1 (row 4), 9 (rows 1 then 3), 10 (row 0), 100 (row 2), so {4, 1, 3, 0,
// 2}. Descending keeps the tied rows 1 and 3 in input order rather than reversing them. Column 2
// compares without case, so A/a and b/B tie and keep row order in both directions. Column 7 does
// not exist, and the input order is returned unchanged.
TEST(RecordTable, SortsNumbersNumericallyAndTiesStable) {
    const auto t = Small();
    const struct {
        int column;
        bool ascending;
        std::vector<int> rows;
    } cases[] = {
        {1, true, {4, 1, 3, 0, 2}},  {1, false, {2, 0, 1, 3, 4}}, {2, true, {1, 2, 0, 4, 3}},
        {2, false, {3, 0, 4, 1, 2}}, {0, false, {4, 3, 2, 1, 0}}, {7, true, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SortedRows(t, AllRows(t), c.column, c.ascending), c.rows)
            << c.column << (c.ascending ? " asc" : " desc");
}

TEST(RecordTable, QuickFilterLooksInTheGivenColumnsWithoutCase) {
    const auto t = Small();
    const auto all = AllRows(t);
    const std::vector<int> both = {1, 2}, text = {2};
    // "b" in column s matches row 0 ("b") and row 4 ("B") because case is ignored.
    EXPECT_EQ(FilterRows(t, all, "b", text), (std::vector<int>{0, 4}));
    // "9" matches rows 1 and 3 through the text of column n. With only column s searched it
    // matches nothing.
    EXPECT_EQ(FilterRows(t, all, "9", both), (std::vector<int>{1, 3}));
    EXPECT_EQ(FilterRows(t, all, "9", text), std::vector<int>{});
    // An empty needle keeps every given row; on the list {4, 3, 99} it drops 99, which is no row
    // of the table, and keeps 4 and 3 in the given order.
    EXPECT_EQ(FilterRows(t, all, "", text), all);
    const std::vector<int> someRows = {4, 3, 99};
    EXPECT_EQ(FilterRows(t, someRows, "", text), (std::vector<int>{4, 3}));
}

} // namespace
} // namespace ts
