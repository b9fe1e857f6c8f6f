/*
 * Builds the job sprite view and keeps it in step with the chosen job, the character and the
 * sprite controls. The constructor puts the character box and show toggle above gbPalette, fills
 * gbPalette with column heads, rows of read-only edits placed at the boxes of rows_, the sprite
 * canvas and its controls, and then wires each control to a handler. ShowJob stores job_, sets the
 * visibility of the GBA note and gbPalette, fills the palette rows and paints the sprite. ShowJob
 * and cbCharChange call ShowJobPalette, which passes rows_ to ts::ShowJobPalette, before
 * PaintJobSprite hands the same rows_ on.
 */
#include "app/widgets/job_sprite_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ts::app {

namespace {

// Passes data and size rather than relying on a terminator, since a string_view need not end in
// one; the size is narrowed to int.
QString Q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Colour keeps red in bits 0-7, green in 8-15 and blue in 16-23, so 0x00FF8040 gives red 0x40,
// green 0x80 and blue 0xFF.
QColor ToQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// The inverse of ToQColor in the same byte order; alpha is dropped.
Colour ToColour(const QColor& c) {
    return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

void Place(QWidget* w, const Box& b) {
    w->setGeometry(b.left, b.top, b.width, b.height);
}

constexpr int kPaletteWidth = 460;
constexpr int kPaletteHeight = 450;
// 24 * 10 + 20 puts the controls 260 pixels below kJobSpriteY.
constexpr int kControlsTop = kJobSpriteY + 24 * 10 + 20; // below the largest sprite
constexpr int kControlsWidth = 170;

// Column heads of the palette rows: caption and left edge.
constexpr std::pair<const char*, int> kColumnHeads[] = {
    {"R", 48}, {"G", 72}, {"B", 96}, {"SNES", 128}, {"RGB", 192}};

} // namespace

// rows_ is built in the initialiser list, so BuildPaletteRows can place its edits at the rows'
// boxes; the sprite and its controls start null and are created further down.
JobSpriteWidget::JobSpriteWidget(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), rows_(BuildJobPaletteRows()), cbChar_(new QComboBox),
      bShowJobSprite_(new QToolButton), gbPalette_(new QGroupBox), sprite_(nullptr),
      sbJobFrame_(nullptr), lPosition_(nullptr), sbZoom_(nullptr), lZoom_(nullptr),
      cbTransparent_(nullptr) {
    setObjectName("jobSpriteView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    cbChar_->setObjectName("cbChar");
    for (const auto name : kCharacterNames) cbChar_->addItem(Q(name));
    cbChar_->setCurrentIndex(0);
    bShowJobSprite_->setObjectName("bShowJobSprite");
    bShowJobSprite_->setToolTip("Show Job Sprites");
    bShowJobSprite_->setText("Spr");
    bShowJobSprite_->setCheckable(true);
    bShowJobSprite_->setChecked(true);
    top->addWidget(cbChar_);
    top->addWidget(bShowJobSprite_);
    top->addStretch(1);
    layout->addLayout(top);

    gbPalette_->setObjectName("gbPalette");
    gbPalette_->setFixedSize(kPaletteWidth, kPaletteHeight);
    // ShowJob shows this note only when the loaded image is GBA.
    note_ = new QLabel("Job sprites and their palettes are read from SNES images; this GBA image "
                       "has none to show.",
                       this);
    note_->setObjectName("lJobSpriteNote");
    note_->setWordWrap(true);
    note_->hide();
    layout->addWidget(note_);
    layout->addWidget(gbPalette_);
    layout->addStretch(1);
    // Each head sits 20 pixels above kJobSpriteY, at the fixed left edge of its column.
    for (const auto& [caption, left] : kColumnHeads) {
        auto* head = new QLabel(caption, gbPalette_);
        head->move(left, kJobSpriteY - 20);
    }
    BuildPaletteRows();
    // No colour of the image before: the job page shows its job after this.
    context.events.OnImageLoaded(this, "Job palette", [this] { rows_ = BuildJobPaletteRows(); });

    sprite_ = new CanvasView("iJobSprite", gbPalette_);
    sprite_->move(kJobSpriteX, kJobSpriteY);
    lPosition_ = new QLabel(Q(FrameLabel(0)), gbPalette_);
    lPosition_->setObjectName("lPosition");
    lPosition_->setGeometry(kJobSpriteX, kControlsTop, kControlsWidth, 17);
    sbJobFrame_ = new QScrollBar(Qt::Horizontal, gbPalette_);
    sbJobFrame_->setObjectName("sbJobFrame");
    sbJobFrame_->setToolTip("Zoom");
    // One frame per scroll position, from 0 to kJobFrames - 1.
    sbJobFrame_->setRange(0, kJobFrames - 1);
    sbJobFrame_->setPageStep(1);
    sbJobFrame_->setGeometry(kJobSpriteX, kControlsTop + 18, kControlsWidth, 17);
    lZoom_ = new QLabel(gbPalette_);
    lZoom_->setObjectName("lZoom");
    lZoom_->setGeometry(kJobSpriteX, kControlsTop + 45, kControlsWidth, 17);
    sbZoom_ = new QScrollBar(Qt::Horizontal, gbPalette_);
    sbZoom_->setObjectName("sbZoom");
    sbZoom_->setToolTip("Zoom");
    sbZoom_->setRange(1, 10);
    sbZoom_->setPageStep(1);
    // setValue runs before the connect calls below, so this starting zoom of 4 runs no handler and
    // the label is set by hand on the next line.
    sbZoom_->setValue(4);
    sbZoom_->setGeometry(kJobSpriteX, kControlsTop + 63, kControlsWidth, 17);
    lZoom_->setText(Q(ZoomLabel(sbZoom_->value())));
    cbTransparent_ = new QCheckBox("Transparent Draw", gbPalette_);
    cbTransparent_->setObjectName("cbTransparent");
    cbTransparent_->setToolTip("Ignore 0 color");
    cbTransparent_->setGeometry(kJobSpriteX, kControlsTop + 90, kControlsWidth, 20);

    // The handlers are connected last, so the initial values set above trigger none of them.
    connect(cbChar_, &QComboBox::currentIndexChanged, this, &JobSpriteWidget::cbCharChange);
    connect(sbJobFrame_, &QScrollBar::valueChanged, this, &JobSpriteWidget::sbJobFrameChange);
    connect(sbZoom_, &QScrollBar::valueChanged, this, &JobSpriteWidget::RedrawSpriteJob);
    connect(cbTransparent_, &QCheckBox::toggled, this, &JobSpriteWidget::RedrawSpriteJob);
    connect(bShowJobSprite_, &QToolButton::toggled, this, &JobSpriteWidget::bShowJobSpriteClick);
}

// Row i of rows_ also indexes edits_, which holds 16 rows; the edits follow the box order swatch,
// R, G, B, SNES, RGB, which ShowJobPalette relies on.
void JobSpriteWidget::BuildPaletteRows() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& row = rows_[i];
        const std::array<Box, 6> boxes = {row.swatch, row.rBox,    row.gBox,
                                          row.bBox,   row.snesBox, row.rgbBox};
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            auto* edit = new QLineEdit(gbPalette_);
            edit->setReadOnly(true);
            // The swatch never takes focus; the value boxes take it on a click but stay read-only.
            edit->setFocusPolicy(k == 0 ? Qt::NoFocus : Qt::ClickFocus);
            Place(edit, boxes[k]);
            edits_[i][k] = edit;
        }
    }
}

