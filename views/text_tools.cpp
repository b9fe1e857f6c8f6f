/*
 * Converts between game text and readable text for the Text page, and shows one entry of the GBA
 * text bank. Text passes through CodePoints, which splits UTF-8 into characters while letting
 * stray bytes stand for themselves, and through AppendUtf8, which writes characters back. The
 * seven button functions each read some fields of TextToolTexts, write others and return an error
 * message or empty. The two hex readers share ConvertHexPairs and leave their output field
 * untouched when it fails.
 */
#include "views/text_tools.h"

#include <algorithm>
#include <vector>

#include "rom/bytes.h"
#include "rom/format.h"
#include "rom/game_text.h"

namespace ts {
namespace {

// The characters of a UTF-8 text; a byte outside well-formed UTF-8 stands for itself.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = b0;
        char32_t min = 0;
        // Only lead bytes C2-DF, E0-EF and F0-F4 start a multi-byte sequence; any other byte, a
        // stray continuation byte included, is taken as one character of its own value.
        if (b0 >= 0xC2 && b0 <= 0xDF)
            extra = 1, cp = b0 & 0x1F, min = 0x80;
        else if (b0 >= 0xE0 && b0 <= 0xEF)
            extra = 2, cp = b0 & 0x0F, min = 0x800;
        else if (b0 >= 0xF0 && b0 <= 0xF4)
            extra = 3, cp = b0 & 0x07, min = 0x10000;
        // All continuation bytes must lie inside the text; a sequence cut off by the end falls
        // back to its first byte.
        bool good = i + extra < s.size() || extra == 0;
        for (int k = 1; good && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                good = false;
            else
                cp = cp << 6 | (b & 0x3F);
        }
        // Overlong forms, values above U+10FFFF and surrogates are rejected too, so E0 80 80 is
        // read as U+00E0 followed by two single-byte characters.
        if (good && extra > 0 && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            good = false;
        if (!good) extra = 0, cp = b0;
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

void AppendUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | cp >> 6);
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | cp >> 12);
        s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | cp >> 18);
        s += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads the text in pairs of characters; each pair's byte goes to append. Blanks between pairs
// and at the ends are skipped; a blank inside a pair is part of it. Stops at the first pair that
// is not a hexadecimal number.
template <typename Append> TextConversion ConvertHexPairs(std::string_view hexText, Append append) {
    const auto chars = CodePoints(hexText);
    std::size_t end = chars.size();
    while (end > 0 && IsBlank(chars[end - 1])) --end;
    TextConversion r;
    for (std::size_t k = 0;; k += 2) {
        while (k < end && IsBlank(chars[k])) ++k;
        if (k + 1 >= end) break; // an odd last character is ignored
        const int hi = HexValue(chars[k]);
        const int lo = HexValue(chars[k + 1]);
        std::string pair;
        AppendUtf8(pair, chars[k]);
        AppendUtf8(pair, chars[k + 1]);
        // A blank inside a pair fails: "4 A" gives the pair "4 " and the message '$4 ' is not a
        // valid integer value, with no partial text.
        if (hi < 0 || lo < 0) return {{}, NotValidIntegerMessage(pair)};
        // E.g. "4b" gives 4 * 16 + 11 = 75; the pair as typed is also passed on, for callers that
        // echo it.
        append(r.text, static_cast<std::uint8_t>(hi * 16 + lo), pair);
    }
    return r;
}

std::string HexByte(int b) {
    return Format("%.2x", {b});
}

} // namespace

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size());
    // Every byte value 0-255 maps to the code point of the same number, so 0xE9 becomes C3 A9.
    for (char c : bytes) AppendUtf8(s, static_cast<unsigned char>(c));
    return s;
}

std::string Utf8ToLatin1(std::string_view text) {
    std::string s;
    for (char32_t cp : CodePoints(text))
        if (cp <= 0xFF) s += static_cast<char>(cp);
    return s;
}

std::string BytesToHex(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size() * 2);
    for (char c : bytes) s += HexByte(static_cast<unsigned char>(c));
    return s;
}

std::string NotValidIntegerMessage(std::string_view pair) {
    return Format("'%s' is not a valid integer value", {"$" + std::string(pair)});
}

