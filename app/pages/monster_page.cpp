/*
 * Builds the Monsters page: a filter list at the left, a row of toggle buttons, and a splitter
 * between the record memo InfoM and an AI panel that stacks the picture box and sprite widget
 * above the AI memo InfoAI. Choosing an entry calls SelectMonster with the current Options, which
 * gather the toggle states, both memo widths in characters and the sprite options, and the result
 * fills both memos, the sprite and the picture. The widths are measured again on every resize of
 * either memo and on each splitter move, and a splitter move redraws the shown monster with the
 * new widths. Each image load rebuilds the palette rows and refills the list.
 */
#include "app/pages/monster_page.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/widgets/memo_view.h"
#include "gfx/png_io.h"
#include "views/lists.h"

namespace ts::app {

namespace {

// The list keeps this width whatever the page size.
constexpr int kListWidth = 128;
// Starting width of the AI side of the splitter; half of it is the panel's least width.
constexpr int kPanelAIWidth = 480;
// Height of the box the ROM picture is centred in.
constexpr int kPictureHeight = 256;
// Least height of the area holding the picture box and the sprite; it grows if the sprite widget
// asks for more.
constexpr int kSpriteAreaHeight = 272;
constexpr int kSplitterWidth = 4;
// Fixed pixels subtracted from InfoAI's width before it is turned into characters.
constexpr int kAIMemoMargin = 20; // room of InfoAI's scroll bar

// Presses one button of a pair that may be all up, releasing the other.
void ReleaseOther(QToolButton* pressed, QToolButton* other) {
    // A click that releases the pressed button leaves the other as it is, so the pair may end with
    // neither down.
    if (pressed->isChecked()) other->setChecked(false);
}

} // namespace

// rows_ must exist before BuildPanelAI hands it to the sprite widget; members are initialised in
// declaration order, which matches this list.
MonsterPage::MonsterPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Monster), context_(context),
      rows_(BuildSpritePaletteRows()),
      list_(new FilterList({"lbMob", "SpeedButton2", "bFilterMobSort", "", ""}, context, this)),
      infoM_(MakeMemo("InfoM", this)), infoAI_(MakeMemo("InfoAI", this)),
      splitter_(new QSplitter(Qt::Horizontal, this)) {
    setObjectName("tsMonsters");
    list_->setFixedWidth(kListWidth);
    // With the bar always on, InfoAI's usable width does not jump when text starts to scroll,
    // which keeps the fixed kAIMemoMargin in MeasureWidths right.
    infoAI_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    splitter_->setObjectName("Splitter");
    splitter_->setHandleWidth(kSplitterWidth);
    // Neither side can be dragged down to zero width.
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(infoM_);
    splitter_->addWidget(BuildPanelAI());
    // On a resize the extra width goes to InfoM, while the AI panel keeps its width; 400 and 480
    // are only the starting split.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    splitter_->setSizes({400, kPanelAIWidth});

    auto* right = new QVBoxLayout;
    right->addWidget(BuildButtons());
    right->addWidget(splitter_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(list_);
    layout->addLayout(right, 1);

    // Watching both memos lets any resize, not only a splitter drag, remeasure the widths.
    infoM_->installEventFilter(this);
    infoAI_->installEventFilter(this);
    MeasureWidths();

    connect(list_, &FilterList::rebuildRequested, this, &MonsterPage::FillMonsterList);
    connect(list_, &FilterList::recordChosen, this, &MonsterPage::lbMobClick);
    connect(splitter_, &QSplitter::splitterMoved, this, &MonsterPage::SplitterMoved);
    // sprite_ only exists once BuildPanelAI has run in the splitter setup above, so this connect
    // must come after it.
    connect(sprite_, &MonsterSpriteWidget::sbMobZoomChange, this, &MonsterPage::sbMobZoomChange);
    // FillMonsterList returns at once when no ROM is loaded, so a load without data leaves the
    // list as it is.
    context.events.OnImageLoaded(this, "Monsters", [this] {
        rows_ = BuildSpritePaletteRows(); // no colour of the image before
        FillMonsterList();
    });
}

// A checkable tool button owned by the page; the caller places it in a layout and connects it.
QToolButton* MonsterPage::MakeToggle(const QString& objectName, const QString& caption,
                                     const QString& hint) {
    auto* b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(hint);
    b->setCheckable(true);
    return b;
}

QWidget* MonsterPage::BuildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* infoCaption = new QLabel("--  Info  --", row);
    infoCaption->setObjectName("Label13");
    auto* aiCaption = new QLabel("--  AI  --", row);
    aiCaption->setObjectName("Label15");
    // Info and AI each get their own H and D pair; only the object names and hints tell them
    // apart.
    showHexInfo_ = MakeToggle("bShowHexInfo", "H", "Show hex dump in Info");
    showDecInfo_ = MakeToggle("bShowDecInfo", "D", "Show decimal dump in Info");
    showHex_ = MakeToggle("bShowHex", "H", "Show hex dump in AI");
    showDec_ = MakeToggle("bShowDec", "D", "Show decimal dump in AI");
    showDetailed_ = MakeToggle("bShowDetailed", "Dt", "Detailed / Structured AI View");
    // Down while the AI panel shows, so that every click shows or hides it.
    showAI_ = MakeToggle("bShowAI", "AI", "Show/hide the AI panel");
    // Starts down to match the AI panel being visible at first.
    showAI_->setChecked(true);
    showImage_ = MakeToggle("bShowImage", "Im", "Show Monster Image from the ROM");
    // Starts down to match the sprite being visible at first; Im and the AI's H form a pair
    // through ReleaseOther.
    showImage_->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{infoCaption, showHexInfo_, showDecInfo_, aiCaption,
                                         showHex_, showDec_, showDetailed_, showAI_, showImage_})
        layout->addWidget(w);
    layout->addStretch(1);

    connect(showHexInfo_, &QToolButton::clicked, this, &MonsterPage::ShowMobParsing);
    connect(showDecInfo_, &QToolButton::clicked, this, &MonsterPage::ShowMobParsing);
    connect(showHex_, &QToolButton::clicked, this, [this] {
        // setChecked does not emit clicked, so releasing Im here does not run bShowImageClick.
        ReleaseOther(showHex_, showImage_);
        ShowAIParsing();
    });
    connect(showDec_, &QToolButton::clicked, this, &MonsterPage::ShowAIParsing);
    connect(showDetailed_, &QToolButton::clicked, this, &MonsterPage::ShowAIParsing);
    connect(showAI_, &QToolButton::clicked, this, &MonsterPage::bShowAIClick);
    connect(showImage_, &QToolButton::clicked, this, [this] {
        // Pressing Im releases the AI's H before the sprite is shown or hidden; the AI memo is not
        // redrawn here.
        ReleaseOther(showImage_, showHex_);
        bShowImageClick();
    });
    return row;
}

