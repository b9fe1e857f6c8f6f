/*
 * Builds the Weapons browse page: a FilterList of weapons with one filter button per weapon type
 * plus Item and Throw filters, an info memo and an advanced panel of value labels and bit groups.
 * Rebuild requests and image loads call FilterWeaponClick, which maps the object name of the
 * pressed filter to a weapon filter and refills the list. Choosing an entry calls lbWeaponClick,
 * which fills the memo and applies the weapon's view to the page's controls.
 */
#include "app/pages/weapon_page.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/pages/page_parts.h"
#include "app/widgets/action_bit_groups.h"
#include "app/widgets/apply_view.h"
#include "app/widgets/bit_group.h"
#include "app/widgets/memo_view.h"
#include "views/weapon_view.h"

namespace ts::app {

namespace {

// Short captions of the weapon type buttons; the hints carry the type names.
constexpr const char* kTypeCaptions[] = {"Kn", "NS", "Sw", "KS", "Sp", "Ax", "Hm",
                                         "Ka", "Rd", "St", "Bw", "Hp", "Wh", "Bl"};

} // namespace

WeaponPage::WeaponPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Weapon), context_(context),
      list_(new FilterList({"lbWeapon", "bOpenROM", "bFilterSort", "bFilterALL", "bAdvanced"},
                           context, this)),
      info_(MakeMemo("Info", this)) {
    setObjectName("tsWeapons");
    // kTypeCaptions is indexed in step with kWeaponTypeButtons, so both must list the same types
    // in the same order; the button's longer caption becomes the tooltip, while the short code is
    // shown on the button.
    for (std::size_t i = 0; i < kWeaponTypeButtons.size(); ++i) {
        const auto& b = kWeaponTypeButtons[i];
        list_->AddFilter(QString::fromUtf8(b.name.data(), b.name.size()), kTypeCaptions[i],
                         QString::fromUtf8(b.caption.data(), b.caption.size()), b.tag);
    }
    // These two filters come after the type buttons and both carry tag 0.
    list_->AddFilter("bFilterItem", "It", "Can be used as Items", 0);
    list_->AddFilter("bFilterThrow", "Th", "Can be Thrown", 0);
    LayOutBrowsePage(this, list_, info_, BuildAdvanced());
    connect(list_, &FilterList::rebuildRequested, this, &WeaponPage::FilterWeaponClick);
    connect(list_, &FilterList::recordChosen, this, &WeaponPage::lbWeaponClick);
    // Only the advanced button's clicks are followed here; the panel itself comes from
    // BuildAdvanced.
    FollowAdvancedClicks(list_->AdvancedButton(), context);
    // The list is rebuilt after each image load, so it never shows entries from the image before.
    context.events.OnImageLoaded(this, "Weapons", [this] { FilterWeaponClick(); });
}

QWidget* WeaponPage::BuildAdvanced() {
    auto* panel = MakeAdvancedPanel(this, context_);
    auto* column = new QVBoxLayout(panel);
    auto* grid = new QGridLayout;
    AddValueRow(grid, "Weapon Type:", {"lWeaponType", "lWeaponTypeInfo", "lWeaponTypeThrow"});
    AddValueRow(grid, "Used as Item:", {"lAsItem", "lBreakOnUse", "lItemCasts"});
    AddValueRow(grid, "Property:", {"lProperty", "lDblGripOnly", "lDblGripOK"});
    AddValueRow(grid, "", {"lPropertyInfo"});
    AddValueRow(grid, "Attack Power:", {"lAttack"});
    AddValueRow(grid, "Damage Formula:", {"lDF"});
    AddValueRow(grid, "Parameter 1:", {"lParam1", "lParam1Info"});
    AddValueRow(grid, "Parameter 2:", {"lParam2", "lParam2Info"});
    AddValueRow(grid, "Parameter 3:", {"lParam3", "lParam3Info"});
    column->addLayout(grid);
    auto* groups = new QGridLayout;
    groups->addWidget(MakeTargetGroup("gbTarget", "Target (used as item): ", "cbTarget", panel), 0,
                      0);
    groups->addWidget(MakeAttackTypeGroup("gbAttackType", "cbAtkType", panel), 0, 1);
    auto* boost = MakeBitGroup(
        "gbBoost", "Boost (Elements or Stats): ", "cbBoost",
        {"Boost Stats?", "Wind", "Earth", "Holy", "Poison", "Lighting", "Ice", "Fire"}, panel);
    // A hidden read-only edit inside the Boost group, for a value that the bit boxes do not show
    // by themselves.
    auto* edit = new QLineEdit(boost);
    edit->setObjectName("eBoost");
    edit->setReadOnly(true);
    edit->setMaximumWidth(60);
    edit->hide();
    boost->layout()->addWidget(edit);
    groups->addWidget(boost, 1, 0);
    groups->addWidget(
        MakeBitGroup("gbSpecial", "Special: ", "cbSpecial",
                     {"Sword Parry", "Knife Parry", "First Strike", "", "FX after hit",
                      "Spellblade OK", "FX instead of attack", "Wonder Rod"},
                     panel),
        1, 1);
    column->addLayout(groups);
    column->addStretch(1);
    return panel;
}

void WeaponPage::FilterWeaponClick() {
    // With no image loaded, the list keeps whatever entries it already has.
    if (!context_.romLoaded) return;
    const auto* down = list_->DownFilter();
    // When no filter button is down, the name bFilterALL is used, so the list is built with the
    // all filter.
    const auto filter = WeaponFilterOf(down ? down->objectName().toStdString() : "bFilterALL");
    list_->SetEntries(FilterWeaponEntries(context_.Data(), filter));
}

// The index comes from the recordChosen signal of the list, and the same view fills both the memo
// and the advanced labels and boxes.
void WeaponPage::lbWeaponClick(int index) {
    const auto view = WeaponPageView(context_.Data(), index);
    ShowMemo(info_, view.memo);
    ApplyPageView(this, view);
}

} // namespace ts::app
