/*
 * Tests the text decoders for both platforms: the SNES code table, the GBA character set,
 * fixed-width name blocks, zero-terminated and ranged reads, and the GBA text bank of 32-bit
 * offsets. Each reader is driven past the ends of its source, and with negative or very large
 * indices, to check that it clamps or returns empty text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rom/game_text.h"

namespace ts {
namespace {

using V = std::vector<std::uint8_t>;

// Several codes decode to the same letter (0x20 and 0x60 both give "A"); some print as their hex
// code in parentheses, and some decode to nothing.
TEST(SnesCharTable, Codes) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0x20, "A"},     {0x39, "Z"},    {0x60, "A"},       {0x7A, "a"},      {0x93, "z"},
        {0x53, "0"},     {0x5C, "9"},    {0x03, "(03)"},    {0x3A, "(3A)"},   {0x40, "(40)"},
        {0x50, "(50)"},  {0x9C, "(9C)"}, {0xB1, "(B1)"},    {0xBB, "(BB)"},   {0xF6, "(F6)"},
        {0x51, ""},      {0x52, ""},     {0xA7, ""},        {0xA9, ""},       {0x00, "|"},
        {0x01, ">"},     {0x02, "Reda"}, {0x0C, "(Delay)"}, {0x17, "(Wait)"}, {0x5D, "\"m\""},
        {0x5F, "\"P\""}, {0x96, " "},    {0xFF, " "},       {0xD0, "|-"},     {0xD1, "_|"},
        {0xE0, "/\\"},   {0xE1, "->"},   {0xCD, "%"},       {0xE9, "<Axe>"},  {0xF4, "<Ring>"},
        {0xF5, "U"},     {0xF7, "=1"},   {0xFE, "=8"},      {0xC7, ".."},     {0xA6, "Bla"},
    };
    for (const auto& c : cases) EXPECT_EQ(SnesCharTable()[c.code], c.text) << c.code;
}

// A code beyond the 82-entry set prints as two uppercase hex digits, so 0xA3 gives "A3" and 82
// gives "52".
TEST(GbaCharSet, Layout) {
    EXPECT_EQ(kGbaCharSet.size(), 82u);
    EXPECT_EQ(kGbaCharSet[0], ' ');
    EXPECT_EQ(kGbaCharSet[29], 'T');
    EXPECT_EQ(kGbaCharSet[35], '?');
    EXPECT_EQ(kGbaCharSet[62], '"');
    EXPECT_EQ(kGbaCharSet[80], '=');
    EXPECT_EQ(kGbaCharSet[81], '.');
    EXPECT_EQ(GbaChar(0xA3), "A3");
    EXPECT_EQ(GbaChar(82), "52");
}

TEST(ReadFixedNames, TrimsAndPlaces) {
    // "SWORD" + 4 pads, then all pads, then "A B" with a control byte in front.
    const V src = {0x32, 0x36, 0x2E, 0x31, 0x23, 0xFF, 0xFF, 0xFF, 0xFF,
                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                   0x00, 0x20, 0x96, 0x21, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::vector<std::string> dest(6, "old");
    // Reads three 9-byte names into dest[2], dest[3] and dest[4]. Padding is trimmed, an
    // all-padding name becomes empty, and slots outside that range keep "old".
    ReadFixedNames(src, dest, 3, 2, 9);
    EXPECT_EQ(dest, (std::vector<std::string>{"old", "old", "SWORD", "", "|A B", "old"}));
}

TEST(ReadFixedNames, StaysInsideSourceAndDestination) {
    const V src = {0x20, 0x21, 0x22};
    std::vector<std::string> dest(2, "old");
    ReadFixedNames(src, dest, 4, 1, 2); // names past the source end are empty; index 2+ skipped
    EXPECT_EQ(dest, (std::vector<std::string>{"old", "AB"}));
    ReadFixedNames(src, dest, 0, 0, 2);
    // A count of zero or a negative count writes nothing.
    ReadFixedNames(src, dest, -3, 0, 2);
    EXPECT_EQ(dest[0], "old");
}

TEST(ReadZeroTerminated, BackToBackAndUnterminated) {
    const V src = {0x20, 0x21, 0x00, 0x00, 0x22, 0xFF};
    std::size_t pos = 0;
    // pos moves past the terminator: to 3 after "AB", then to 4 after the empty text.
    EXPECT_EQ(ReadZeroTerminated(src, pos), "AB");
    EXPECT_EQ(ReadZeroTerminated(src, pos), "");
    EXPECT_EQ(pos, 4u);
    // The padding byte at the end reads as a space and is not trimmed, and a read at the end
    // returns empty text.
    EXPECT_EQ(ReadZeroTerminated(src, pos), "C "); // runs to the end without a 0
    EXPECT_EQ(ReadZeroTerminated(src, pos), "");
}

TEST(ReadRange, ClampsToSource) {
    const V src = {0x20, 0x21, 0x22, 0x23};
    // Reads the half-open range [begin, end): 1 to 3 gives "BC", an end not past the begin gives
    // nothing, and the end is clamped to the source size.
    EXPECT_EQ(ReadRange(src, 1, 3), "BC");
    EXPECT_EQ(ReadRange(src, 3, 3), "");
    EXPECT_EQ(ReadRange(src, 3, 1), "");
    EXPECT_EQ(ReadRange(src, 2, 60000), "CD");
    EXPECT_EQ(ReadRange(src, 9000, 60000), "");
}

TEST(ReadUntrimmed, KeepsPadding) {
    const V src = {0x20, 0xFF, 0xFF, 0x21};
    // Padding stays as spaces, a read running past the end stops there, and a start at the end
    // gives empty text.
    EXPECT_EQ(ReadUntrimmed(src, 0, 3), "A  ");
    EXPECT_EQ(ReadUntrimmed(src, 2, 10), " B");
    EXPECT_EQ(ReadUntrimmed(src, 4, 3), "");
}

// Lays out one 32-bit little-endian offset per entry followed by the texts; offsets count from the
// bank start, so with four entries the first text sits at 16.
V Bank(std::vector<std::uint32_t> offsets, const V& texts) {
    V bank;
    for (auto o : offsets)
        for (int k = 0; k < 4; ++k) bank.push_back(static_cast<std::uint8_t>(o >> (8 * k)));
    bank.insert(bank.end(), texts.begin(), texts.end());
    return bank;
}

TEST(GBAText, DecodesAndStopsAtTheBankEnd) {
    // Texts at 16: " e52"; 21: empty; 22: "et" with no terminator; entry 3 points past the end.
    const V bank = Bank({16, 21, 22, 999}, {0, 1, 0x52, 13, 13, 13, 1, 2});
    EXPECT_EQ(GBAText(bank, 0), " e52");
    EXPECT_EQ(GBAText(bank, 1), "");
    EXPECT_EQ(GBAText(bank, 2), "et");
    EXPECT_EQ(GBAText(bank, 3), "");
    EXPECT_EQ(GBAText(bank, 4), ""); // offset entry beyond the bank
    EXPECT_EQ(GBAText(bank, -1), "");
    EXPECT_EQ(GBAText(bank, 1LL << 40), "");
    EXPECT_EQ(GBAText(bank, 1LL << 62), ""); // 4n would wrap around to text 0
    EXPECT_EQ(GBAText({}, 0), "");
}

TEST(GBAText, UnterminatedTextIsCut) {
    V bank = Bank({4}, {});
    // A text with no terminator, three times the cap in length, is cut to exactly kGbaTextMaxBytes
    // characters.
    bank.resize(4 + 3 * kGbaTextMaxBytes, 1);
    EXPECT_EQ(GBAText(bank, 0), std::string(kGbaTextMaxBytes, 'e'));
}

} // namespace
} // namespace ts
