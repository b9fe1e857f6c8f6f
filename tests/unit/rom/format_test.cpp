/*
 * Checks Format, a printf-style formatter that takes its arguments as a braced list, one
 * conversion per case.
 */
#include <gtest/gtest.h>

#include "rom/format.h"

namespace ts {
namespace {

struct Case {
    std::string got;
    std::string want;
};

// Hex digits are uppercase, and %x of -1 prints the 32-bit two's complement. %.3x pads with zeros,
// while %.3s cuts the text to three characters. A conversion with no argument left prints nothing.
TEST(Format, Conversions) {
    const Case cases[] = {
        {Format("%3d ($%.2x)", {7, 7}), "  7 ($07)"},
        {Format("%3d ($%.2x)", {255, 255}), "255 ($FF)"},
        {Format("%3d (%.3x)", {33, 33}), " 33 (021)"},
        {Format("%2x|%x", {10, 0xabc}), " A|ABC"},
        {Format("%x", {-1}), "FFFFFFFF"},
        {Format("%-15s|", {"Fire"}), "Fire           |"},
        {Format("%19s %7s", {"Physical", "Magical"}), "           Physical Magical"},
        {Format("%d%% %s", {50, "Poison"}), "50% Poison"},
        {Format("%5d %6d", {-12, 300}), "  -12    300"},
        {Format("%.3s", {"abcdef"}), "abc"},
        {Format("%s not found", {"/tmp/x.smc"}), "/tmp/x.smc not found"},
        {Format("%d and %d", {1}), "1 and "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

} // namespace
} // namespace ts
