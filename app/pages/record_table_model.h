// The Tables page's model: a RecordTable with the rows in the order sorted and the filters
// applied (quick text, the "where" result, changed only). The cells come from the table as
// they are; numbers align right.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include <QAbstractTableModel>

#include "model/record_table.h"

namespace ts::app {

class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // A new table: every row in index order, no filter.
    void SetTable(RecordTable table);
    const RecordTable& Table() const { return table_; }

    // The filters; the shown columns are where the quick text is looked for.
    void SetQuickFilter(const QString& text, std::vector<int> columns);
    void SetWhere(std::optional<std::vector<int>> indices); // nullopt: no condition
    void SetChanged(std::set<int> indices, const QString& tip, bool changedOnly);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The record index of a shown row, or -1.
    int RecordAt(int row) const;
    // The shown row of a record index, or -1.
    int RowOfRecord(int index) const;
    // Shown rows of all rows: the count "37 of 495".
    int TotalRows() const { return static_cast<int>(table_.rows.size()); }
    const std::string& CellText(int row, int column) const;

  private:
    void Refilter();

    RecordTable table_;
    std::vector<int> order_; // every row, in the sorted order
    std::vector<int> shown_; // the rows that pass the filters, in that order
    QString quick_;
    std::vector<int> quickColumns_;
    std::optional<std::set<int>> where_;
    std::set<int> changed_;
    QString changedTip_;
    bool changedOnly_ = false;
};

} // namespace ts::app
