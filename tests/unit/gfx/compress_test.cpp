/*
 * Tests the LZSS and LZ77 decoders and the hex text reader and writer, mostly through tables of
 * cases whose expected bytes and messages are compared exactly. One rule runs through the decoder
 * cases: the output has the length the stream header declares, zero-padded when the source runs
 * out, and the shortfall is reported as a message instead of giving a shorter result; only the
 * maxOutput argument of DecodeLZ77Block makes it stop sooner. LZ77 is checked through both
 * DecodeLZ77 and DecodeLZ77Block, the latter with a bound on how many source bytes it may read.
 * Random and damaged streams check that no input breaks the length rule, and that the block
 * decoder agrees with the fixtures' plain decoder.
 */
#include "gfx/compress.h"
#include "rom/bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace ts {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

// The message constants are copied into strings so they compare directly with the entries of a
// result's messages vector.
const std::string kLZSSBad(kNotValidLZSS);
const std::string kLZ77Bad(kNotValidLZ77);
const std::string kWrongLength(kWrongDecodingLength);
const std::string kEnd(kUnexpectedEnd);

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct LZSSCase {
    const char* name;
    Bytes source;
    // When typed is set, the stream starts with a type byte ahead of the length; the Typed case is
    // ThreeLiteralsStopEarly with 0x02 in front.
    bool typed;
    Bytes expected;
    Texts messages;
};

class LZSSTest : public testing::TestWithParam<LZSSCase> {};

TEST_P(LZSSTest, DecodesToDeclaredLength) {
    const auto& c = GetParam();
    const auto r = DecodeLZSS(c.source, c.typed);
    EXPECT_EQ(r.bytes, c.expected);
    EXPECT_EQ(r.messages, c.messages);
}

// 40 literals 1..40 fill window positions 2014..2047 and 0..5; a reference to position 0
// then reads the 35th byte onwards.
Bytes WrappedWindowStream() {
    // 43 is the declared length: 40 literals plus 3 bytes from the final reference. Each 0xFF
    // control byte here is followed by eight literals.
    Bytes s{43, 0};
    for (int g = 0; g < 5; ++g) {
        s.push_back(0xFF);
        // Group g writes g*8+1 through g*8+8, so the five groups give 1 to 40. Byte k lands at
        // window position 2014+k-1, so byte 35 reaches position 2048, which wraps to 0.
        for (int i = 1; i <= 8; ++i) s.push_back(static_cast<std::uint8_t>(g * 8 + i));
    }
    // The last control byte and the two zero bytes form the reference to window position 0.
    return Concat({s, {0x00, 0x00, 0x00}});
}

Bytes WrappedWindowExpected() {
    Bytes e;
    for (int i = 1; i <= 40; ++i) e.push_back(static_cast<std::uint8_t>(i));
    // The reference reads positions 0, 1 and 2, which hold the 35th, 36th and 37th literals.
    return Concat({e, {35, 36, 37}});
}

