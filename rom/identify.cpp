/*
 * Identifies a SNES or GBA image. One streamed pass computes CRC32, SHA-1 and the byte sum the
 * SNES checksum covers, skipping any SNES copier header. The cartridge header is then read and
 * checked. For SNES, three possible header locations are scored and the best is kept. Size, title
 * and checksum problems are collected as warning strings. The rendering functions read the
 * finished ImageIdentity. ShapeWarnings matches warnings by text, so the two header warnings must
 * use exactly these constants.
 */
#include "rom/identify.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>

#include <openssl/evp.h>
#include <zlib.h>

#include "rom/format.h"
#include "rom/loaders.h"

namespace ts {

namespace {
// What a changed image gives as well as a damaged one.
constexpr const char* kTitleWarning = "the title holds unprintable bytes";
constexpr const char* kChecksumWarning = "the cartridge header's checksum does not match the image";

// Each step of the digest pass reads 1 MiB.
constexpr std::size_t kChunk = std::size_t{1} << 20;
// SNES file sizes are checked against multiples of this 32 KiB bank.
constexpr std::uint64_t kSnesBank = 0x8000;
constexpr std::uint64_t kGbaMaxSize = 32 * 1024 * 1024;

// The byte sums of an image's power-of-two parts, largest first (the binary digits of its size),
// filled as the bytes stream past in order.
class PartSums {
  public:
    // One part per set bit, highest first: size 0x30000 gives parts of 0x20000 and 0x10000. Size 0
    // gives no parts, so MirroredSum returns 0.
    explicit PartSums(std::uint64_t size) {
        for (int bit = 63; bit >= 0; --bit)
            if (size >> bit & 1) parts_.push_back({std::uint64_t{1} << bit, 0});
    }

    // Bytes fill the current part and spill into the next once it is full. Bytes past the last
    // part are ignored.
    void Add(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty() && part_ < parts_.size()) {
            auto& p = parts_[part_];
            const auto n =
                static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), p.size - filled_));
            for (std::size_t i = 0; i < n; ++i) p.sum += bytes[i];
            bytes = bytes.subspan(n);
            filled_ += n;
            if (filled_ == p.size) ++part_, filled_ = 0;
        }
    }

    // The 16-bit sum the console's checksum covers: a size between two powers of two reads as
    // the larger one, the part past the smaller repeated (itself mirrored the same way).
    unsigned MirroredSum() const {
        // Folds from the smallest part upward. sum is the mirrored sum of the parts seen so far,
        // and span is the size they read as. Each larger part adds its own sum plus the lower sum
        // repeated to fill its size. Example: size 0x30000 with part sums A and B gives A + 2B, as
        // if the last 0x10000 bytes appeared twice to fill 0x40000. Only the low 16 bits are
        // returned.
        std::uint64_t sum = 0, span = 0;
        for (auto p = parts_.rbegin(); p != parts_.rend(); ++p) {
            sum = span == 0 ? p->sum : p->sum + sum * (p->size / span);
            span = span == 0 ? p->size : 2 * p->size;
        }
        return static_cast<unsigned>(sum & 0xFFFF);
    }

  private:
    struct Part {
        std::uint64_t size, sum;
    };
    std::vector<Part> parts_;
    // Index of the part being filled. It equals parts_.size() once every part is full.
    std::size_t part_ = 0;
    // Bytes already added to the current part.
    std::uint64_t filled_ = 0;
};

// Lets unique_ptr free the digest context on every path, including the throw after a failed init.
struct MdContextFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// snesSum is computed for GBA images too, but IdentifyImage passes it only to SnesHeader.
struct Digests {
    std::uint32_t crc32 = 0;
    std::array<std::uint8_t, 20> sha1{};
    unsigned snesSum = 0;
};

