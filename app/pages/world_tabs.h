// The inner pages of the Encounters page: "World Map", "Monster-in-a-box", "Dungeons" and
// "Events". Their battle buttons and group buttons lead back to the battle list and the monster
// group box through EncounterLinks.
#pragma once

#include <functional>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "app/app_context.h"
#include "app/widgets/canvas_view.h"
#include "views/battle_view.h"

namespace ts::app {

struct EncounterLinks {
    std::function<void(QAbstractButton*)> encounterClick; // bEncounterClick, by the button's Tag
    std::function<void(int)> selectMobGroup;              // sbMobGroup.Position := group
    std::function<void(RecordKey)> shown;                 // an inner page shows another record
};

// A speed button leading to a battle or group: hint "Click to see the Battle", Tag -1.
QToolButton* MakeBattleButton(const QString& objectName, QWidget* parent);
// Puts the caption and the Tag ("tag" property) on a battle button.
void ShowBattleButton(QAbstractButton* button, const BattleButton& shown);
// A label above a battle button with its odds as hint.
QLabel* MakeOddsLabel(const QString& caption, const QString& hint, QWidget* parent);

class WorldMapTab : public QWidget {
    Q_OBJECT
  public:
    WorldMapTab(AppContext& context, EncounterLinks links, QWidget* parent = nullptr);

    void UpdateMapImage();
    void iMapMouseDown(int x, int y);
    void rgZoneClick();
    // Shows world zone z (world * 256 + Y * 32 + X * 4 + zone) as clicks on the world, the area
    // and the zone would; false outside the table.
    bool ShowZone(int z);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SelectGroup();

    AppContext& context_;
    EncounterLinks links_;
    CanvasView* map_;
    QLabel* note_;
    QLabel* mapX_;
    QLabel* mapY_;
    QButtonGroup* world_;
    QButtonGroup* zone_;
    QAbstractButton* grid_;
    int areaX_ = 0, areaY_ = 0;
};

class TreasureTab : public QWidget {
    Q_OBJECT
  public:
    TreasureTab(AppContext& context, EncounterLinks links, QWidget* parent = nullptr);

    // The load's refresh: the scroll bar reaches the last treasure, the current one is shown.
    void Refresh();
    void TreasureChange();
    // Moves sbTreasure to p and shows it; false outside its range.
    bool ShowTreasure(int p);

  private:
    AppContext& context_;
    EncounterLinks links_;
    QScrollBar* bar_;
    QPlainTextEdit* info_;
    QToolButton* common_;
    QToolButton* uncommon_;
};

class DungeonTab : public QWidget {
    Q_OBJECT
  public:
    DungeonTab(AppContext& context, EncounterLinks links, QWidget* parent = nullptr);

    void DungeonMapChange();
    void bMobDungeonClick();
    bool ShowMap(int m); // sbEncMap at m

  private:
    AppContext& context_;
    EncounterLinks links_;
    QScrollBar* bar_;
    QPlainTextEdit* info_;
    QToolButton* group_;
};

class EventTab : public QWidget {
    Q_OBJECT
  public:
    EventTab(AppContext& context, EncounterLinks links, QWidget* parent = nullptr);

    void MobEventChange();
    bool ShowEvent(int e); // sbEncEvent at e

  private:
    AppContext& context_;
    EncounterLinks links_;
    QScrollBar* bar_;
    QPlainTextEdit* info_;
    QToolButton* common_;
    QToolButton* uncommon_;
};

} // namespace ts::app
