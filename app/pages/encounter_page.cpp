/*
 * Runs the Encounters page: a battle list, a column with the formation picture, a Play button, the
 * memo and a Monster Groups box, and a tab widget with four inner pages. Each inner page gets the
 * same EncounterLinks, which let it jump to a battle, select a monster group or announce a record.
 * Each named image-load step refreshes one part of the page. Announce stores shown_ and emits
 * currentRecordChanged. ShowRecord routes a record kind to the list, the group bar or an inner
 * page, and announces it only when it was actually shown. Music plays through BattleMusic, whose
 * output factory can be replaced.
 */
#include "app/pages/encounter_page.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/pages/world_tabs.h"
#include "app/widgets/memo_view.h"
#include "app/widgets/scrolled_page.h"
#include "views/battle_view.h"
#include "views/lists.h"

namespace ts::app {

namespace {

// Caption and odds text for one encounter button row of the Monster Groups box.
struct GroupRow {
    const char* caption;
    const char* odds;
};
// Row k belongs to encounters_[k]. BuildMobGroupBox indexes this table with encounters_.size(), so
// both must keep the same length of 4.
constexpr std::array<GroupRow, 4> kGroupRows = {{{"Common:", "90/256  (~35%)"},
                                                 {"Common:", "90/256  (~35%)"},
                                                 {"Uncommon:", "60/256  (~23%)"},
                                                 {"Rare:", "16/256  (~6%)"}}};

} // namespace

// The music's message sink forwards text only when the context has a message callback. The second
// lambda makes the real media output on demand.
EncounterPage::EncounterPage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context),
      list_(new FilterList({"lbBattles", "SpeedButton9", "", "", ""}, context, this)),
      info_(MakeMemo("InfoE", this)), picture_(new CanvasView("iBattle", this)),
      music_(std::make_unique<BattleMusic>(
          [&context](const QString& text) {
              if (context.message) context.message(text);
          },
          [] { return MakeMediaOutput(); })) {
    setObjectName("tsEncounters");
    picture_->setFixedSize(kBattlePictureWidth, kBattlePictureHeight);

    // The order is: click a battle button, select a monster group, announce a record. Every inner
    // page shares these three links back into this page.
    const EncounterLinks links{[this](QAbstractButton* b) { bEncounterClick(b); },
                               [this](int group) { SelectMobGroup(group); },
                               [this](RecordKey key) { Announce(key); }};
    inner_ = new QTabWidget(this);
    inner_->setObjectName("pcMobEncounters");
    world_ = new WorldMapTab(context, links, inner_);
    treasure_ = new TreasureTab(context, links, inner_);
    dungeon_ = new DungeonTab(context, links, inner_);
    event_ = new EventTab(context, links, inner_);
    inner_->addTab(world_, "World Map");
    inner_->addTab(treasure_, "Monster-in-a-box");
    inner_->addTab(dungeon_, "Dungeons");
    inner_->addTab(event_, "Events");

    list_->setFixedWidth(110);
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(list_);
    layout->addWidget(BuildBattleColumn());
    layout->addWidget(inner_, 1);
    PutInScrollArea(this, content);
    // The chosen index is ignored, because lbBattlesClick reads the list's shown index itself.
    connect(list_, &FilterList::recordChosen, this, [this] { lbBattlesClick(); });
    context.events.OnImageLoaded(this, "Battles", [this] { FillBattleList(); });
    context.events.OnImageLoaded(this, "Monster Groups", [this] { ResetMobGroup(); });
    context.events.OnImageLoaded(this, "World Map", [this] { UpdateMapImage(); });
    context.events.OnImageLoaded(this, "Monster-in-a-box", [this] { RefreshTreasure(); });
    context.events.OnImageLoaded(this, "Dungeons", [this] { dungeon_->DungeonMapChange(); });
    context.events.OnImageLoaded(this, "Events", [this] { event_->MobEventChange(); });
    // The battle list speaks for the page after a load, as on the other pages.
    context.events.OnImageLoaded(this, "Encounters", [this] {
        // After a load, the page announces the shown battle, if any. With no battle shown, nothing
        // is emitted.
        if (const int battle = list_->ShownIndex(); battle >= 0) Announce({Kind::Battle, battle});
    });
}

