/*
 * Implements the text command. It either translates one argument between a game text encoding and
 * readable text, or prints one GBA text entry and its address from a loaded image. Each
 * translation row pairs a converter with two member pointers into a TextToolTexts. One generic
 * loop fills the input field, runs the converter and prints the output field.
 */
#include <iostream>
#include <string_view>

#include "cli/cli_common.h"
#include "views/text_tools.h"

namespace ts::cli {
namespace {

// The Text page's spin edit range.
constexpr long long kFirstText = 4;
constexpr long long kLastText = 20000;

struct Translator {
    std::string_view name;
    // Fills the output field from the input field and returns an error message, or an empty string
    // on success.
    std::string (*button)(TextToolTexts&);
    std::string TextToolTexts::*input;
    std::string TextToolTexts::*output;
};

constexpr Translator kTranslators[] = {
    {"snes2ansi", SnesHexToPC, &TextToolTexts::eTxtSnesHex, &TextToolTexts::ePC},
    {"ansi2snes", PCtoSnes, &TextToolTexts::ePC, &TextToolTexts::eTxtSnesHex},
    {"gba2ansi", GBAHexToPC, &TextToolTexts::mGBAHex, &TextToolTexts::ePCGBA},
    {"ansi2gba", PCtoGBA, &TextToolTexts::ePCGBA, &TextToolTexts::mGBAHex},
};

int RunViewer(const Args& args) {
    // args[0] is "gba" here, so three arguments means gba N IMAGE.
    if (args.size() != 3) return UsageError("text gba takes N and IMAGE");
    long long n = 0;
    if (!ParseIndex(args[1], n)) return UsageError("bad text number: " + args[1]);
    if (n < kFirstText || n > kLastText)
        return RangeError("text number", args[1], kFirstText, kLastText);
    const auto img = LoadImage(args[2]);
    if (!img.data) return kNotFound;
    const auto v = ShowGbaText(img.data->gbaTextBank, n);
    std::vector<std::string> lines;
    // The text line comes before its address line, in this order.
    for (const char* label : {"lText", "lTxtAdress"}) lines.push_back(*v.Find(label)->text);
    PrintLines(lines);
    return kDone;
}

} // namespace

int RunText(const Args& args) {
    if (args.empty()) return UsageError("text takes a conversion");
    if (args[0] == "gba") return RunViewer(args);
    // Translations read no image, so a patch request has nothing to apply to.
    if (RequestedPatch()) return UsageError("--patch needs an IMAGE: text gba N IMAGE");
    if (args.size() != 2) return UsageError("text " + args[0] + " takes one text");
    for (const auto& t : kTranslators) {
        if (t.name != args[0]) continue;
        TextToolTexts texts;
        // Only the field this row names is filled; the other fields keep their defaults.
        texts.*t.input = args[1];
        const std::string message = t.button(texts);
        // A non-empty message from the converter is reported as a usage error, and nothing is
        // printed.
        if (!message.empty()) return UsageError(message);
        PrintLines({texts.*t.output});
        return kDone;
    }
    return UsageError("unknown conversion: " + args[0]);
}

} // namespace ts::cli
