/*
 * A read-only, three-column table that ShowChanges refills from a list of FieldChange values, one
 * row per change. Each cell repeats its text as a tooltip, so values wider than their column can
 * still be read.
 */
#include "app/compare/changed_fields_table.h"

#include <QHeaderView>

namespace ts::app {

ChangedFieldsTable::ChangedFieldsTable(const QString& objectName, QWidget* parent)
    : QTableWidget(0, 3, parent) {
    setObjectName(objectName);
    setHorizontalHeaderLabels({"Field", "This image", "Other image"});
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setMinimumWidth(240);
}

void ChangedFieldsTable::ShowChanges(const std::vector<FieldChange>& changes) {
    // Clearing to zero rows first discards every old item, so no cell from the previous record
    // survives into the new rows.
    setRowCount(0);
    setRowCount(static_cast<int>(changes.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const auto& c = changes[static_cast<std::size_t>(row)];
        const QString cells[] = {QString::fromStdString(c.field), QString::fromStdString(c.a),
                                 QString::fromStdString(c.b)};
        for (int col = 0; col < 3; ++col) {
            auto* item = new QTableWidgetItem(cells[col]);
            item->setToolTip(cells[col]);
            setItem(row, col, item);
        }
    }
    resizeColumnToContents(0);
}

} // namespace ts::app
