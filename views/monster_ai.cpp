/*
 * Fills InfoAI for one monster from the script byte range AIScriptLocation gives: an optional hex
 * dump, then an optional decimal dump, each wrapped, then the detailed or structured rendering of
 * the same range.
 */
#include "views/monster_ai.h"

#include "describe/ai_script.h"
#include "describe/wrap_text.h"
#include "rom/format.h"

namespace ts {

std::string AIDumpText(const GameData& d, int first, int last, bool hex) {
    std::string s = hex ? "Data (hex):" : "Data (dec):";
    const char* format = hex ? " %.2x" : " %d";
    // Inclusive range; when first > last only the heading is returned.
    for (long long pos = first; pos <= last; ++pos) s += Format(format, {AIScriptByte(d, pos)});
    return s;
}

void ShowMonsterAI(const GameData& d, int m, const AIViewOptions& options, Memo& infoAI) {
    constexpr int kDumpIndent = 12;
    const auto script = AIScriptLocation(d, m);
    infoAI.Clear();
    // The hex dump replaces the text and the decimal dump is appended after it; AddLines then
    // starts on a new line, since a dump without a final break gets CR LF first.
    if (options.hex)
        infoAI.SetText(
            WrapText(AIDumpText(d, script.first, script.last, true), options.width, kDumpIndent));
    if (options.dec)
        infoAI.Append(
            WrapText(AIDumpText(d, script.first, script.last, false), options.width, kDumpIndent));
    infoAI.AddLines(options.detailed ? ShowAIDetailed(d, script.first, script.last)
                                     : ShowAIStructured(d, script.first, script.last));
}

} // namespace ts
