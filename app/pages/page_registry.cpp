#include "app/pages/page_registry.h"

#include "app/pages/ability_page.h"
#include "app/pages/action_page.h"
#include "app/pages/armour_page.h"
#include "app/pages/background_page.h"
#include "app/pages/compress_page.h"
#include "app/pages/encounter_page.h"
#include "app/pages/item_page.h"
#include "app/pages/job_page.h"
#include "app/pages/monster_page.h"
#include "app/pages/tables_page.h"
#include "app/pages/text_page.h"
#include "app/pages/weapon_page.h"

namespace ts::app {

void BuildAllPages(QTabWidget& tabs, AppContext& c) {
    // Each page connects its refresh to imageLoaded as it is made, so the pages are made in
    // the refresh order: weapons, armours, monsters, actions, abilities, jobs, items, battles
    // with monster groups, world map and treasure, backgrounds; then the GBA text viewer.
    auto* weapons = new WeaponPage(c);
    auto* armours = new ArmourPage(c);
    auto* monsters = new MonsterPage(c);
    auto* actions = new ActionPage(c);
    auto* abilities = new AbilityPage(c);
    auto* jobs = new JobPage(c);
    auto* items = new ItemPage(c);
    auto* encounters = new EncounterPage(c);
    auto* backgrounds = new BackgroundPage(c);
    auto* text = new TextPage(c);
    text->SetExportLists({&weapons->List(), &armours->List(), &monsters->List()});

    tabs.addTab(weapons, "Weapons");
    tabs.addTab(armours, "Armors");
    tabs.addTab(items, "Items");
    tabs.addTab(text, "Text");
    tabs.addTab(monsters, "Monsters");
    tabs.addTab(actions, "Actions");
    tabs.addTab(abilities, "Ability");
    tabs.addTab(jobs, "Jobs");
    tabs.addTab(encounters, "Encounters");
    tabs.addTab(new CompressPage(c), "Compress");
    tabs.addTab(backgrounds, "Backgrounds");
    tabs.addTab(new TablesPage(c), "Tables");
}

} // namespace ts::app
