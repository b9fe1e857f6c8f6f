// The Text page's translators (SNES and GBA game text <-> readable text) and the GBA text viewer.
//
// Widget texts are UTF-8. Game bytes held one character per byte (eTxtSnes, the clipboard taken
// as game text) are the characters U+0000-U+00FF: Utf8ToLatin1 and Latin1ToUtf8 convert at that
// boundary. Readable texts (ePC, ePCGBA) are converted character by character, not byte by byte.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "views/page_view.h"

namespace ts {

// Each byte as the character of the same code, in UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);
// Each character below U+0100 as one byte; characters above have no byte and are dropped. A byte
// that is not part of well-formed UTF-8 stands for itself.
std::string Utf8ToLatin1(std::string_view text);

// Every byte as two upper-case hexadecimal digits.
std::string BytesToHex(std::string_view bytes);

// "'%s' is not a valid integer value" filled with "$" and the pair as typed.
std::string NotValidIntegerMessage(std::string_view pair);

// A conversion that may stop at a bad hexadecimal pair; then the output keeps its text.
struct TextConversion {
    std::string text;
    std::string error; // empty when the conversion went through
    bool ok() const { return error.empty(); }
};

// Game bytes through the SNES character table.
std::string SnesBytesToAnsi(std::string_view bytes);
// Pairs of characters read as hexadecimal bytes (either case), each through the SNES table; an
// odd last character is ignored. Blanks (space, tab, line ends) may separate the pairs.
TextConversion SnesHexToAnsi(std::string_view hexText);
// Pairs as GBA bytes: the character of the set, or "<pair>" beyond it.
TextConversion GbaHexToAnsi(std::string_view hexText);

// Each character of the text as the lowest SNES code whose string is exactly that character;
// characters without one are skipped.
struct SnesEncoding {
    std::string bytes; // game bytes, one per character
    std::string hex;
};
SnesEncoding AnsiToSnes(std::string_view text);
// Each character as the two digits of its first position in the GBA set, or "??".
std::string AnsiToGbaHex(std::string_view text);

// The texts of the page's translator controls.
struct TextToolTexts {
    std::string eTxtSnes, eTxtSnesHex, ePC; // SNES translation
    std::string mGBAHex, ePCGBA;            // GBA translation
};

// The seven buttons. Each updates the texts as its button does and returns the message to show
// (empty when none).
std::string SnesToPC(TextToolTexts& t);
std::string SnesHexToPC(TextToolTexts& t);
std::string ClipToPC(TextToolTexts& t, std::string_view clipboard);
std::string PCtoSnes(TextToolTexts& t);
std::string GBAHexToPC(TextToolTexts& t);
std::string GBAClipToPC(TextToolTexts& t, std::string_view clipboard);
std::string PCtoGBA(TextToolTexts& t);

// The file offset of the GBA text bank.
inline constexpr std::uint32_t kGbaTextBankOffset = 3595604;

// The viewer for text number n: lText and lTxtAdress. With an empty bank (no GBA image loaded),
// entries n and n + 1 not both inside the bank, or a text that starts past its end, both labels
// are empty. Text bytes are cut at the end of the bank and after kGbaTextMaxBytes bytes.
PageView ShowGbaText(std::span<const std::uint8_t> bank, std::int64_t n);

} // namespace ts
