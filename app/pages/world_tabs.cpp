/*
 * Builds the four inner tabs of the encounter page and sends their clicks back through
 * EncounterLinks. On the world map, a press on the canvas goes through eventFilter to
 * iMapMouseDown, which stores the area, updates the X and Y labels and calls SelectGroup;
 * SelectGroup looks up the group for world, area and zone and hands it to selectMobGroup. Each
 * numbered tab pairs a scroll bar with a spin box. The bar's valueChanged runs the tab's change
 * handler, which asks a view function for the record, fills the memo, reports the record through
 * links_.shown and puts captions and tags on the battle buttons. The Show* methods go through
 * ShowOnBar, so navigation acts like a user moving the bar.
 */
#include "app/pages/world_tabs.h"

#include <algorithm>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/widgets/memo_view.h"
#include "views/world_view.h"

namespace ts::app {

namespace {

// Tooltip texts: the battle buttons get the first, the odds labels get the other two.
constexpr const char* kBattleHint = "Click to see the Battle";
constexpr const char* kCommonOdds = "190/256  (~75%)";
constexpr const char* kUncommonOdds = "66/256  (~25%)";

// Vertical, ranging from 0 to max, with largeChange as the page step; the value starts at 0.
QScrollBar* MakeNumberBar(const QString& objectName, int max, int largeChange, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(objectName);
    bar->setRange(0, max);
    bar->setPageStep(largeChange);
    return bar;
}

// A radio group box whose buttons have their item index as id; the first is chosen.
QButtonGroup* MakeRadioGroup(const QString& objectName, const QString& title,
                             std::initializer_list<const char*> items, QWidget* parent,
                             QGroupBox*& box) {
    box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    auto* group = new QButtonGroup(box);
    auto* layout = new QVBoxLayout(box);
    int id = 0;
    for (const char* item : items) {
        auto* radio = new QRadioButton(item, box);
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    // With the first button checked, checkedId() gives 0 rather than -1 before any click, and the
    // ids go straight into map and group lookups.
    group->button(0)->setChecked(true);
    return group;
}

// The two battle buttons of a chest or an event, under their odds labels.
QGridLayout* TwoBattleButtons(QToolButton*& common, QToolButton*& uncommon,
                              const QString& commonName, const QString& uncommonName,
                              const EncounterLinks& links, QWidget* parent) {
    auto* grid = new QGridLayout;
    common = MakeBattleButton(commonName, parent);
    uncommon = MakeBattleButton(uncommonName, parent);
    grid->addWidget(MakeOddsLabel("Common:", kCommonOdds, parent), 0, 0);
    grid->addWidget(common, 1, 0);
    grid->addWidget(MakeOddsLabel("Uncommon:", kUncommonOdds, parent), 2, 0);
    grid->addWidget(uncommon, 3, 0);
    // The empty fifth row takes the spare height, which keeps labels and buttons at the top.
    grid->setRowStretch(4, 1);
    // Each lambda holds its own copy of encounterClick and passes the clicked button, whose "tag"
    // property the handler reads.
    for (auto* b : {common, uncommon})
        QObject::connect(b, &QToolButton::clicked, parent,
                         [click = links.encounterClick, b] { click(b); });
    return grid;
}

// A number box above the scroll bar: typed numbers and arrow keys move the bar, the bar moves it.
QSpinBox* MakeNumberBox(QScrollBar* bar, const QString& hint, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(bar->objectName() + "Number");
    box->setToolTip(hint);
    box->setRange(bar->minimum(), bar->maximum());
    // Without tracking, typing "123" sets the value once instead of moving the bar to 1, then 12,
    // then 123.
    box->setKeyboardTracking(false);
    // Keeps the box's range in step when the bar's maximum changes later.
    QObject::connect(bar, &QScrollBar::rangeChanged, box, &QSpinBox::setRange);
    // The two connections do not loop: setValue with an unchanged value emits no valueChanged, so
    // a change travels one round and stops.
    QObject::connect(bar, &QScrollBar::valueChanged, box, &QSpinBox::setValue);
    QObject::connect(box, &QSpinBox::valueChanged, bar, &QScrollBar::setValue);
    return box;
}

// The number box and scroll bar, the memo beside them and a column of buttons.
void LayOutNumberPage(QWidget* page, QScrollBar* bar, const QString& hint, QPlainTextEdit* memo,
                      QLayout* buttons) {
    auto* layout = new QHBoxLayout(page);
    auto* chooser = new QVBoxLayout;
    chooser->addWidget(MakeNumberBox(bar, hint, page));
    chooser->addWidget(bar, 1, Qt::AlignHCenter);
    layout->addLayout(chooser);
    layout->addWidget(memo, 1);
    layout->addLayout(buttons);
}

} // namespace

QToolButton* MakeBattleButton(const QString& objectName, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setToolTip(kBattleHint);
    // -1 means no battle; bMobDungeonClick ignores any tag below 0.
    b->setProperty("tag", -1);
    b->setMinimumWidth(80);
    return b;
}

void ShowBattleButton(QAbstractButton* button, const BattleButton& shown) {
    button->setText(QString::fromStdString(shown.caption));
    button->setProperty("tag", shown.tag);
}

QLabel* MakeOddsLabel(const QString& caption, const QString& hint, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setToolTip(hint);
    return label;
}

// ---- World Map ----

WorldMapTab::WorldMapTab(AppContext& context, EncounterLinks links, QWidget* parent)
    : QWidget(parent), context_(context), links_(std::move(links)),
      map_(new CanvasView("iMap", this)), note_(new QLabel(this)), mapX_(new QLabel("X =", this)),
      mapY_(new QLabel("Y =", this)) {
    setObjectName("tsWorldMap");
    map_->setFixedSize(kMapSide, kMapSide);
    // Lets eventFilter receive mouse presses on the canvas.
    map_->installEventFilter(this);
    note_->setObjectName("lMapNote");
    note_->setWordWrap(true); // a long folder name breaks rather than widening the page
    note_->setMaximumWidth(kMapSide);
    // Hidden until UpdateMapImage receives a non-empty note.
    note_->hide();
    mapX_->setObjectName("lMapX");
    mapY_->setObjectName("lMapY");
    for (auto* l : {mapX_, mapY_}) {
        auto font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    QGroupBox* worldBox = nullptr;
    QGroupBox* zoneBox = nullptr;
    world_ = MakeRadioGroup("rgWorld", " Select World: ", {"World 1", "World 2", "World 3"}, this,
                            worldBox);
    zone_ = MakeRadioGroup("rgZone", " Select Zone: ", {"Plains", "Forest", "Desert", "Water"},
                           this, zoneBox);
    auto* grid = new QCheckBox("Grid", this);
    grid->setObjectName("cbMapGrid");
    grid_ = grid;
    // A world change or a grid toggle redraws the map. A zone change only reselects the group,
    // because the map image does not depend on the zone.
    connect(world_, &QButtonGroup::idClicked, this, [this] { UpdateMapImage(); });
    connect(zone_, &QButtonGroup::idClicked, this, [this] { rgZoneClick(); });
    connect(grid, &QCheckBox::clicked, this, [this] { UpdateMapImage(); });

    auto* mapColumn = new QVBoxLayout;
    mapColumn->addWidget(map_);
    mapColumn->addWidget(note_);
    mapColumn->addStretch(1);
    auto* controls = new QVBoxLayout;
    controls->addWidget(worldBox);
    controls->addWidget(zoneBox);
    controls->addWidget(grid);
    controls->addWidget(mapX_);
    controls->addWidget(mapY_);
    controls->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(mapColumn);
    layout->addLayout(controls);
}

void WorldMapTab::UpdateMapImage() {
    // Built from the data folder, the world and the grid flag only.
    const auto image =
        ts::UpdateMapImage(context_.dataDir, world_->checkedId(), grid_->isChecked());
    map_->SetCanvas(image.picture);
    note_->setText(QString::fromStdString(image.note));
    note_->setVisible(!image.note.empty());
}

void WorldMapTab::iMapMouseDown(int x, int y) {
    // Turns the pixel position into area coordinates and the texts for the two labels.
    const auto area = ts::iMapMouseDown(x, y);
    areaX_ = area.x;
    areaY_ = area.y;
    mapX_->setText(QString::fromStdString(area.lMapX));
    mapY_->setText(QString::fromStdString(area.lMapY));
    SelectGroup();
}

bool WorldMapTab::ShowZone(int z) {
    // Decodes z by its fields. For example, z = 300 gives world 1; 300 % 256 = 44, so y = 44 / 32
    // = 1 and x = 44 % 32 / 4 = 3; zone = 300 % 4 = 0. Check: 256 + 32 + 12 + 0 = 300.
    if (z < 0 || z >= kWorlds * 256) return false;
    const int world = z / 256, y = z % 256 / 32, x = z % 32 / 4, zone = z % 4;
    // The map image is reloaded only when the world changes.
    if (world_->checkedId() != world) {
        world_->button(world)->setChecked(true);
        UpdateMapImage();
    }
    // The zone is set before the simulated click, so SelectGroup reads the new zone.
    zone_->button(zone)->setChecked(true);
    // The click lands on the area's top-left pixel, so iMapMouseDown maps it back to area x, y and
    // updates the labels and the group.
    iMapMouseDown(x * kMapAreaSide, y * kMapAreaSide);
    return true;
}

void WorldMapTab::rgZoneClick() {
    SelectGroup();
}

void WorldMapTab::SelectGroup() {
    // Before a load there is nothing to look up, but areaX_ and areaY_ keep the last click.
    if (!context_.romLoaded) return;
    // Without a group, the monster group box keeps its current position.
    if (const auto group = WorldEncounterGroup(context_.Data(), world_->checkedId(), areaX_, areaY_,
                                               zone_->checkedId()))
        links_.selectMobGroup(*group);
}

bool WorldMapTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == map_ && event->type() == QEvent::MouseButtonPress) {
        // The position is relative to the canvas, which is what iMapMouseDown expects.
        const auto at = static_cast<QMouseEvent*>(event)->position().toPoint();
        iMapMouseDown(at.x(), at.y());
        // The press is consumed here; the canvas itself never sees it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Monster-in-a-box ----

TreasureTab::TreasureTab(AppContext& context, EncounterLinks links, QWidget* parent)
    : QWidget(parent), context_(context), links_(links),
      bar_(MakeNumberBar("sbTreasure", 255, 10, this)), info_(MakeMemo("InfoTr", this)) {
    setObjectName("tsMobBox");
    auto* buttons =
        TwoBattleButtons(common_, uncommon_, "sbMobBoxCommon", "sbMobBoxUncommon", links, this);
    LayOutNumberPage(this, bar_, "Monster-in-a-box number", info_, buttons);
    connect(bar_, &QScrollBar::valueChanged, this, [this] { TreasureChange(); });
}

void TreasureTab::Refresh() {
    {
        // A smaller maximum can clamp the value and emit valueChanged. Signals are blocked so the
        // handler runs exactly once, below.
        const QSignalBlocker block(bar_);
        // Kept within 0 and cap::treasures - 1; for example, a last index of -1 gives a maximum of
        // 0.
        bar_->setMaximum(std::clamp(context_.Data().treasureLastIndex, 0, cap::treasures - 1));
    }
    TreasureChange();
}

namespace {

// Moves the bar to n as a user would, or runs its change handler when it stands there already.
bool ShowOnBar(QScrollBar* bar, int n, const std::function<void()>& change) {
    // The bar stays untouched when n is out of range.
    if (n < bar->minimum() || n > bar->maximum()) return false;
    // setValue with the current value emits nothing, so the handler is called directly and the
    // record is still shown and reported.
    if (bar->value() == n)
        change();
    else
        bar->setValue(n); // the bar's change handler runs
    return true;
}

} // namespace

bool TreasureTab::ShowTreasure(int p) {
    return ShowOnBar(bar_, p, [this] { TreasureChange(); });
}

void TreasureTab::TreasureChange() {
    // With no ROM loaded, the memo and buttons keep what they showed.
    if (!context_.romLoaded) return;
    const auto view = ts::TreasureChange(context_.Data(), bar_->value());
    ShowMemo(info_, view.infoTr);
    // Tells the navigator which record is now on screen.
    links_.shown({Kind::Treasure, bar_->value()});
    // Both buttons follow boxEnabled. Captions and tags change only when a box comes back;
    // otherwise the old ones stay on the disabled buttons.
    common_->setEnabled(view.boxEnabled);
    uncommon_->setEnabled(view.boxEnabled);
    if (view.box) {
        ShowBattleButton(common_, (*view.box)[0]);
        ShowBattleButton(uncommon_, (*view.box)[1]);
    }
}

// ---- Dungeons ----

DungeonTab::DungeonTab(AppContext& context, EncounterLinks links, QWidget* parent)
    : QWidget(parent), context_(context), links_(std::move(links)),
      bar_(MakeNumberBar("sbEncMap", cap::dungeonEncounters - 1, 20, this)),
      info_(MakeMemo("InfoDu", this)), group_(MakeBattleButton("bMobDungeon", this)) {
    setObjectName("tsDungeons");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(group_);
    buttons->addStretch(1);
    LayOutNumberPage(this, bar_, "Map number", info_, buttons);
    connect(bar_, &QScrollBar::valueChanged, this, [this] { DungeonMapChange(); });
    connect(group_, &QToolButton::clicked, this, [this] { bMobDungeonClick(); });
}

void DungeonTab::DungeonMapChange() {
    if (!context_.romLoaded) return;
    const auto view = ts::DungeonMapChange(context_.Data(), bar_->value());
    ShowMemo(info_, view.infoDu);
    links_.shown({Kind::Dungeon, bar_->value()});
    ShowBattleButton(group_, view.bMobDungeon);
}

bool DungeonTab::ShowMap(int m) {
    return ShowOnBar(bar_, m, [this] { DungeonMapChange(); });
}

void DungeonTab::bMobDungeonClick() {
    // Reads the tag that ShowBattleButton stored; -1, the initial value, does nothing.
    const int tag = group_->property("tag").toInt();
    if (tag >= 0) links_.selectMobGroup(tag);
}

// ---- Events ----

EventTab::EventTab(AppContext& context, EncounterLinks links, QWidget* parent)
    : QWidget(parent), context_(context), links_(links),
      bar_(MakeNumberBar("sbEncEvent", cap::eventBattles - 1, 10, this)),
      info_(MakeMemo("InfoEv", this)) {
    setObjectName("tsEvents");
    auto* buttons =
        TwoBattleButtons(common_, uncommon_, "bMobEventCommon", "bMobEventUncommon", links, this);
    LayOutNumberPage(this, bar_, "Event number", info_, buttons);
    connect(bar_, &QScrollBar::valueChanged, this, [this] { MobEventChange(); });
}

bool EventTab::ShowEvent(int e) {
    return ShowOnBar(bar_, e, [this] { MobEventChange(); });
}

void EventTab::MobEventChange() {
    if (!context_.romLoaded) return;
    const auto view = ts::MobEventChange(context_.Data(), bar_->value());
    ShowMemo(info_, view.infoEv);
    links_.shown({Kind::Event, bar_->value()});
    // Events always show two buttons, taken from view.buttons.
    ShowBattleButton(common_, view.buttons[0]);
    ShowBattleButton(uncommon_, view.buttons[1]);
}

} // namespace ts::app
