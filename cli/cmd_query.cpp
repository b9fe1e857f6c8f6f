// query IMAGE SQL [--format tsv|csv|json] [--timeout SECONDS]: one reading statement against the
// image's tables in memory.
#include <cmath>
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "export/query_db.h"
#include "export/query_format.h"

namespace ts::cli {

namespace {

// Without options, the output is TSV and the timeout is 10 seconds.
struct QueryArgs {
    std::string image, sql;
    QueryFormat format = QueryFormat::Tsv;
    double timeout = 10;
};

// Accepts only text that std::stod consumes whole and that yields a finite number above zero. For
// example, "2.5" passes, "2s" fails on the leftover "s", and "inf", "nan" and "0" fail the value
// checks.
bool ParseTimeout(const std::string& text, double& seconds) {
    std::size_t used = 0;
    try {
        seconds = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size() && std::isfinite(seconds) && seconds > 0;
}

// Empty on success, else the usage error.
std::string ParseArgs(const Args& args, QueryArgs& q) {
    Args positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        // Options may come before, between or after the two positionals, and a repeated option
        // replaces the earlier value.
        if (a == "--format" || a == "--timeout") {
            if (i + 1 >= args.size()) return a + " needs a value";
            const auto& value = args[++i];
            if (a == "--timeout") {
                if (!ParseTimeout(value, q.timeout))
                    return "--timeout takes a number of seconds above 0: " + value;
            } else if (const auto f = ParseQueryFormat(value)) {
                q.format = *f;
            } else {
                return "--format takes tsv, csv or json: " + value;
            }
        } else if (a.starts_with("--")) {
            return "unknown option: " + a;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return "query takes IMAGE and SQL";
    q.image = positional[0];
    q.sql = positional[1];
    return {};
}

void Write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

} // namespace

// Results are streamed through the sink. The header is written when the column names arrive, and
// each row is written as it comes; first tells FormatRow whether the row is the first one.
int RunQuery(const Args& args) {
    QueryArgs q;
    if (const auto error = ParseArgs(args, q); !error.empty()) return UsageError(error);
    const auto img = LoadImage(q.image);
    if (!img.data) return kNotFound;
    std::string error;
    const auto db = QueryDb::Build(*img.data, img.outcome.isGBA, error);
    if (!db) {
        std::cerr << "tablescope-cli: cannot build the database: " << error << "\n";
        // A failure to build the database exits with kUsage, not kNotFound.
        return kUsage;
    }
    std::vector<std::string> columns;
    bool first = true;
    QueryDb::Sink sink;
    sink.columns = [&](const std::vector<std::string>& names) {
        columns = names;
        Write(FormatHeader(q.format, columns));
    };
    sink.row = [&](const std::vector<QueryValue>& row) {
        Write(FormatRow(q.format, columns, row, first));
        first = false;
    };
    const auto result = db->Run(q.sql, q.timeout, sink);
    if (result.status != QueryStatus::Done) {
        // If a header or rows were already written, stdout is flushed before the error goes to
        // stderr, so the partial output is not left in the buffer behind the message.
        if (!first || !columns.empty()) std::fflush(stdout);
        std::cerr << "tablescope-cli: " << result.message << "\n";
        return kUsage;
    }
    // FormatEnd is told whether any row was written.
    Write(FormatEnd(q.format, !first));
    std::fflush(stdout);
    return kDone;
}

} // namespace ts::cli
