// find and xref: named records by text, and what refers to one record.
#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/cli_common.h"
#include "model/find.h"
#include "model/xref.h"

namespace ts::cli {
namespace {

// Positional arguments and the --json flag; false on an unknown option.
bool SplitArgs(const Args& args, Args& positional, bool& json, std::string& error) {
    // Anything not starting with "--" is positional, so a search text such as "-x" counts as TEXT.
    // The json flag is only ever set, never cleared.
    for (const auto& a : args) {
        if (a == "--json")
            json = true;
        else if (a.starts_with("--")) {
            error = "unknown option: " + a;
            return false;
        } else
            positional.push_back(a);
    }
    return true;
}

// Writes the value indented by two spaces, with a trailing newline, straight to stdout through
// stdio.
void PrintJson(const nlohmann::ordered_json& value) {
    const std::string text = value.dump(2);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

// find TEXT IMAGE builds a NameIndex over the loaded data. Each match is printed as its kind word,
// index and name, separated by tabs, or with --json as an array of objects with those three keys.
int RunFind(const Args& args) {
    Args pos;
    bool json = false;
    std::string error;
    if (!SplitArgs(args, pos, json, error)) return UsageError(error);
    if (pos.size() != 2) return UsageError("find takes TEXT and IMAGE");
    const auto img = LoadImage(pos[1]);
    if (!img.data) return kNotFound;
    const NameIndex names(*img.data);
    const auto found = names.Find(pos[0]);
    if (json) {
        auto out = nlohmann::ordered_json::array();
        for (const auto& m : found)
            out.push_back(
                {{"kind", KindWord(m.kind)}, {"index", m.index}, {"name", ValidUtf8(m.name)}});
        PrintJson(out);
        return kDone;
    }
    std::vector<std::string> lines;
    for (const auto& m : found)
        lines.push_back(std::string(KindWord(m.kind)) + "\t" + std::to_string(m.index) + "\t" +
                        std::string(m.name));
    PrintLines(lines);
    return kDone;
}

// xref KIND INDEX IMAGE lists the records that refer to the given record. Each is shown with its
// relation, kind, index and name, plus a detail when there is one.
int RunXref(const Args& args) {
    Args pos;
    bool json = false;
    std::string error;
    if (!SplitArgs(args, pos, json, error)) return UsageError(error);
    if (pos.size() != 3) return UsageError("xref takes KIND, INDEX and IMAGE");
    const auto kind = ParseKind(pos[0]);
    if (!kind) return UsageError("unknown kind: " + pos[0]);
    long long index = 0;
    // The index is parsed before the image loads, but its range can only be checked against the
    // count of the loaded data.
    if (!ParseIndex(pos[1], index)) return UsageError("bad index: " + pos[1]);
    const auto img = LoadImage(pos[2]);
    if (!img.data) return kNotFound;
    const GameData& d = *img.data;
    // For example, with 10 records an index of 10 or -1 fails, and the error names the range 0 to
    // 9.
    if (const int count = RecordCount(d, *kind); index < 0 || index >= count)
        return RangeError("index for " + pos[0], pos[1], 0, count - 1);
    const XrefIndex xref(d);
    const auto refs = xref.References({*kind, static_cast<int>(index)});
    if (json) {
        auto out = nlohmann::ordered_json::array();
        for (const auto& r : refs) {
            nlohmann::ordered_json line = {
                {"relation", RelationWord(r.relation)},
                {"kind", KindWord(r.record.kind)},
                {"index", r.record.index},
                {"name", ValidUtf8(RecordName(d, r.record.kind, r.record.index))}};
            // When DetailText is empty, the detail key is left out here, and the last column is
            // left out of the tab output.
            if (const auto detail = DetailText(r.detail); !detail.empty()) line["detail"] = detail;
            out.push_back(std::move(line));
        }
        PrintJson(out);
        return kDone;
    }
    std::vector<std::string> lines;
    for (const auto& r : refs) {
        std::string line = std::string(RelationWord(r.relation)) + "\t" +
                           std::string(KindWord(r.record.kind)) + "\t" +
                           std::to_string(r.record.index) + "\t" +
                           RecordName(d, r.record.kind, r.record.index);
        if (const auto detail = DetailText(r.detail); !detail.empty()) line += "\t" + detail;
        lines.push_back(std::move(line));
    }
    PrintLines(lines);
    return kDone;
}

} // namespace ts::cli
