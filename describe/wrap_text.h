// Line wrapping for the memos whose width in characters is known.
#pragma once

#include <string>
#include <string_view>

namespace ts {

// Cuts the text into lines of at most width characters, breaking after blanks; every line ends
// with a lone CR (13) and every line but the first is indented by indent blanks. A word longer
// than the room of its line is cut hard at the room. Width not above indent: the text unchanged.
std::string WrapText(std::string_view text, int width, int indent);

} // namespace ts
