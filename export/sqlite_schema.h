// The database schema of the export: a table per kind ("index", name, a column per field), the
// references of every record, the names of flag bits and code values, and views that join the
// names. Written into any open connection: the export's file or a database in memory.
#pragma once

#include <string>

#include "model/records.h"

struct sqlite3;

namespace ts::exporting {

// The helper tables (reference, flag_name, code_text). False with SQLite's message in error.
bool WriteHelperTables(sqlite3* db, std::string& error);
// The kind's table with its rows, and its rows of the helper tables.
bool WriteKindTable(sqlite3* db, const GameData& d, Kind kind, bool isGba, std::string& error);
// The index on the references and the <kind>_named views; after every kind's table.
bool WriteViews(sqlite3* db, bool isGba, std::string& error);

// Every part above in order.
bool WriteSchema(sqlite3* db, const GameData& d, bool isGba, std::string& error);

// True when the kind has a <kind>_named view (it has a reference or a code field).
bool HasNamedView(Kind kind, bool isGba);

// id in double quotes, inner quotes doubled.
std::string QuotedId(std::string_view id);

} // namespace ts::exporting
