/*
 * Decodes game text in two encodings. SNES bytes go through a 256-entry string table that is built
 * once. GBA bytes go through kGbaCharSet, or print as hex digits. Packed copies the SNES table
 * into fixed 8-byte slots, so SnesText can write each character with one fixed-size copy. The Read
 * helpers clamp their byte ranges to src before passing them to SnesText. GBAText finds a text
 * through the bank's own offset table and stops at byte 13.
 */
#include "rom/game_text.h"

#include <algorithm>
#include <cstring>

#include "rom/bytes.h"
#include "rom/format.h"

namespace ts {
namespace {

// One named entry. BuildSnesTable applies these last, so its text replaces whatever default its
// code had.
struct Special {
    std::uint8_t code;
    const char* text;
};

// Codes that are neither letters, digits, placeholders nor empty.
constexpr Special kSpecials[] = {
    {0x00, "|"},      {0x01, ">"},      {0x02, "Reda"},   {0x0C, "(Delay)"}, {0x17, "(Wait)"},
    {0x5D, "\"m\""},  {0x5E, "\"H\""},  {0x5F, "\"P\""},  {0x94, "il"},      {0x95, "it"},
    {0x96, " "},      {0x97, "li"},     {0x98, "ll"},     {0x99, "'"},       {0x9A, "\""},
    {0x9B, ":"},      {0x9D, ","},      {0x9E, "("},      {0x9F, ")"},       {0xA0, "/"},
    {0xA1, "!"},      {0xA2, "?"},      {0xA3, "."},      {0xA4, "ti"},      {0xA5, "fi"},
    {0xA6, "Bla"},    {0xA8, "pel"},    {0xAA, "'"},      {0xAB, "\""},      {0xAC, "if"},
    {0xAD, "It"},     {0xAE, "tl"},     {0xAF, "ir"},     {0xB0, "tt"},      {0xBC, "<Key>"},
    {0xBD, "<Shoe>"}, {0xBE, "<Misc>"}, {0xBF, "<Hamr>"}, {0xC0, "<Tent>"},  {0xC1, "<Ribn>"},
    {0xC2, "<Drnk>"}, {0xC3, "<Suit>"}, {0xC4, "<Song>"}, {0xC5, "-"},       {0xC6, "<Shur>"},
    {0xC7, ".."},     {0xC8, "<Scrl>"}, {0xC9, "!"},      {0xCA, "<Claw>"},  {0xCB, "?"},
    {0xCC, "<Glov>"}, {0xCD, "%"},      {0xCE, "/"},      {0xCF, ":"},       {0xD0, "|-"},
    {0xD1, "_|"},     {0xD2, "."},      {0xD3, "A"},      {0xD4, "B"},       {0xD5, "X"},
    {0xD6, "Y"},      {0xD7, "L"},      {0xD8, "R"},      {0xD9, "E"},       {0xDA, "H"},
    {0xDB, "M"},      {0xDC, "P"},      {0xDD, "S"},      {0xDE, "C"},       {0xDF, "T"},
    {0xE0, "/\\"},    {0xE1, "->"},     {0xE2, "+"},      {0xE3, "<Swrd>"},  {0xE4, "<Whit>"},
    {0xE5, "<Blak>"}, {0xE6, "<Dimn>"}, {0xE7, "<Knif>"}, {0xE8, "<Sper>"},  {0xE9, "<Axe>"},
    {0xEA, "<Katn>"}, {0xEB, "<Rod>"},  {0xEC, "<Staf>"}, {0xED, "<Bow>"},   {0xEE, "<Harp>"},
    {0xEF, "<Whip>"}, {0xF0, "<Bell>"}, {0xF1, "<Shld>"}, {0xF2, "<Helm>"},  {0xF3, "<Armr>"},
    {0xF4, "<Ring>"}, {0xF5, "U"},      {0xF7, "=1"},     {0xF8, "=2"},      {0xF9, "=3"},
    {0xFA, "=4"},     {0xFB, "=5"},     {0xFC, "=6"},     {0xFD, "=7"},      {0xFE, "=8"},
    {0xFF, " "},
};

// Builds the table in layers, each overriding the one before: hex placeholders, then three letter
// ranges and one digit range, then four empty entries, then kSpecials. For example, 0x20 and 0x60
// both become "A", 0x7A becomes "a" and 0x53 becomes "0". A code named nowhere, such as 0x50,
// stays "(50)".
std::array<std::string, 256> BuildSnesTable() {
    std::array<std::string, 256> t;
    // Everything not named below shows as "(XX)"; the ranges of real characters replace it.
    for (int c = 0; c < 256; ++c) t[c] = Format("(%.2x)", {c});
    for (int c = 0; c < 26; ++c) {
        t[0x20 + c] = std::string(1, static_cast<char>('A' + c));
        t[0x60 + c] = std::string(1, static_cast<char>('A' + c));
        t[0x7A + c] = std::string(1, static_cast<char>('a' + c));
    }
    for (int c = 0; c < 10; ++c) t[0x53 + c] = std::string(1, static_cast<char>('0' + c));
    // These codes map to empty strings, so SnesText drops them from its output.
    for (int c : {0x51, 0x52, 0xA7, 0xA9}) t[c].clear();
    for (const auto& s : kSpecials) t[s.code] = s.text;
    return t;
}

} // namespace

// Function-local static, built on the first call and returned by reference afterwards. Packed
// reads it to build its own copy.
const std::array<std::string, 256>& SnesCharTable() {
    static const auto table = BuildSnesTable();
    return table;
}

namespace {

// The SNES table packed for speed: every string fits in 8 bytes.
struct PackedTable {
    // Each slot holds one table string zero-padded to 8 bytes. The longest entry, "(Delay)", has 7
    // characters.
    std::array<std::array<char, 8>, 256> text{};
    std::array<std::uint8_t, 256> length{};
};

// std::copy writes only each string's characters, so the value-initialised slots keep zeros in
// their unused tail.
const PackedTable& Packed() {
    static const PackedTable packed = [] {
        PackedTable p;
        const auto& table = SnesCharTable();
        for (int c = 0; c < 256; ++c) {
            std::copy(table[c].begin(), table[c].end(), p.text[c].begin());
            p.length[c] = static_cast<std::uint8_t>(table[c].size());
        }
        return p;
    }();
    return packed;
}

} // namespace

// Works in two passes. The first sums the packed lengths to size the output exactly. The second
// copies all 8 bytes of each slot but advances only by the real length, so the next copy
// overwrites the padding. Example: bytes 0x20, 0x51, 0x7A copy "A", nothing and "a", advancing 1,
// 0 and 1 for "Aa".
std::string SnesText(Bytes bytes) {
    const auto& p = Packed();
    std::size_t length = 0;
    for (auto b : bytes) length += p.length[b];
    std::string s(length + 8, '\0'); // room for the last whole 8-byte copy
    char* out = s.data();
    for (auto b : bytes) {
        std::memcpy(out, p.text[b].data(), 8);
        out += p.length[b];
    }
    // Drops the padding that the final 8-byte copy wrote past the real text.
    s.resize(length);
    return s;
}

// An empty or all-blank input ends with a == b and returns an empty string.
std::string TrimControl(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
    return std::string(s.substr(a, b - a));
}

// A negative width reads nothing, and a width of 0 yields empty names. Each name is read at offset
// i*width even when its index falls outside dest; only the store is skipped. Example: count 3,
// first -1, width 4 reads offsets 0, 4 and 8, and stores the last two at dest[0] and dest[1].
void ReadFixedNames(Bytes src, std::span<std::string> dest, int count, int first, int width) {
    if (width < 0) return;
    for (int i = 0; i < count; ++i) {
        // Widened to 64 bits so first + i cannot overflow int.
        const auto index = static_cast<std::int64_t>(first) + i;
        std::string name =
            TrimControl(ReadUntrimmed(src, static_cast<std::size_t>(i) * width, width));
        if (index >= 0 && index < static_cast<std::int64_t>(dest.size()))
            dest[index] = std::move(name);
    }
}

// When pos is already at or past the end, pos still moves one step, as if a terminator had been
// read, and the result is empty. Without a 0, the text runs to the end and pos ends one past
// src.size(). Example: src {0x20, 0x21, 0x00, 0x22} at pos 0 decodes two bytes and leaves pos at
// 3.
std::string ReadZeroTerminated(Bytes src, std::size_t& pos) {
    if (pos >= src.size()) {
        ++pos;
        return {};
    }
    const auto rest = src.subspan(pos);
    const auto end = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    const auto length = static_cast<std::size_t>(end - rest.begin());
    pos += length + 1;
    return SnesText(rest.first(length));
}

// Example: start -5 and end 3 on a 10-byte src read bytes 0 to 2.
std::string ReadRange(Bytes src, int start, int end) {
    if (start < 0) start = 0;
    if (end > static_cast<int>(src.size())) end = static_cast<int>(src.size());
    if (end <= start) return {};
    return SnesText(src.subspan(start, end - start));
}

// The count is clamped to the bytes left after pos. Width 8 at pos 6 of a 10-byte src reads 4
// bytes.
std::string ReadUntrimmed(Bytes src, std::size_t pos, int width) {
    if (pos >= src.size() || width <= 0) return {};
    return SnesText(src.subspan(pos, std::min<std::size_t>(width, src.size() - pos)));
}

namespace {
// A byte beyond kGbaCharSet appends two upper-case hex digits, high nibble first. For example,
// 0xF3 appends "F3".
void AppendGbaChar(std::string& s, std::uint8_t b) {
    static constexpr char hex[] = "0123456789ABCDEF";
    if (b < kGbaCharSet.size())
        s += kGbaCharSet[b];
    else
        s += hex[b >> 4], s += hex[b & 15];
}
} // namespace

std::string GbaChar(std::uint8_t b) {
    std::string s;
    AppendGbaChar(s, b);
    return s;
}

// Checks n against size/4 instead of computing 4n. Example: a 100-byte bank accepts n from 0 to
// 24. The entry is an offset into the same bank. An offset at or past the bank's end leaves end <=
// start, which gives an empty string.
std::string GBAText(Bytes bank, std::int64_t n) {
    if (n < 0 || static_cast<std::uint64_t>(n) >= bank.size() / 4) return {}; // no 4n overflow
    const std::uint64_t start = ReadU32(bank, static_cast<std::size_t>(n) * 4);
    const std::uint64_t end = std::min<std::uint64_t>(bank.size(), start + kGbaTextMaxBytes);
    std::string s;
    for (auto p = start; p < end && bank[p] != 13; ++p) AppendGbaChar(s, bank[p]);
    return s;
}

} // namespace ts
