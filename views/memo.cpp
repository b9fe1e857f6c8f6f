/*
 * Keeps the memo as one raw string: AddLine builds it line by line with CR LF endings, Append and
 * SetText splice raw text in, and Lines splits it back, treating CR LF, lone CR and lone LF each
 * as one break.
 */
#include "views/memo.h"

namespace ts {
namespace {

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void Memo::AddLine(std::string_view s) {
    // After Append("abc"), AddLine("x") gives "abc\r\nx\r\n"; a text already ending in CR or LF
    // gets no extra break.
    if (!text_.empty() && !IsBreak(text_.back())) text_ += "\r\n";
    text_ += s;
    text_ += "\r\n";
}

void Memo::AddLines(const std::vector<std::string>& lines) {
    for (const auto& s : lines) AddLine(s);
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    std::string piece;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const char c = text_[i];
        if (!IsBreak(c)) {
            piece += c;
            continue;
        }
        // A CR followed by LF is one break, so "a\r\n\rb" gives "a", "", "b".
        if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
        lines.push_back(std::move(piece));
        piece.clear();
    }
    if (!piece.empty()) lines.push_back(std::move(piece));
    return lines;
}

} // namespace ts
