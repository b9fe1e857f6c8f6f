// Colours the program sets itself, derived from the palette so that they read on light and
// dark desktops alike.
#pragma once

#include <QColor>
#include <QPalette>

namespace ts::app {

// The WCAG contrast ratio of two colours, from 1 (same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever reads better on background.
QColor TextOn(const QColor& background);

// A warning text colour for the palette's window background: a red dark enough on a light
// background, light enough on a dark one (contrast at least 4.5).
QColor WarningColour(const QPalette& palette);

// A line between list entries: the palette's text colour halfway to the base.
QColor SeparatorColour(const QPalette& palette);

} // namespace ts::app
