/*
 * Formats text from a printf-style pattern and a list of string or integer arguments. Format scans
 * the pattern and copies plain characters. It parses each directive's flag, width and precision
 * into a Directive, and hands it with the next positional argument to Convert. Convert makes the
 * body through Digits or the string, then applies precision and width padding.
 */
#include "rom/format.h"

#include <vector>

namespace ts {
namespace {

struct Directive {
    bool left = false;
    int width = 0;
    int precision = -1;
    char conv = 0;
};

// Hex is built from the low nibble upward. Negatives from INT32_MIN to -1 are masked to 32 bits,
// so -1 gives FFFFFFFF, while lower values print all 64 bits.
std::string Digits(std::int64_t v, char conv) {
    if (conv == 'x') {
        static constexpr char hex[] = "0123456789ABCDEF";
        auto u = static_cast<std::uint64_t>(v);
        if (v < 0 && v >= INT32_MIN) u &= 0xFFFFFFFFu;
        std::string s;
        do {
            s.insert(s.begin(), hex[u & 15]);
            u >>= 4;
        } while (u != 0);
        return s;
    }
    // Every other conversion prints the decimal magnitude. 0 - u avoids overflow on INT64_MIN, and
    // only Convert adds a sign.
    auto u = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return std::to_string(u);
}

std::string Convert(const Directive& d, const FormatArg* arg) {
    if (arg == nullptr) return {};
    std::string body;
    // An integer under %s prints as decimal text; a string under any other conversion prints as 0.
    if (d.conv == 's') {
        if (const auto* s = std::get_if<std::string>(&arg->value()))
            body = *s;
        else
            body = std::to_string(std::get<std::int64_t>(arg->value()));
        if (d.precision >= 0 && static_cast<int>(body.size()) > d.precision)
            body.resize(static_cast<std::size_t>(d.precision));
    } else {
        const auto* pv = std::get_if<std::int64_t>(&arg->value());
        std::int64_t v = pv ? *pv : 0;
        body = Digits(v, d.conv);
        // Zero padding comes before the sign, so %.4d of -7 gives -0007. Width then pads with
        // spaces: %6.3x of 10 gives "   00A".
        if (d.precision > static_cast<int>(body.size()))
            body.insert(0, static_cast<std::size_t>(d.precision) - body.size(), '0');
        if (d.conv == 'd' && v < 0) body.insert(body.begin(), '-');
    }
    if (static_cast<int>(body.size()) < d.width) {
        std::string pad(static_cast<std::size_t>(d.width) - body.size(), ' ');
        body = d.left ? body + pad : pad + body;
    }
    return body;
}

} // namespace

// Arguments are held by pointer so directives take them by position. Each directive consumes one
// argument, even one that is missing.
std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args) {
    std::vector<const FormatArg*> list;
    for (const auto& a : args) list.push_back(&a);
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c != '%') {
            out += c;
            continue;
        }
        std::size_t j = i + 1;
        if (j < fmt.size() && fmt[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        Directive d;
        if (j < fmt.size() && fmt[j] == '-') d.left = true, ++j;
        while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9')
            d.width = d.width * 10 + (fmt[j++] - '0');
        if (j < fmt.size() && fmt[j] == '.') {
            d.precision = 0;
            ++j;
            while (j < fmt.size() && fmt[j] >= '0' && fmt[j] <= '9')
                d.precision = d.precision * 10 + (fmt[j++] - '0');
        }
        // A directive cut off by the end of the pattern, such as a trailing "%5", is dropped with
        // nothing printed.
        if (j >= fmt.size()) break;
        d.conv = static_cast<char>(fmt[j] | 0x20); // %X, %D and %S behave as lower case
        out += Convert(d, next < list.size() ? list[next] : nullptr);
        ++next;
        i = j;
    }
    return out;
}

} // namespace ts
