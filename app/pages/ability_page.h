// The "Ability" page.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/filter_list.h"

namespace ts::app {

// Also a ListRecordPage of kind Ability, which reaches this page's list through RecordList.
class AbilityPage : public QWidget, public ListRecordPage {
    Q_OBJECT
  public:
    explicit AbilityPage(AppContext& context, QWidget* parent = nullptr);

    // Runs on a filter change and on image load; does nothing until an image is loaded.
    void FilterAbilityClick();
    void lbAbilityClick(int index);

  protected:
    FilterList* RecordList() const override { return list_; }

  private:
    QWidget* BuildAdvanced();

    AppContext& context_;
    FilterList* list_;
    QPlainTextEdit* info_;
};

} // namespace ts::app
