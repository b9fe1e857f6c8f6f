#include "app/pages/page_registry.h"

#include "app/main_window.h"
#include "app/pages/ability_page.h"
#include "app/pages/action_page.h"
#include "app/pages/armour_page.h"
#include "app/pages/compress_page.h"
#include "app/pages/item_page.h"
#include "app/pages/job_page.h"
#include "app/pages/text_page.h"
#include "app/pages/weapon_page.h"

namespace ts::app {

namespace {

// A page whose contents are not built yet.
QWidget* EmptyPage(const QString& objectName) {
    auto* page = new QWidget;
    page->setObjectName(objectName);
    return page;
}

} // namespace

void BuildAllPages(TfmMain& w) {
    auto& c = w.Context();
    auto* tabs = w.Pages();
    auto* weapons = new WeaponPage(c);
    auto* armours = new ArmourPage(c);
    tabs->addTab(weapons, "Weapons");
    tabs->addTab(armours, "Armors");
    auto* items = new ItemPage(c);
    tabs->addTab(items, "Items");
    auto* text = new TextPage(c);
    tabs->addTab(text, "Text");
    tabs->addTab(EmptyPage("tsMonsters"), "Monsters");
    auto* actions = new ActionPage(c);
    auto* abilities = new AbilityPage(c);
    auto* jobs = new JobPage(c);
    tabs->addTab(actions, "Actions");
    tabs->addTab(abilities, "Ability");
    tabs->addTab(jobs, "Jobs");
    tabs->addTab(EmptyPage("tsEncounters"), "Encounters");
    tabs->addTab(new CompressPage(c), "Compress");
    tabs->addTab(EmptyPage("tsBackgrounds"), "Backgrounds");

    w.AddRefreshStep(kRefreshWeapons, "Weapons", [weapons] { weapons->FilterWeaponClick(); });
    w.AddRefreshStep(kRefreshArmours, "Armors", [armours] { armours->FilterArmorClick(nullptr); });
    w.AddRefreshStep(kRefreshActions, "Actions",
                     [actions] { actions->FilterMagicClick(actions->AllButton()); });
    w.AddRefreshStep(kRefreshAbilities, "Ability",
                     [abilities] { abilities->FilterAbilityClick(); });
    w.AddRefreshStep(kRefreshJobs, "Jobs", [jobs] { jobs->FilterJobClick(); });
    w.AddRefreshStep(kRefreshItems, "Items", [items] { items->FilterItemClick(); });
    // The GBA text viewer shows the text of the image just loaded (nothing for SNES).
    w.AddRefreshStep(kRefreshBackgrounds + 1, "Text", [text] { text->SpinEdit1Change(); });
}

} // namespace ts::app
