// The database in memory and its read-only executor. Reading is enforced three ways: an
// authorizer that allows reads only, sqlite3_stmt_readonly (VACUUM and journal changes, which no
// authorizer hears), and limits that leave no room for attached files or extensions.
#include "export/query_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "export/sqlite_schema.h"

namespace ts {

namespace {

// Steady clock, so the query deadline does not move when the wall clock is set.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What each refused authorizer action is called in the reason.
struct ActionWord {
    int action;
    const char* word;
};

// Used only when the statement's own first word is not in kLeadingWords; several actions share one
// word, such as every create action giving CREATE.
constexpr ActionWord kActionWords[] = {
    {SQLITE_INSERT, "INSERT"},
    {SQLITE_UPDATE, "UPDATE"},
    {SQLITE_DELETE, "DELETE"},
    {SQLITE_CREATE_INDEX, "CREATE"},
    {SQLITE_CREATE_TABLE, "CREATE"},
    {SQLITE_CREATE_TEMP_INDEX, "CREATE"},
    {SQLITE_CREATE_TEMP_TABLE, "CREATE"},
    {SQLITE_CREATE_TEMP_TRIGGER, "CREATE"},
    {SQLITE_CREATE_TEMP_VIEW, "CREATE"},
    {SQLITE_CREATE_TRIGGER, "CREATE"},
    {SQLITE_CREATE_VIEW, "CREATE"},
    {SQLITE_CREATE_VTABLE, "CREATE"},
    {SQLITE_DROP_INDEX, "DROP"},
    {SQLITE_DROP_TABLE, "DROP"},
    {SQLITE_DROP_TEMP_INDEX, "DROP"},
    {SQLITE_DROP_TEMP_TABLE, "DROP"},
    {SQLITE_DROP_TEMP_TRIGGER, "DROP"},
    {SQLITE_DROP_TEMP_VIEW, "DROP"},
    {SQLITE_DROP_TRIGGER, "DROP"},
    {SQLITE_DROP_VIEW, "DROP"},
    {SQLITE_DROP_VTABLE, "DROP"},
    {SQLITE_ALTER_TABLE, "ALTER"},
    {SQLITE_ATTACH, "ATTACH"},
    {SQLITE_DETACH, "DETACH"},
    {SQLITE_REINDEX, "REINDEX"},
    {SQLITE_ANALYZE, "ANALYZE"},
    {SQLITE_TRANSACTION, "BEGIN"},
    {SQLITE_SAVEPOINT, "SAVEPOINT"},
    {SQLITE_PRAGMA, "PRAGMA"},
};

// Pragmas that only read; those marked take an argument (a table or index name).
struct ReadPragma {
    const char* name;
    bool takesArgument;
};

constexpr ReadPragma kReadPragmas[] = {
    {"table_info", true},       {"table_xinfo", true},    {"table_list", false},
    {"index_list", true},       {"index_info", true},     {"index_xinfo", true},
    {"foreign_key_list", true}, {"database_list", false}, {"collation_list", false},
    {"function_list", false},   {"pragma_list", false},   {"compile_options", false},
    {"encoding", false},        {"user_version", false},  {"schema_version", false},
    {"application_id", false},  {"page_count", false},    {"page_size", false},
    {"integrity_check", false}, {"quick_check", false},   {"foreign_key_check", false},
};

// Functions that reach outside the database.
constexpr const char* kRefusedFunctions[] = {"load_extension", "fts3_tokenizer", "readfile",
                                             "writefile", "edit"};

// A null on either side never matches; the comparison ignores ASCII case.
bool SameWord(const char* a, const char* b) {
    return a && b && sqlite3_stricmp(a, b) == 0;
}

bool PragmaReads(const char* name, const char* argument) {
    return std::any_of(std::begin(kReadPragmas), std::end(kReadPragmas), [&](const ReadPragma& p) {
        return SameWord(p.name, name) && (argument == nullptr || p.takesArgument);
    });
}

// Skips blanks, comments and empty statements (";").
const char* SkipNothing(const char* p, const char* end) {
    while (p < end) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v' ||
            *p == ';') {
            ++p;
        } else if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n') ++p;
        } else if (end - p >= 2 && p[0] == '/' && p[1] == '*') {
            const char* close = p + 2;
            while (close + 1 < end && !(close[0] == '*' && close[1] == '/')) ++close;
            p = close + 1 < end ? close + 2 : end;
        } else {
            break;
        }
    }
    return p;
}

// The first word of a statement, upper case, for a reason.
std::string FirstWord(const char* p, const char* end) {
    p = SkipNothing(p, end);
    std::string word;
    // Letters only, at most 16; for "  -- note\ncreate table t(x)" this gives CREATE, and text
    // with no leading letter gives "the statement".
    while (p < end && word.size() < 16 && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))) {
        word += static_cast<char>(*p >= 'a' ? *p - 'a' + 'A' : *p);
        ++p;
    }
    return word.empty() ? "the statement" : word;
}

