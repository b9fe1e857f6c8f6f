/*
 * Makes list widgets of checkable items, with bold headers that take neither a tick nor a
 * selection, and sizes each list to show all its items in the given number of columns without
 * scroll bars. ApplyCheckLists finds each list by object name and ticks its items row by row from
 * a view.
 */
#include "app/widgets/check_list_box.h"

#include <algorithm>

namespace ts::app {

namespace {

bool Checkable(const QListWidgetItem* item) {
    return (item->flags() & Qt::ItemIsUserCheckable) != 0;
}

// A check-list box as large as all its items in their columns, measured with the font and
// style it is shown with.
class CheckListBox : public QListWidget {
  public:
    // The fixed vertical policy keeps the height at sizeHint; Minimum horizontal lets the list
    // grow wider than the hint but never narrower.
    CheckListBox(int columns, QWidget* parent) : QListWidget(parent), columns_(columns) {
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        // Every cell is taken as tall as the tallest item and as wide as the widest.
        int row = 0, column = 0;
        for (int i = 0; i < count(); ++i) {
            const QSize item = sizeHintForIndex(model()->index(i, 0));
            row = std::max(row, item.height());
            column = std::max(column, item.width());
        }
        // Rows per column, rounded up: 10 items in 3 columns give 4 rows, and an empty list still
        // counts 1 row.
        const int perColumn = std::max(1, (count() + columns_ - 1) / columns_);
        const int frame = 2 * frameWidth() + 4;
        // Each column adds the list spacing and 4 pixels; with the widest item at 80, spacing 0, 3
        // columns and a frame width of 1, the width is 3 * 84 + 6 = 258.
        return {columns_ * (column + spacing() + 4) + frame, perColumn * row + frame};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  private:
    int columns_;
};

} // namespace

QListWidget* MakeCheckListBox(const QString& objectName, std::span<const CheckListItem> items,
                              int columns, QWidget* parent) {
    // A column count below 1 is taken as 1, so sizeHint never divides by zero.
    auto* list = new CheckListBox(std::max(1, columns), parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto& entry : items) {
        auto* item = new QListWidgetItem(
            QString::fromUtf8(entry.caption.data(), static_cast<int>(entry.caption.size())), list);
        if (entry.header) {
            item->setFlags(Qt::ItemIsEnabled);
            auto font = item->font();
            font.setBold(true);
            item->setFont(font);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // The top-to-bottom flow with wrapping fills one column before starting the next, matching the
    // rows per column that sizeHint counts.
    if (columns > 1) {
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
        list->setResizeMode(QListView::Adjust);
    }
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void ApplyCheckLists(QWidget* page, const CheckListPageView& view) {
    for (const auto& state : view.lists) {
        auto* list = page->findChild<QListWidget*>(QString::fromStdString(state.name));
        if (!list) continue;
        // Only rows present in both the list and the view are set; any extra rows on either side
        // are left as they are.
        const int n = std::min(list->count(), static_cast<int>(state.ticked.size()));
        for (int i = 0; i < n; ++i) {
            auto* item = list->item(i);
            // Header rows are not checkable and are skipped, so the view's entry at a header's row
            // has no effect.
            if (!Checkable(item)) continue;
            item->setCheckState(state.ticked[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                          : Qt::Unchecked);
        }
    }
}

} // namespace ts::app