std::string SnesBytesToAnsi(std::string_view bytes) {
    return SnesText(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

TextConversion SnesHexToAnsi(std::string_view hexText) {
    const auto& table = SnesCharTable();
    return ConvertHexPairs(
        hexText, [&](std::string& out, std::uint8_t b, const std::string&) { out += table[b]; });
}

TextConversion GbaHexToAnsi(std::string_view hexText) {
    return ConvertHexPairs(hexText, [](std::string& out, std::uint8_t b, const std::string& pair) {
        if (b < kGbaCharSet.size())
            out += kGbaCharSet[b];
        else
            out += "<" + pair + ">";
    });
}

SnesEncoding AnsiToSnes(std::string_view text) {
    const auto& table = SnesCharTable();
    SnesEncoding r;
    for (char32_t cp : CodePoints(text)) {
        std::string c;
        AppendUtf8(c, cp);
        // Each character is compared as its UTF-8 string against whole table entries, so entries
        // longer than one character never match here.
        const auto found = std::ranges::find(table, c);
        if (found == table.end()) continue;
        const auto code = static_cast<int>(found - table.begin());
        r.bytes += static_cast<char>(code);
        r.hex += HexByte(code);
    }
    return r;
}

std::string AnsiToGbaHex(std::string_view text) {
    std::string hex;
    for (char32_t cp : CodePoints(text)) {
        const auto p = cp < 0x80 ? kGbaCharSet.find(static_cast<char>(cp)) : std::string_view::npos;
        hex += p == std::string_view::npos ? "??" : HexByte(static_cast<int>(p));
    }
    return hex;
}

std::string SnesToPC(TextToolTexts& t) {
    // The SNES edit holds one character per game byte, so it is narrowed to bytes before the table
    // lookup.
    t.ePC = SnesBytesToAnsi(Utf8ToLatin1(t.eTxtSnes));
    return {};
}

std::string SnesHexToPC(TextToolTexts& t) {
    auto r = SnesHexToAnsi(t.eTxtSnesHex);
    if (r.ok()) t.ePC = std::move(r.text);
    return r.error;
}

std::string ClipToPC(TextToolTexts& t, std::string_view clipboard) {
    const std::string bytes = Utf8ToLatin1(clipboard);
    // The clipboard is shown unchanged in the SNES edit, while its byte form feeds the hex and
    // readable fields.
    t.eTxtSnes = std::string(clipboard);
    t.eTxtSnesHex = BytesToHex(bytes);
    t.ePC = SnesBytesToAnsi(bytes);
    return {};
}

std::string PCtoSnes(TextToolTexts& t) {
    const auto r = AnsiToSnes(t.ePC);
    t.eTxtSnes = Latin1ToUtf8(r.bytes);
    t.eTxtSnesHex = r.hex;
    return {};
}

std::string GBAHexToPC(TextToolTexts& t) {
    auto r = GbaHexToAnsi(t.mGBAHex);
    if (r.ok()) t.ePCGBA = std::move(r.text);
    return r.error;
}

std::string GBAClipToPC(TextToolTexts& t, std::string_view clipboard) {
    t.mGBAHex = std::string(clipboard);
    return GBAHexToPC(t);
}

std::string PCtoGBA(TextToolTexts& t) {
    t.mGBAHex = AnsiToGbaHex(t.ePCGBA);
    return {};
}

PageView ShowGbaText(std::span<const std::uint8_t> bank, std::int64_t n) {
    PageView v;
    v.Text("lText", "");
    v.Text("lTxtAdress", "");
    // Entries n and n + 1 inside the bank.
    if (n < 0 || static_cast<std::uint64_t>(n) + 1 >= bank.size() / 4) return v;
    const std::size_t entry = static_cast<std::size_t>(n) * 4;
    // Each 4-byte entry at 4n is an offset into the bank; the next entry marks where this text
    // ends.
    const std::uint64_t start = ReadU32(bank, entry);
    const std::uint64_t next = ReadU32(bank, entry + 4);
    if (start >= bank.size()) return v;
    // Bytes start .. next - 2: the text without its terminator.
    const std::uint64_t end =
        std::min({next > 0 ? next - 1 : 0, static_cast<std::uint64_t>(bank.size()),
                  start + kGbaTextMaxBytes});
    std::string text;
    for (auto p = start; p < end; ++p) text += GbaChar(bank[p]);
    v.Text("lText", std::move(text));
    // The address is the offset within the bank plus the bank's file offset.
    v.Text("lTxtAdress", Format("%.8x", {start + kGbaTextBankOffset}));
    return v;
}

} // namespace ts