// shown_ is set before the signal, so listeners that query ShownRecord during the emit already see
// the new key.
void EncounterPage::Announce(RecordKey key) {
    shown_ = key;
    emit context_.events.currentRecordChanged(this, key);
}

QWidget* EncounterPage::BuildBattleColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* play = new QToolButton(column);
    // play_ is kept so ShowMusicState can enable the button and set its hint for each battle.
    play_ = play;
    play->setObjectName("bBattleMusicPlay");
    play->setText("Play");
    play->setToolTip("Play the music for selected battle");
    connect(play, &QToolButton::clicked, this, [this] { bBattleMusicPlayClick(); });
    layout->addWidget(picture_);
    auto* below = new QHBoxLayout;
    auto* memoColumn = new QVBoxLayout;
    memoColumn->addWidget(play, 0, Qt::AlignLeft);
    memoColumn->addWidget(info_, 1);
    below->addLayout(memoColumn, 1);
    below->addWidget(BuildMobGroupBox());
    layout->addLayout(below, 1);
    return column;
}

QWidget* EncounterPage::BuildMobGroupBox() {
    auto* box = new QGroupBox(" Monster Groups ", this);
    box->setObjectName("gbMobGroup");
    auto* grid = new QGridLayout(box);
    groupLabel_ = new QLabel(box);
    groupLabel_->setObjectName("lMobGroup");
    auto font = groupLabel_->font();
    font.setBold(true);
    groupLabel_->setFont(font);
    groupBar_ = new QScrollBar(Qt::Horizontal, box);
    groupBar_->setObjectName("sbMobGroup");
    // The range 0–255 holds only until ResetMobGroup narrows it to the loaded group count.
    groupBar_->setRange(0, 255);
    groupBar_->setPageStep(10);
    grid->addWidget(groupLabel_, 0, 0);
    grid->addWidget(groupBar_, 0, 1);
    // Row 0 holds the group label and bar, so button k goes on row k + 1. For example, k = 2 puts
    // "Uncommon:" and bEncounter3 on row 3.
    for (std::size_t k = 0; k < encounters_.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        grid->addWidget(MakeOddsLabel(kGroupRows[k].caption, kGroupRows[k].odds, box), row, 0);
        auto* b = MakeBattleButton(QString("bEncounter%1").arg(row), box);
        connect(b, &QToolButton::clicked, this, [this, b] { bEncounterClick(b); });
        grid->addWidget(b, row, 1);
        encounters_[k] = b;
    }
    connect(groupBar_, &QScrollBar::valueChanged, this, [this] { sbMobGroupChange(); });
    return box;
}

void EncounterPage::FillBattleList() {
    list_->SetEntries(BattleEntries(context_.Data()));
}

void EncounterPage::ResetMobGroup() {
    {
        // Signals are blocked so that neither setValue nor setMaximum runs sbMobGroupChange with
        // half-set state; one explicit call follows. The value is set to 0 first, so it is in
        // range for any maximum.
        const QSignalBlocker block(groupBar_);
        groupBar_->setValue(0);
        // The maximum is the group count minus one, clamped to 0 and cap::monsterGroups − 1. A
        // count of 0 gives a maximum of 0; a count above the cap gives cap − 1.
        groupBar_->setMaximum(std::clamp(context_.Data().monsterGroupCount - 1, 0,
                                         static_cast<int>(cap::monsterGroups) - 1));
    }
    sbMobGroupChange();
}

void EncounterPage::UpdateMapImage() {
    world_->UpdateMapImage();
}

void EncounterPage::RefreshTreasure() {
    treasure_->Refresh();
}

void EncounterPage::lbBattlesClick() {
    // If ShowBattleInfo fails, the memo, picture and music state all keep their previous battle.
    // shown_ is updated here without emitting currentRecordChanged.
    if (!context_.romLoaded) return;
    const int battle = list_->ShownIndex();
    Memo memo;
    if (!ShowBattleInfo(context_.Data(), battle, memo)) return;
    ShowMemo(info_, memo);
    shown_ = RecordKey{Kind::Battle, battle};
    picture_->SetCanvas(ComposeBattlePicture(context_.Data(), battle, context_.dataDir,
                                             SpriteFromImage(context_.Data(), context_.isGBA)));
    ShowMusicState(battle);
}

