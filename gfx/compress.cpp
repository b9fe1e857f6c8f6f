/*
 * Decodes the game's LZSS and LZ77 streams and converts bytes to and from hex text. LZSS keeps a
 * 2048-byte ring window whose writes start near its end. LZ77 decodes into its own output: at each
 * new flag byte it first runs DecodeLZ77Groups, a fast path over whole flag groups with no bound
 * checks, then continues byte by byte with checks. The decoders return what they produced with
 * messages for a bad header or short input; in this file only a bad LZSS type byte or an odd hex
 * digit count sets rejected.
 */
#include "gfx/compress.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "rom/bytes.h"

namespace ts {

namespace {

constexpr std::size_t kWindowSize = 2048;
constexpr std::size_t kWindowMask = kWindowSize - 1;
// Writes begin 34 bytes before the window's end; the window starts zeroed, so references to slots
// not yet written give zeros.
constexpr std::size_t kWindowStart = kWindowSize - 34;

// Only digits and uppercase A to F count; lowercase letters and every other character are ignored
// by HexTextToBytes.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

DecodeResult DecodeLZSS(std::span<const std::uint8_t> source, bool typed) {
    DecodeResult result;
    std::size_t pos = 0;
    if (typed) {
        // The typed form has a type byte 2 before the 16-bit length.
        if (ReadU8(source, 0) != 2) {
            result.messages.emplace_back(kNotValidLZSS);
            result.rejected = true;
            return result;
        }
        pos = 1;
    }
    // The output is sized to the declared 16-bit length up front, so it never holds more than
    // 0xFFFF bytes.
    const std::size_t length = ReadU16(source, pos);
    pos += 2;
    tLZStream& out = result.bytes;
    out.resize(length);

    std::array<std::uint8_t, kWindowSize> window{};
    std::size_t write = kWindowStart;
    std::size_t produced = 0;
    // Every output byte also enters the window, wrapping at 2048, so later references can copy it.
    auto emit = [&](std::uint8_t b) {
        out[produced++] = b;
        window[write] = b;
        write = (write + 1) & kWindowMask;
    };

    // cut marks a source that ended before the declared length; the output keeps its full size,
    // with zeros after what was produced.
    bool cut = false;
    while (produced < length && !cut) {
        if (pos >= source.size()) {
            cut = true;
            break;
        }
        const std::uint8_t control = source[pos++];
        // Control bits are taken from bit 0 up: a set bit is a literal byte, a clear bit a
        // two-byte reference.
        for (int bit = 0; bit < 8 && produced < length; ++bit) {
            if (control >> bit & 1) {
                if (pos >= source.size()) {
                    cut = true;
                    break;
                }
                emit(source[pos++]);
            } else {
                if (pos + 2 > source.size()) {
                    cut = true;
                    break;
                }
                const std::uint8_t b0 = source[pos];
                const std::uint8_t b1 = source[pos + 1];
                pos += 2;
                // The window position is b0 plus the top three bits of b1 as bits 8 to 10, so it
                // always lies in the window. Example: b0 0x10 and b1 0x42 give 0x10 + 0x40 * 8 =
                // 0x210, and count 2 + 3 = 5.
                std::size_t read = b0 + static_cast<std::size_t>(b1 & 0xE0) * 8;
                // A count that passes the declared length is cut without a message.
                const std::size_t count = std::min<std::size_t>((b1 & 0x1F) + 3, length - produced);
                for (std::size_t i = 0; i < count; ++i) {
                    // emit writes into the same window, so a reference that reaches the write
                    // position repeats bytes it has just emitted.
                    emit(window[read]);
                    read = (read + 1) & kWindowMask;
                }
            }
        }
    }
    if (cut) result.messages.emplace_back(kUnexpectedEnd);
    return result;
}

DecodeResult DecodeLZ77(std::span<const std::uint8_t> source) {
    return DecodeLZ77Block(source, source.size());
}

namespace {

// Room past the declared length for the fast path's 16-byte copies.
constexpr std::size_t kCopySlack = 32;
// Most a flag group (8 references of 18 bytes) writes, plus one over-copy.
constexpr std::size_t kGroupOutput = 8 * 18 + 16;
// The most a group reads: the flag byte and eight two-byte references.
constexpr std::size_t kGroupInput = 1 + 8 * 2;

// A reference whose source lies wholly inside the output; the output has kCopySlack bytes of
// room past `to`, so the 16-byte copies may run ahead of the count.
inline void CopyMatch(std::uint8_t* to, std::size_t distance, std::size_t count) {
    const std::uint8_t* from = to - distance;
    // With a distance of 16 or more a 16-byte copy does not overlap its own output; counts are at
    // most 18, so two more bytes finish them.
    if (distance >= 16) {
        std::memcpy(to, from, 16);
        if (count > 16) std::memcpy(to + 16, from + 16, 2);
    } else if (distance == 1) {
        // Distance 1 repeats the one previous byte, which memset does for any count.
        std::memset(to, *from, count);
    } else if (distance >= 8) {
        // For distances 8 to 15 each 8-byte copy reads only bytes already in place, the second
        // from bytes the first has just written.
        std::memcpy(to, from, 8);
        std::memcpy(to + 8, from + 8, 8);
        if (count > 16) std::memcpy(to + 16, from + 16, 2);
    } else {
        // Shorter distances overlap, so bytes go one by one to repeat the pattern.
        for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
    }
}

// Decodes whole flag groups while a group can neither run out of source nor pass the output
// length, so the inner loop needs no bound checks. References before the start of the output
// leave the group to the careful loop.
void DecodeLZ77Groups(std::span<const std::uint8_t> source, std::size_t available,
                      std::uint8_t* out, std::size_t length, std::size_t& pos,
                      std::size_t& produced) {
    const std::uint8_t* src = source.data();
    // A group reads at most kGroupInput and writes at most kGroupOutput bytes, so these two bounds
    // stand in for every per-byte check.
    while (pos + kGroupInput <= available && produced + kGroupOutput <= length) {
        const std::size_t groupPos = pos, groupProduced = produced;
        const std::uint8_t flags = src[pos++];
        // A zero flag byte means eight literals, copied at once.
        if (flags == 0) {
            std::memcpy(out + produced, src + pos, 8);
            pos += 8, produced += 8;
            continue;
        }
        for (unsigned mask = 0x80; mask != 0; mask >>= 1) {
            if (!(flags & mask)) {
                out[produced++] = src[pos++];
                continue;
            }
            const std::uint8_t b0 = src[pos], b1 = src[pos + 1];
            const std::size_t count = (b0 >> 4) + 3u;
            const std::size_t distance = ((b0 & 0x0Fu) << 8 | b1) + 1;
            // Example: b0 0x31 and b1 0x05 give count 3 + 3 = 6 and distance 0x105 + 1 = 262.
            if (distance > produced) {
                // Undo the group: the careful loop reads zeros before the start.
                std::memset(out + groupProduced, 0, produced - groupProduced + 16);
                // The careful loop then rereads this group from its flag byte.
                pos = groupPos, produced = groupProduced;
                break;
            }
            pos += 2;
            CopyMatch(out + produced, distance, count);
            produced += count;
        }
        // An undone group leaves produced where it was; stopping keeps the same group from being
        // retried forever.
        if (produced == groupProduced) break;
    }
    // The careful loop expects zeros past what is produced: clear what the copies ran ahead.
    std::memset(out + produced, 0, 16);
}

} // namespace

DecodeResult DecodeLZ77Block(std::span<const std::uint8_t> source, std::size_t available,
                             std::size_t maxOutput) {
    DecodeResult result;
    // The header is read whatever the available length; it only bounds the groups.
    if (ReadU8(source, 0) != 0x10) result.messages.emplace_back(kNotValidLZ77);
    // The declared length is 24 bits from byte 1; maxOutput caps what is built, and the cap alone
    // adds no message.
    const std::size_t declared = ReadU24(source, 1);
    const std::size_t length = std::min(declared, maxOutput);
    available = std::min(available, source.size());
    tLZStream& out = result.bytes;
    // The zeroed slack lets CopyMatch run ahead, and is trimmed at the end.
    out.resize(length + kCopySlack);

    std::size_t pos = 4;
    std::size_t produced = 0;
    unsigned mask = 0;
    std::uint8_t flags = 0;
    while (produced < length) {
        // Flag bits are taken from 0x80 down; when the mask empties a new flag byte is due, and
        // the fast path gets the first try.
        mask >>= 1;
        if (mask == 0) {
            DecodeLZ77Groups(source, available, out.data(), length, pos, produced);
            if (produced >= length) break;
            if (pos >= available) break;
            flags = source[pos++];
            mask = 0x80;
        }
        if (flags & mask) {
            // Both reference bytes must lie inside the available source.
            if (pos + 1 >= available) break;
            const std::uint8_t b0 = source[pos];
            const std::uint8_t b1 = source[pos + 1];
            pos += 2;
            std::size_t count = (b0 >> 4) + 3u;
            const std::size_t distance = ((b0 & 0x0Fu) << 8 | b1) + 1;
            if (produced + count > length) {
                // A reference that runs past maxOutput is cut silently; one that runs past the
                // declared length is reported.
                if (produced + count > declared) result.messages.emplace_back(kWrongDecodingLength);
                count = length - produced;
            }
            // Bytes before the start of the output read as zero (out is zero-filled).
            std::size_t i = 0;
            // Places before the output start keep their zeros: with produced 2 and distance 5, the
            // first 3 steps only advance produced.
            for (; i < count && produced < distance; ++i) ++produced;
            // When the distance is at least the remaining count, source and destination do not
            // overlap.
            if (i < count && distance >= count - i) { // no overlap: one block copy
                std::copy_n(out.data() + produced - distance, count - i, out.data() + produced);
                produced += count - i;
            } else {
                // Overlapping references copy byte by byte, so a byte can read one written earlier
                // in this same copy.
                for (; i < count; ++i, ++produced) out[produced] = out[produced - distance];
            }
        } else {
            if (pos >= available) break;
            out[produced++] = source[pos++];
        }
    }
    // Any early stop leaves produced short and is reported; the output keeps full length, with
    // zeros after what was decoded.
    if (produced != length) result.messages.emplace_back(kUnexpectedEnd);
    out.resize(length);
    return result;
}

// Characters that are not digits are skipped, so "0A-FF" gives 0x0A and 0xFF, while "0a" has one
// digit and is rejected.
DecodeResult HexTextToBytes(std::string_view text) {
    DecodeResult result;
    const auto digits = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return HexDigitValue(c) >= 0; }));
    // An odd count is rejected with no bytes, rather than padding the last digit.
    if (digits % 2 != 0) {
        result.messages.emplace_back(kOddHexDigits);
        result.rejected = true;
        return result;
    }
    result.bytes.resize(digits / 2);
    std::size_t n = 0;
    for (char c : text) {
        const int v = HexDigitValue(c);
        if (v < 0) continue;
        auto& b = result.bytes[n / 2];
        // Even digits set the high nibble and clear the low one; odd digits fill the low nibble.
        b = static_cast<std::uint8_t>(n % 2 == 0 ? v << 4 : b | v);
        ++n;
    }
    return result;
}

std::string BytesToHexText(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Two uppercase digits per byte, high nibble first, which HexTextToBytes reads back exactly.
    std::string text(bytes.size() * 2, '0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace ts
