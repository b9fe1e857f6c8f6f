// Pages whose pictures are wider than the narrow window: their content scrolls.
#pragma once

#include <QWidget>

namespace ts::app {

// Lays the page out as one frameless scroll area holding content.
void PutInScrollArea(QWidget* page, QWidget* content);

} // namespace ts::app
