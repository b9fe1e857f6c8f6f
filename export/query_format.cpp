// Query results as tsv, csv and json text.
#include "export/query_format.h"

#include <sqlite3.h>

#include <array>

#include <nlohmann/json.hpp>

namespace ts {

namespace {

// tsv: backslash, tab, CR and LF inside a value as \\ \t \r \n.
std::string TsvEscaped(const std::string& text) {
    // Reserving the input's size covers the common case of nothing to escape; each escaped
    // character adds one byte. For example a tab inside "a<TAB>b" becomes the two characters
    // backslash and t, so a cell can no longer split into two columns or two lines.
    std::string out;
    out.reserve(text.size());
    for (char c : text) switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            out += c;
        }
    return out;
}

// csv: quoted when it holds a comma, a quote, CR or LF; quotes doubled.
std::string CsvField(const std::string& text) {
    // Text without these characters is returned as it is, so abc stays abc; a,b becomes "a,b", and
    // say "x" becomes "say ""x""".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Each alternative becomes a JSON value of the same kind; text is passed through ValidUtf8 first,
// and monostate (SQL NULL) becomes JSON null.
nlohmann::ordered_json JsonValue(const QueryValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* r = std::get_if<double>(&v)) return *r;
    if (const auto* t = std::get_if<std::string>(&v)) return ValidUtf8(*t);
    return nullptr;
}

// Shared by the tsv and csv header and rows: the separator is a comma for Csv and a tab otherwise.
// Csv lines end in CR LF and tsv lines in LF, so Csv with {"a", "b,c"} gives a,"b,c" and then CR
// LF.
std::string Joined(QueryFormat format, const std::vector<std::string>& values) {
    std::string line;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k) line += format == QueryFormat::Csv ? "," : "\t";
        line += format == QueryFormat::Csv ? CsvField(values[k]) : TsvEscaped(values[k]);
    }
    return line + (format == QueryFormat::Csv ? "\r\n" : "\n");
}

} // namespace

// The match is exact and case-sensitive: any other word, "TSV" among them, gives nullopt.
std::optional<QueryFormat> ParseQueryFormat(std::string_view word) {
    constexpr std::array<std::pair<std::string_view, QueryFormat>, 3> kWords = {{
        {"tsv", QueryFormat::Tsv},
        {"csv", QueryFormat::Csv},
        {"json", QueryFormat::Json},
    }};
    for (const auto& [w, f] : kWords)
        if (w == word) return f;
    return std::nullopt;
}

std::string QueryValueText(const QueryValue& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    if (const auto* r = std::get_if<double>(&v)) {
        // SQLite's printf with 15 significant digits; the ! flag keeps a decimal point and one
        // digit after it, so 3.0 prints as 3.0 rather than 3. The text must be freed with
        // sqlite3_free, and a null return gives empty text.
        char* text = sqlite3_mprintf("%!.15g", *r);
        std::string out = text ? text : "";
        sqlite3_free(text);
        return out;
    }
    return {};
}

std::string FormatLine(QueryFormat format, const std::vector<std::string>& values) {
    return Joined(format, values);
}

std::string FormatHeader(QueryFormat format, const std::vector<std::string>& columns) {
    // For json the header is only "[", because the column names are repeated as keys in every
    // row's object.
    return format == QueryFormat::Json ? "[" : Joined(format, columns);
}

std::string FormatRow(QueryFormat format, const std::vector<std::string>& columns,
                      const std::vector<QueryValue>& row, bool first) {
    // Keys keep column order because ordered_json keeps insertion order. The loop stops at the
    // shorter of columns and row. With a repeated column name the later value overwrites the
    // earlier one, so SELECT 1 AS a, 2 AS a gives {"a":2}.
    if (format == QueryFormat::Json) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (std::size_t k = 0; k < columns.size() && k < row.size(); ++k)
            object[ValidUtf8(columns[k])] = JsonValue(row[k]);
        // The separator goes before a row rather than after it, so the last row needs no trailing
        // comma. error_handler_t::replace substitutes bad UTF-8 instead of throwing.
        return (first ? "\n" : ",\n") +
               object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    std::vector<std::string> values;
    values.reserve(row.size());
    for (const auto& v : row) values.push_back(QueryValueText(v));
    return Joined(format, values);
}

std::string FormatEnd(QueryFormat format, bool anyRow) {
    if (format != QueryFormat::Json) return {};
    // tsv and csv have no trailer. An empty json result is "[" followed by "]\n", which reads as
    // [].
    return anyRow ? "\n]\n" : "]\n";
}

// Built from the same pieces a streaming caller writes one by one, so both paths give the same
// text.
std::string FormatResult(QueryFormat format, const QueryResult& result) {
    std::string out = FormatHeader(format, result.columns);
    bool first = true;
    for (const auto& row : result.rows) {
        out += FormatRow(format, result.columns, row, first);
        first = false;
    }
    return out + FormatEnd(format, !result.rows.empty());
}

} // namespace ts
