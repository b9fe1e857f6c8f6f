/*
 * Shows a filterable list of ability records, a memo for the chosen record, and an advanced panel
 * holding two check-list boxes. Loading an image or changing the filter rebuilds the list from
 * AbilityListEntries. Choosing a record fills the memo and the check lists from AbilityView.
 */
#include "app/pages/ability_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/pages/page_parts.h"
#include "app/widgets/check_list_box.h"
#include "app/widgets/memo_view.h"
#include "views/ability_view.h"

namespace ts::app {

AbilityPage::AbilityPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Ability), context_(context),
      list_(new FilterList(
          {"lbAbility", "SpeedButton4", "bFilterAbilitySort", "bFilterAbilityALL", "SpeedButton8"},
          context, this)),
      info_(MakeMemo("InfoAb", this)) {
    setObjectName("tsAbility");
    LayOutBrowsePage(this, list_, info_, BuildAdvanced());
    connect(list_, &FilterList::rebuildRequested, this, &AbilityPage::FilterAbilityClick);
    connect(list_, &FilterList::recordChosen, this, &AbilityPage::lbAbilityClick);
    // Registered under the name "Ability"; the list is rebuilt each time an image loads.
    context.events.OnImageLoaded(this, "Ability", [this] { FilterAbilityClick(); });
}

QWidget* AbilityPage::BuildAdvanced() {
    auto* panel = MakeAdvancedPanel(this, context_);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(new QLabel("Innates:", panel));
    column->addWidget(MakeCheckListBox("clbInnate", InnateListItems(), 1, panel));
    column->addWidget(new QLabel("Equipment Type Compatiblity Added:", panel));
    column->addWidget(
        MakeCheckListBox("clbEquipment", EquipmentListItems(), kEquipmentListColumns, panel));
    column->addStretch(1);
    return panel;
}

void AbilityPage::FilterAbilityClick() {
    // Before any image is loaded there is no data to list, so filter clicks do nothing.
    if (!context_.romLoaded) return;
    list_->SetEntries(AbilityListEntries(context_.Data(), false));
}

void AbilityPage::lbAbilityClick(int index) {
    const auto view = AbilityView(context_.Data(), index);
    ShowMemo(info_, view.page.memo);
    // The check lists are set from the same view that fills the memo.
    ApplyCheckLists(this, view);
}

} // namespace ts::app
