// The "Encounters" page: the battle list with its memo, formation picture and music, the
// " Monster Groups " box and the inner pages of the world map, chests, dungeons and events.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include "app/app_context.h"
#include "app/pages/record_page.h"
#include "app/widgets/battle_music.h"
#include "app/widgets/canvas_view.h"
#include "app/widgets/filter_list.h"

namespace ts::app {

class WorldMapTab;
class TreasureTab;
class DungeonTab;
class EventTab;

class EncounterPage : public QWidget, public RecordPage {
    Q_OBJECT
  public:
    explicit EncounterPage(AppContext& context, QWidget* parent = nullptr);

    // Refresh steps of a load.
    void FillBattleList();
    void ResetMobGroup(); // sbMobGroup at 0 with the group count as range, group 0 shown
    void UpdateMapImage();
    void RefreshTreasure(); // sbTreasure up to the last treasure, the current one shown
    WorldMapTab* WorldMap() const { return world_; }
    TreasureTab* Treasure() const { return treasure_; }

    void lbBattlesClick();
    void bEncounterClick(QAbstractButton* sender);
    void sbMobGroupChange();
    void bBattleMusicPlayClick();
    // Sets sbMobGroup's position; a group outside its range is not shown.
    void SelectMobGroup(int group);

    // Battles in the list; monster groups in their box; world zones, chests, dungeon maps (and
    // maps) and events on their inner pages.
    bool Holds(Kind kind) const override;
    bool ShowRecord(Kind kind, int index) override;
    std::optional<RecordKey> ShownRecord() const override { return shown_; }

    // Tests give the music a media side that needs no sound device.
    void SetMusicOutput(std::function<std::unique_ptr<MusicOutput>()> make);
    const BattleMusic& Music() const { return *music_; }

  private:
    // The page shows key: the References panel and the others follow.
    void Announce(RecordKey key);
    void ShowMusicState(int battle);
    QWidget* BuildBattleColumn();
    QWidget* BuildMobGroupBox();

    AppContext& context_;
    FilterList* list_;
    QPlainTextEdit* info_;
    CanvasView* picture_;
    QToolButton* play_ = nullptr;
    QScrollBar* groupBar_ = nullptr;
    QLabel* groupLabel_ = nullptr;
    std::array<QToolButton*, 4> encounters_{};
    QTabWidget* inner_ = nullptr;
    WorldMapTab* world_ = nullptr;
    TreasureTab* treasure_ = nullptr;
    DungeonTab* dungeon_ = nullptr;
    EventTab* event_ = nullptr;
    std::unique_ptr<BattleMusic> music_;
    std::optional<RecordKey> shown_; // the battle clicked or the record opened last
};

} // namespace ts::app
