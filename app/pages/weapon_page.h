// The "Weapons" page.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/filter_list.h"

namespace ts::app {

// A page that is both a QWidget and a ListRecordPage; the record-page side reaches the weapon list
// only through RecordList().
class WeaponPage : public QWidget, public ListRecordPage {
    Q_OBJECT
  public:
    explicit WeaponPage(AppContext& context, QWidget* parent = nullptr);

    void FilterWeaponClick();
    void lbWeaponClick(int index);

    // The list as it stands, for the export.
    const ListProvider& List() const { return *list_; }

  protected:
    // Gives the base class the same FilterList that List() hands to the export.
    FilterList* RecordList() const override { return list_; }

  private:
    QWidget* BuildAdvanced();

    // Held by reference, so the AppContext must outlive the page.
    AppContext& context_;
    FilterList* list_;
    QPlainTextEdit* info_;
};

} // namespace ts::app