// Words a statement can start with that the reason names rather than what the authorizer heard
// (CREATE TABLE is heard as an INSERT into the schema).
constexpr const char* kLeadingWords[] = {"INSERT",  "REPLACE",  "UPDATE",    "DELETE", "CREATE",
                                         "DROP",    "ALTER",    "ATTACH",    "DETACH", "VACUUM",
                                         "REINDEX", "ANALYZE",  "PRAGMA",    "BEGIN",  "COMMIT",
                                         "END",     "ROLLBACK", "SAVEPOINT", "RELEASE"};

std::string Refusal(const std::string& what) {
    return "refused: " + what + " can change the database or create files; only statements that " +
           "read can run";
}

// The refused statement's word: its own first word when that says what it does, else the
// authorizer's action.
std::string ActionName(int action, std::string_view statement) {
    // For CREATE TABLE the authorizer hears an INSERT, but CREATE is a leading word and is named;
    // when the first word is not listed, the action's word is used, and action 0 matches no entry
    // and gives "the statement".
    const std::string first = FirstWord(statement.data(), statement.data() + statement.size());
    if (std::any_of(std::begin(kLeadingWords), std::end(kLeadingWords),
                    [&](const char* w) { return first == w; }))
        return first;
    const auto* word = std::find_if(std::begin(kActionWords), std::end(kActionWords),
                                    [&](const ActionWord& w) { return w.action == action; });
    return word != std::end(kActionWords) ? word->word : "the statement";
}

// Text and blobs both fall to the default and come back as strings of their bytes; the text
// pointer is fetched before the byte count, and a null pointer gives an empty string.
QueryValue ColumnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return std::monostate{};
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    default: {
        const auto* text = sqlite3_column_text(stmt, column);
        const int size = sqlite3_column_bytes(stmt, column);
        return std::string(reinterpret_cast<const char*>(text), text ? size : 0);
    }
    }
}

// Finalizes the statement on every return from Run; finalizing a null statement does nothing in
// SQLite.
struct Finalizer {
    sqlite3_stmt* stmt = nullptr;
    ~Finalizer() { sqlite3_finalize(stmt); }
};

} // namespace

// The schema and rows are written before any restriction is set, since the authorizer installed
// afterwards would deny those writes; on a failure after out exists, its destructor closes the
// connection.
std::unique_ptr<QueryDb> QueryDb::Build(const GameData& d, bool isGba, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) !=
        SQLITE_OK) {
        // sqlite3_open_v2 can hand back a connection even when it fails, so the message comes from
        // it and it is closed.
        error = db ? sqlite3_errmsg(db) : "cannot open a database in memory";
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<QueryDb> out(new QueryDb(db, isGba));
    // BEGIN, schema, COMMIT in that order; a failed commit records its message through the comma
    // expression and still yields false.
    const bool built = sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK &&
                       exporting::WriteSchema(db, d, isGba, error) &&
                       (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK ||
                        (error = sqlite3_errmsg(db), false));
    if (!built) return nullptr;

    // From here on the connection only reads.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // Defensive mode guards the schema, an untrusted schema keeps views and triggers from calling
    // functions not marked innocuous, ATTACH is capped at zero files and any string or blob at 16
    // MiB.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 16 * 1024 * 1024);
    sqlite3_set_authorizer(db, &QueryDb::Authorize, out.get());
    // The progress handler runs every 1000 virtual machine instructions, which is how stop
    // requests and the deadline reach a running statement; both callbacks get this QueryDb.
    sqlite3_progress_handler(db, 1000, &QueryDb::Progress, out.get());
    return out;
}

QueryDb::QueryDb(sqlite3* db, bool isGba) : db_(db), isGba_(isGba) {}

QueryDb::~QueryDb() {
    sqlite3_close(db_);
}

int QueryDb::Authorize(void* self, int action, const char* a, const char* b, const char*,
                       const char*) {
    auto* q = static_cast<QueryDb*>(self);
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_FUNCTION:
        if (std::none_of(std::begin(kRefusedFunctions), std::end(kRefusedFunctions),
                         [&](const char* name) { return SameWord(name, b); }))
            return SQLITE_OK;
        break;
    case SQLITE_PRAGMA:
        if (PragmaReads(a, b)) return SQLITE_OK;
        break;
    default:
        break;
    }
    // Only the first refusal is kept, so the reason names the first denied action.
    if (q->refusal_.empty())
        q->refusal_ = action == SQLITE_FUNCTION
                          ? "refused: the function " + std::string(b ? b : "") + " is not allowed"
                          : Refusal(ActionName(action, q->statement_));
    return SQLITE_DENY;
}

// A nonzero return interrupts the running step; a stop request wins over the deadline, so
// Interrupt is reported as Stopped, and timedOut_ is set only when the deadline has passed.
int QueryDb::Progress(void* self) {
    auto* q = static_cast<QueryDb*>(self);
    if (q->stop_.load()) return 1;
    if (NowMs() < q->deadline_) return 0;
    q->timedOut_ = true;
    return 1;
}

