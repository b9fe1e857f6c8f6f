/*
 * Tests how identifying a cartridge image reports its digests, its copier header, its cartridge
 * header fields, its checksum and its warnings, for both SNES and GBA images. Small builders make
 * the inputs. Put writes text at an offset. Mirrored gives the console's view of an odd-sized
 * image, so SignSnes can write a checksum that matches it. GbaImage writes a GBA header with its
 * complement, and ZeroImage reports any size while delivering zeros only up to a chosen point.
 * Identify wraps a byte vector for IdentifyImage, and IdentityLines and IdentityWarning turn a
 * result into text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "rom/identify.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes two uppercase hex digits per byte, high nibble first, so {0xAB, 0x01} gives "AB01"; the
// digest expectations are compared in this form.
std::string Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string s;
    for (const auto b : bytes) s += {digits[b >> 4], digits[b & 15]};
    return s;
}

// Callers keep at + text.size() within the image, and no terminating zero is written.
void Put(Bytes& image, std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
}

// The image as the console addresses it: a size between two powers of two is filled up to the
// larger one by repeating what lies past the smaller (mirrored the same way first).
Bytes Mirrored(std::span<const std::uint8_t> b) {
    // p ends as the largest power of two not above the size. For 0x38000, p is 0x20000; the
    // 0x18000 remainder mirrors to 0x20000 (0x10000 plus two copies of 0x8000), giving 0x40000 in
    // all. Empty and power-of-two images come back unchanged.
    std::size_t p = 1;
    while (p * 2 <= b.size()) p *= 2;
    if (b.empty() || p == b.size()) return Bytes(b.begin(), b.end());
    Bytes out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(p));
    const Bytes rest = Mirrored(b.subspan(p));
    while (out.size() < 2 * p) out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// Writes an SNES header at title offset `at` with map mode `mode` and a correct checksum.
void SignSnes(Bytes& image, std::size_t at, std::uint8_t mode) {
    // The 21-byte title field is padded with spaces, which the expected title "TEST CART" shows
    // trimmed away.
    Put(image, at, "TEST CART            ");
    image[at + 0x15] = mode;
    image[at + 0x1A] = 0xB1;
    image[at + 0x1B] = 2;
    // Complement 0xFFFF and checksum 0 are placed before summing because the final four bytes also
    // sum to 0xFF + 0xFF: each byte of ~sum plus the matching byte of sum is 0xFF. Writing them
    // therefore leaves the computed total unchanged.
    image[at + 0x1C] = image[at + 0x1D] = 0xFF, image[at + 0x1E] = image[at + 0x1F] = 0;
    image[at + 0x3D] = 0x80; // reset vector 0x8000
    unsigned sum = 0;
    // The sum runs over the mirrored image, so for sizes between powers of two the repeated tail
    // counts more than once; only the low 16 bits are stored.
    for (const auto b : Mirrored(image)) sum += b;
    image[at + 0x1C] = static_cast<std::uint8_t>(~sum), image[at + 0x1D] = ~sum >> 8 & 0xFF;
    image[at + 0x1E] = static_cast<std::uint8_t>(sum), image[at + 0x1F] = sum >> 8 & 0xFF;
}

// A GBA header with the given title bytes and a correct complement.
Bytes GbaImage(std::string_view title, std::size_t size = 0x200) {
    Bytes image(size, 0);
    Put(image, 0xA0, title);
    // Read back as code "BTSE" and maker "01".
    Put(image, 0xAC, "BTSE01");
    image[0xB2] = 0x96;
    image[0xBC] = 3;
    unsigned sum = 0;
    // The complement covers only 0xA0 through 0xBC, so bytes elsewhere, like 0x150 in Warnings,
    // leave it valid.
    for (std::size_t i = 0xA0; i <= 0xBC; ++i) sum += image[i];
    image[0xBD] = static_cast<std::uint8_t>(0u - sum - 0x19);
    return image;
}

// Zeros of any size without holding them.
class ZeroImage final : public ImageReader {
  public:
    // delivered is clamped to size; a smaller delivered value mimics a file that shrinks after its
    // size was taken.
    explicit ZeroImage(std::uint64_t size, std::uint64_t delivered = UINT64_MAX)
        : size_(size), delivered_(std::min(size, delivered)) {}
    std::uint64_t size() const override { return size_; }
    // Fills dest with zeros up to delivered_ and returns how many bytes it gave; at or past that
    // point it returns 0, a short read. No buffer of the reported size is held.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const override {
        if (offset >= delivered_) return 0;
        const auto n =
            static_cast<std::size_t>(std::min<std::uint64_t>(dest.size(), delivered_ - offset));
        std::memset(dest.data(), 0, n);
        return n;
    }

  private:
    std::uint64_t size_, delivered_;
};

ImageIdentity Identify(const Bytes& image, bool isGBA) {
    return IdentifyImage(SpanImage(image), isGBA);
}

TEST(Identify, SyntheticImages) {
    // With or without a 512-byte copier header, the fixture must give the same header at the same
    // image-relative offset 0xFFC0; the copier is counted in copierHeader, not in offset.
    const auto plain = Identify(fixtures::BuildSnesImage(false), false);
    const auto headed = Identify(fixtures::BuildSnesImage(true), false);
    const auto gba = Identify(fixtures::BuildGbaImage(), true);
    const struct {
        const ImageIdentity& id;
        int copier;
        std::string mapping;
        std::uint64_t offset;
        std::string code;
        int version;
    } cases[] = {
        {plain, 0, "HiROM", 0xFFC0, "AQRE", 1},
        {headed, 512, "HiROM", 0xFFC0, "AQRE", 1},
        {gba, 0, "GBA", 0, "BQRE", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapping + std::to_string(c.copier));
        EXPECT_EQ(c.id.copierHeader, c.copier);
        ASSERT_TRUE(c.id.header);
        EXPECT_EQ(c.id.header->mapping, c.mapping);
        EXPECT_EQ(c.id.header->offset, c.offset);
        EXPECT_EQ(c.id.header->title, "QUORANDEL");
        EXPECT_EQ(c.id.header->code, c.code);
        EXPECT_EQ(c.id.header->maker, "ZZ");
        EXPECT_EQ(c.id.header->version, c.version);
        EXPECT_TRUE(c.id.header->checksumMatches);
        EXPECT_TRUE(c.id.warnings.empty());
    }
    // The copier header is not part of the image's digests.
    EXPECT_EQ(plain.crc32, headed.crc32);
    EXPECT_EQ(plain.sha1, headed.sha1);
    // fileSize, unlike the digests, counts the copier bytes.
    EXPECT_EQ(headed.fileSize, fixtures::kSnesImageSize + 512);
}

TEST(Identify, DigestsOfKnownBytes) {
    const std::string_view check = "123456789";
    // The nine check bytes stand alone as GBA and sit behind 512 bytes of 0xAA as SNES. The 521
    // bytes are taken as copier plus image, so both must hash to the same CRC32 and SHA-1.
    Bytes gba(check.begin(), check.end());
    Bytes snes(512 + check.size(), 0xAA);
    Put(snes, 512, check);
    for (const auto& [image, isGBA] : {std::pair{gba, true}, std::pair{snes, false}}) {
        const auto id = Identify(image, isGBA);
        EXPECT_EQ(id.crc32, 0xCBF43926u);
        EXPECT_EQ(Hex(id.sha1), "F7C3BC1D808E04732ADF679965CCC34CA7AE3441");
    }
    // An empty image yields the digests of zero bytes: CRC32 0 and the empty-input SHA-1.
    const auto empty = Identify({}, false);
    EXPECT_EQ(empty.crc32, 0u);
    EXPECT_EQ(Hex(empty.sha1), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

TEST(Identify, SnesLayoutsAndMirroredChecksums) {
    const struct {
        const char* mapping;
        std::size_t size, at;
        std::uint8_t mode;
    } cases[] = {
        {"LoROM", 0x10000, 0x7FC0, 0x20},      {"HiROM", 0x10000, 0xFFC0, 0x21},
        {"LoROM", 0x38000, 0x7FC0, 0x30},      // 128 + 64 + 32 KiB
        {"HiROM", 0x30000, 0xFFC0, 0x31},      // 128 + 64 KiB
        {"ExHiROM", 0x418000, 0x40FFC0, 0x25}, // 4 MiB + 64 + 32 KiB
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        Bytes image(c.size);
        // Adding the bank number i >> 15 gives each 32 KiB bank its own bytes, so the checksum
        // depends on which banks the mirroring repeats.
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 7 + (i >> 15));
        SignSnes(image, c.at, c.mode);
        const auto id = Identify(image, false);
        ASSERT_TRUE(id.header);
        EXPECT_EQ(id.header->mapping, c.mapping);
        EXPECT_EQ(id.header->offset, c.at);
        EXPECT_EQ(id.header->title, "TEST CART");
        EXPECT_EQ(id.header->maker, "B1");
        // The expected code is empty for these headers, and the maker is the two hex digits of
        // byte 0xB1.
        EXPECT_EQ(id.header->code, "");
        EXPECT_EQ(id.header->version, 2);
        EXPECT_TRUE(id.header->checksumMatches);
        EXPECT_TRUE(id.warnings.empty()) << IdentityWarning(id);
    }
}

TEST(Identify, Warnings) {
    // Warnings come back as exact strings in a fixed order, and a case expecting several lists
    // them in that order.
    const std::string empty = "the file is empty";
    const std::string small = "the image is too small to hold a cartridge header";
    const std::string checksum = "the cartridge header's checksum does not match the image";
    const std::string title = "the title holds unprintable bytes";
    auto badTitle = GbaImage("BAD\x01TITLE");
    auto outside = GbaImage("GOOD");
    outside[0x150] = 1; // not among the summed bytes
    auto badComplement = GbaImage("GOOD");
    badComplement[0xBC] ^= 1;
    // 0x8200 zero bytes make a copier header plus 32 KiB, whose all-zero header fails only the
    // checksum.
    Bytes snesWithCopier(0x8000 + 512, 0);
    const struct {
        const char* name;
        Bytes image;
        bool isGBA;
        std::vector<std::string> want;
    } cases[] = {
        {"empty snes", {}, false, {empty}},
        {"empty gba", {}, true, {empty}},
        {"odd snes",
         Bytes(1000, 0),
         false,
         {"file size 1000 is not a multiple of 32768, with or without a 512-byte copier header",
          small}},
        {"copier only", Bytes(512, 0), false, {small}},
        {"short gba", Bytes(0xBF, 0), true, {small}},
        {"zero snes", snesWithCopier, false, {checksum}},
        {"gba title", badTitle, true, {title}},
        {"gba outside header", outside, true, {}},
        {"gba complement", badComplement, true, {checksum}},
    };
    for (const auto& c : cases) {
        const auto id = Identify(c.image, c.isGBA);
        EXPECT_EQ(id.warnings, c.want) << c.name;
    }
    // ZeroImage lets a GBA image one byte past 32 MiB be checked without allocating it. The
    // oversize warning comes before the checksum one, and IdentityWarning joins them with "; ".
    const auto big = IdentifyImage(ZeroImage(32 * 1024 * 1024 + 1), true);
    EXPECT_EQ(big.warnings,
              (std::vector<std::string>{
                  "file size 33554433 is larger than a GBA cartridge (33554432)", checksum}));
    EXPECT_EQ(IdentityWarning(big),
              "file size 33554433 is larger than a GBA cartridge (33554432); " + checksum);
    // Exactly 32 MiB is still accepted as a GBA size.
    EXPECT_EQ(IdentifyImage(ZeroImage(32 * 1024 * 1024), true).warnings,
              std::vector<std::string>{checksum});
}

TEST(Identify, TitleText) {
    Bytes image(0x10000, 0);
    // The three high bytes each become a three-byte UTF-8 sequence, 0x7F becomes "?", and the
    // trailing spaces and zero bytes are trimmed.
    Put(image, 0xFFC0, "\xB8\xB5\xDD TOWN\x7F  ");
    image[0xFFD5] = 0x21;
    const auto id = Identify(image, false);
    ASSERT_TRUE(id.header);
    EXPECT_EQ(id.header->title, "\xEF\xBD\xB8\xEF\xBD\xB5\xEF\xBE\x9D TOWN?");
    EXPECT_FALSE(id.header->titlePrintable);
    // Replacing the 0x7F at title offset 8 with '!' makes the title printable, so the high bytes
    // alone do not count as unprintable.
    Put(image, 0xFFC0 + 8, "!");
    EXPECT_TRUE(Identify(image, false).header->titlePrintable);
}

TEST(Identify, Lines) {
    auto gba = Identify(GbaImage("TITLE"), true);
    // crc32 and sha1 are overwritten so the expected lines test only formatting: CRC32 as eight
    // hex digits and SHA-1 as forty.
    gba.crc32 = 0x1234;
    gba.sha1.fill(0xAB);
    const std::vector<std::string> gbaLines = {
        "file size: 512",
        "crc32: 00001234",
        "sha1: " + Hex(gba.sha1),
        "cartridge header: GBA at 0x0",
        "title: TITLE",
        "code: BTSE",
        "maker: 01",
        "version: 3",
        "checksum: matches (3D)",
    };
    EXPECT_EQ(IdentityLines(gba), gbaLines);

    Bytes snes(0x10000, 0);
    // Complement 0x1234 and checksum 0xEDCB are the only nonzero bytes, so the image sums to 0x34
    // + 0x12 + 0xCB + 0xED = 0x1FE, as the checksum line reports.
    snes[0xFFDC] = 0x34, snes[0xFFDD] = 0x12, snes[0xFFDE] = 0xCB, snes[0xFFDF] = 0xED;
    auto lines = IdentityLines(Identify(snes, false));
    // Ten lines: file size, CRC32, SHA-1, six header lines and one warning.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[3], "cartridge header: HiROM at 0xFFC0");
    EXPECT_EQ(lines[6], "maker: 00");
    EXPECT_EQ(lines[8], "checksum: does not match (header EDCB, complement 1234, image 01FE)");
    EXPECT_EQ(lines[9], "warning: the cartridge header's checksum does not match the image");

    lines = IdentityLines(Identify({}, true));
    const std::vector<std::string> none = {
        "cartridge header: none",    "title: ", "code: ", "maker: ", "version: ", "checksum: none",
        "warning: the file is empty"};
    // The first three lines (size and digests) are skipped; with no header, every field prints
    // empty.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), none);
}

TEST(Identify, ShortReadsAndHostileSizes) {
    // A file that shrinks while being read: the digests cover what could be read.
    const auto shrunk = IdentifyImage(ZeroImage(0x300000, 1000), false);
    // A declared 3 MiB SNES image that delivers only 1000 bytes hashes like 1000 zero bytes read
    // in full.
    EXPECT_EQ(shrunk.crc32, IdentifyImage(ZeroImage(1000), true).crc32);
    // Sizes at and just off the 512-byte, 32 KiB and 64 KiB boundaries, filled with 0xFF, must
    // identify on either platform, report their true size and still give lines.
    for (std::size_t size : {1u, 0x3Fu, 0x7FFFu, 0x8000u, 0x8200u, 0xFFFFu, 0x10000u, 0x10200u}) {
        Bytes image(size, 0xFF);
        for (bool isGBA : {false, true}) {
            const auto id = Identify(image, isGBA);
            EXPECT_EQ(id.fileSize, size);
            EXPECT_FALSE(IdentityLines(id).empty());
        }
    }
}

} // namespace
} // namespace ts
