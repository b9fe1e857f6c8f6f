/*
 * Wraps text greedily: each line takes at most its room of characters, backs up to the last blank
 * inside that room so the blank ends the line, and the next line starts just after it.
 */
#include "describe/wrap_text.h"

#include <algorithm>

namespace ts {

std::string WrapText(std::string_view text, int width, int indent) {
    if (width <= indent) return std::string(text);
    const auto pad = static_cast<std::size_t>(std::max(indent, 0));
    const auto n = static_cast<long long>(text.size());
    std::string out;
    long long start = 0;
    long long room = std::max(width, 1);
    for (bool first = true;; first = false) {
        // Example: width 10, indent 2, "aaaa bbbb cccc": end 9 is a blank, giving "aaaa bbbb ";
        // then room 8 reaches past the text, giving "  cccc".
        long long end = start + room - 1;
        if (end > n - 1) {
            end = n - 1;
        } else {
            long long blank = end;
            while (blank >= start && text[static_cast<std::size_t>(blank)] != ' ') --blank;
            if (blank >= start) end = blank; // else the word is cut at the room
        }
        if (!first) out.append(pad, ' ');
        if (end >= start)
            out.append(text.substr(static_cast<std::size_t>(start),
                                   static_cast<std::size_t>(end - start + 1)));
        out += '\r';
        // Empty text makes end -1, so the result is a single CR.
        if (end >= n - 1) break;
        start = end + 1;
        room = std::max(width - static_cast<long long>(pad), 1LL);
    }
    return out;
}

} // namespace ts
