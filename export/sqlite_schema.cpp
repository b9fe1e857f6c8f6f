// The export's schema written into an open connection: the kind tables, the helper tables and the
// <kind>_named views.
#include "export/sqlite_schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>

namespace ts::exporting {

namespace {

// Quotes an identifier for table, column and view names, so a name with spaces or a keyword such
// as index stays one identifier; a"b becomes "a""b".
std::string Quoted(std::string_view id) {
    std::string q = "\"";
    for (char ch : id) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return q + "\"";
}

// Quotes a string literal for the view SQL: O'Neil becomes 'O''Neil'.
std::string SqlText(std::string_view text) {
    std::string q = "'";
    for (char ch : text) q += ch == '\'' ? std::string("''") : std::string(1, ch);
    return q + "'";
}

// The primary keys allow one row per (kind, index, field) in reference and code_text, and one per
// (kind, field, bit) in flag_name. WITHOUT ROWID stores the rows in key order, and "index" is
// quoted because it is a keyword.
const char* const kSchema = R"sql(
CREATE TABLE reference (
    kind TEXT NOT NULL, "index" INTEGER NOT NULL, field TEXT NOT NULL,
    target_kind TEXT NOT NULL, target_index INTEGER NOT NULL, target_name TEXT,
    PRIMARY KEY (kind, "index", field)) WITHOUT ROWID;
CREATE TABLE flag_name (
    kind TEXT NOT NULL, field TEXT NOT NULL, bit INTEGER NOT NULL, value INTEGER NOT NULL,
    name TEXT NOT NULL, PRIMARY KEY (kind, field, bit)) WITHOUT ROWID;
CREATE TABLE code_text (
    kind TEXT NOT NULL, "index" INTEGER NOT NULL, field TEXT NOT NULL, value INTEGER NOT NULL,
    text TEXT NOT NULL, PRIMARY KEY (kind, "index", field)) WITHOUT ROWID;
)sql";

class Statement {
  public:
    Statement(sqlite3* db, const std::string& sql) {
        // If preparing fails, stmt_ stays null, which ok() reports; callers check ok() before
        // binding. Bind columns count from 1.
        sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    void Int(int column, std::int64_t v) { sqlite3_bind_int64(stmt_, column, v); }
    void Text(int column, std::string_view v) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as ValidUtf8's result
        // can be destroyed after the bind.
        sqlite3_bind_text(stmt_, column, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void Null(int column) { sqlite3_bind_null(stmt_, column); }
    // Runs the statement and readies it for the next values.
    bool Run() {
        // The statement is reset and its bindings cleared even after a failure, so no value
        // carries over to the next row. Only SQLITE_DONE counts as success, so a constraint error
        // gives false.
        const int rc = sqlite3_step(stmt_);
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return rc == SQLITE_DONE;
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// False with the connection's message as the reason.
bool Fail(sqlite3* db, std::string& error) {
    error = db ? sqlite3_errmsg(db) : "no database";
    return false;
}

bool Exec(sqlite3* db, const std::string& sql, std::string& error) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK || Fail(db, error);
}

// The one kind that reference field f can name, found by trying every value up to 4095 in a
// blank record and a few values in records with one bit set in any of their first 64 bytes (a
// reference may depend on another field). The schema thus depends on the field, not on the data.
std::optional<Kind> SingleTarget(const GameData& d, const Field& f) {
    // several latches once two different kinds have been seen, and both loops then stop early. A
    // field whose value never yields a reference also gives nullopt.
    std::optional<Kind> target;
    bool several = false;
    const auto note = [&](std::uint32_t v, std::span<const std::uint8_t> record) {
        if (const auto ref = f.reference(d, v, record)) {
            several |= target && *target != ref->kind;
            target = ref->kind;
        }
    };
    std::vector<std::uint8_t> record(64, 0);
    for (std::uint32_t v = 0; v < 4096 && !several; ++v) note(v, record);
    // After the 4096 values on an all-zero record, each of the 64 × 8 = 512 one-bit records is
    // tried with ten values, 5120 calls in all. The byte is reset to 0 each time, so only one bit
    // is ever set.
    for (std::size_t at = 0; at < record.size() && !several; ++at)
        for (int bit = 0; bit < 8; ++bit) {
            record[at] = static_cast<std::uint8_t>(1u << bit);
            for (std::uint32_t v : {0u, 1u, 127u, 128u, 200u, 224u, 255u, 256u, 511u, 512u})
                note(v, record);
            record[at] = 0;
        }
    if (several) return std::nullopt;
    return target;
}

// What a column needs of a field's value: numbers and flag sets only their number.
FieldValue ColumnValue(const GameData& d, Kind kind, int index, bool isGba, const Field& f,
                       std::span<const std::uint8_t> record) {
    // Numeric reads take only FieldNumber; the names of flag bits go to flag_name separately.
    switch (f.read) {
    case FieldRead::Unsigned:
    case FieldRead::Signed:
    case FieldRead::Flags: {
        FieldValue v;
        v.number = FieldNumber(f, record);
        return v;
    }
    case FieldRead::Script: // a monster's script reads its ops from the bank, as the JSON does
        return ReadField(d, kind, index, isGba, f.name).value_or(FieldValue{});
    default:
        return ReadField(d, f, record);
    }
}

std::string ColumnType(FieldRead read) {
    return read == FieldRead::Text || read == FieldRead::Script ? "TEXT" : "INTEGER";
}

bool WriteKind(sqlite3* db, const GameData& d, Kind kind, bool isGba, std::string& error) {
    const auto fields = Fields(kind, isGba);
    const std::string word(KindWord(kind));
    const int count = RecordCount(d, kind);
    // Every value is read before any SQL runs. std::max turns a negative count into no rows, and
    // rows[i][k] lines up with fields[k].
    std::vector<std::vector<FieldValue>> rows(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        const auto bytes = RecordBytes(d, kind, i, isGba);
        auto& row = rows[static_cast<std::size_t>(i)];
        row.reserve(fields.size());
        for (const Field& f : fields) row.push_back(ColumnValue(d, kind, i, isGba, f, bytes));
    }

    // The columns are "index", name, then one per field in Fields order, and the insert has the
    // same number of placeholders. Field k is therefore bound at column k + 3.
    std::string create =
        "CREATE TABLE " + Quoted(word) + " (\"index\" INTEGER PRIMARY KEY, name TEXT";
    std::string insert = "INSERT INTO " + Quoted(word) + " VALUES (?, ?";
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const Field& f = fields[k];
        create += ", " + Quoted(f.name) + " " + ColumnType(f.read);
        // REFERENCES is added only when the field has a reference function and SingleTarget finds
        // exactly one kind. SQLite checks such clauses only when foreign keys are enabled, which
        // Open does not do, so the kinds can be written in any order.
        if (f.read == FieldRead::Reference)
            if (const auto target = f.reference ? SingleTarget(d, f) : std::nullopt)
                create += " REFERENCES " + Quoted(KindWord(*target)) + " (\"index\")";
        insert += ", ?";
    }
    if (!Exec(db, create + ");", error)) return false;

    Statement row(db, insert + ")");
    // For the same (kind, index, field), OR REPLACE keeps the last row. For flag_name, OR IGNORE
    // keeps the first name given for a bit.
    Statement ref(db, "INSERT OR REPLACE INTO reference VALUES (?, ?, ?, ?, ?, ?)");
    Statement code(db, "INSERT OR REPLACE INTO code_text VALUES (?, ?, ?, ?, ?)");
    Statement flag(db, "INSERT OR IGNORE INTO flag_name VALUES (?, ?, ?, ?, ?)");
    if (!row.ok() || !ref.ok() || !code.ok() || !flag.ok()) return Fail(db, error);

    for (const Field& f : fields)
        for (const BitName& b : f.bits) {
            flag.Text(1, word), flag.Text(2, f.name), flag.Int(3, b.bit);
            // The value column holds the bit's mask: bit 3 gives 8. The shift is done in 64 bits.
            flag.Int(4, std::int64_t{1} << b.bit), flag.Text(5, ValidUtf8(b.name));
            if (!flag.Run()) return Fail(db, error);
        }

    for (int i = 0; i < count; ++i) {
        row.Int(1, i);
        const std::string name = ValidUtf8(RecordName(d, kind, i));
        // A record with an empty name stores NULL, not ''.
        name.empty() ? row.Null(2) : row.Text(2, name);
        int column = 3;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const Field& f = fields[k];
            const FieldValue& v = rows[static_cast<std::size_t>(i)][k];
            // Every code field gets a code_text row, whatever its read kind, keyed by record and
            // field and holding the number.
            if (f.code) {
                code.Text(1, word), code.Int(2, i), code.Text(3, f.name), code.Int(4, v.number);
                code.Text(5, ValidUtf8(v.text));
                if (!code.Run()) return Fail(db, error);
            }
            switch (f.read) {
            case FieldRead::Text:
                row.Text(column, ValidUtf8(v.text));
                break;
            case FieldRead::Script:
                // Script columns hold compact JSON text, with bad UTF-8 replaced.
                row.Text(column, FieldJson(v, f).dump(-1, ' ', false,
                                                      nlohmann::json::error_handler_t::replace));
                break;
            case FieldRead::Reference:
                // A reference with no target stores NULL and adds no reference row, so the view's
                // <field>_name is NULL too.
                if (!v.reference) {
                    row.Null(column);
                    break;
                }
                row.Int(column, v.reference->index);
                ref.Text(1, word), ref.Int(2, i), ref.Text(3, f.name);
                ref.Text(4, KindWord(v.reference->kind)), ref.Int(5, v.reference->index);
                ref.Text(6, ValidUtf8(v.reference->name));
                if (!ref.Run()) return Fail(db, error);
                break;
            default:
                row.Int(column, v.number);
            }
            ++column;
        }
        if (!row.Run()) return Fail(db, error);
    }
    return true;
}

// <kind>_named: the kind's table with the name of every reference (<field>_name) and the text of
// every code (<field>_text).
std::string NamedView(Kind kind, bool isGba) {
    const std::string word(KindWord(kind));
    std::string columns;
    for (const Field& f : Fields(kind, isGba)) {
        const std::string field(f.name);
        // Each extra column is a correlated subquery: x is the helper table, and t is the kind's
        // table row being read.
        const std::string where = " WHERE x.kind = " + SqlText(word) +
                                  " AND x.\"index\" = t.\"index\" AND x.field = " + SqlText(field);
        if (f.read == FieldRead::Reference)
            columns += ",\n  (SELECT target_name FROM reference x" + where + ") AS " +
                       Quoted(field + "_name");
        if (f.code)
            columns +=
                ",\n  (SELECT text FROM code_text x" + where + ") AS " + Quoted(field + "_text");
    }
    // A kind with no reference or code field gets no view; HasNamedView relies on this same empty
    // result.
    if (columns.empty()) return {};
    return "CREATE VIEW " + Quoted(word + "_named") + " AS SELECT t.*" + columns + "\nFROM " +
           Quoted(word) + " t;\n";
}

} // namespace

bool WriteHelperTables(sqlite3* db, std::string& error) {
    return Exec(db, kSchema, error);
}

bool WriteKindTable(sqlite3* db, const GameData& d, Kind kind, bool isGba, std::string& error) {
    return WriteKind(db, d, kind, isGba, error);
}

bool WriteViews(sqlite3* db, bool isGba, std::string& error) {
    // The index serves lookups of what refers to a given record.
    std::string views = "CREATE INDEX reference_target ON reference (target_kind, target_index);\n";
    for (const Kind kind : AllKinds()) views += NamedView(kind, isGba);
    return Exec(db, views, error);
}

// Runs in one call what the export's steps run one at a time, for a connection that needs no
// progress between kinds.
bool WriteSchema(sqlite3* db, const GameData& d, bool isGba, std::string& error) {
    if (!WriteHelperTables(db, error)) return false;
    for (const Kind kind : AllKinds())
        if (!WriteKindTable(db, d, kind, isGba, error)) return false;
    return WriteViews(db, isGba, error);
}

bool HasNamedView(Kind kind, bool isGba) {
    return !NamedView(kind, isGba).empty();
}

std::string QuotedId(std::string_view id) {
    return Quoted(id);
}

} // namespace ts::exporting