// One pass over the image: CRC32 (zlib), SHA-1 (libcrypto) and the mirrored byte sum.
Digests Digest(const ImageReader& image, std::uint64_t begin) {
    const std::uint64_t end = image.size();
    Digests out;
    std::unique_ptr<EVP_MD_CTX, MdContextFree> sha(EVP_MD_CTX_new());
    // A failed context allocation or SHA-1 init is reported as std::bad_alloc.
    if (!sha || EVP_DigestInit_ex(sha.get(), EVP_sha1(), nullptr) != 1) throw std::bad_alloc();
    uLong crc = ::crc32(0L, Z_NULL, 0);
    // Starts at begin, so the copier header is left out of the byte sum as well as CRC32 and
    // SHA-1.
    PartSums sums(end > begin ? end - begin : 0);
    std::vector<std::uint8_t> buffer(kChunk);
    for (std::uint64_t at = begin; at < end;) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, end - at));
        // A short read is still hashed and summed before the loop stops.
        const auto got = image.readAt(at, std::span(buffer).first(want));
        const auto bytes = std::span<const std::uint8_t>(buffer).first(got);
        crc = ::crc32(crc, bytes.data(), static_cast<uInt>(bytes.size()));
        EVP_DigestUpdate(sha.get(), bytes.data(), bytes.size());
        sums.Add(bytes);
        if (got < want) break; // the file shrank while being read
        at += got;
    }
    unsigned length = 0;
    EVP_DigestFinal_ex(sha.get(), out.sha1.data(), &length);
    out.crc32 = static_cast<std::uint32_t>(crc);
    out.snesSum = sums.MirroredSum();
    return out;
}

// Header text: trailing blanks and zeros dropped; SNES half-width katakana as UTF-8.
std::string HeaderText(std::span<const std::uint8_t> bytes, bool katakana, bool& printable) {
    // Only trailing 0 and space bytes are dropped. Leading and inner ones stay, and an all-blank
    // field gives an empty string.
    auto end = bytes.size();
    while (end > 0 && (bytes[end - 1] == 0 || bytes[end - 1] == ' ')) --end;
    std::string text;
    for (const auto b : bytes.first(end)) {
        // Any other byte becomes '?' and clears printable. The flag is never set back to true, so
        // one flag can collect several fields.
        if (b >= 0x20 && b <= 0x7E) {
            text += static_cast<char>(b);
        } else if (katakana && b >= 0xA1 && b <= 0xDF) {
            // Bytes 0xA1 to 0xDF map onto U+FF61 to U+FF9F, written as three UTF-8 bytes. For
            // example, 0xB1 is U+FF71, written EF BD B1.
            const unsigned cp = 0xFF61 + (b - 0xA1u);
            text += static_cast<char>(0xE0 | cp >> 12);
            text += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            text += '?';
            printable = false;
        }
    }
    return text;
}

// SNES header candidates, in the order that wins a tie; the block read starts 16 bytes before
// the title, where an extended header keeps the maker and game codes.
struct SnesLayout {
    const char* name;
    std::uint64_t offset;
    unsigned modes; // bit n set: map mode low nibble n belongs to this layout
};
constexpr SnesLayout kSnesLayouts[] = {
    {"HiROM", 0xFFC0, 1u << 0x1 | 1u << 0xA},
    {"LoROM", 0x7FC0, 1u << 0x0 | 1u << 0x2 | 1u << 0x3},
    {"ExHiROM", 0x40FFC0, 1u << 0x5},
};
// The block starts 16 bytes before the title. Relative to the block, the map mode is at 0x25,
// maker and version at 0x2A and 0x2B, complement and checksum at 0x2C to 0x2F, and the reset value
// at 0x4C.
constexpr std::size_t kSnesBlock = 0x50, kSnesTitle = 0x10;

struct SnesCandidate {
    CartridgeHeader header;
    int score = 0;
};

