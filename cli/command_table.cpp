// The commands of tablescope-cli, their usage and help texts, and the dispatch by name.
// A new command is one row of kCommands.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

#include "cli/cli_common.h"
#include "cli/commands.h"

#ifndef TABLESCOPE_VERSION
#error "TABLESCOPE_VERSION is set by the build"
#endif

namespace ts::cli {
namespace {

// Each row holds the name, the run function, the synopsis, the help body and optionally
// readsImage. The synopsis may have several lines split on LF, and each is printed after the
// program name. Rows without the fifth value keep the default true, so here only decompress and
// patch-info skip patch handling and the patch help. Row order is listing order, and Find returns
// the first row whose name matches.
constexpr Command kCommands[] = {
    {"info", RunInfo, "info IMAGE [--regions] [--patch PATCH]",
     "Prints what the image holds and what it is, one \"name: value\" line each:\n"
     "  platform, header (copier header bytes), monsters, battles, monster groups, treasures;\n"
     "  file size, crc32 and sha1 (of the image without the copier header),\n"
     "  cartridge header (layout and offset, or none), title, code, maker, version,\n"
     "  checksum (matches, or does not match with the stored and computed values);\n"
     "  then one \"warning: ...\" line for each reason the file cannot be a complete image;\n"
     "  with --patch, all of it for the patched bytes, then \"patch: PATCH, FORMAT, CRC32 "
     "state\",\n"
     "  \"patch records: N\" and \"patch bytes written: N\".\n"
     "  --regions   then one line per loaded region: name<TAB>0x offset in the file<TAB>length\n"},
    {"list", RunList, "list KIND IMAGE",
     "Prints a page's list as it stands after a load, one \"<index><TAB><entry>\" line each.\n"
     "KIND: weapons armours items actions abilities jobs monsters battles backgrounds\n"
     "      (or the singular words: weapon armour item ... background)\n"},
    {"show", RunShow, "show KIND INDEX IMAGE [--hex] [--dec] [--detailed] [--width N] [--json]",
     "Prints the memo text of one record.\n"
     "KIND: weapon armour item action ability job monster ai battle treasure dungeon event\n"
     "      (with --json also map monster_group world_zone background)\n"
     "INDEX is decimal or 0x hexadecimal.\n"
     "  --hex, --dec   monster and ai: add the hexadecimal or decimal dumps\n"
     "  --detailed     ai: the detailed rendering\n"
     "  --width N      monster and ai: characters per line (80 and 76 by default)\n"
     "  --json         the record with every named field, as JSON\n"},
    {"csv", RunCsv, "csv KIND IMAGE",
     "Prints the comma-separated export of a table, header line first.\n"
     "KIND: weapons armours monsters actions abilities jobs (or weapon armour ... job)\n"},
    {"decompress", RunDecompress, "decompress lzss|lz77 FILE [--typed] [--hex]",
     "Decodes the compressed stream held in FILE and writes the decoded bytes to stdout.\n"
     "  --hex     FILE holds hexadecimal text; the output is hexadecimal text too\n"
     "  --typed   lzss only: the stream starts with the type byte 2\n",
     false},
    {"render", RunRender,
     "render KIND INDEX IMAGE -o OUT.png [--zoom Z] [--transparent] [--char C] [--frame F] "
     "[--slide N]",
     "Writes the picture a view paints as a PNG file.\n"
     "KIND: background (0-33, zoom 1-3, default 2), monster (zoom default 2),\n"
     "      job (zoom default 4)\n"
     "  -o OUT.png      the file to write\n"
     "  --zoom Z        magnification\n"
     "  --transparent   pixel value 0 as the background colour or transparent\n"
     "  --char C        job: character 0-4\n"
     "  --frame F       job: frame 0-10\n"
     "  --slide N       background: the animation slider position\n"},
    {"text", RunText,
     "text snes2ansi HEX | ansi2snes TEXT | gba2ansi HEX | ansi2gba TEXT\ntext gba N IMAGE",
     "Translates between the game's text encodings and readable text:\n"
     "  snes2ansi HEX   SNES bytes (hexadecimal) to text\n"
     "  ansi2snes TEXT  text to SNES bytes (hexadecimal)\n"
     "  gba2ansi HEX    GBA bytes (hexadecimal) to text\n"
     "  ansi2gba TEXT   text to GBA bytes (hexadecimal)\n"
     "  gba N IMAGE     GBA text number N (4 to 20000) and its file offset\n"
     "HEX is two digits per byte; blanks may separate the bytes (\"8A 8B 8C\").\n"},
    {"find", RunFind, "find TEXT IMAGE [--json]",
     "Prints every named record whose name contains TEXT (ASCII letters compared without case),\n"
     "one \"<kind><TAB><index><TAB><name>\" line each: weapons, armours, items, actions,\n"
     "abilities, jobs, monsters, then maps, each by index. Nothing found: no output.\n"
     "  --json   an array of {\"kind\", \"index\", \"name\"} instead of lines\n"},
    {"xref", RunXref, "xref KIND INDEX IMAGE [--json]",
     "Prints everything that refers to one record, grouped by relation, one line each:\n"
     "  <relation><TAB><kind><TAB><index><TAB><name>[<TAB>detail]\n"
     "relations: drop steal chest release control battle job ai cast use group zone dungeon\n"
     "           event box\n"
     "KIND: weapon armour item action ability job monster map battle monster_group\n"
     "      world_zone treasure dungeon event background\n"
     "INDEX is decimal or 0x hexadecimal; outside the kind's range is a usage error.\n"
     "  --json   an array of {\"relation\", \"kind\", \"index\", \"name\"[, \"detail\"]}\n"},
    {"export", RunExport, "export IMAGE -o DIR [--format json,sqlite,png]",
     "Writes the whole image as data into DIR, which is created if missing (its parent must\n"
     "exist): json/<kind>.json for every kind, tablescope.sqlite, and every monster sprite,\n"
     "background and (SNES) job sprite frame as png/<kind>/... at zoom 1. Every file is written\n"
     "under a temporary name and renamed when complete. A DIR that cannot be written is exit 2.\n"
     "  -o DIR                    the folder to write into\n"
     "  --format json,sqlite,png  the formats to write (all three by default)\n"},
    {"diff", RunDiff,
     "diff IMAGE_A IMAGE_B [--kind KIND] [--json]\ndiff IMAGE --patch PATCH [--kind KIND] [--json]",
     "Prints every record field that differs between two images, one line each:\n"
     "  <kind><TAB><index><TAB><field><TAB><value in A><TAB><value in B>\n"
     "a record in one image only as field (only in A) or (only in B), then the region bytes\n"
     "that differ outside every field: region<TAB><name><TAB><first offset><TAB><bytes>.\n"
     "No output: no difference. SNES against GBA compares the fields only.\n"
     "Why either file cannot be a complete image (empty, cut, too large) goes to stderr\n"
     "first, one \"tablescope-cli: warning: <file>: <reason>\" line each.\n"
     "--patch applies to IMAGE_B; with one IMAGE, the image is compared with itself patched.\n"
     "  --kind KIND   only that kind's records: weapon armour item action ability job monster\n"
     "                map battle monster_group world_zone treasure dungeon event background\n"
     "  --json        {\"records\": [...], \"regions\": [...]} instead of lines\n"},
    {"patch-info", RunPatchInfo, "patch-info PATCH [IMAGE]",
     "Prints what an IPS, UPS or BPS patch is, one \"name: value\" line each: format,\n"
     "patch size, records, bytes written, source size and target size (UPS, BPS), truncate\n"
     "(IPS, when present), source crc32, target crc32 and patch crc32 (UPS, BPS), metadata\n"
     "(BPS, when present). With IMAGE, a last line \"applies: yes\", \"applies: yes, without\n"
     "the copier header\" or \"applies: no (reason)\". Exit 0 when the patch reads, 2 when not.\n",
     false},
    {"query", RunQuery, "query IMAGE SQL [--format tsv|csv|json] [--timeout SECONDS]",
     "Runs one SQL statement that reads the image's tables, held in memory in the schema that\n"
     "export --format sqlite writes (the kind tables, the <kind>_named views, reference,\n"
     "code_text, flag_name), and prints a header line of column names, then one line per row.\n"
     "A statement that would write or create anything, or more than one statement, is refused.\n"
     "  --format tsv|csv|json   tab-separated (default; \\ TAB CR LF in a value as \\\\ \\t \\r "
     "\\n),\n"
     "                          RFC 4180 comma-separated, or a JSON array of objects\n"
     "  --timeout SECONDS       stop the statement after this long (10 by default)\n"},
};

// Appended after the own help of every command whose readsImage is true; it describes the options
// TakePatchOptions removes before the command runs.
constexpr std::string_view kPatchHelp =
    "  --patch PATCH        apply an IPS, UPS or BPS patch to the image in memory first\n"
    "                       (neither file is written; refused with its reason, exit 2)\n"
    "  --ignore-checksums   with --patch: apply it even when its CRC32s do not match\n";

// Printed before every synopsis line and in the version and help headers.
constexpr std::string_view kProgram = "tablescope-cli";

// Prints each LF-separated line of usage as its own synopsis line, prefixed by indent and the
// program name. The text command's two-line usage therefore yields two lines, each starting with
// the program name.
void PrintSynopsis(std::ostream& out, std::string_view usage, std::string_view indent) {
    while (!usage.empty()) {
        // find returns npos when no LF is left; min turns that into the remaining size, so the
        // last line is taken whole.
        const auto end = std::min(usage.find('\n'), usage.size());
        out << indent << kProgram << ' ' << usage.substr(0, end) << '\n';
        // Drops the line and its LF. On the last line end equals size and end + 1 would pass it,
        // so min keeps remove_prefix inside the view and the loop ends on an empty view. A
        // trailing LF therefore adds no empty line: "a\n" removes 2 characters after the first
        // line and stops.
        usage.remove_prefix(std::min(end + 1, usage.size()));
    }
}

// Full program help: the three ways to call the program, every command's synopsis indented by two
// spaces, then the shared options and exit statuses.
void PrintProgramHelp(std::ostream& out) {
    out << "usage: " << kProgram << " COMMAND ARGUMENTS...\n"
        << "       " << kProgram << " COMMAND --help\n"
        << "       " << kProgram << " --version\n\n"
        << "Prints what the Tablescope viewer shows of an SNES (.smc) or GBA (.gba) image.\n\n"
        << "commands:\n";
    for (const auto& c : kCommands) PrintSynopsis(out, c.usage, "  ");
    // The statuses named here match kDone, kUsage and kNotFound/kCannotWrite, which both hold 2.
    out << "\nEvery command that reads an IMAGE takes --patch PATCH (an IPS, UPS or BPS patch\n"
           "applied in memory) and --ignore-checksums.\n"
        << "Output goes to stdout, messages to stderr; the program's own begin with \""
        << kErrorPrefix << "\"\n"
        << "(except \"<path> not found\"). Exit status: 0 done, 1 usage error, 2 the image or\n"
           "input file cannot be opened or an output file cannot be written. Indices are decimal\n"
           "or 0x hexadecimal.\n";
}

// Help for one command on stdout: its synopsis lines, a blank line, its help body, and the patch
// options only when the command reads an image.
void PrintCommandHelp(const Command& c) {
    std::cout << "usage:\n";
    PrintSynopsis(std::cout, c.usage, "  ");
    std::cout << '\n' << c.help;
    if (c.readsImage) std::cout << kPatchHelp;
}

// Takes --patch PATCH and --ignore-checksums out of args.
int TakePatchOptions(Args& args, std::optional<PatchRequest>& request) {
    // Collects every argument that is not a patch option, in order. args is replaced by it only on
    // success, so an error leaves args as it was.
    Args rest;
    bool ignore = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Accepted anywhere in the line, before or after --patch, and more than once.
        if (args[i] == "--ignore-checksums") {
            ignore = true;
        } else if (args[i] == "--patch") {
            // --patch as the last argument has no PATCH to take.
            if (i + 1 >= args.size()) return UsageError("--patch needs a PATCH");
            if (request) return UsageError("--patch is given twice");
            // The next argument is consumed as the path even when it starts with dashes.
            // ignoreChecksums is set only after the loop, once every argument is seen.
            request = PatchRequest{args[++i], false};
        } else {
            rest.push_back(args[i]);
        }
    }
    // --ignore-checksums without a patch is refused rather than ignored.
    if (ignore && !request) return UsageError("--ignore-checksums needs --patch PATCH");
    if (request) request->ignoreChecksums = ignore;
    args = std::move(rest);
    return kDone;
}

// Linear search by exact, case-sensitive name; nullptr when no row matches.
const Command* Find(std::string_view name) {
    for (const auto& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

} // namespace

// A span over the static table, valid for the whole run and iterated without copying.
std::span<const Command> Commands() {
    return kCommands;
}

// Shorter than the program help: only the synopses and a pointer to per-command help, written to
// the given stream.
void PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const auto& c : kCommands) PrintSynopsis(out, c.usage, "  ");
    out << kProgram << " COMMAND --help tells the kinds and options of a command.\n";
}