// Sets panelAI_, sprite_, imageBox_ and image_ as it builds, so it must run before anything uses
// them.
QWidget* MonsterPage::BuildPanelAI() {
    panelAI_ = new QWidget(this);
    panelAI_->setObjectName("PanelAI");
    auto* column = new QVBoxLayout(panelAI_);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = new QWidget(panelAI_);
    sprite_ = new MonsterSpriteWidget(rows_, top);
    // For example, a sprite hint of 300 pixels makes the area 300 high, and a hint of 200 leaves
    // it at 272.
    top->setFixedHeight(std::max(kSpriteAreaHeight, sprite_->minimumSizeHint().height()));
    // Both widgets share cell 0,0, so the sprite lies over the picture box; raise puts the sprite
    // on top.
    auto* stack = new QGridLayout(top);
    stack->setContentsMargins(0, 0, 0, 0);
    // No layout: a picture larger than its box is centred and cut, never widens the page.
    imageBox_ = new QWidget(top);
    imageBox_->setObjectName("ImageBox");
    imageBox_->setFixedHeight(kPictureHeight);
    imageBox_->installEventFilter(this);
    image_ = new CanvasView("Image", imageBox_);
    // The picture view starts with no size and is placed by CentreImage, not by a layout.
    image_->setFixedSize(0, 0);
    // The box sits at the top of the cell while the sprite fills the whole cell.
    stack->addWidget(imageBox_, 0, 0, Qt::AlignTop);
    stack->addWidget(sprite_, 0, 0);
    sprite_->raise();

    column->addWidget(top);
    column->addWidget(infoAI_, 1);
    // 240 pixels, so the splitter cannot squeeze the AI panel below half its starting width.
    panelAI_->setMinimumWidth(kPanelAIWidth / 2);
    return panelAI_;
}

// Resizes of the memos remeasure the widths and resizes of the picture box recentre the picture;
// the event is always passed on, so the widgets still handle it.
bool MonsterPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && (watched == infoM_ || watched == infoAI_))
        MeasureWidths();
    if (event->type() == QEvent::Resize && watched == imageBox_) CentreImage();
    return QWidget::eventFilter(watched, event);
}

