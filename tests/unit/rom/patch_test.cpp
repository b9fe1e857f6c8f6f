/*
 * Tests applying and reading IPS, UPS and BPS patches. Round trips take source and target pairs
 * through each fixture writer and back through ApplyPatch, and hand-written patches check the
 * counts and fields ReadPatch reports. Further cases cover the varint encoding, an IPS record at
 * the offset that spells EOF, SNES images with a copier header, refusals with their messages, and
 * applying with checksums ignored. Beat builds a UPS or BPS patch from a signature, a body and the
 * checksum trailer, and Resealed damages a patch while keeping its own CRC32 valid.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "rom/patch.h"
#include "tests/fixtures/patch_writer.h"

namespace ts {
namespace {

using fixtures::Bytes;
using namespace std::literals;
namespace fx = fixtures;

Bytes Of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A linear congruential generator: seed advances in place, and bits 16 to 23 of each new state
// become the byte, so the same n and seed always give the same bytes.
Bytes Random(std::size_t n, std::uint32_t seed) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    return b;
}

// A target with bytes changed, a block moved from elsewhere in the source, a run repeating the
// byte before it, new bytes, and the rest as in the source.
Bytes Reworked(const Bytes& source) {
    // The source needs at least 3050 bytes for the last copy. The 0x5A flips run first, so the
    // later edits overwrite some of them.
    Bytes t = source;
    for (std::size_t i = 10; i < t.size(); i += 97) t[i] ^= 0x5A;
    std::copy_n(source.begin() + 300, 64, t.begin() + 1000);
    for (std::size_t i = 2000; i < 2040; ++i) t[i] = t[1999];
    const auto fresh = Random(50, 99);
    std::copy(fresh.begin(), fresh.end(), t.begin() + 3000);
    return t;
}

struct Pair {
    const char* name;
    Bytes source, target;
};

std::vector<Pair> Pairs() {
    const auto base = Random(4096, 7);
    auto longer = base;
    longer.insert(longer.end(), 300, 0);
    longer.back() = 0; // a longer target ending in zeros
    // runs keeps the length of base: 100 bytes, then 500 of 0xEE in place of bytes 100 to 599,
    // then the rest of base.
    Bytes runs(base.begin(), base.begin() + 100);
    runs.insert(runs.end(), 500, 0xEE);
    runs.insert(runs.end(), base.begin() + 600, base.end());
    return {
        {"reworked", base, Reworked(base)},
        {"same", base, base},
        {"longer", base, longer},
        {"shorter", base, Bytes(base.begin(), base.begin() + 2500)},
        {"runs", base, runs},
        {"from empty", {}, Of("brand new bytes")},
        {"to empty", Of("old bytes"), {}},
    };
}

TEST(Patch, EveryFormatRoundTripsEveryPair) {
    for (const auto& p : Pairs()) {
        // The IPS writer runs with both flags off, the first on, and both on, as the labels name
        // them; every pair must come back exact with no warnings.
        const std::vector<std::pair<const char*, Bytes>> patches = {
            {"ips", fx::WriteIps(p.source, p.target, {false, false})},
            {"ips rle", fx::WriteIps(p.source, p.target, {true, false})},
            {"ips rle truncate", fx::WriteIps(p.source, p.target, {true, true})},
            {"ups", fx::WriteUps(p.source, p.target)},
            {"bps", fx::WriteBps(p.source, p.target, "<note>by test</note>")},
        };
        for (const auto& [format, patch] : patches) {
            const auto r = ApplyPatch(patch, p.source);
            ASSERT_TRUE(r.applied) << p.name << " " << format << ": " << r.error;
            EXPECT_EQ(r.bytes, p.target) << p.name << " " << format;
            EXPECT_TRUE(r.warnings.empty()) << p.name << " " << format;
        }
    }
}

// Patches written byte by byte, with what reading them must give.
struct Hand {
    const char* name;
    Bytes patch, source, target;
    // The record count and bytes-written total that ReadPatch must report for the patch.
    std::uint64_t records, bytesWritten;
};

Bytes Beat(std::string_view magic, std::initializer_list<std::uint8_t> body, const Bytes& source,
           const Bytes& target) {
    Bytes out = Of(magic);
    out.insert(out.end(), body);
    // Appends the source, target and patch CRC32s in that order. Resealed and the refusal cases
    // rely on the patch CRC being the last four bytes, the target CRC the four before it, and the
    // source CRC before that.
    fx::PutChecksums(out, source, target);
    return out;
}

std::vector<Hand> HandMade() {
    Bytes ips = Of("PATCH");
    ips.insert(ips.end(), {0, 0, 1, 0, 2, 'x', 'y', 0, 0, 5, 0, 0, 0, 3, 'z'});
    const auto eof = Of("EOF");
    ips.insert(ips.end(), eof.begin(), eof.end());
    ips.insert(ips.end(), {0, 0, 7});
    // The UPS hunk stores 'B' ^ 'X', the XOR of old and new byte, so applying it to 'B' gives 'X'.
    return {
        // Source bytes, new bytes, a forward and a backward source copy, an overlapping target
        // copy repeating the last byte.
        {"bps",
         Beat("BPS1",
              {0x88, 0x8D, 0x83, 'm', 'e', 't', 0x84, 0x85, 'x', 'y', 0x86, 0x8C, 0x8A, 0x91, 0x8F,
               0x90},
              Of("ABCDEFGH"), Of("ABxyGHABCCCCC")),
         Of("ABCDEFGH"), Of("ABxyGHABCCCCC"), 5, 11},
        // A hunk that changes one byte, then one past the source's end.
        {"ups",
         Beat("UPS1", {0x84, 0x85, 0x81, 'B' ^ 'X', 0, 0x81, 'Z', 0}, Of("ABCD"), Of("AXCDZ")),
         Of("ABCD"), Of("AXCDZ"), 2, 2},
        // A record, an RLE record, and a truncation size.
        {"ips", ips, Of("ABCDEFGHIJ"), Of("AxyDEzz"), 2, 4},
    };
}

TEST(Patch, HandMadePatchesReadAndApply) {
    for (const auto& h : HandMade()) {
        const auto read = ReadPatch(h.patch);
        ASSERT_TRUE(read.info) << h.name << ": " << read.error;
        EXPECT_EQ(read.info->records, h.records) << h.name;
        EXPECT_EQ(read.info->bytesWritten, h.bytesWritten) << h.name;
        const auto r = ApplyPatch(h.patch, h.source);
        ASSERT_TRUE(r.applied) << h.name << ": " << r.error;
        EXPECT_EQ(r.bytes, h.target) << h.name;
    }
    const auto bps = ReadPatch(HandMade()[0].patch).info;
    EXPECT_EQ(bps->metadata, "met");
    EXPECT_EQ(bps->sourceSize, 8u);
    EXPECT_EQ(bps->targetSize, 13u);
    EXPECT_EQ(bps->targetCrc, Crc32(Of("ABxyGHABCCCCC")));
    EXPECT_TRUE(bps->PatchCrcMatches());
    // The three bytes after EOF in the IPS case are read as a truncation size of 7, the length of
    // the expected target.
    EXPECT_EQ(ReadPatch(HandMade()[2].patch).info->truncate, 7u);
}

TEST(Patch, VarintsAndSignedOffsetsEncodeAsWritten) {
    const std::vector<std::pair<std::uint64_t, Bytes>> numbers = {
        {0, {0x80}},
        {127, {0xFF}},
        {128, {0x00, 0x80}},
        {16511, {0x7F, 0xFF}},
        {16512, {0x00, 0x00, 0x80}},
    };
    for (const auto& [value, bytes] : numbers) {
        Bytes out;
        // Each byte holds seven bits, low first, with the high bit marking the last byte, and one
        // is subtracted after each shift. For 128: 0x00, then (128 >> 7) - 1 = 0, written as 0x80.
        // For 16512: 0x00, then 128 gives 0x00, then 0 gives 0x80.
        fx::PutVarint(out, value);
        EXPECT_EQ(out, bytes) << value;
        // The same number as a BPS target size.
        Bytes patch = Of("BPS1");
        // Source size 0, then the tested target size, then metadata size 0.
        patch.push_back(0x80);
        patch.insert(patch.end(), bytes.begin(), bytes.end());
        patch.push_back(0x80);
        // A single action of kind 1 (TargetRead in BPS), with its length minus one above the two
        // kind bits, followed by value zero bytes as its data; a zero-length target needs no
        // action.
        if (value > 0) fx::PutVarint(patch, (value - 1) << 2 | 1);
        patch.resize(patch.size() + value);
        fx::PutChecksums(patch, {}, Bytes(value));
        const auto info = ReadPatch(patch).info;
        ASSERT_TRUE(info) << value;
        EXPECT_EQ(info->targetSize, value);
    }
    Bytes minusOne, plusOne;
    // Signed offsets put the magnitude above a sign bit: -1 is 1 << 1 | 1 = 3 and +1 is 2, each a
    // one-byte varint.
    fx::PutSigned(minusOne, -1), fx::PutSigned(plusOne, 1);
    EXPECT_EQ(minusOne, Bytes{0x83});
    EXPECT_EQ(plusOne, Bytes{0x82});
}

TEST(Patch, IpsRecordAtTheEofOffset) {
    // "EOF" where a record begins ends the records, so a writer starts one byte earlier.
    Bytes source(0x454F50, 1), target = source;
    target[0x454F46] = 9;
    const auto patch = fx::WriteIps(source, target);
    const auto r = ApplyPatch(patch, source);
    ASSERT_TRUE(r.applied) << r.error;
    EXPECT_EQ(r.bytes, target);

    // A naive record at 0x454F46 reads as EOF followed by junk: refused, not half applied.
    Bytes naive = Of("PATCH");
    naive.insert(naive.end(), {0x45, 0x4F, 0x46, 0, 1, 9});
    naive.insert(naive.end(), {'E', 'O', 'F'});
    const auto bad = ApplyPatch(naive, source);
    // The whole patch is refused, and the message names the offset where the records stopped.
    EXPECT_FALSE(bad.applied);
    EXPECT_NE(bad.error.find("0x454F46"), std::string::npos) << bad.error;
}

TEST(Patch, HeaderedSnesImageIsPatchedAfterItsHeader) {
    const auto image = Random(0x8000, 3);
    const auto target = Reworked(image);
    Bytes headered(512, 0xAB);
    headered.insert(headered.end(), image.begin(), image.end());
    Bytes expected(512, 0xAB);
    expected.insert(expected.end(), target.begin(), target.end());
    for (const auto& patch : {fx::WriteUps(image, target), fx::WriteBps(image, target)}) {
        // {false, 512} keeps checksums enforced and expects a 512-byte header. UPS and BPS apply
        // to the bytes after it, and the header stays unchanged in front of the result.
        const auto r = ApplyPatch(patch, headered, {false, 512});
        ASSERT_TRUE(r.applied) << r.error;
        EXPECT_TRUE(r.withoutHeader);
        EXPECT_TRUE(r.checksumsMatch);
        EXPECT_EQ(r.bytes, expected);
        // With no header option, the 512 extra bytes mean the image is not the patch's source.
        EXPECT_FALSE(ApplyPatch(patch, headered).applied); // no header to drop
    }
    // IPS offsets count from the file's first byte, header included.
    const auto ips = fx::WriteIps(headered, expected);
    // The IPS patch is written against the headered file, and the header option leaves its offsets
    // unshifted.
    EXPECT_EQ(ApplyPatch(ips, headered, {false, 512}).bytes, expected);
}

Bytes FlipBit(Bytes b, std::size_t at) {
    b[at] ^= 1;
    return b;
}

// Flips a bit of a UPS/BPS patch and writes the patch's own CRC32 anew.
Bytes Resealed(const Bytes& patch, std::size_t at) {
    auto b = FlipBit(patch, at);
    // The last four bytes are the patch CRC32, computed over everything before them and appended
    // low byte first.
    b.erase(b.end() - 4, b.end()); // the old CRC32 (every patch here is longer than 4 bytes)
    const auto crc = Crc32(b);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return b;
}

TEST(Patch, RefusalsNameTheirReason) {
    const auto source = Of("ABCDEFGH");
    const auto target = Of("ABxyGHABCCCCC");
    const auto good = HandMade()[0].patch;
    // 0x88 is source size 8, then a target size of 2^40, then metadata size 0; the declared size
    // alone is refused.
    auto big = Of("BPS1");
    big.insert(big.end(), {0x88});
    fx::PutVarint(big, std::uint64_t{1} << 40);
    big.push_back(0x80);
    fx::PutChecksums(big, source, target);
    // Each case breaks one rule. The CRC cases keep the structure intact, and Resealed restores
    // the patch CRC so that the target or source CRC is the one reported.
    const std::vector<std::tuple<const char*, Bytes, std::string_view>> cases = {
        {"no patch", Of("hello world"), "not a patch: no IPS, UPS or BPS signature"},
        {"ips cut in a record", Of("PATCH\x00\x00\x05\x00\x05xy"sv),
         "the patch is truncated: record 1 at patch offset 0x5 is cut short"},
        {"ips without EOF", Of("PATCH"), "the patch is truncated: no EOF after 0 records"},
        {"size 2^40", big, "the patch declares a target size of 1099511627776 bytes"},
        {"negative source copy", Beat("BPS1", {0x88, 0x81, 0x80, 0x82, 0x83}, source, target),
         "action 1 (SourceCopy) reads before the start of the source"},
        {"source copy past the end", Beat("BPS1", {0x88, 0x82, 0x80, 0x86, 0x8E}, source, target),
         "action 1 (SourceCopy) reads past the end of the source"},
        {"target copy first", Beat("BPS1", {0x88, 0x81, 0x80, 0x83, 0x80}, source, target),
         "action 1 (TargetCopy) reads past the end of the target written so far"},
        {"negative target copy", Beat("BPS1", {0x88, 0x82, 0x80, 0x80, 0x83, 0x83}, source, target),
         "action 2 (TargetCopy) reads before the start of the target"},
        {"source read past the source", Beat("BPS1", {0x81, 0x82, 0x80, 0x84}, source, target),
         "action 1 (SourceRead) reads past the end of the source"},
        {"action past the target", Beat("BPS1", {0x88, 0x81, 0x80, 0x84}, source, target),
         "action 1 (SourceRead) writes past the end of the declared target size"},
        {"actions short of the target", Beat("BPS1", {0x88, 0x83, 0x80, 0x80}, source, target),
         "the actions end after 1 bytes, short of the declared target size 3"},
        {"ups hunk past the sizes", Beat("UPS1", {0x82, 0x82, 0x85, 1, 0}, source, target),
         "hunk 1 starts past the end of the declared sizes"},
        {"another image", fx::WriteBps(Of("abcdefgh"), target),
         "source CRC32 does not match: expected"},
        {"another size", fx::WriteUps(Of("ABC"), target),
         "the image is not the patch's source: expected 3 bytes"},
        {"patch crc", FlipBit(good, good.size() - 1), "patch CRC32 does not match"},
        {"target crc", Resealed(good, good.size() - 5), "target CRC32 does not match"},
        {"source crc", Resealed(good, good.size() - 9), "source CRC32 does not match"},
    };
    // Every refusal leaves bytes empty, and its error starts with the listed text; detail such as
    // expected values may follow.
    for (const auto& [name, patch, reason] : cases) {
        const auto r = ApplyPatch(patch, source);
        EXPECT_FALSE(r.applied) << name;
        EXPECT_TRUE(r.bytes.empty()) << name;
        EXPECT_TRUE(r.error.starts_with(reason)) << name << ": " << r.error;
    }
}

TEST(Patch, IgnoringChecksumsAppliesWithWarnings) {
    const auto source = Of("ABCDEFGH");
    const auto good = HandMade()[0].patch;
    const auto damaged = FlipBit(good, good.size() - 5); // the target CRC
    // {true, 0} ignores checksums with no header, so mismatches become warnings and checksumsMatch
    // turns false.
    const auto r = ApplyPatch(damaged, source, {true, 0});
    ASSERT_TRUE(r.applied);
    EXPECT_EQ(r.bytes, Of("ABxyGHABCCCCC"));
    ASSERT_EQ(r.warnings.size(), 2u); // the patch's own CRC covers the target CRC
    EXPECT_TRUE(r.warnings[0].starts_with("patch CRC32 does not match")) << r.warnings[0];
    EXPECT_TRUE(r.warnings[1].starts_with("target CRC32 does not match")) << r.warnings[1];
    EXPECT_FALSE(r.checksumsMatch);

    // A source of another size is read as the declared size.
    const auto other = ApplyPatch(good, Of("ABCDEF"), {true, 0});
    ASSERT_TRUE(other.applied);
    EXPECT_EQ(other.bytes, Bytes({'A', 'B', 'x', 'y', 0, 0, 'A', 'B', 'C', 'C', 'C', 'C', 'C'}));
    // Structure is never ignored.
    EXPECT_FALSE(ApplyPatch(Of("PATCH"), source, {true, 0}).applied);
}

} // namespace
} // namespace ts
