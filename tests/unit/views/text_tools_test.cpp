/*
 * Checks the text helpers: hex strings to and from game text in the SNES and GBA encodings,
 * Latin-1 and UTF-8 conversion, the button handlers that update TextToolTexts, and the GBA text
 * viewer. Each hex converter returns a result whose error holds a message on bad input. Each
 * button returns that message, or an empty string on success, and keeps its target field when it
 * fails. The viewer reads little-endian offsets from a text bank and shows a text with its file
 * offset.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "rom/loaders.h"
#include "tests/fixtures/image_writer.h"
#include "tests/fixtures/synthetic_image.h"
#include "views/text_tools.h"

namespace ts {
namespace {

TEST(TextTools, BytesToHexAndLatin1) {
    // Each byte becomes two uppercase hex digits.
    EXPECT_EQ(BytesToHex("AB"), "4142");
    EXPECT_EQ(BytesToHex(""), "");
    // Bytes are taken raw; a string holding 0x00 needs its length given.
    EXPECT_EQ(BytesToHex(std::string("\x00\xFF\x0A", 3)), "00FF0A");
    // Game bytes 0x96 and 0xE9 are two characters, four UTF-8 bytes.
    EXPECT_EQ(Latin1ToUtf8("\x96\xE9"), "\xC2\x96\xC3\xA9");
    EXPECT_EQ(Utf8ToLatin1("\xC2\x96\xC3\xA9"), "\x96\xE9");
    // A character beyond U+00FF has no byte; a stray byte stands for itself.
    EXPECT_EQ(Utf8ToLatin1("a\xE2\x82\xAC"
                           "b"),
              "ab");
    // Invalid or cut-off UTF-8 bytes are copied unchanged, so any input converts without loss.
    EXPECT_EQ(Utf8ToLatin1("\xE9z\xC3"), "\xE9z\xC3");
    EXPECT_EQ(Utf8ToLatin1("\xC0\x80"), "\xC0\x80"); // overlong form: two bytes
}

TEST(TextTools, HexToAnsi) {
    const struct {
        bool gba;
        std::string hex, text;
    } cases[] = {
        {false, "2021", "AB"},   {false, "202", "A"}, // the odd digit is ignored
        {false, "7a7B", "ab"},   {false, "0C17", "(Delay)(Wait)"},
        {false, "", ""},         {true, "0102", "et"},
        {true, "3CFF", "J<FF>"}, {true, "60", "<60>"},
        {true, "5152", ".<52>"}, {true, "3cff", "J<ff>"}, // the pair as typed
    };
    for (const auto& c : cases) {
        const auto r = c.gba ? GbaHexToAnsi(c.hex) : SnesHexToAnsi(c.hex);
        // Bytes with no character still convert; GBA shows them as <XX> with the digits as typed.
        EXPECT_TRUE(r.ok()) << c.hex;
        EXPECT_EQ(r.text, c.text) << c.hex;
    }
}

// Blanks may separate the pairs; each text reads as the same text without them, and every
// text that read before reads the same.
TEST(TextTools, HexPairsSeparatedByBlanks) {
    const struct {
        std::string hex, unblanked;
    } cases[] = {
        {"8A 8B 8C", "8A8B8C"},
        {"20 21", "2021"},
        {"20\t21", "2021"},
        {" 2021 ", "2021"},
        {"20  \t 21\n", "2021"},
        {"20\r\n21\r\n", "2021"},
        {"01 02 0", "0102"},
        {"202 ", "202"},
        {"20 ", "20"},
        {"   ", ""},
        {"\t", ""},
        {"3c ff 60", "3cff60"},
    };
    for (const auto& c : cases) {
        const auto snes = SnesHexToAnsi(c.hex);
        const auto gba = GbaHexToAnsi(c.hex);
        // Both converters accept every form of blank, including a lone trailing digit after a
        // blank.
        EXPECT_TRUE(snes.ok() && gba.ok()) << c.hex << ": " << snes.error << gba.error;
        // Each blanked text reads the same as its pairs without blanks, so blanks only separate
        // pairs.
        EXPECT_EQ(snes.text, SnesHexToAnsi(c.unblanked).text) << c.hex;
        EXPECT_EQ(gba.text, GbaHexToAnsi(c.unblanked).text) << c.hex;
    }
    EXPECT_EQ(SnesHexToAnsi("20 21").text, "AB");
    EXPECT_EQ(GbaHexToAnsi("8A 8B 8C").text, "<8A><8B><8C>");
    EXPECT_EQ(GbaHexToAnsi("3c ff 60").text, "J<ff><60>");
}

TEST(TextTools, BadHexPairStopsWithTheMessage) {
    const struct {
        std::string hex, error;
    } cases[] = {
        {"20G1", "'$G1' is not a valid integer value"},
        {"2 21", "'$2 ' is not a valid integer value"}, // a blank inside a pair
        {"20 2 21", "'$2 ' is not a valid integer value"},
        {"20 8\t8", "'$8\t' is not a valid integer value"},
        {"20 G1 21", "'$G1' is not a valid integer value"},
        {"20\xC3\xA9"
         "1",
         "'$\xC3\xA9"
         "1' is not a valid integer value"},
        {"-1", "'$-1' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        // The message quotes the failing pair after '$'. A blank inside a pair is kept, and a
        // UTF-8 character counts as one character.
        EXPECT_EQ(SnesHexToAnsi(c.hex).error, c.error) << c.hex;
        EXPECT_EQ(GbaHexToAnsi(c.hex).error, c.error) << c.hex;
    }
    EXPECT_EQ(NotValidIntegerMessage("zz"), "'$zz' is not a valid integer value");
}

TEST(TextTools, AnsiToGameText) {
    const struct {
        std::string text, snesHex, gbaHex;
    } cases[] = {
        {"Hi", "2782", "2B08"}, {" ", "96", "00"},
        {"09", "535C", "3F49"}, {"?.", "A2A3", "0D0B"},
        {"#", "", "??"},        {"\xC3\xA9", "", "??"}, // one character, one "??"
        {"m", "86", "0F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiToSnes(c.text).hex, c.snesHex) << c.text;
        EXPECT_EQ(BytesToHex(AnsiToSnes(c.text).bytes), c.snesHex) << c.text;
        EXPECT_EQ(AnsiToGbaHex(c.text), c.gbaHex) << c.text;
    }
}

TEST(TextTools, ButtonsUpdateTheirControls) {
    TextToolTexts t;
    t.ePC = "Hi ";
    // PCtoSnes fills both SNES fields from ePC, and the trailing blank becomes byte 96.
    EXPECT_EQ(PCtoSnes(t), "");
    EXPECT_EQ(t.eTxtSnesHex, "278296");
    EXPECT_EQ(t.eTxtSnes, "'\xC2\x82\xC2\x96"); // game bytes 27 82 96 as characters
    t.ePC.clear();
    EXPECT_EQ(SnesToPC(t), "");
    EXPECT_EQ(t.ePC, "Hi ");

    // ClipToPC takes the pasted text as Latin-1 game bytes and fills all three SNES fields. A2
    // reads back as '?', matching AnsiToSnes mapping '?' to A2.
    EXPECT_EQ(ClipToPC(t, "\xC2\xA2!"), ""); // game bytes A2 21
    EXPECT_EQ(t.eTxtSnes, "\xC2\xA2!");
    EXPECT_EQ(t.eTxtSnesHex, "A221");
    EXPECT_EQ(t.ePC, "?B");

    t.eTxtSnesHex = "2X";
    // On bad hex the button returns the message and leaves ePC alone.
    EXPECT_EQ(SnesHexToPC(t), "'$2X' is not a valid integer value");
    EXPECT_EQ(t.ePC, "?B"); // kept
    t.eTxtSnesHex = "2021";
    EXPECT_EQ(SnesHexToPC(t), "");
    EXPECT_EQ(t.ePC, "AB");

    t.ePCGBA = "Tea";
    EXPECT_EQ(PCtoGBA(t), "");
    EXPECT_EQ(t.mGBAHex, "1D0103");
    t.ePCGBA.clear();
    EXPECT_EQ(GBAHexToPC(t), "");
    EXPECT_EQ(t.ePCGBA, "Tea");
    EXPECT_EQ(GBAClipToPC(t, "0102"), "");
    EXPECT_EQ(t.mGBAHex, "0102");
    EXPECT_EQ(t.ePCGBA, "et");
    // A bad pasted GBA hex still replaces mGBAHex but keeps ePCGBA.
    EXPECT_EQ(GBAClipToPC(t, "0Z"), "'$0Z' is not a valid integer value");
    EXPECT_EQ(t.mGBAHex, "0Z");
    EXPECT_EQ(t.ePCGBA, "et");
}

TEST(TextTools, RandomBytesRoundTripAndNeverBreakTheButtons) {
    fixtures::Rng rng(7);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(static_cast<std::size_t>(rng.Below(24)), '\0');
        for (auto& c : bytes) c = static_cast<char>(rng.Byte());
        EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(bytes)), bytes);
        // Every field starts as the same random bytes, mostly invalid UTF-8 and invalid hex.
        TextToolTexts t{bytes, bytes, bytes, bytes, bytes};
        for (auto* button : {SnesToPC, SnesHexToPC, PCtoSnes, GBAHexToPC, PCtoGBA}) button(t);
        ClipToPC(t, bytes);
        GBAClipToPC(t, bytes);
        // ClipToPC runs after the other SNES buttons, so the hex field ends as the clip's Latin-1
        // bytes in hex.
        EXPECT_EQ(t.eTxtSnesHex, BytesToHex(Utf8ToLatin1(bytes)));
    }
}

std::string Label(const PageView& v, const char* name) {
    const auto* w = v.Find(name);
    // A missing widget or a text never set gives "<unset>", so an empty text can be told apart
    // from one never set.
    return w && w->text ? *w->text : "<unset>";
}

TEST(GbaTextViewer, ShowsTextAndFileOffset) {
    auto d = std::make_unique<GameData>();
    LoadGBAROM(SpanImage(fixtures::BuildGbaImage()), *d);
    const int job = 3601; // the first job name
    const auto v = ShowGbaText(d->gbaTextBank, job);
    EXPECT_EQ(Label(v, "lText"), fixtures::JobName(0));
    // Each text has a 4-byte entry whose low three bytes, little-endian, give its start.
    const std::uint32_t start = d->gbaTextBank[4 * job] | d->gbaTextBank[4 * job + 1] << 8 |
                                d->gbaTextBank[4 * job + 2] << 16;
    char want[16];
    // The shown offset is that start plus 0x36DD54, written as eight uppercase hex digits.
    std::snprintf(want, sizeof want, "%08X", start + 0x36DD54);
    EXPECT_EQ(Label(v, "lTxtAdress"), want);
    // This is a string compare: the offset text must sort at or after "0036".
    EXPECT_GE(Label(v, "lTxtAdress"), "0036");
}

TEST(GbaTextViewer, CraftedBank) {
    // Offsets 12, 16, 16, 0xFFFF; text 0 = "et?" + 13, text 1 empty.
    const std::vector<std::uint8_t> bank = {12, 0, 0, 0, 16,   0,  0,    0,    16, 0,
                                            0,  0, 1, 2, 0x52, 13, 0xFF, 0xFF, 0,  0};
    const struct {
        std::int64_t n;
        std::string text, offset;
    } cases[] = {
        {0, "et52", "0036DD60"},   // bytes past 81 as bare digits
        {1, "", "0036DD64"},       // next - 2 below start
        {2, "FFFF  ", "0036DD64"}, // text bytes read as its next offset: cut at the bank end
        {3, "", ""},               // start far past the bank
        {4, "", ""},
        {-1, "", ""},
        {1000000, "", ""},
        {std::int64_t{1} << 62, "", ""}, // 4n wraps to 0
    };
    // Entry n is read at byte 4n, so text 0 starts at 12 and shows 12 + 0x36DD54 = 0x36DD60.
    for (const auto& c : cases) {
        const auto v = ShowGbaText(bank, c.n);
        EXPECT_EQ(Label(v, "lText"), c.text) << c.n;
        EXPECT_EQ(Label(v, "lTxtAdress"), c.offset) << c.n;
    }
    // A start past the bank shows nothing; a next past it is cut at the end.
    const std::vector<std::uint8_t> far = {8, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 3};
    // Only byte 8 lies between the start and the bank's end, and it reads "a".
    EXPECT_EQ(Label(ShowGbaText(far, 0), "lText"), "a");
    const std::vector<std::uint8_t> past = {50, 0, 0, 0, 60, 0, 0, 0};
    // Offset 50 lies past the 8-byte bank, so even the offset label is empty.
    EXPECT_EQ(Label(ShowGbaText(past, 0), "lTxtAdress"), "");
    // An empty bank shows no text for any entry.
    EXPECT_EQ(Label(ShowGbaText({}, 5), "lText"), "");
}

} // namespace
} // namespace ts
