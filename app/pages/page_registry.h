// Creates the pages in tab order and hooks each into the load's refresh.
#pragma once

#include <QTabWidget>

#include "app/app_context.h"

namespace ts::app {

void BuildAllPages(QTabWidget& tabs, AppContext& context);

} // namespace ts::app