// Dispatch order is help words first, then --version, then a command name. Only the first argument
// is checked for help or version, so "info --version" goes to info.
int Main(const Args& args) {
    if (args.empty()) return UsageError("missing command");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h" || first == "help") {
        // "help CMD" prints that command's help, and arguments after CMD are ignored. An unknown
        // CMD is a usage error with status 1.
        if (args.size() > 1) {
            const auto* c = Find(args[1]);
            if (!c) return UsageError("unknown command: " + args[1]);
            PrintCommandHelp(*c);
        } else {
            PrintProgramHelp(std::cout);
        }
        return kDone;
    }
    // TABLESCOPE_VERSION comes from the build, and the #error above stops compilation without it.
    if (first == "--version") {
        std::cout << kProgram << ' ' << TABLESCOPE_VERSION << '\n';
        return kDone;
    }
    const auto* c = Find(first);
    if (!c) return UsageError("unknown command: " + first);
    Args rest(args.begin() + 1, args.end());
    // --help anywhere after the command wins over every other argument, including invalid ones,
    // and the command is not run. Whole arguments are compared, so --help=x does not count.
    if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
        PrintCommandHelp(*c);
        return kDone;
    }
    std::optional<PatchRequest> patch;
    // Commands that do not read an image keep --patch and --ignore-checksums in rest, so those
    // reach their run function unchanged.
    if (c->readsImage)
        if (const int status = TakePatchOptions(rest, patch); status != kDone) return status;
    // Holds the patch request, empty or not, for as long as the command runs.
    const PatchRequestScope scope(std::move(patch));
    return c->run(rest);
}

} // namespace ts::cli
