/*
 * Keeps a RecordTable and two lists of row positions: order_ holds every row in sort order, and
 * shown_ holds those that pass the where set, the changed-only switch and the quick text, kept in
 * that order. Each setter resets the model around Refilter, so attached views rebuild fully. Rows
 * are positions in table_.rows; the where and changed sets hold record indices, which
 * table_.indices maps rows to.
 */
#include "app/pages/record_table_model.h"

#include <QFont>

namespace ts::app {

// A new table drops the where set, the changed marks and the quick text; quickColumns_ is left as
// it was.
void RecordTableModel::SetTable(RecordTable table) {
    beginResetModel();
    table_ = std::move(table);
    order_ = AllRows(table_);
    where_.reset();
    changed_.clear();
    changedOnly_ = false;
    quick_.clear();
    Refilter();
    endResetModel();
}

void RecordTableModel::SetQuickFilter(const QString& text, std::vector<int> columns) {
    beginResetModel();
    quick_ = text;
    quickColumns_ = std::move(columns);
    Refilter();
    endResetModel();
}

void RecordTableModel::SetWhere(std::optional<std::vector<int>> indices) {
    beginResetModel();
    if (indices)
        where_ = std::set<int>(indices->begin(), indices->end());
    else
        where_.reset();
    Refilter();
    endResetModel();
}

void RecordTableModel::SetChanged(std::set<int> indices, const QString& tip, bool changedOnly) {
    beginResetModel();
    changed_ = std::move(indices);
    changedTip_ = tip;
    changedOnly_ = changedOnly;
    Refilter();
    endResetModel();
}

// For example, row 3 whose record index is 12 passes a where set {12, 40}; FilterRows then applies
// the quick text only to rows that passed.
void RecordTableModel::Refilter() {
    std::vector<int> passing;
    for (const int r : order_) {
        const int index = table_.indices[static_cast<std::size_t>(r)];
        if (where_ && !where_->contains(index)) continue;
        if (changedOnly_ && !changed_.contains(index)) continue;
        passing.push_back(r);
    }
    shown_ = FilterRows(table_, passing, quick_.toStdString(), quickColumns_);
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

const std::string& RecordTableModel::CellText(int row, int column) const {
    // Out-of-range cells return this static empty string, so the reference returned is always
    // valid.
    static const std::string none;
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return none;
    return table_
        .rows[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])]
             [static_cast<std::size_t>(column)]
        .text;
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    // Changed records show bold with the comparison tip.
    const bool changed = changed_.contains(RecordAt(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(CellText(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return table_.columns[static_cast<std::size_t>(index.column())].numeric
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (!changed) return {};
        {
            QFont font;
            font.setBold(true);
            return font;
        }
    case Qt::ToolTipRole:
        return changed ? changedTip_ : QVariant();
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Vertical headers number rows from 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= columnCount()) return {};
    return QString::fromStdString(table_.columns[static_cast<std::size_t>(section)].name);
}

void RecordTableModel::sort(int column, Qt::SortOrder order) {
    beginResetModel();
    // Reorders order_ and refilters, so the active filters stay applied after a sort.
    order_ = SortedRows(table_, order_, column, order == Qt::AscendingOrder);
    Refilter();
    endResetModel();
}

int RecordTableModel::RecordAt(int row) const {
    if (row < 0 || row >= rowCount()) return -1;
    return table_.indices[static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])];
}

int RecordTableModel::RowOfRecord(int index) const {
    // A linear search; a record filtered out of shown_ gives -1.
    for (std::size_t k = 0; k < shown_.size(); ++k)
        if (table_.indices[static_cast<std::size_t>(shown_[k])] == index)
            return static_cast<int>(k);
    return -1;
}

} // namespace ts::app
