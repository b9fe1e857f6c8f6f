/*
 * Runs the Items page: a filter list with one button per use filter, the item memo, and an
 * advanced panel. The panel holds damage-formula and parameter rows, a wrapped description,
 * target, attack-type and special groups, and a read-only "Can not Avoid" box. An image load and
 * any filter request rebuild the list from the filter button that is down. Choosing an item builds
 * ItemView once and passes it to both the memo and ApplyPageView.
 */
#include "app/pages/item_page.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "app/pages/page_parts.h"
#include "app/widgets/action_bit_groups.h"
#include "app/widgets/apply_view.h"
#include "app/widgets/bit_group.h"
#include "app/widgets/memo_view.h"
#include "views/item_view.h"

namespace ts::app {

namespace {

// Converts using the view's data and size, so the text need not end in a null character.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// Short captions of the use filter buttons, after "ALL"; the hints carry the meaning.
constexpr const char* kUseCaptions[] = {"Th", "Bt", "Mx", "Dr"};

} // namespace

ItemPage::ItemPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Item), context_(context),
      list_(new FilterList(
          {"lbItem", "SpeedButton7", "bFilterItemSort", "bFilterItemALL", "SpeedButton12"}, context,
          this)),
      info_(MakeMemo("InfoI", this)) {
    setObjectName("tsItems");
    const auto filters = ItemFilters();
    // Filter 0 gets no button here and is the fallback in FilterItemClick. filters[i] takes
    // caption kUseCaptions[i - 1], so filter 1 is shown as "Th".
    for (std::size_t i = 1; i < filters.size(); ++i)
        list_->AddFilter(Q(filters[i].button), kUseCaptions[i - 1], Q(filters[i].hint),
                         filters[i].tag);
    LayOutBrowsePage(this, list_, info_, BuildAdvanced());
    connect(list_, &FilterList::rebuildRequested, this, &ItemPage::FilterItemClick);
    connect(list_, &FilterList::recordChosen, this, &ItemPage::lbItemClick);
    context.events.OnImageLoaded(this, "Items", [this] { FilterItemClick(); });
}

QWidget* ItemPage::BuildAdvanced() {
    auto* panel = MakeAdvancedPanel(this, context_);
    auto* column = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    // Each row pairs a value label with an info label under the given object names; the
    // description row has only one.
    AddValueRow(grid, "Damage Formula:", {"lDFI", "lParamIDFInfo"});
    AddValueRow(grid, "Parameter 1:", {"lParamI1", "lParamI1Info"});
    AddValueRow(grid, "Parameter 2:", {"lParamI2", "lParamI2Info"});
    AddValueRow(grid, "Parameter 3:", {"lParamI3", "lParamI3Info"});
    AddValueRow(grid, "Description:", {"lPropertyI"});
    column->addLayout(grid);
    auto* description = new QLabel("...", panel);
    description->setObjectName("lPropertyIInfo");
    description->setWordWrap(true);
    description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(description);
    auto* groups = new QGridLayout;
    groups->addWidget(
        MakeTargetGroup("gbItemTarget", "Target (used as item): ", "cbItemTarget", panel), 0, 0);
    groups->addWidget(MakeAttackTypeGroup("gbItemAttackType", "cbItemAtkType", panel), 0, 1);
    // Eight captions, one per position, with empty strings at positions that get no label.
    groups->addWidget(
        MakeBitGroup("gbItemSpecial", "Special: ", "cbItemSpecial",
                     {"", "Cant use with Throw", "Cant use in Battle", "Can't use with Drink",
                      "Magic Lamp", "", "Can't use with Mix", ""},
                     panel),
        1, 0);
    auto* cantAvoid = new QCheckBox("Can not Avoid (SNES only)", panel);
    cantAvoid->setObjectName("cbCantAvoid");
    // The box shows the value but cannot be changed by the user.
    MakeDisplayOnly(cantAvoid);
    groups->addWidget(cantAvoid, 1, 1, Qt::AlignTop);
    column->addLayout(groups);
    column->addStretch(1);
    return panel;
}

void ItemPage::FilterItemClick() {
    // Without a ROM, the list is left as it is.
    if (!context_.romLoaded) return;
    const auto* down = list_->DownFilter();
    const auto* filter = FindItemFilter(down ? down->objectName().toStdString() : "");
    // With no button down, or a button name that FindItemFilter does not know, the first filter is
    // used.
    if (!filter) filter = &ItemFilters().front();
    list_->SetEntries(ItemListEntries(context_.Data(), *filter, false));
}

void ItemPage::lbItemClick(int index) {
    const auto view = ItemView(context_.Data(), index);
    ShowMemo(info_, view.memo);
    ApplyPageView(this, view);
}

} // namespace ts::app
