// Format: printf-like formatting with the conventions of the program's texts.
// Supported: %d, %x (upper-case hexadecimal; negative values as 32-bit two's complement),
// %s and %%, each with an optional '-' (left-justify), a width and a '.' precision
// (minimum digits for %d/%x, maximum characters for %s). A missing argument prints nothing.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace ts {

class FormatArg {
  public:
    template <typename T>
    requires std::is_integral_v<T> FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    FormatArg(std::string s) : value_(std::move(s)) {}
    FormatArg(std::string_view s) : value_(std::string(s)) {}
    FormatArg(const char* s) : value_(std::string(s)) {}

    const std::variant<std::int64_t, std::string>& value() const { return value_; }

  private:
    std::variant<std::int64_t, std::string> value_;
};

std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args = {});

} // namespace ts
