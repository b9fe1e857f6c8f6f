/*
 * Checks Memo, a text buffer that ends lines with CR LF. AddLine first ends any unfinished line,
 * and Append adds text as given. Lines splits on CR, LF or CR LF and drops one empty piece after a
 * final break.
 */
#include "views/memo.h"

#include <gtest/gtest.h>

namespace ts {
namespace {

using Lines = std::vector<std::string>;

TEST(Memo, AddLineEndsAnUnfinishedLineFirst) {
    Memo m;
    m.AddLine("a");
    EXPECT_EQ(m.Text(), "a\r\n");
    m.SetText("x");
    m.AddLine("b");
    EXPECT_EQ(m.Text(), "x\r\nb\r\n");
    EXPECT_EQ(m.Lines(), (Lines{"x", "b"}));
}

TEST(Memo, EachOfCrLfAndCrLfIsOneBreak) {
    Memo m;
    m.SetText("a\rb\nc\r\nd");
    EXPECT_EQ(m.Lines(), (Lines{"a", "b", "c", "d"}));
    m.SetText("a\n\rb"); // LF then CR: two breaks
    EXPECT_EQ(m.Lines(), (Lines{"a", "", "b"}));
}

TEST(Memo, OnlyTheOneEmptyPieceAfterAFinalBreakIsDropped) {
    Memo m;
    EXPECT_EQ(m.Lines(), Lines{});
    m.SetText("a\r");
    EXPECT_EQ(m.Lines(), Lines{"a"});
    m.SetText("a\r\r");
    EXPECT_EQ(m.Lines(), (Lines{"a", ""}));
    m.SetText("\r\n");
    EXPECT_EQ(m.Lines(), Lines{""});
}

TEST(Memo, AddingAfterALoneCrGivesTwoBreaks) {
    Memo m;
    m.SetText("wrapped\r");
    m.AddLine("");
    m.AddLine("next");
    // The lone CR already ends the line, so AddLine("") only adds CR LF, giving one empty line.
    EXPECT_EQ(m.Text(), "wrapped\r\r\nnext\r\n");
    EXPECT_EQ(m.Lines(), (Lines{"wrapped", "", "next"}));
}

TEST(Memo, AppendedBlocksAfterAnAddedLine) {
    // A line, then a block starting with one CR, then one starting with two.
    Memo m;
    m.AddLine("Boost: x");
    m.Append("\rSpecial:");
    m.Append("\r\rUsed as Item: NO");
    // The first block's CR follows a CR LF and so adds an empty line. In the second block, one CR
    // ends Special: and the other adds an empty line.
    EXPECT_EQ(m.Lines(), (Lines{"Boost: x", "", "Special:", "", "Used as Item: NO"}));
    m.Clear();
    EXPECT_EQ(m.Text(), "");
}

} // namespace
} // namespace ts
