/*
 * Checks WrapText. It ends each line with a CR, keeps a line shorter than width, leaves each blank
 * at the end of the line before a break, indents continuation lines by indent blanks and cuts a
 * word too long for the room. A width not above the indent returns the text unchanged with no CR.
 */
#include "describe/wrap_text.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

// name labels a failing row.
struct WrapCase {
    const char* name;
    std::string text;
    int width;
    int indent;
    std::string expected;
};

TEST(WrapText, Cases) {
    // Trace for "aaa bbb ccc ddd" at width 8, indent 2: "aaa bbb " fills 8, then each following
    // line has 6 columns of room after the indent. Text exactly width long is still broken, and a
    // too-long word on an indented line is cut to width minus indent.
    const WrapCase cases[] = {
        {"width not above indent: unchanged", "aaa bbb ccc", 10, 12, "aaa bbb ccc"},
        {"width equal to indent: unchanged", "aaa bbb", 5, 5, "aaa bbb"},
        {"empty text: one CR", "", 10, 2, "\r"},
        {"shorter than the width", "ab cd", 10, 2, "ab cd\r"},
        {"exactly width long, broken after its last blank", "abc defg", 8, 0, "abc \rdefg\r"},
        {"blank stays at the line end; indent on further lines", "aaa bbb ccc ddd", 8, 2,
         "aaa bbb \r  ccc \r  ddd\r"},
        {"no indent prefix with indent 0", "aa bb cc", 3, 0, "aa \rbb \rcc\r"},
        {"end on a blank", "abc def", 4, 0, "abc \rdef\r"},
        {"trailing blanks kept", "ab  ", 10, 0, "ab  \r"},
        {"word longer than the room is cut hard", "abcdefghij", 4, 0, "abcd\refgh\rij\r"},
        {"long word on an indented line", "ab cdefgh", 5, 2, "ab \r  cde\r  fgh\r"},
        {"negative indent counts as none", "aa bb", 3, -2, "aa \rbb\r"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapText(c.text, c.width, c.indent), c.expected) << c.name;
}

// Text made of 3-character fields, checked at every width from 13 to 59: no line may exceed width,
// and the lines rejoin to the exact input.
TEST(WrapText, DumpLikeTextAtAnyWidthNeverLosesCharacters) {
    std::string text = "Data (hex):";
    for (int i = 0; i < 40; ++i) text += " 1F";
    for (int width = 13; width < 60; ++width) {
        const auto out = WrapText(text, width, 12);
        std::string joined;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] != '\r') continue;
            auto line = out.substr(lineStart, i - lineStart);
            EXPECT_LE(static_cast<int>(line.size()), width) << line;
            // Lines after the first start with the 12-blank indent, which is removed before
            // joining.
            if (lineStart > 0) line = line.substr(12);
            joined += line;
            lineStart = i + 1;
        }
        EXPECT_EQ(joined, text) << "width " << width;
    }
}

} // namespace
} // namespace ts