void MonsterPage::MeasureWidths() {
    // The width of 'F' in InfoM's font is used for both memos.
    const int letter = QFontMetrics(infoM_->font()).horizontalAdvance('F');
    mobInfoWidth_ = MemoWidthInChars(infoM_->width(), 0, letter);
    aiInfoWidth_ = MemoWidthInChars(infoAI_->width(), kAIMemoMargin, letter);
}

// Built afresh on every call, so each view reflects the toggles and widths as they are now.
MonsterPageOptions MonsterPage::Options() const {
    MonsterPageOptions o;
    o.info = {showHexInfo_->isChecked(), showDecInfo_->isChecked(), mobInfoWidth_, context_.isGBA};
    o.ai = {showHex_->isChecked(), showDec_->isChecked(), showDetailed_->isChecked(), aiInfoWidth_};
    o.sprite = sprite_->Options();
    o.isGba = context_.isGBA;
    o.dataDir = context_.dataDir;
    return o;
}

void MonsterPage::FillMonsterList() {
    if (!context_.romLoaded) return;
    list_->SetEntries(MonsterEntries(context_.Data()));
}

void MonsterPage::lbMobClick(int index) {
    // A negative index means nothing is chosen, and the call does nothing.
    if (!context_.romLoaded || index < 0) return;
    const auto selection =
        SelectMonster(context_.Data(), index, Options(), context_.pictures, rows_);
    ShowMemo(infoM_, selection.infoM);
    ShowMemo(infoAI_, selection.infoAI);
    sprite_->ShowSprite(selection.sprite, rows_);
    // Sprite messages are passed on only when the context has a message handler.
    if (context_.message)
        for (const auto& m : selection.sprite.messages) context_.message(QString::fromStdString(m));
    ShowPictureFile(selection);
}

void MonsterPage::ShowPictureFile(const MonsterSelection& selection) {
    // A monster without a picture file shows none rather than the previous monster's.
    std::optional<Canvas> picture;
    // A picture file that exists but cannot be read also leaves the view empty.
    if (selection.pictureExists) picture = ReadPng(selection.picturePath);
    if (picture)
        image_->SetCanvas(*picture, true);
    else
        image_->SetImage({}, true);
    CentreImage();
}

// Integer halves of the size difference: a box 400 wide with a picture 520 wide gives x = -60, so
// the picture spills 60 pixels past each side and the box cuts it off; a picture 200 high in the
// 256 box gets y = 28.
void MonsterPage::CentreImage() {
    image_->move((imageBox_->width() - image_->width()) / 2,
                 (imageBox_->height() - image_->height()) / 2);
}

void MonsterPage::ShowMonsterInfo(int m) {
    Memo memo;
    ::ts::ShowMonsterInfo(context_.Data(), m, Options().info, memo);
    ShowMemo(infoM_, memo);
}

void MonsterPage::ShowMonsterAI(int m) {
    Memo memo;
    ::ts::ShowMonsterAI(context_.Data(), m, Options().ai, memo);
    ShowMemo(infoAI_, memo);
}

void MonsterPage::ShowMobParsing() {
    // ShownIndex is negative when no entry is shown, and then nothing is redrawn.
    const int m = list_->ShownIndex();
    if (m >= 0) ShowMonsterInfo(m);
}

void MonsterPage::ShowAIParsing() {
    const int m = list_->ShownIndex();
    if (m >= 0) ShowMonsterAI(m);
}

void MonsterPage::bShowAIClick() {
    panelAI_->setVisible(showAI_->isChecked());
}

void MonsterPage::bShowImageClick() {
    sprite_->setVisible(showImage_->isChecked());
}

void MonsterPage::SplitterMoved() {
    MeasureWidths();
    // Redraws the whole selection, sprite and picture included, so both memos are laid out for the
    // new widths.
    lbMobClick(list_->ShownIndex());
}

// Repaints only the sprite at the current sprite options; the memos and the picture stay as they
// are.
void MonsterPage::sbMobZoomChange() {
    const int m = list_->ShownIndex();
    if (!context_.romLoaded || m < 0) return;
    const auto& d = context_.Data();
    const int g = MonsterGraphicsIndex(d, m, context_.isGBA);
    sprite_->ShowPicture(
        PaintMonsterSprite(d, context_.isGBA, g, context_.pictures, sprite_->Options()));
}

} // namespace ts::app
