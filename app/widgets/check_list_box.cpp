#include "app/widgets/check_list_box.h"

#include <algorithm>

namespace ts::app {

namespace {

bool Checkable(const QListWidgetItem* item) {
    return (item->flags() & Qt::ItemIsUserCheckable) != 0;
}

} // namespace

QListWidget* MakeCheckListBox(const QString& objectName, std::span<const CheckListItem> items,
                              int columns, QWidget* parent) {
    auto* list = new QListWidget(parent);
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
    const int count = static_cast<int>(items.size());
    const int perColumn = std::max(1, (count + std::max(1, columns) - 1) / std::max(1, columns));
    if (columns > 1) {
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(true);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    const int row = count > 0 ? list->sizeHintForRow(0) : 16;
    list->setMinimumHeight(perColumn * row + 2 * list->frameWidth() + 4);
    list->setMaximumHeight(perColumn * row + 2 * list->frameWidth() + 4);
    return list;
}

void ApplyCheckLists(QWidget* page, const CheckListPageView& view) {
    for (const auto& state : view.lists) {
        auto* list = page->findChild<QListWidget*>(QString::fromStdString(state.name));
        if (!list) continue;
        const int n = std::min(list->count(), static_cast<int>(state.ticked.size()));
        for (int i = 0; i < n; ++i) {
            auto* item = list->item(i);
            if (!Checkable(item)) continue;
            item->setCheckState(state.ticked[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                          : Qt::Unchecked);
        }
    }
}

} // namespace ts::app