// The score runs up to 12. It gives 4 when checksum and complement are bitwise complements and 4
// more when the checksum also equals the computed sum. It gives 2 when the mode's top three bits
// are 001 and its low nibble belongs to the layout. It gives 1 for a reset value of 0x8000 or more
// and 1 for a printable title. Example: LoROM with mode 0x20, a matching checksum pair, reset
// 0x8000 and a clean title scores 12.
SnesCandidate ReadSnesHeader(const ImageReader& image, std::uint64_t base, const SnesLayout& l,
                             unsigned computed) {
    std::array<std::uint8_t, kSnesBlock> b{};
    image.readAt(base + l.offset - kSnesTitle, b);
    SnesCandidate c;
    auto& h = c.header;
    h.mapping = l.name;
    h.offset = l.offset;
    h.title = HeaderText(std::span(b).subspan(kSnesTitle, 21), true, h.titlePrintable);
    const std::uint8_t mode = b[0x25], maker = b[0x2A];
    bool extendedPrintable = true;
    // For maker 0x33, the maker and game code are read as text from the 6 bytes before the title.
    // Otherwise the maker byte is shown as two hex digits.
    if (maker == 0x33) {
        h.maker = HeaderText(std::span(b).first(2), false, extendedPrintable);
        h.code = HeaderText(std::span(b).subspan(2, 4), false, extendedPrintable);
    } else {
        h.maker = Format("%.2x", {maker});
    }
    h.version = b[0x2B];
    // Both 16-bit fields are assembled low byte first.
    h.complement = static_cast<unsigned>(b[0x2C] | b[0x2D] << 8);
    h.checksum = static_cast<unsigned>(b[0x2E] | b[0x2F] << 8);
    h.computed = computed;
    // A checksum equal to the computed sum still counts as a mismatch when the complement is
    // wrong.
    const bool pair = (h.checksum ^ h.complement) == 0xFFFF;
    h.checksumMatches = pair && h.checksum == computed;
    const unsigned reset = static_cast<unsigned>(b[0x4C] | b[0x4D] << 8);
    c.score = (pair ? 4 : 0) + (h.checksumMatches ? 4 : 0) +
              ((mode & 0xE0) == 0x20 && (l.modes >> (mode & 0x0F) & 1) ? 2 : 0) +
              (reset >= 0x8000 ? 1 : 0) + (h.titlePrintable ? 1 : 0);
    return c;
}

std::optional<CartridgeHeader> SnesHeader(const ImageReader& image, std::uint64_t base,
                                          std::uint64_t size, unsigned computed) {
    std::optional<SnesCandidate> best;
    for (const auto& l : kSnesLayouts) {
        // Skips a layout whose block would run past the image after the copier header. A small
        // image may fit none, which gives no header.
        if (l.offset + kSnesBlock - kSnesTitle > size) continue;
        auto c = ReadSnesHeader(image, base, l, computed);
        // Requires a strictly higher score, so the earlier layout keeps a tie.
        if (!best || c.score > best->score) best = std::move(c);
    }
    if (!best) return std::nullopt;
    return std::move(best->header);
}

// The check byte is (-sum - 0x19) mod 256 over bytes 0xA0 to 0xBC. For example, a sum of 0x100
// gives 0xE7.
std::optional<CartridgeHeader> GbaHeader(const ImageReader& image, std::uint64_t size) {
    std::array<std::uint8_t, 0xC0> b{};
    if (size < b.size()) return std::nullopt;
    image.readAt(0, b);
    CartridgeHeader h;
    h.mapping = "GBA";
    const auto bytes = std::span<const std::uint8_t>(b);
    h.title = HeaderText(bytes.subspan(0xA0, 12), false, h.titlePrintable);
    bool codesPrintable = true;
    h.code = HeaderText(bytes.subspan(0xAC, 4), false, codesPrintable);
    h.maker = HeaderText(bytes.subspan(0xB0, 2), false, codesPrintable);
    h.version = b[0xBC];
    h.checksum = b[0xBD];
    unsigned sum = 0;
    for (std::size_t i = 0xA0; i <= 0xBC; ++i) sum += b[i];
    h.computed = (0u - sum - 0x19) & 0xFF;
    h.checksumMatches = h.checksum == h.computed;
    return h;
}

} // namespace

