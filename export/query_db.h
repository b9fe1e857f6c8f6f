// The image's tables in a database in memory, in the schema the export writes, and a read-only
// executor for statements a user types: reading only, one statement per call, stopped after a
// time bound. Nothing a statement says can create or change a file.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/records.h"
#include "rom/game_data.h"

struct sqlite3;

namespace ts {

// One value of a result: NULL, an integer, a real number or text (blobs read as text).
using QueryValue = std::variant<std::monostate, std::int64_t, double, std::string>;

enum class QueryStatus {
    Done,
    Refused,  // not a single reading statement; nothing ran
    Error,    // SQLite's error
    TimedOut, // stopped after the time bound
    Stopped,  // stopped by Interrupt
};

struct QueryResult {
    QueryStatus status = QueryStatus::Done;
    std::string message; // the reason, when not Done
    std::vector<std::string> columns;
    std::vector<std::vector<QueryValue>> rows;
};

class QueryDb {
  public:
    // The database of the loaded data d; nullptr with the reason in error.
    static std::unique_ptr<QueryDb> Build(const GameData& d, bool isGba, std::string& error);
    ~QueryDb();
    QueryDb(const QueryDb&) = delete;
    QueryDb& operator=(const QueryDb&) = delete;

    // Called with the column names once the statement is ready, then with each row; given to
    // Run, the rows are handed over instead of kept in the result.
    struct Sink {
        std::function<void(const std::vector<std::string>& columns)> columns;
        std::function<void(const std::vector<QueryValue>& row)> row;
    };

    // Runs one reading statement, stopped after timeoutSeconds. One call at a time.
    QueryResult Run(std::string_view sql, double timeoutSeconds, const Sink& sink = {});

    // Stops the statement that runs now (from any thread); the call returns Stopped.
    void Interrupt();

    bool isGba() const { return isGba_; }

  private:
    QueryDb(sqlite3* db, bool isGba);
    static int Authorize(void* self, int action, const char* a, const char* b, const char*,
                         const char*);
    static int Progress(void* self);

    sqlite3* db_;
    bool isGba_;
    std::string_view statement_; // the statement being prepared
    std::string refusal_;        // why the authorizer refused the statement being prepared
    std::int64_t deadline_ = 0;
    bool timedOut_ = false;
    std::atomic<bool> stop_{false};
};

// The table or view a "where" condition reads for a kind: <kind>_named when there is one, else
// the kind's table.
std::string NamedSource(Kind kind, bool isGba);

// The indices of the kind's records that satisfy an SQL condition on NamedSource, in index
// order; status and message as Run gives them.
struct WhereResult {
    QueryStatus status = QueryStatus::Done;
    std::string message;
    std::vector<int> indices;
};
WhereResult RunWhere(QueryDb& db, Kind kind, std::string_view condition, double timeoutSeconds);

} // namespace ts
