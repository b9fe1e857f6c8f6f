/*
 * Turns one kind's records into a grid of display cells, then sorts and filters row positions over
 * that grid without changing it. BuildRecordTable lays out the columns (index, name for named
 * kinds, then each field) and fills one cell per record and column. Numeric columns carry the
 * value in number as well as in text. SortedRows and FilterRows take and return lists of row
 * positions, so a caller can chain them, starting from AllRows, without copying cells.
 */
#include "model/record_table.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace ts {

namespace {

// Kinds whose records have a name column.
constexpr std::array kNamedKinds = {Kind::Weapon,   Kind::Armour, Kind::Item,    Kind::Action,
                                    Kind::Ability,  Kind::Job,    Kind::Monster, Kind::Map,
                                    Kind::Treasure, Kind::Dungeon};

bool Numeric(FieldRead read) {
    return read == FieldRead::Unsigned || read == FieldRead::Signed;
}

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes are compared as unsigned after folding, so "apple" sorts before "Banana" and any byte of
// 0x80 or above sorts after every ASCII letter.
bool LessFolded(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(Folded(x)) < static_cast<unsigned char>(Folded(y));
    });
}

bool HoldsFolded(const std::string& text, std::string_view needle) {
    return std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                       [](char x, char y) { return Folded(x) == Folded(y); }) != text.end();
}

// Numeric fields show their plain decimal value, while every other read goes through ReadField for
// names and codes. Its text is passed through ValidUtf8 so every shown cell is valid UTF-8.
TableCell Cell(const GameData& d, const Field& f, std::span<const std::uint8_t> bytes) {
    if (Numeric(f.read)) {
        const auto n = FieldNumber(f, bytes);
        return {std::to_string(n), n};
    }
    auto v = ReadField(d, f, bytes);
    return {ValidUtf8(v.text), v.number};
}

} // namespace

// The binary search depends on indices being ascending, which the iota fill in BuildRecordTable
// provides.
int RecordTable::RowOf(int index) const {
    const auto at = std::lower_bound(indices.begin(), indices.end(), index);
    return at != indices.end() && *at == index ? static_cast<int>(at - indices.begin()) : -1;
}

RecordTable BuildRecordTable(const GameData& d, Kind kind, bool gba) {
    RecordTable t;
    t.kind = kind;
    // Treasure and Dungeon get a name column here even though they are not in the find kinds.
    const bool named = std::find(kNamedKinds.begin(), kNamedKinds.end(), kind) != kNamedKinds.end();
    // The index column is numeric, so sorting it orders 2 before 10.
    t.columns.push_back({"index", true, nullptr});
    if (named) t.columns.push_back({"name", false, nullptr});
    const auto fields = Fields(kind, gba);
    for (const Field& f : fields) t.columns.push_back({std::string(f.name), Numeric(f.read), &f});

    // A negative count is treated as empty, so the resize and iota below stay valid.
    const int count = std::max(RecordCount(d, kind), 0);
    t.indices.resize(static_cast<std::size_t>(count));
    std::iota(t.indices.begin(), t.indices.end(), 0);
    t.rows.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& row = t.rows[static_cast<std::size_t>(i)];
        row.reserve(t.columns.size());
        row.push_back({std::to_string(i), i});
        // The name cell's number stays 0, because the name column sorts by text.
        if (named) row.push_back({ValidUtf8(RecordName(d, kind, i)), 0});
        const auto bytes = RecordBytes(d, kind, i, gba);
        for (const Field& f : fields) row.push_back(Cell(d, f, bytes));
    }
    return t;
}

std::vector<int> AllRows(const RecordTable& t) {
    std::vector<int> rows(t.rows.size());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

std::vector<int> SortedRows(const RecordTable& t, std::vector<int> rows, int column,
                            bool ascending) {
    // An out-of-range column leaves the order as given, which makes "no sort column" a no-op.
    if (column < 0 || column >= static_cast<int>(t.columns.size())) return rows;
    const auto c = static_cast<std::size_t>(column);
    const bool numeric = t.columns[c].numeric;
    const auto less = [&](int a, int b) {
        const TableCell& x = t.rows[static_cast<std::size_t>(a)][c];
        const TableCell& y = t.rows[static_cast<std::size_t>(b)][c];
        return numeric ? x.number < y.number : LessFolded(x.text, y.text);
    };
    // Descending swaps the comparator's arguments rather than reversing the result, so equal cells
    // keep their given order in both directions.
    if (ascending)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return less(b, a); });
    return rows;
}

std::vector<int> FilterRows(const RecordTable& t, std::span<const int> rows, std::string_view text,
                            std::span<const int> columns) {
    std::vector<int> out;
    for (const int r : rows) {
        // Row positions outside the table are dropped rather than failing.
        if (r < 0 || r >= static_cast<int>(t.rows.size())) continue;
        const auto& row = t.rows[static_cast<std::size_t>(r)];
        // Column indices outside the row are skipped, and an empty text keeps every valid row.
        const bool hit = text.empty() || std::any_of(columns.begin(), columns.end(), [&](int c) {
                             return c >= 0 && c < static_cast<int>(row.size()) &&
                                    HoldsFolded(row[static_cast<std::size_t>(c)].text, text);
                         });
        if (hit) out.push_back(r);
    }
    return out;
}

} // namespace ts
