// The "Actions" page.
#pragma once

#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/filter_list.h"

namespace ts::app {

// lbMagicDrawItem: the row as usual, then a dotted grey line along the top edge of the rows
// that start a group of the full list while "ALL" is down.
class MagicItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    MagicItemDelegate(const QAbstractButton* allButton, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether the row gets the dotted line now.
    bool SeparatorAbove(int row) const;

  private:
    const QAbstractButton* all_;
};

class ActionPage : public QWidget, public ListRecordPage {
    Q_OBJECT
  public:
    explicit ActionPage(AppContext& context, QWidget* parent = nullptr);

    // Rebuilds lbMagic under the filter button that is down (the load passes bFilterMagicALL).
    void FilterMagicClick(QObject* sender);
    void lbMagicClick(int index);

    QAbstractButton* AllButton() const { return list_->AllButton(); }

  protected:
    FilterList* RecordList() const override { return list_; }

  private:
    QWidget* BuildAdvanced();

    AppContext& context_;
    FilterList* list_;
    QPlainTextEdit* info_;
};

} // namespace ts::app
