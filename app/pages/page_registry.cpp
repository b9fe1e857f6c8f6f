#include "app/pages/page_registry.h"

#include "app/main_window.h"
#include "app/pages/ability_page.h"
#include "app/pages/action_page.h"
#include "app/pages/armour_page.h"
#include "app/pages/background_page.h"
#include "app/pages/compress_page.h"
#include "app/pages/encounter_page.h"
#include "app/pages/item_page.h"
#include "app/pages/job_page.h"
#include "app/pages/monster_page.h"
#include "app/pages/text_page.h"
#include "app/pages/weapon_page.h"
#include "app/record_navigator.h"

namespace ts::app {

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
    auto* monsters = new MonsterPage(c);
    tabs->addTab(monsters, "Monsters");
    auto* actions = new ActionPage(c);
    auto* abilities = new AbilityPage(c);
    auto* jobs = new JobPage(c);
    tabs->addTab(actions, "Actions");
    tabs->addTab(abilities, "Ability");
    tabs->addTab(jobs, "Jobs");
    auto* encounters = new EncounterPage(c);
    tabs->addTab(encounters, "Encounters");
    tabs->addTab(new CompressPage(c), "Compress");
    auto* backgrounds = new BackgroundPage(c);
    tabs->addTab(backgrounds, "Backgrounds");

    w.AddRefreshStep(kRefreshWeapons, "Weapons", [weapons] { weapons->FilterWeaponClick(); });
    w.AddRefreshStep(kRefreshArmours, "Armors", [armours] { armours->FilterArmorClick(nullptr); });
    w.AddRefreshStep(kRefreshMonsters, "Monsters", [monsters] { monsters->FillMonsterList(); });
    w.AddRefreshStep(kRefreshActions, "Actions",
                     [actions] { actions->FilterMagicClick(actions->AllButton()); });
    w.AddRefreshStep(kRefreshAbilities, "Ability",
                     [abilities] { abilities->FilterAbilityClick(); });
    w.AddRefreshStep(kRefreshJobs, "Jobs", [jobs] { jobs->FilterJobClick(); });
    w.AddRefreshStep(kRefreshItems, "Items", [items] { items->FilterItemClick(); });
    w.AddRefreshStep(kRefreshBattleList, "Battles", [encounters] { encounters->FillBattleList(); });
    w.AddRefreshStep(kRefreshMonsterGroups, "Monster Groups",
                     [encounters] { encounters->ResetMobGroup(); });
    w.AddRefreshStep(kRefreshWorldMap, "World Map", [encounters] { encounters->UpdateMapImage(); });
    w.AddRefreshStep(kRefreshTreasure, "Monster-in-a-box",
                     [encounters] { encounters->RefreshTreasure(); });
    w.AddRefreshStep(kRefreshBackgrounds, "Backgrounds",
                     [backgrounds] { backgrounds->FillBackgroundList(); });
    // The GBA text viewer shows the text of the image just loaded (nothing for SNES).
    w.AddRefreshStep(kRefreshBackgrounds + 1, "Text", [text] { text->SpinEdit1Change(); });

    // Search, References and Back/Forward over every page with records.
    new RecordNavigator(w);
}

} // namespace ts::app
