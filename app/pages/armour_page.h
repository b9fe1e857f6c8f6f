// The "Armors" page.
#pragma once

#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/arrow_popup_button.h"
#include "app/widgets/filter_list.h"

namespace ts::app {

class ArmourPage : public QWidget, public ListRecordPage {
    Q_OBJECT
  public:
    explicit ArmourPage(AppContext& context, QWidget* parent = nullptr);

    // Rebuilds lbArmor; a sender of bFilterAType filters by its type, anything else by the slot
    // button that is down.
    void FilterArmorClick(QObject* sender);
    void MenuArmorTypeClick(QAction* item);
    void lbArmorClick(int index);

    // The list as it stands, for the export.
    const ListProvider& List() const { return *list_; }

  protected:
    FilterList* RecordList() const override { return list_; }

  private:
    QWidget* BuildAdvanced();

    AppContext& context_;
    FilterList* list_;
    QPlainTextEdit* info_;
    TArrowPopupButton* typeButton_;
    QMenu* typeMenu_;
};

} // namespace ts::app
