// Results of queries as text: tab-separated, RFC 4180 comma-separated or JSON, written a row at
// a time so that a long result need not be held.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/query_db.h"

namespace ts {

enum class QueryFormat { Tsv, Csv, Json };

// "tsv", "csv" or "json".
std::optional<QueryFormat> ParseQueryFormat(std::string_view word);

// A value as plain text: NULL empty, integers in decimal, reals as SQLite prints them.
std::string QueryValueText(const QueryValue& v);

// The header: tsv and csv the column names; json the opening bracket.
std::string FormatHeader(QueryFormat format, const std::vector<std::string>& columns);
// One row; first is true for the first row of the result.
std::string FormatRow(QueryFormat format, const std::vector<std::string>& columns,
                      const std::vector<QueryValue>& row, bool first);
// What follows the last row (json: the closing bracket); anyRow false for an empty result.
std::string FormatEnd(QueryFormat format, bool anyRow);

// The whole result in the format.
std::string FormatResult(QueryFormat format, const QueryResult& result);

// One line of values in the format (tsv or csv), for copying cells out of a table.
std::string FormatLine(QueryFormat format, const std::vector<std::string>& values);

} // namespace ts