// Run clears stop_ on entry, so an Interrupt made before a Run does not stop it.
void QueryDb::Interrupt() {
    stop_ = true;
    sqlite3_interrupt(db_);
}

QueryResult QueryDb::Run(std::string_view sql, double timeoutSeconds, const Sink& sink) {
    QueryResult out;
    const auto fail = [&](QueryStatus status, std::string message) {
        out.status = status;
        out.message = std::move(message);
        return out;
    };
    // Reset before prepare, because the authorizer runs during prepare and reads statement_ and
    // writes refusal_.
    refusal_.clear();
    statement_ = sql;
    stop_ = false;
    timedOut_ = false;
    // NaN or infinity becomes 1e7 seconds and a negative bound 0, which makes the first progress
    // call time out; 2.5 seconds gives a deadline 2500 ms ahead.
    const double bound = std::isfinite(timeoutSeconds) ? std::clamp(timeoutSeconds, 0.0, 1e7) : 1e7;
    deadline_ = NowMs() + static_cast<std::int64_t>(bound * 1000.0);

    const char* begin = sql.data();
    const char* end = begin + sql.size();
    if (SkipNothing(begin, end) == end)
        return fail(QueryStatus::Refused, "refused: the text holds no statement");
    Finalizer stmt;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db_, begin, static_cast<int>(sql.size()), &stmt.stmt, &tail);
    // The stored refusal is checked before rc, since a denied action makes prepare fail with
    // SQLite's generic authorization error.
    if (!refusal_.empty()) return fail(QueryStatus::Refused, refusal_);
    if (rc != SQLITE_OK) return fail(QueryStatus::Error, sqlite3_errmsg(db_));
    if (!stmt.stmt) return fail(QueryStatus::Refused, "refused: the text holds no statement");
    // "SELECT 1; SELECT 2" leaves " SELECT 2" in the tail and is refused, while "SELECT 1; --
    // done" leaves only skippable text.
    if (tail && SkipNothing(tail, end) != end)
        return fail(QueryStatus::Refused, "refused: the text holds more than one statement");
    // This check runs without the authorizer, so the reason falls back to the text's first word.
    if (!sqlite3_stmt_readonly(stmt.stmt))
        return fail(QueryStatus::Refused, Refusal(ActionName(0, sql)));

    const int count = sqlite3_column_count(stmt.stmt);
    for (int c = 0; c < count; ++c) {
        const char* name = sqlite3_column_name(stmt.stmt, c);
        out.columns.emplace_back(name ? name : "");
    }
    if (sink.columns) sink.columns(out.columns);
    // One row vector is reused: each step overwrites every column, so a sink sees the same vector
    // each time and must copy what it keeps.
    std::vector<QueryValue> row(static_cast<std::size_t>(count));
    for (;;) {
        const int step = sqlite3_step(stmt.stmt);
        if (step == SQLITE_DONE) break;
        // Timeout is checked before stop and then SQLite's own error; rows already passed to the
        // sink or gathered in out stay where they are.
        if (step != SQLITE_ROW) {
            if (timedOut_)
                return fail(QueryStatus::TimedOut,
                            "stopped: the statement ran longer than the time bound");
            if (stop_.load()) return fail(QueryStatus::Stopped, "stopped");
            return fail(QueryStatus::Error, sqlite3_errmsg(db_));
        }
        for (int c = 0; c < count; ++c)
            row[static_cast<std::size_t>(c)] = ColumnValue(stmt.stmt, c);
        if (sink.row)
            sink.row(row);
        else
            out.rows.push_back(row);
    }
    return out;
}

// The view with the _named suffix when the kind has one, else the table itself, quoted as an
// identifier.
std::string NamedSource(Kind kind, bool isGba) {
    const std::string word(KindWord(kind));
    return exporting::QuotedId(exporting::HasNamedView(kind, isGba) ? word + "_named" : word);
}

// The condition becomes the WHERE of a read over the kind's source, so it passes through all of
// Run's checks; any status but Done clears the indices, so no partial list comes back.
WhereResult RunWhere(QueryDb& db, Kind kind, std::string_view condition, double timeoutSeconds) {
    // The condition stands on lines of its own, so a trailing comment cannot swallow the bracket.
    const std::string sql = "SELECT \"index\" FROM " + NamedSource(kind, db.isGba()) +
                            " WHERE (\n" + std::string(condition) + "\n) ORDER BY \"index\"";
    WhereResult out;
    QueryDb::Sink sink;
    sink.row = [&](const std::vector<QueryValue>& row) {
        // Index values that are not integers are skipped.
        if (const auto* index = std::get_if<std::int64_t>(&row[0]))
            out.indices.push_back(static_cast<int>(*index));
    };
    const auto result = db.Run(sql, timeoutSeconds, sink);
    out.status = result.status;
    out.message = result.message;
    if (out.status != QueryStatus::Done) out.indices.clear();
    return out;
}

} // namespace ts