// ThreeLiteralsStopEarly ends at the declared length of 3 even though its control byte has more
// bits set. The cut-off cases show that the declared length is still filled with zeros and kEnd is
// reported.
INSTANTIATE_TEST_SUITE_P(
    Streams, LZSSTest,
    testing::Values(
        LZSSCase{"ThreeLiteralsStopEarly",
                 {0x03, 0x00, 0x07, 0x41, 0x42, 0x43},
                 false,
                 {0x41, 0x42, 0x43},
                 {}},
        LZSSCase{"Typed", {0x02, 0x03, 0x00, 0x07, 0x41, 0x42, 0x43}, true, {0x41, 0x42, 0x43}, {}},
        LZSSCase{
            "TypedWithoutTypeByte", {0x03, 0x00, 0x07, 0x41, 0x42, 0x43}, true, {}, {kLZSSBad}},
        LZSSCase{"EmptyTyped", {}, true, {}, {kLZSSBad}},
        LZSSCase{"LengthZeroReadsNoControlByte", {0x00, 0x00}, false, {}, {}},
        LZSSCase{"UnwrittenWindowIsZero", {0x04, 0x00, 0x00, 0x00, 0x01}, false, {0, 0, 0, 0}, {}},
        // Position 2014 (0x7DE) holds the first output byte; the copy overlaps its own output.
        LZSSCase{"FirstByteAt2014",
                 {0x04, 0x00, 0x01, 0x41, 0xDE, 0xE0},
                 false,
                 {0x41, 0x41, 0x41, 0x41},
                 {}},
        LZSSCase{"ReferencePastLengthIsCut",
                 {0x03, 0x00, 0x01, 0x41, 0xDE, 0xFF},
                 false,
                 {0x41, 0x41, 0x41},
                 {}},
        LZSSCase{"WindowWraps", WrappedWindowStream(), false, WrappedWindowExpected(), {}},
        LZSSCase{"SourceEndsInLiterals",
                 {0x05, 0x00, 0xFF, 0x41, 0x42},
                 false,
                 {0x41, 0x42, 0, 0, 0},
                 {kEnd}},
        LZSSCase{"SourceEndsInReference", {0x04, 0x00, 0x00, 0xDE}, false, {0, 0, 0, 0}, {kEnd}},
        LZSSCase{"SourceEndsBeforeControl", {0x02, 0x00}, false, {0, 0}, {kEnd}},
        LZSSCase{"LengthCutShort", {0x01}, false, {0}, {kEnd}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LZSS, RejectedStreamIsMarked) {
    // A typed stream with type byte 0x00 is rejected. The one with 0x02 is not, and it declares
    // length zero.
    EXPECT_TRUE(DecodeLZSS(Bytes{0x00, 0x00, 0x00}, true).rejected);
    EXPECT_FALSE(DecodeLZSS(Bytes{0x02, 0x00, 0x00}, true).rejected);
}

struct LZ77Case {
    const char* name;
    Bytes source;
    // This is how many source bytes DecodeLZ77Block may read; kAll removes the limit.
    std::size_t available;
    Bytes expected;
    Texts messages;
};

class LZ77Test : public testing::TestWithParam<LZ77Case> {};

TEST_P(LZ77Test, DecodesToDeclaredLength) {
    const auto& c = GetParam();
    const auto r = DecodeLZ77Block(c.source, c.available);
    EXPECT_EQ(r.bytes, c.expected);
    EXPECT_EQ(r.messages, c.messages);
    // When the limit covers the whole source, DecodeLZ77 must give the same bytes and messages as
    // the block decoder.
    if (c.available >= c.source.size()) {
        const auto whole = DecodeLZ77(c.source);
        EXPECT_EQ(whole.bytes, c.expected);
        EXPECT_EQ(whole.messages, c.messages);
    }
}

// The 0x10 header and the three-byte length 5 are followed by a zero flag byte and five literals.
const Bytes kFiveLiterals{0x10, 0x05, 0x00, 0x00, 0x00, 'a', 'b', 'c', 'd', 'e'};
// All bits set gives the largest size_t, so reading is unbounded.
constexpr std::size_t kAll = ~std::size_t{0};

// LengthIs24Bits shows the length is little-endian over bytes 1 to 3: 00 00 01 gives 0x10000, so
// 65536 zero bytes with kEnd. Copies reaching before the start read zeros without a message.
INSTANTIATE_TEST_SUITE_P(
    Streams, LZ77Test,
    testing::Values(
        LZ77Case{"Literals", kFiveLiterals, kAll, {'a', 'b', 'c', 'd', 'e'}, {}},
        LZ77Case{"WrongTypeStillDecodes",
                 {0x11, 0x05, 0x00, 0x00, 0x00, 'a', 'b', 'c', 'd', 'e'},
                 kAll,
                 {'a', 'b', 'c', 'd', 'e'},
                 {kLZ77Bad}},
        // Flag bits from bit 7: literal 'x', then count 18 at distance 1.
        LZ77Case{"DistanceOneRepeats",
                 {0x10, 19, 0x00, 0x00, 0x40, 'x', 0xF0, 0x00},
                 kAll,
                 Bytes(19, 'x'),
                 {}},
        // Four literals, then count 3 from distance 4: a copy that does not overlap itself.
        LZ77Case{"DistantCopy",
                 {0x10, 7, 0x00, 0x00, 0x08, 'a', 'b', 'c', 'd', 0x00, 0x03},
                 kAll,
                 {'a', 'b', 'c', 'd', 'a', 'b', 'c'},
                 {}},
        LZ77Case{"CountPastLengthIsCut",
                 {0x10, 4, 0x00, 0x00, 0x40, 'x', 0xF0, 0x00},
                 kAll,
                 Bytes(4, 'x'),
                 {kWrongLength}},
        LZ77Case{"StreamCutShort",
                 {0x10, 6, 0x00, 0x00, 0x00, 'a', 'b'},
                 kAll,
                 {'a', 'b', 0, 0, 0, 0},
                 {kEnd}},
        LZ77Case{"AvailableLengthCutsShort", kFiveLiterals, 7, {'a', 'b', 0, 0, 0}, {kEnd}},
        // The header is read all the same; only the groups are bounded.
        LZ77Case{"AvailableShorterThanHeader", kFiveLiterals, 2, Bytes(5, 0), {kEnd}},
        LZ77Case{"AvailableBeyondSource", kFiveLiterals, 100, {'a', 'b', 'c', 'd', 'e'}, {}},
        LZ77Case{
            "ReferenceHalfPresent", {0x10, 3, 0x00, 0x00, 0x80, 0xF0}, kAll, {0, 0, 0}, {kEnd}},
        LZ77Case{"ReferenceBeforeStartReadsZero",
                 {0x10, 4, 0x00, 0x00, 0x40, 'a', 0x00, 0x01},
                 kAll,
                 {'a', 0, 'a', 0},
                 {}},
        LZ77Case{"FarBeforeStart", {0x10, 3, 0x00, 0x00, 0x80, 0x0F, 0xFF}, kAll, {0, 0, 0}, {}},
        LZ77Case{"Empty", {}, kAll, {}, {kLZ77Bad}},
        LZ77Case{"HeaderCutShort", {0x10, 0x02}, kAll, {0, 0}, {kEnd}},
        LZ77Case{"LengthIs24Bits", {0x10, 0x00, 0x00, 0x01}, kAll, Bytes(0x10000, 0), {kEnd}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LZ77, SecondFlagByteIsRead) {
    // Nine literals need two flag bytes.
    const Bytes s{0x10, 9, 0, 0, 0x00, 1, 2, 3, 4, 5, 6, 7, 8, 0x00, 9};
    const auto r = DecodeLZ77(s);
    EXPECT_EQ(r.bytes, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(r.messages.empty());
}

// Random bytes as streams: whatever they say, the output has the declared length.
TEST(Decoders, RandomStreamsKeepTheDeclaredLength) {
    // The fixed seed makes every run use the same streams.
    std::mt19937 random(12345);
    for (int i = 0; i < 2000; ++i) {
        // Sizes run from 0 to 63, so empty sources and sources shorter than a header are included.
        Bytes s(random() % 64);
        for (auto& b : s) b = static_cast<std::uint8_t>(random());
        // Zeroing byte 3, the high byte of the LZ77 length, keeps each output below 65536 bytes.
        if (s.size() > 3) s[3] = 0; // lengths below 64 KiB
        const auto lzss = DecodeLZSS(s, false);
        EXPECT_EQ(lzss.bytes.size(), ReadU16(s, 0));
        EXPECT_EQ(DecodeLZ77(s).bytes.size(), ReadU24(s, 1));
        // A random source limit from 0 to 63 must not change the output length.
        EXPECT_EQ(DecodeLZ77Block(s, random() % 64).bytes.size(), ReadU24(s, 1));
    }
}

struct HexCase {
    const char* text;
    Bytes expected;
    bool rejected;
};

// Only upper-case digit pairs count, and '$', spaces and line breaks are skipped. An odd number of
// digits left over rejects the whole text with kOddHexDigits and no bytes.
TEST(HexText, ParsesDigitPairsAndSkipsOthers) {
    const HexCase cases[] = {
        {"1A 2B", {0x1A, 0x2B}, false},
        {"$10", {0x10}, false},
        {"0A\r\n FF\n", {0x0A, 0xFF}, false},
        {"", {}, false},
        {"no digits here", {}, false},
        {"1a", {}, true}, // the lower-case letter is skipped, one digit is left
        {"123", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = HexTextToBytes(c.text);
        EXPECT_EQ(r.bytes, c.expected);
        EXPECT_EQ(r.rejected, c.rejected);
        EXPECT_EQ(r.messages, c.rejected ? Texts{std::string(kOddHexDigits)} : Texts{});
    }
}

TEST(HexText, WritesTwoUpperCaseDigitsPerByte) {
    EXPECT_EQ(BytesToHexText(Bytes{0x0A, 0xFF}), "0AFF");
    EXPECT_EQ(BytesToHexText(Bytes{}), "");
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
    // All 256 byte values are written and read back unchanged.
    EXPECT_EQ(HexTextToBytes(BytesToHexText(all)).bytes, all);
}

} // namespace
} // namespace ts

namespace ts {
namespace {

TEST(LZ77Block, MaxOutputCutsTheWorkWithoutAMessage) {
    // Declares 0xFFFFFF bytes: literals "ab", then a long run copying them.
    const std::vector<std::uint8_t> bomb = {0x10, 0xFF, 0xFF, 0xFF, 0x20, 'a', 'b', 0xF0, 0x01};
    // The cap of 6 stops the copy after "ababab" without a message, because hitting the cap is not
    // treated as a broken stream.
    const auto cut = DecodeLZ77Block(bomb, bomb.size(), 6);
    EXPECT_EQ(cut.bytes, (std::vector<std::uint8_t>{'a', 'b', 'a', 'b', 'a', 'b'}));
    EXPECT_TRUE(cut.messages.empty());
    // Without the bound the output keeps its declared length and the end is reported.
    const auto whole = DecodeLZ77Block(bomb, bomb.size());
    // Without the cap the output is filled to all 16,777,215 bytes and the early end of the source
    // is reported.
    EXPECT_EQ(whole.bytes.size(), 0xFFFFFFu);
    EXPECT_FALSE(whole.messages.empty());
}

} // namespace
} // namespace ts

#include "tests/fixtures/lz77_streams.h"

namespace ts {
namespace {

TEST(LZ77, EncodedSamplesDecodeToThemselves) {
    for (const auto& data :
         {fixtures::TextLikeData(70000), fixtures::TileLikeData(70000), Bytes(5000, 0x42)}) {
        const auto r = DecodeLZ77(fixtures::EncodeLZ77(data));
        EXPECT_EQ(r.bytes, data);
        EXPECT_TRUE(r.messages.empty());
    }
}

// The group-at-a-time decoder against the plain one on damaged long streams: flipped bytes give
// references before the start, lengths past the declared one and streams cut anywhere.
TEST(LZ77, DamagedStreamsDecodeAsThePlainDecoder) {
    std::mt19937 random(99);
    const auto text = fixtures::EncodeLZ77(fixtures::TextLikeData(6000));
    const auto tiles = fixtures::EncodeLZ77(fixtures::TileLikeData(6000));
    for (int i = 0; i < 400; ++i) {
        Bytes s = i % 2 ? text : tiles;
        for (int k = random() % 8; k > 0; --k)
            s[4 + random() % (s.size() - 4)] = static_cast<std::uint8_t>(random());
        // On every fifth stream, byte 1, the low byte of the declared length, is also replaced.
        if (i % 5 == 0) s[1] = static_cast<std::uint8_t>(random()); // another declared length
        // Every third stream gets a random source limit below its size; the others may read all of
        // it.
        const std::size_t available = i % 3 ? s.size() : random() % s.size();
        // Every seventh stream gets a random output cap below 8000.
        const std::size_t maxOutput = i % 7 ? SIZE_MAX : random() % 8000;
        SCOPED_TRACE(i);
        const auto fast = DecodeLZ77Block(s, available, maxOutput);
        const auto plain = fixtures::DecodeLZ77Plain(s, available, maxOutput);
        // ASSERT ends the test at the first stream whose bytes differ.
        ASSERT_EQ(fast.bytes, plain.bytes);
        EXPECT_EQ(fast.messages, plain.messages);
    }
}

} // namespace
} // namespace ts
