#include "app/widgets/filter_list.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace ts::app {

namespace {
constexpr int kButtonsPerRow = 9;
constexpr int kButtonSize = 22;
} // namespace

FilterList::FilterList(const FilterListNames& names, AppContext& context, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), buttons_(new QGridLayout),
      list_(new QListWidget(this)) {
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
        connect(open, &QToolButton::clicked, this, [&context] {
            if (context.openRom) context.openRom();
        });
    }
    if (!names.sort.isEmpty()) {
        sort_ = MakeButton(names.sort, "A-Z", "Sort by name");
        sort_->setCheckable(true);
        connect(sort_, &QToolButton::clicked, this, &FilterList::rebuildRequested);
    }
    if (!names.all.isEmpty()) {
        all_ = AddFilter(names.all, "ALL", "ALL", 0);
        all_->setChecked(true);
    }
    if (!names.advanced.isEmpty()) {
        advanced_ = MakeButton(names.advanced, ">", "Show/Hide Advanced");
        advanced_->setCheckable(true);
        connect(advanced_, &QToolButton::clicked, this, [this, &context] {
            if (context.advancedClick) context.advancedClick(advanced_);
        });
    }
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit recordChosen(list_->item(row)->data(Qt::UserRole).toInt());
    });
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit recordChosen(item->data(Qt::UserRole).toInt()); });
    connect(this, &FilterList::recordChosen, this, [&context] {
        if (context.recordShown) context.recordShown();
    });
}

QToolButton* FilterList::MakeButton(const QString& objectName, const QString& caption,
                                    const QString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(hint);
    b->setMinimumSize(kButtonSize, kButtonSize);
    b->setAutoRaise(false);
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
    if (Sorted()) SortEntries(entries);
    const QSignalBlocker block(list_);
    list_->clear();
    for (const auto& e : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(e.text), list_);
        item->setData(Qt::UserRole, e.index);
    }
    list_->setCurrentRow(-1);
    list_->clearSelection();
}

int FilterList::RowOf(int index) const {
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->data(Qt::UserRole).toInt() == index) return row;
    return -1;
}

bool FilterList::ShowEntry(int index) {
    int row = RowOf(index);
    if (row < 0 && all_ && !all_->isChecked()) {
        all_->click(); // the page rebuilds the list under "ALL"
        row = RowOf(index);
    }
    if (row < 0) return false;
    list_->scrollToItem(list_->item(row));
    if (list_->currentRow() == row) {
        list_->item(row)->setSelected(true);
        emit recordChosen(index);
    } else {
        list_->setCurrentRow(row);
    }
    return true;
}

int FilterList::SelectedIndex() const {
    const auto* item = list_->currentItem();
    return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
}

} // namespace ts::app
