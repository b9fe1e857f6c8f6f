// The text of a page memo: one raw text whose CR, LF and CR LF each make one line break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ts {

class Memo {
  public:
    // Ends an unfinished last line with CR LF, then appends s and CR LF.
    void AddLine(std::string_view s);
    void AddLines(const std::vector<std::string>& lines);
    // The raw text becomes text + x.
    void Append(std::string_view x) { text_ += x; }
    void SetText(std::string_view x) { text_ = x; }
    void Clear() { text_.clear(); }
    const std::string& Text() const { return text_; }
    // The raw text split at its breaks, without the empty piece after a final break.
    std::vector<std::string> Lines() const;

  private:
    std::string text_;
};

} // namespace ts
