/*
 * Lists armour records filtered by slot buttons and by a type button whose menu picks an equipment
 * type, with a memo and an advanced panel of values and bit groups. FilterArmorClick builds an
 * ArmorFilter from the down slot button, the type button's tag and whether the type button made
 * the call, then passes it to FilterArmorEntries. Choosing a record fills the memo and the panel
 * from ArmorPageView.
 */
#include "app/pages/armour_page.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/pages/page_parts.h"
#include "app/widgets/apply_view.h"
#include "app/widgets/bit_group.h"
#include "app/widgets/memo_view.h"
#include "views/armour_view.h"

namespace ts::app {

namespace {

QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// One caption for each slot button after the first, in kArmorSlotButtons order.
constexpr const char* kSlotCaptions[] = {"Sh", "He", "Bo", "Ac"};

} // namespace

ArmourPage::ArmourPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Armour), context_(context),
      list_(new FilterList(
          {"lbArmor", "SpeedButton1", "bFilterArmorSort", "bFilterAALL", "bAdvancedA"}, context,
          this)),
      info_(MakeMemo("InfoA", this)), typeButton_(new TArrowPopupButton(list_)),
      typeMenu_(new QMenu(this)) {
    setObjectName("tsArmors");
    // Entry 0 gets no button here; each later entry uses kSlotCaptions[i - 1], so the two tables
    // must stay the same length and order.
    for (std::size_t i = 1; i < kArmorSlotButtons.size(); ++i) {
        const auto& b = kArmorSlotButtons[i];
        list_->AddFilter(Q(b.name), kSlotCaptions[i - 1], Q(b.caption), b.tag);
    }
    // The type button: its face re-applies the last type, its arrow strip opens the menu.
    typeButton_->setObjectName("bFilterAType");
    // Tag 0 holds only until the menu's first entry is applied below.
    typeButton_->setProperty("tag", 0);
    typeButton_->setMinimumWidth(97);
    typeButton_->setToolTip("Equipment type");
    typeMenu_->setObjectName("popArmorType");
    // The group makes the type entries exclusive, so one entry stays checked.
    auto* radio = new QActionGroup(typeMenu_);
    for (const auto& item : kArmorTypeMenu) {
        auto* action = typeMenu_->addAction(Q(item.caption));
        action->setObjectName(Q(item.name));
        action->setData(item.tag);
        action->setCheckable(true);
        radio->addAction(action);
    }
    // The face shows the type it filters by from the start: the menu's first entry.
    if (const auto first = typeMenu_->actions(); !first.isEmpty()) {
        first.front()->setChecked(true);
        typeButton_->setText(first.front()->text());
        typeButton_->setProperty("tag", first.front()->data());
    }
    typeButton_->SetPopupMenu(typeMenu_);
    list_->layout()->addWidget(typeButton_);
    connect(typeMenu_, &QMenu::triggered, this, &ArmourPage::MenuArmorTypeClick);
    // Clicking the face passes the type button as sender, so the filter applies by type with the
    // last picked tag.
    connect(typeButton_, &QToolButton::clicked, this, [this] { FilterArmorClick(typeButton_); });
    // Other filter changes pass the page itself, so byType is false for them.
    connect(list_, &FilterList::rebuildRequested, this, [this] { FilterArmorClick(this); });
    connect(list_, &FilterList::recordChosen, this, &ArmourPage::lbArmorClick);
    LayOutBrowsePage(this, list_, info_, BuildAdvanced());
    FollowAdvancedClicks(list_->AdvancedButton(), context);
    // The image load passes nullptr, which also leaves byType false.
    context.events.OnImageLoaded(this, "Armors", [this] { FilterArmorClick(nullptr); });
}

QWidget* ArmourPage::BuildAdvanced() {
    auto* panel = MakeAdvancedPanel(this, context_);
    auto* column = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    AddValueRow(grid, "Weight:", {"lWeight"});
    AddValueRow(grid, "Type:", {"lArmorType", "lArmorTypeInfo"});
    AddValueRow(grid, "P. Defense:", {"lPDef"});
    AddValueRow(grid, "P. Evade:", {"lPEvade"});
    AddValueRow(grid, "M. Defense:", {"lMDef"});
    AddValueRow(grid, "M. Evade:", {"lMEvade"});
    AddValueRow(grid, "Description:", {"lDescr", "lDescrInfo"});
    AddValueRow(grid, "Elemental:", {"lElemental", "lElementalInfo"});
    AddValueRow(grid, "Status:", {"lStatus", "lStatusInfo"});
    column->addLayout(grid);
    auto* groups = new QGridLayout;
    groups->addWidget(MakeBitGroup("gbSlot", "Slot: ", "cbSlot",
                                   {"", "", "", "", "Shield", "Headgear", "Bodywear", "Accessory"},
                                   panel),
                      0, 0);
    auto* boost = MakeBitGroup(
        "GroupBox4", "Boost (Elements or Stats): ", "cbBoostA",
        {"Boost Stats?", "Wind", "Earth", "Holy", "Poison", "Lighting", "Ice", "Fire"}, panel);
    auto* edit = new QLineEdit(boost);
    edit->setObjectName("eBoostA");
    edit->setReadOnly(true);
    edit->setMaximumWidth(60);
    edit->hide();
    boost->layout()->addWidget(edit);
    groups->addWidget(boost, 0, 1);
    groups->addWidget(
        MakeBitGroup("gbSpecialA", "Special: ", "cbSpecialA",
                     {"Magic block", "Physical dodge", "Improved Barehanded", "Improved Steal",
                      "Half MP cost", "Sword Dance / Flirt up", "Become undead", "Improved Catch"},
                     panel),
        1, 0, 1, 2);
    column->addLayout(groups);
    column->addStretch(1);
    return panel;
}

void ArmourPage::FilterArmorClick(QObject* sender) {
    if (!context_.romLoaded) return;
    const auto* down = list_->DownFilter();
    // With no slot button down, falls back to the ALL button's name.
    const std::string slot = down ? down->objectName().toStdString() : "bFilterAALL";
    ArmorFilter filter;
    filter.slotButton = slot;
    // True only for a click on the type button's face or a type menu pick.
    filter.byType = sender == typeButton_;
    filter.typeTag = typeButton_->property("tag").toInt();
    list_->SetEntries(FilterArmorEntries(context_.Data(), filter));
}

// Sets the face's text and tag before rebuilding, so the filter reads the newly picked tag.
void ArmourPage::MenuArmorTypeClick(QAction* item) {
    typeButton_->setText(item->text());
    typeButton_->setProperty("tag", item->data().toInt());
    item->setChecked(true);
    FilterArmorClick(typeButton_);
}

void ArmourPage::lbArmorClick(int index) {
    const auto view = ArmorPageView(context_.Data(), index);
    ShowMemo(info_, view.memo);
    ApplyPageView(this, view);
}

} // namespace ts::app
