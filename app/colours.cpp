/*
 * Derives text and line colours from a palette using WCAG relative luminance: Channel linearises
 * one sRGB component, Luminance weights the three, and ContrastRatio compares two luminances.
 * WarningColour picks a fixed red by background brightness, then blends it towards the palette's
 * text colour until the 4.5 threshold holds.
 */
#include "app/colours.h"

#include <algorithm>
#include <cmath>

namespace ts::app {

namespace {

constexpr double kTextContrast = 4.5;

double Channel(double c) {
    // Example: 0.5 is above the 0.04045 break, so it becomes (0.555 / 1.055)^2.4 ≈ 0.214.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

QColor Mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The +0.05 on both sides keeps the ratio finite when one colour is black; black on white
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextOn(const QColor& background) {
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor WarningColour(const QPalette& palette) {
    const QColor background = palette.color(QPalette::Window);
    const QColor red =
        Luminance(background) > 0.18 ? QColor(0xB0, 0x00, 0x00) : QColor(0xFF, 0x80, 0x70);
    // Towards the palette's own text colour until it reads (an odd palette may need it).
    const QColor text = palette.color(QPalette::WindowText);
    // Nine tries with t = 0, 0.125 … 1.0, which are exact in binary, so the full text colour is
    // tried. If even that falls short, black or white is returned.
    for (double t = 0; t <= 1.0; t += 0.125) {
        const QColor c = Mix(red, text, t);
        if (ContrastRatio(c, background) >= kTextContrast) return c;
    }
    return TextOn(background);
}

QColor SeparatorColour(const QPalette& palette) {
    return Mix(palette.color(QPalette::Text), palette.color(QPalette::Base), 0.5);
}

} // namespace ts::app
