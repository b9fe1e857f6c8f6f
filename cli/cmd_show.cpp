/*
 * Prints one record of a loaded image, either as lines from the ShowKinds table shaped by
 * ShowOptions, or with --json as the record's JSON. ParseShowArgs splits the options from KIND,
 * INDEX and IMAGE. In both paths the kind and index are parsed before the image loads, and the
 * index is checked against the loaded count. The JSON path takes ParseKind words plus "ai", while
 * the line path matches ShowKinds names.
 */
#include "cli/cli_common.h"
#include "cli/show_kinds.h"
#include "model/records.h"

#include <iostream>

namespace ts::cli {
namespace {

// Splits "KIND INDEX IMAGE" from the options; false on a malformed option.
bool ParseShowArgs(const Args& args, Args& positional, ShowOptions& opt, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& a = args[i];
        if (a == "--hex")
            opt.hex = true;
        else if (a == "--dec")
            opt.dec = true;
        else if (a == "--detailed")
            opt.detailed = true;
        else if (a == "--json")
            opt.json = true;
        else if (a == "--width") {
            long long w = 0;
            // --width consumes the next argument and needs a whole number from 1 to 10000. --hex
            // and --dec may both be set, and are passed on as given.
            if (i + 1 >= args.size() || !ParseIndex(args[i + 1], w) || w < 1 || w > 10000) {
                error = "--width needs a number from 1 to 10000";
                return false;
            }
            opt.width = static_cast<int>(w);
            ++i;
        } else if (a.starts_with("--")) {
            error = "unknown option: " + a;
            return false;
        } else
            positional.push_back(a);
    }
    if (positional.size() != 3) {
        error = "show takes KIND, INDEX and IMAGE";
        return false;
    }
    return true;
}

// The record as the export writes it; "ai" is the monster's name and script alone.
int ShowJson(const Args& pos) {
    // "ai" is tested before ParseKind and mapped to Kind::Monster, so its index range is the
    // monster count.
    const bool ai = pos[0] == "ai";
    const auto kind = ai ? std::optional(Kind::Monster) : ParseKind(pos[0]);
    if (!kind) return UsageError("unknown show kind: " + pos[0]);
    long long index = 0;
    if (!ParseIndex(pos[1], index)) return UsageError("bad index: " + pos[1]);
    const auto img = LoadImage(pos[2]);
    if (!img.data) return kNotFound;
    if (const int count = RecordCount(*img.data, *kind); index < 0 || index >= count)
        return RangeError("index for " + pos[0], pos[1], 0, count - 1);
    auto json = RecordJson(*img.data, *kind, static_cast<int>(index), img.outcome.isGBA);
    if (ai)
        json = {{"index", json["index"]}, {"name", json["name"]}, {"ai_script", json["ai_script"]}};
    std::cout << json.dump(2) << "\n";
    return kDone;
}

} // namespace

int RunShow(const Args& args) {
    Args pos;
    ShowOptions opt;
    std::string error;
    if (!ParseShowArgs(args, pos, opt, error)) return UsageError(error);
    // The JSON path parses, loads and range-checks on its own, and does not use the hex, dec,
    // detailed or width settings.
    if (opt.json) return ShowJson(pos);
    const auto kinds = ShowKinds();
    const ShowKind* kind = nullptr;
    for (const auto& k : kinds)
        if (k.name == pos[0]) kind = &k;
    if (!kind) return UsageError("unknown show kind: " + pos[0]);
    long long index = 0;
    if (!ParseIndex(pos[1], index)) return UsageError("bad index: " + pos[1]);
    const auto img = LoadImage(pos[2]);
    if (!img.data) return kNotFound;
    // isGba can only be filled in after the load, because ShowOptions is built from the command
    // line before the platform is known.
    opt.isGba = img.outcome.isGBA;
    if (const int count = kind->count(*img.data); index < 0 || index >= count)
        return RangeError("index for " + pos[0], pos[1], 0, count - 1);
    PrintLines(kind->lines(*img.data, static_cast<int>(index), opt));
    return kDone;
}

} // namespace ts::cli