// GBA images never have a copier header. Warnings are added in order: an empty file, which returns
// early; a bad SNES size; a GBA size over the limit; a missing header, which returns early; then
// an unprintable title and a checksum mismatch.
ImageIdentity IdentifyImage(const ImageReader& image, bool isGBA) {
    ImageIdentity id;
    id.isGBA = isGBA;
    id.fileSize = image.size();
    id.copierHeader = isGBA ? 0 : SnesHeaderSize(id.fileSize);
    const std::uint64_t base = static_cast<std::uint64_t>(id.copierHeader);
    const std::uint64_t size = id.fileSize > base ? id.fileSize - base : 0;
    const auto digests = Digest(image, base);
    id.crc32 = digests.crc32;
    id.sha1 = digests.sha1;
    id.header = isGBA ? GbaHeader(image, size) : SnesHeader(image, base, size, digests.snesSum);

    auto& w = id.warnings;
    if (id.fileSize == 0) {
        w.push_back("the file is empty");
        return id;
    }
    // Example: 1,049,088 bytes leaves 512, so it is accepted as 1 MiB plus a copier header.
    const auto rest = id.fileSize % kSnesBank;
    if (!isGBA && rest != 0 && rest != 512)
        w.push_back(Format("file size %d is not a multiple of 32768, with or without a 512-byte "
                           "copier header",
                           {id.fileSize}));
    if (isGBA && id.fileSize > kGbaMaxSize)
        w.push_back(
            Format("file size %d is larger than a GBA cartridge (%d)", {id.fileSize, kGbaMaxSize}));
    if (!id.header) {
        w.push_back("the image is too small to hold a cartridge header");
        return id;
    }
    if (!id.header->titlePrintable) w.push_back(kTitleWarning);
    if (!id.header->checksumMatches) w.push_back(kChecksumWarning);
    return id;
}

// Drops warnings whose text equals one of the two header warnings. What remains concerns the
// file's size, emptiness or missing header.
std::vector<std::string> ShapeWarnings(const ImageIdentity& id) {
    std::vector<std::string> shape;
    for (const auto& w : id.warnings)
        if (w != kTitleWarning && w != kChecksumWarning) shape.push_back(w);
    return shape;
}

// Always lists size, CRC32 and SHA-1, then six header lines, blank when there is no header, then
// one line per warning. Checksums print as 2 hex digits for GBA and 4 for SNES. A SNES mismatch
// also shows the complement.
std::vector<std::string> IdentityLines(const ImageIdentity& id) {
    std::string sha1;
    for (const auto b : id.sha1) sha1 += Format("%.2x", {b});
    std::vector<std::string> lines = {
        Format("file size: %d", {id.fileSize}),
        Format("crc32: %.8x", {id.crc32}),
        "sha1: " + sha1,
    };
    if (const auto& h = id.header) {
        const char* digits = id.isGBA ? "%.2x" : "%.4x";
        lines.push_back(Format("cartridge header: %s at 0x%x", {h->mapping, h->offset}));
        lines.push_back("title: " + h->title);
        lines.push_back("code: " + h->code);
        lines.push_back("maker: " + h->maker);
        lines.push_back(Format("version: %d", {h->version}));
        if (h->checksumMatches)
            lines.push_back(Format("checksum: matches (%s)", {Format(digits, {h->checksum})}));
        else if (id.isGBA)
            lines.push_back(Format("checksum: does not match (header %.2x, image %.2x)",
                                   {h->checksum, h->computed}));
        else
            lines.push_back(
                Format("checksum: does not match (header %.4x, complement %.4x, image %.4x)",
                       {h->checksum, h->complement, h->computed}));
    } else {
        for (const char* line : {"cartridge header: none",
                                 "title: ", "code: ", "maker: ", "version: ", "checksum: none"})
            lines.push_back(line);
    }
    for (const auto& w : id.warnings) lines.push_back("warning: " + w);
    return lines;
}

std::string IdentitySummary(const ImageIdentity& id) {
    std::string line = Format("%s, %d bytes", {id.isGBA ? "GBA" : "SNES", id.fileSize});
    // Mentioned only when a copier header was found.
    if (id.copierHeader > 0) line += Format(" with a %d-byte copier header", {id.copierHeader});
    line += Format(", CRC32 %.8x", {id.crc32});
    if (const auto& h = id.header)
        line += Format(", title \"%s\", checksum %s",
                       {h->title, h->checksumMatches ? "matches" : "does not match"});
    else
        line += ", no cartridge header";
    return line;
}

std::string IdentityWarning(const ImageIdentity& id) {
    std::string line;
    // Joins the warnings with "; ". The result is empty when there are none.
    for (const auto& w : id.warnings) line += (line.empty() ? "" : "; ") + w;
    return line;
}

} // namespace ts