void EncounterPage::ShowMusicState(int battle) {
    // Play says why it cannot play rather than doing nothing.
    const bool playable = BattleMusicFile(context_.Data(), battle, context_.dataDir).has_value();
    const auto path = BattleMusicPath(context_.dataDir, BattleMusicNumber(context_.Data(), battle));
    play_->setEnabled(playable);
    if (playable)
        play_->setToolTip("Play the music for selected battle");
    else if (path.empty())
        play_->setToolTip("This battle names no music file");
    else
        play_->setToolTip("No music: " + QString::fromStdString(path) + " is missing");
}

void EncounterPage::bEncounterClick(QAbstractButton* sender) {
    // A button that leads to no battle in the list changes nothing.
    if (const auto battle = ts::bEncounterClick(context_.Data(), sender->property("tag").toInt()))
        list_->ShowEntry(*battle);
}

void EncounterPage::sbMobGroupChange() {
    if (!context_.romLoaded) return;
    // An empty view leaves the label and the four buttons unchanged. Otherwise view->bEncounter[k]
    // is shown on button k.
    const auto view = ts::sbMobGroupChange(context_.Data(), groupBar_->value());
    if (!view) return;
    groupLabel_->setText(QString::fromStdString(view->lMobGroup));
    for (std::size_t k = 0; k < encounters_.size(); ++k)
        ShowBattleButton(encounters_[k], view->bEncounter[k]);
}

void EncounterPage::SelectMobGroup(int group) {
    // Out-of-range groups are ignored. An in-range setValue reaches sbMobGroupChange only when the
    // value actually changes.
    if (group < groupBar_->minimum() || group > groupBar_->maximum()) return;
    groupBar_->setValue(group);
}

bool EncounterPage::Holds(Kind kind) const {
    switch (kind) {
    case Kind::Battle:
    case Kind::MonsterGroup:
    case Kind::WorldZone:
    case Kind::Treasure:
    case Kind::Dungeon:
    case Kind::Map:
    case Kind::Event:
        return true;
    default:
        return false;
    }
}

// Battles go straight to the list, and the list's result is returned without Announce.
bool EncounterPage::ShowRecord(Kind kind, int index) {
    if (kind == Kind::Battle) return list_->ShowEntry(index);
    bool shown = false;
    switch (kind) {
    case Kind::MonsterGroup:
        shown = index >= groupBar_->minimum() && index <= groupBar_->maximum();
        // setValue with the current value emits no valueChanged, so the box is redrawn directly
        // instead.
        if (shown && groupBar_->value() == index)
            sbMobGroupChange();
        else if (shown)
            groupBar_->setValue(index);
        break;
    case Kind::WorldZone:
        // Each inner page is brought to the front before it is asked, so it stays in front even
        // when the record is not found.
        inner_->setCurrentWidget(world_);
        shown = world_->ShowZone(index);
        break;
    case Kind::Treasure:
        inner_->setCurrentWidget(treasure_);
        shown = treasure_->ShowTreasure(index);
        break;
    case Kind::Dungeon:
    // Dungeons and maps are both shown on the dungeon page through ShowMap.
    case Kind::Map:
        inner_->setCurrentWidget(dungeon_);
        shown = dungeon_->ShowMap(index);
        break;
    case Kind::Event:
        inner_->setCurrentWidget(event_);
        shown = event_->ShowEvent(index);
        break;
    default:
        break;
    }
    // Records that were not shown are not announced, and shown_ keeps its old key.
    if (!shown) return false;
    Announce({kind, index});
    return true;
}

void EncounterPage::bBattleMusicPlayClick() {
    const int battle = list_->ShownIndex();
    // Play is a no-op without a ROM or a shown battle. BattleMusic receives the optional file as
    // it is, including when it is empty.
    if (!context_.romLoaded || battle < 0) return;
    music_->Play(BattleMusicFile(context_.Data(), battle, context_.dataDir));
}

void EncounterPage::SetMusicOutput(std::function<std::unique_ptr<MusicOutput>()> make) {
    // The old BattleMusic is destroyed and replaced. Its message sink goes through this page's
    // context_ instead of the constructor's reference.
    music_ = std::make_unique<BattleMusic>(
        [this](const QString& text) {
            if (context_.message) context_.message(text);
        },
        std::move(make));
}

} // namespace ts::app
