// Check-list boxes: a list of checkable items, some of them headings without a check box.
#pragma once

#include <span>

#include <QListWidget>
#include <QWidget>

#include "views/check_lists.h"

namespace ts::app {

// A check-list box with the given items laid out in the given number of columns (top to
// bottom, then the next column). Header items are neither checkable nor selectable.
QListWidget* MakeCheckListBox(const QString& objectName, std::span<const CheckListItem> items,
                              int columns, QWidget* parent);

// Ticks the items of each named check-list box of the page; header items are left alone.
void ApplyCheckLists(QWidget* page, const CheckListPageView& view);

} // namespace ts::app
