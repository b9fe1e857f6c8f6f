/*
 * A record list with a grid of tool buttons above it: open and export, a sort toggle, exclusive
 * filter buttons and an advanced toggle, each made only when its name is given. Filter and sort
 * clicks emit rebuildRequested, and SetEntries refills the list. It keeps the shown record's row
 * while that record is still listed, otherwise takes the first row. A row change, a click on the
 * current row, ShowEntry and SetEntries all end in Choose, which emits recordChosen and then
 * announces the record to the context.
 */
#include "app/widgets/filter_list.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/pages/record_page.h"

namespace ts::app {

namespace {
// Buttons fill the grid seven to a row, so the eighth button made lands at row 1, column 0.
constexpr int kButtonsPerRow = 7;
constexpr int kButtonSize = 22;
} // namespace

FilterList::FilterList(const FilterListNames& names, AppContext& context, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), buttons_(new QGridLayout),
      list_(new QListWidget(this)), context_(context) {
    group_->setExclusive(true);
    buttons_->setSpacing(1);
    buttons_->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(buttons_);
    layout->addWidget(list_, 1);
    list_->setObjectName(names.list);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    if (!names.open.isEmpty()) {
        auto* open = MakeButton(names.open, "...", "Load SNES/GBA ROM");
        // The context is captured by reference and must outlive this widget.
        connect(open, &QToolButton::clicked, this, [&context] {
            if (context.openRom) context.openRom();
        });
        auto* exportAll = MakeButton("bExportAll", "E", "Export all… (Ctrl+E)");
        connect(exportAll, &QToolButton::clicked, this, [&context] {
            if (context.exportAll) context.exportAll();
        });
    }
    if (!names.sort.isEmpty()) {
        sort_ = MakeButton(names.sort, "A-Z", "Sort by name");
        sort_->setCheckable(true);
        connect(sort_, &QToolButton::clicked, this, &FilterList::rebuildRequested);
    }
    if (!names.all.isEmpty()) {
        all_ = AddFilter(names.all, "ALL", "ALL", 0);
        // ALL starts checked, so the first list shown is unfiltered.
        all_->setChecked(true);
    }
    if (!names.advanced.isEmpty()) {
        advanced_ = MakeButton(names.advanced, ">", "Show/Hide Advanced");
        advanced_->setCheckable(true);
        // The advanced toggle is passed on to the context's events; the list itself keeps no track
        // of it.
        connect(advanced_, &QToolButton::clicked, &context.events, &AppEvents::advancedClicked);
    }
    // A click that moves the current row shows the record through the row change; a click on
    // the row that was current already shows it again.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Choose(list_->item(row)->data(Qt::UserRole).toInt());
    });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // rowAtPress_ is the current row at the moment the mouse went down. A click on that same
        // row fires no row change, so it shows the record here; on any other row,
        // currentRowChanged has already shown it.
        if (list_->row(item) == rowAtPress_) Choose(item->data(Qt::UserRole).toInt());
    });
    list_->viewport()->installEventFilter(this);
}

// Every way of choosing ends here: the page shows the record, then the window learns of it.
void FilterList::Choose(int index) {
    // SetEntries looks up shown_ to keep the same record current after a rebuild.
    shown_ = index;
    emit recordChosen(index);
    AnnounceShownRecord(context_, this);
}

bool FilterList::eventFilter(QObject* watched, QEvent* event) {
    // Recorded before the list handles the press, because the press itself moves the current row;
    // the filter returns the base result, so the press still reaches the list.
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress)
        rowAtPress_ = list_->currentRow();
    return QWidget::eventFilter(watched, event);
}

QToolButton* FilterList::MakeButton(const QString& objectName, const QString& caption,
                                    const QString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(hint);
    b->setMinimumHeight(kButtonSize); // as wide as the caption needs
    b->setAutoRaise(false);
    // The running count sets the grid cell, so buttons appear in the order they are made.
    buttons_->addWidget(b, nextColumn_ / kButtonsPerRow, nextColumn_ % kButtonsPerRow);
    ++nextColumn_;
    return b;
}

QToolButton* FilterList::AddFilter(const QString& objectName, const QString& caption,
                                   const QString& hint, int tag) {
    auto* b = MakeButton(objectName, caption, hint);
    b->setCheckable(true);
    b->setProperty("tag", tag);
    group_->addButton(b);
    connect(b, &QToolButton::clicked, this, &FilterList::rebuildRequested);
    return b;
}

void FilterList::SetEntries(ListEntries entries) {
    // Sorting applies only while the sort toggle is on.
    if (Sorted()) SortEntries(entries);
    // The blocker lasts to the end of the function, so neither the clear, the refill nor
    // setCurrentRow fires currentRowChanged; the Choose at the end is the only time the record is
    // shown.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const auto& e : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(e.text), list_);
        item->setData(Qt::UserRole, e.index);
    }
    // The shown record's row, or row 0 when that record is no longer listed; for example, a filter
    // that hides record 12 makes the first entry the shown one.
    const int row = std::max(RowOf(shown_), 0);
    if (list_->count() == 0) {
        // An empty list forgets the shown record and emits emptied instead of choosing one.
        shown_ = -1;
        emit emptied();
        return;
    }
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row));
    Choose(list_->item(row)->data(Qt::UserRole).toInt());
}

int FilterList::RowOf(int index) const {
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->data(Qt::UserRole).toInt() == index) return row;
    return -1;
}

bool FilterList::ShowEntry(int index) {
    int row = RowOf(index);
    // When a filter hides the record, clicking ALL asks for a rebuild; the record is found
    // afterwards only if that rebuild has refilled the list by the time click() returns.
    if (row < 0 && all_ && !all_->isChecked()) {
        all_->click(); // the page rebuilds the list under "ALL"
        row = RowOf(index);
    }
    if (row < 0) return false;
    list_->scrollToItem(list_->item(row));
    // Setting the current row to itself emits no change, so the record is shown directly here;
    // otherwise the row change shows it.
    if (list_->currentRow() == row) {
        list_->item(row)->setSelected(true);
        Choose(index);
    } else {
        list_->setCurrentRow(row);
    }
    return true;
}

ListEntries FilterList::Entries() const {
    ListEntries entries;
    for (int i = 0; i < list_->count(); ++i) {
        const auto* item = list_->item(i);
        entries.push_back({item->data(Qt::UserRole).toInt(), item->text().toStdString()});
    }
    return entries;
}

int FilterList::SelectedIndex() const {
    const auto* item = list_->currentItem();
    // -1 when there is no current item or the current item is not selected.
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

} // namespace ts::app
