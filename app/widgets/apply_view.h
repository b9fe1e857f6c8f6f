// Puts a page view onto the widgets of a page, found by object name.
#pragma once

#include <QWidget>

#include "views/page_view.h"

namespace ts::app {

// Labels, edits and buttons take the text; check boxes and buttons the tick; group boxes
// CheckGroupBits with the bits. Names the page does not have are skipped.
void ApplyPageView(QWidget* page, const PageView& view);

} // namespace ts::app
