/*
 * Builds pMobImage as a fixed column of controls beside a scroll area that holds the sprite
 * canvas. The constructor places sixteen swatch edits at the boxes given in rows, stacks the field
 * labels, zoom label, zoom bar and checkbox from kLabelsTop down at heights that grow with the
 * font, and sizes the column to fit them. ShowSprite applies the result's labels, recolours the
 * swatches and sets the canvas. Changes to zoom or transparency only emit sbMobZoomChange; the
 * widget paints nothing itself on them.
 */
#include "app/widgets/monster_sprite_widget.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>

#include "app/widgets/apply_view.h"

namespace ts::app {

namespace {

constexpr int kColumnWidth = 126;
constexpr int kRowHeight = 14; // at least; a larger font takes more
constexpr int kLabelsTop = 120;
// The zoom bar's starting position; the zoom label is built from the same value.
constexpr int kZoomPosition = 2;

// The record field labels, top to bottom.
constexpr const char* kFieldLabels[] = {
    "lMobSpriteCompress", "lMobSpriteTileOffset", "lMobSpriteComplex", "lMobSpriteShadow",
    "lMobSpritePalette",  "lMobSpriteForm",       "lMobNumTiles",
};

QColor ToQColor(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// Reads the application palette, not this widget's, and packs it in the byte order ToQColor reads.
Colour ButtonFace() {
    const QColor c = QApplication::palette().color(QPalette::Button);
    return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

MonsterSpriteWidget::MonsterSpriteWidget(const SpritePaletteRows& rows, QWidget* parent)
    : QWidget(parent), controls_(new QWidget(this)), pictureArea_(new QScrollArea(this)),
      sprite_(new CanvasView("MobSprite")),
      zoomLabel_(new QLabel(QString::fromStdString(ZoomLabel(kZoomPosition)), controls_)),
      zoom_(new QScrollBar(Qt::Horizontal, controls_)),
      transparent_(new QCheckBox("Transparent Draw", controls_)) {
    setObjectName("pMobImage");
    // rows must hold at least one entry for each of the 16 swatches.
    for (std::size_t k = 0; k < swatches_.size(); ++k) {
        auto* s = new QLineEdit(controls_);
        s->setObjectName(QString("MobSwatch%1").arg(k));
        s->setReadOnly(true);
        s->setCursor(Qt::PointingHandCursor);
        const ts::Box& b = rows[k].box;
        s->setGeometry(b.left, b.top, b.width, b.height);
        s->setAutoFillBackground(true);
        swatches_[k] = s;
    }
    // Rows and the column grow with the font.
    const QFontMetrics metrics(font());
    // With a font 17 pixels high, a row is max(14, 18) = 18 pixels.
    const int row = std::max(kRowHeight, metrics.height() + 1);
    // The column is the widest of 126 pixels, the sample label text plus 4, and the checkbox's
    // preferred width.
    const int column = std::max({kColumnWidth, metrics.horizontalAdvance("TileOffset: 0000000") + 4,
                                 transparent_->sizeHint().width()});
    int y = kLabelsTop;
    for (const char* name : kFieldLabels) {
        // Labels show "..." until a show call gives them text.
        auto* l = new QLabel("...", controls_);
        l->setObjectName(name);
        l->setGeometry(2, y, column, row);
        y += row;
    }
    zoomLabel_->setObjectName("lMobZoom");
    zoomLabel_->setGeometry(2, y, column, row);
    y += row;
    zoom_->setObjectName("sbMobZoom");
    zoom_->setToolTip("Zoom");
    zoom_->setRange(1, 10);
    zoom_->setPageStep(1);
    zoom_->setValue(kZoomPosition);
    // The bar stays kColumnWidth - 6 = 120 pixels wide even when the column grows.
    zoom_->setGeometry(2, y, kColumnWidth - 6, std::max(kRowHeight, zoom_->sizeHint().height()));
    // Advances by the bar's real height, plus a 2-pixel gap.
    y += zoom_->height() + 2;
    transparent_->setObjectName("cbMobTransparent");
    transparent_->setToolTip("Ignore 0 color");
    transparent_->setChecked(true);
    transparent_->setGeometry(QRect(QPoint(2, y), transparent_->sizeHint()));
    // The column is at least kMonsterSpriteX wide and ends 4 pixels below the checkbox.
    controls_->setFixedSize(std::max(kMonsterSpriteX, column + 4),
                            transparent_->geometry().bottom() + 4);

    pictureArea_->setFrameShape(QFrame::NoFrame);
    // sprite_ is made without a parent; the scroll area takes it over here.
    pictureArea_->setWidget(sprite_);
    pictureArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The column keeps its fixed size at the top, and the picture area with stretch 1 takes the
    // spare width.
    layout->addWidget(controls_, 0, Qt::AlignTop);
    layout->addWidget(pictureArea_, 1);
    ShowSwatches(rows);

    // The label is updated before the signal, so a receiver sees it matching the bar.
    connect(zoom_, &QScrollBar::valueChanged, this, [this](int value) {
        zoomLabel_->setText(QString::fromStdString(ZoomLabel(value)));
        emit sbMobZoomChange();
    });
    // clicked fires only on user clicks, so setChecked in the constructor emits nothing.
    connect(transparent_, &QCheckBox::clicked, this, &MonsterSpriteWidget::sbMobZoomChange);
}

void MonsterSpriteWidget::ShowSprite(const MonsterSpriteResult& result,
                                     const SpritePaletteRows& rows) {
    ApplyPageView(this, result.labels);
    ShowSwatches(rows);
    ShowPicture(result.picture);
}

void MonsterSpriteWidget::ShowSwatches(const SpritePaletteRows& rows) {
    for (std::size_t k = 0; k < swatches_.size(); ++k) {
        // The Base role colours the edit's background, shown because auto-fill was turned on in
        // the constructor.
        auto pal = swatches_[k]->palette();
        pal.setColor(QPalette::Base, ToQColor(rows[k].swatch));
        swatches_[k]->setPalette(pal);
        swatches_[k]->setToolTip(QString::fromStdString(rows[k].hint));
    }
}

void MonsterSpriteWidget::ShowPicture(const Canvas& picture) {
    sprite_->SetCanvas(picture, true);
}

SpriteDrawOptions MonsterSpriteWidget::Options() const {
    SpriteDrawOptions o;
    o.zoom = zoom_->value();
    o.transparent = transparent_->isChecked();
    o.background = ButtonFace();
    return o;
}

} // namespace ts::app
