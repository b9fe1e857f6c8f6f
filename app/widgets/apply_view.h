// Puts a page view onto the widgets of a page, found by object name.
#pragma once

#include <QStringList>
#include <QWidget>

#include "views/page_view.h"

namespace ts::app {

// Labels, edits and buttons take the text; check boxes and buttons the tick; group boxes
// CheckGroupBits with the bits. Every name must be a widget of the page: a debug build asserts,
// a release build leaves the name out.
void ApplyPageView(QWidget* page, const PageView& view);

// The names of the view that are no widget of the page.
QStringList MissingNames(const QWidget* page, const PageView& view);

} // namespace ts::app
