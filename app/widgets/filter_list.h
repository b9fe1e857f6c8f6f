// The list/filter/sort piece every browsing page uses: a row of small buttons (open image,
// sort toggle, "ALL" and the page's filters in one exclusive group, "Show/Hide Advanced")
// above a list whose entries keep their table index.
#pragma once

#include <QButtonGroup>
#include <QListWidget>
#include <QToolButton>
#include <QWidget>

#include "app/app_context.h"
#include "views/lists.h"

class QGridLayout;

namespace ts::app {

struct FilterListNames {
    QString list, open, sort, all, advanced; // object names; an empty name leaves the button out
};

class FilterList : public QWidget, public ListProvider {
    Q_OBJECT
  public:
    FilterList(const FilterListNames& names, AppContext& context, QWidget* parent = nullptr);

    // A filter button in the exclusive group; its Tag is kept as the "tag" property.
    QToolButton* AddFilter(const QString& objectName, const QString& caption, const QString& hint,
                           int tag);

    // Replaces the entries (sorted by name when the sort toggle is down); nothing is selected.
    void SetEntries(ListEntries entries);

    bool Sorted() const { return sort_ && sort_->isChecked(); }
    QAbstractButton* DownFilter() const { return group_->checkedButton(); }
    QListWidget* List() const { return list_; }
    QToolButton* AllButton() const { return all_; }
    QToolButton* SortButton() const { return sort_; }
    QToolButton* AdvancedButton() const { return advanced_; }

    // The table index of the selected entry, or -1.
    int SelectedIndex() const;
    // Selects the entry of table index `index` as a click would (the click handler runs through
    // recordChosen), pressing "ALL" first when the filter down hides it. False when the list
    // holds no such entry even then.
    bool ShowEntry(int index);

    // The entries as the list shows them now.
    ListEntries Entries() const override;

  signals:
    void rebuildRequested();      // a filter button or the sort toggle was clicked
    void recordChosen(int index); // an entry was chosen by click or keyboard, once per choice

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int RowOf(int index) const;
    QToolButton* MakeButton(const QString& objectName, const QString& caption, const QString& hint);

    QButtonGroup* group_;
    QGridLayout* buttons_;
    QListWidget* list_;
    QToolButton* sort_ = nullptr;
    QToolButton* all_ = nullptr;
    QToolButton* advanced_ = nullptr;
    int nextColumn_ = 0;
    int rowAtPress_ = -1; // the current row when the mouse went down on the list
};

} // namespace ts::app