JobSpriteOptions JobSpriteWidget::Options() const {
    JobSpriteOptions o;
    o.character = cbChar_->currentIndex();
    o.frame = sbJobFrame_->value();
    o.zoom = sbZoom_->value();
    o.transparent = cbTransparent_->isChecked();
    // The background is this widget's button colour, packed in Colour byte order.
    o.background = ToColour(palette().color(QPalette::Button));
    return o;
}

void JobSpriteWidget::ShowJob(int j) {
    job_ = j;
    note_->setVisible(context_.isGBA);
    // Rechecks gbPalette's visibility, because isGBA may have changed since the toggle was last
    // used.
    bShowJobSpriteClick();
    ShowJobPalette(cbChar_->currentIndex(), j);
    PaintJobSprite();
}

// ts::ShowJobPalette fills rows_; each row's colour then becomes its swatch background through a
// style sheet, and its texts fill the five value boxes.
void JobSpriteWidget::ShowJobPalette(int character, int job) {
    ts::ShowJobPalette(context_.Data(), context_.isGBA, character, job, rows_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& row = rows_[i];
        auto& e = edits_[i];
        e[0]->setStyleSheet(
            QString("QLineEdit { background-color: %1; }").arg(ToQColor(row.colour).name()));
        e[1]->setText(Q(row.r));
        e[2]->setText(Q(row.g));
        e[3]->setText(Q(row.b));
        e[4]->setText(Q(row.snes));
        e[5]->setText(Q(row.rgbText));
    }
}

void JobSpriteWidget::PaintJobSprite() {
    sprite_->SetCanvas(ts::PaintJobSprite(context_.Data(), context_.isGBA, job_, rows_, Options()),
                       true);
}

// Shared by the zoom bar and the transparency box; only the zoom label needs updating before the
// repaint.
void JobSpriteWidget::RedrawSpriteJob() {
    lZoom_->setText(Q(ZoomLabel(sbZoom_->value())));
    PaintJobSprite();
}

void JobSpriteWidget::sbJobFrameChange() {
    lPosition_->setText(Q(FrameLabel(sbJobFrame_->value())));
    PaintJobSprite();
}

// The palette depends on the character, so it is refilled for the current job_ before the repaint.
void JobSpriteWidget::cbCharChange() {
    ShowJobPalette(cbChar_->currentIndex(), job_);
    PaintJobSprite();
}

// gbPalette is hidden when the toggle is up or the image is GBA.
void JobSpriteWidget::bShowJobSpriteClick() {
    gbPalette_->setVisible(bShowJobSprite_->isChecked() && !context_.isGBA);
}

} // namespace ts::app
