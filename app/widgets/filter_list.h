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

    // Replaces the entries (sorted by name when the sort toggle is down) and chooses one: the
    // record shown before when the new entries hold it, else the first; an empty list sends
    // emptied instead.
    void SetEntries(ListEntries entries);

    bool Sorted() const { return sort_ && sort_->isChecked(); }
    QAbstractButton* DownFilter() const { return group_->checkedButton(); }
    QListWidget* List() const { return list_; }
    QToolButton* AllButton() const { return all_; }
    QToolButton* SortButton() const { return sort_; }
    QToolButton* AdvancedButton() const { return advanced_; }

    // The table index of the selected entry, or -1.
    int SelectedIndex() const;
    // The table index of the record chosen last (what the page shows), or -1.
    int ShownIndex() const { return shown_; }
    // Selects the entry of table index `index` as a click would (the click handler runs through
    // recordChosen), pressing "ALL" first when the filter down hides it. False when the list
    // holds no such entry even then.
    bool ShowEntry(int index);

    // The entries as the list shows them now.
    ListEntries Entries() const override;

  signals:
    void rebuildRequested();      // a filter button or the sort toggle was clicked
    void recordChosen(int index); // an entry was chosen by click or keyboard, once per choice
    void emptied();               // the list has no entries: nothing is shown

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int RowOf(int index) const;
    void Choose(int index);
    QToolButton* MakeButton(const QString& objectName, const QString& caption, const QString& hint);

    QButtonGroup* group_;
    QGridLayout* buttons_;
    QListWidget* list_;
    QToolButton* sort_ = nullptr;
    QToolButton* all_ = nullptr;
    QToolButton* advanced_ = nullptr;
    int nextColumn_ = 0;
    int rowAtPress_ = -1; // the current row when the mouse went down on the list
    int shown_ = -1;      // the record chosen last
    AppContext& context_;
};

} // namespace ts::app
