// Pieces the browsing pages are built from.
#pragma once

#include <initializer_list>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "app/app_context.h"

namespace ts::app {

// The right-hand part of a page, shown or hidden by "Show/Hide Advanced".
QWidget* MakeAdvancedPanel(QWidget* page, AppContext& context);

// Sets the caption and the down state of a "Show/Hide Advanced" button from each click.
void FollowAdvancedClicks(QAbstractButton* button, AppContext& context);

// Lays a page out: the list piece at the left, the memo beside it, the advanced panel right.
void LayOutBrowsePage(QWidget* page, QWidget* list, QPlainTextEdit* memo, QWidget* advanced);

// One row of the value grid: a static caption, then value labels showing "..." until a record
// is chosen.
void AddValueRow(QGridLayout* grid, const QString& caption,
                 std::initializer_list<const char*> names);

// What a page shows when its list is empty: no memo text, value labels at "...", the advanced
// panel's boxes clear.
void ClearRecordView(QWidget* page);

} // namespace ts::app
