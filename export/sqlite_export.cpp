// tablescope.sqlite: the export's schema written into a file under a temporary name, renamed into
// place when complete.
#include <sqlite3.h>

#include <memory>
#include <string>

#include "export/export.h"
#include "export/files.h"
#include "export/sqlite_schema.h"
#include "export/steps.h"

namespace ts::exporting {

namespace {

// Owns one connection that writes to the part path beside the final file. Only Finish publishes
// the file under its final name, and the destructor removes the part file unless it was published.
class Database {
  public:
    explicit Database(fs::path final) : final_(std::move(final)), part_(PartPath(final_)) {}
    ~Database() {
        // Closing comes before ClearPart, so the file is no longer held open when it is removed;
        // closing a null handle does nothing.
        sqlite3_close(db_);
        if (!published_) ClearPart(part_);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool Open(std::string& error) {
        // A part file already at that path is cleared first, so the new database starts empty.
        ClearPart(part_);
        if (sqlite3_open_v2(part_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) != SQLITE_OK)
            return Fail(error);
        // The file is renamed into place only when complete, so no journal is needed.
        return Exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;", error) &&
               Check(WriteHelperTables(db_, error), error);
    }

    // The result of a schema part, its reason naming the file.
    bool Check(bool ok, std::string& error) {
        if (!ok) error = PathError(part_, error);
        return ok;
    }

    bool Exec(const std::string& sql, std::string& error) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ||
               Fail(error);
    }

    // False with the database's message as the reason.
    bool Fail(std::string& error) {
        // A failed open usually still returns a handle that carries SQLite's message; the fixed
        // text is used only when there is no handle.
        error = PathError(part_, db_ ? sqlite3_errmsg(db_) : "cannot open");
        return false;
    }

    bool Finish(std::string& error) {
        // The commit must come before the close, because closing with the transaction still open
        // would roll back every row. db_ is set to null even when the close fails, so the
        // destructor does not close it a second time.
        if (!Exec("COMMIT;", error)) return false;
        const int rc = sqlite3_close(db_);
        db_ = nullptr;
        if (rc != SQLITE_OK) {
            error = PathError(part_, "cannot close the database");
            return false;
        }
        published_ = Publish(part_, final_, error);
        return published_;
    }

    sqlite3* handle() const { return db_; }

  private:
    fs::path final_, part_;
    sqlite3* db_ = nullptr;
    bool published_ = false;
};

} // namespace

void AddSqliteSteps(std::vector<Step>& steps) {
    // A shared pointer to a unique_ptr lets every step lambda capture the same slot while the
    // Database is created only when the first step runs. Later steps dereference it, so they rely
    // on the steps running in order: open, one step per kind, then views and finish.
    auto db = std::make_shared<std::unique_ptr<Database>>();
    steps.push_back([db](Context& c, std::string& error) {
        *db = std::make_unique<Database>(c.dir / kSqliteFileName);
        return (*db)->Open(error);
    });
    for (const Kind kind : AllKinds())
        steps.push_back([db, kind](Context& c, std::string& error) {
            return (*db)->Check(WriteKindTable((*db)->handle(), c.d, kind, c.isGba, error), error);
        });
    steps.push_back([db](Context& c, std::string& error) {
        if (!(*db)->Check(WriteViews((*db)->handle(), c.isGba, error), error) ||
            !(*db)->Finish(error))
            return false;
        // The file is listed only after the rename has succeeded.
        c.files.emplace_back(kSqliteFileName);
        return true;
    });
}

} // namespace ts::exporting
