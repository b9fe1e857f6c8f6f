// A kind's records as a table: a column for the index, the name and every field, a cell for every
// record and column, read from the field tables. Numbers stay numbers, so that sorting by a
// number column sorts numerically; codes, references and flags read as their names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"

namespace ts {

struct TableColumn {
    std::string name;             // "index", "name" or the field's name
    bool numeric = false;         // cells compare by number
    const Field* field = nullptr; // nullptr for index and name
};

struct TableCell {
    std::string text;        // as shown: valid UTF-8
    std::int64_t number = 0; // numeric columns: the value
};

struct RecordTable {
    Kind kind = Kind::Weapon;
    std::vector<TableColumn> columns;
    std::vector<int> indices;                 // the record index of each row
    std::vector<std::vector<TableCell>> rows; // rows[row][column]

    // The row of a record index, or -1.
    int RowOf(int index) const;
};

// Every record of the kind (0..RecordCount - 1).
RecordTable BuildRecordTable(const GameData& d, Kind kind, bool gba);

// The rows (positions in the table) in order of a column, ties in their given order; numeric
// columns by number, the others by text with ASCII letters compared without case.
std::vector<int> SortedRows(const RecordTable& t, std::vector<int> rows, int column,
                            bool ascending);

// The rows whose cell in any of the columns holds text (ASCII letters compared without case);
// all of them for an empty text.
std::vector<int> FilterRows(const RecordTable& t, std::span<const int> rows, std::string_view text,
                            std::span<const int> columns);

// 0..rows - 1.
std::vector<int> AllRows(const RecordTable& t);

} // namespace ts
