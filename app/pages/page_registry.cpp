#include "app/pages/page_registry.h"

#include "app/main_window.h"
#include "app/pages/armour_page.h"
#include "app/pages/background_page.h"
#include "app/pages/compress_page.h"
#include "app/pages/encounter_page.h"
#include "app/pages/monster_page.h"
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
    tabs->addTab(EmptyPage("tsItems"), "Items");
    auto* text = new TextPage(c);
    tabs->addTab(text, "Text");
    auto* monsters = new MonsterPage(c);
    tabs->addTab(monsters, "Monsters");
    tabs->addTab(EmptyPage("tsMagic"), "Actions");
    tabs->addTab(EmptyPage("tsAbility"), "Ability");
    tabs->addTab(EmptyPage("tsJob"), "Jobs");
    auto* encounters = new EncounterPage(c);
    tabs->addTab(encounters, "Encounters");
    tabs->addTab(new CompressPage(c), "Compress");
    auto* backgrounds = new BackgroundPage(c);
    tabs->addTab(backgrounds, "Backgrounds");

    w.AddRefreshStep(kRefreshWeapons, "Weapons", [weapons] { weapons->FilterWeaponClick(); });
    w.AddRefreshStep(kRefreshArmours, "Armors", [armours] { armours->FilterArmorClick(nullptr); });
    w.AddRefreshStep(kRefreshMonsters, "Monsters", [monsters] { monsters->FillMonsterList(); });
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
}

} // namespace ts::app
