#include "app/widgets/monster_sprite_widget.h"

#include <algorithm>

#include <QApplication>

#include "app/widgets/apply_view.h"

namespace ts::app {

namespace {

constexpr int kColumnWidth = 126;
constexpr int kRowHeight = 14;
constexpr int kLabelsTop = 120;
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

Colour ButtonFace() {
    const QColor c = QApplication::palette().color(QPalette::Button);
    return static_cast<Colour>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

} // namespace

MonsterSpriteWidget::MonsterSpriteWidget(const SpritePaletteRows& rows, QWidget* parent)
    : QScrollArea(parent), content_(new QWidget), sprite_(new CanvasView("MobSprite", content_)),
      zoomLabel_(new QLabel(QString::fromStdString(ZoomLabel(kZoomPosition)), content_)),
      zoom_(new QScrollBar(Qt::Horizontal, content_)),
      transparent_(new QCheckBox("Transparent Draw", content_)) {
    setObjectName("pMobImage");
    setFrameShape(QFrame::NoFrame);
    sprite_->move(kMonsterSpriteX, kMonsterSpriteY);
    for (std::size_t k = 0; k < swatches_.size(); ++k) {
        auto* s = new QLineEdit(content_);
        s->setObjectName(QString("MobSwatch%1").arg(k));
        s->setReadOnly(true);
        s->setCursor(Qt::PointingHandCursor);
        const ts::Box& b = rows[k].box;
        s->setGeometry(b.left, b.top, b.width, b.height);
        s->setAutoFillBackground(true);
        swatches_[k] = s;
    }
    int y = kLabelsTop;
    for (const char* name : kFieldLabels) {
        auto* l = new QLabel("...", content_);
        l->setObjectName(name);
        l->setGeometry(2, y, kColumnWidth, kRowHeight);
        y += kRowHeight;
    }
    zoomLabel_->setObjectName("lMobZoom");
    zoomLabel_->setGeometry(2, y, kColumnWidth, kRowHeight);
    y += kRowHeight;
    zoom_->setObjectName("sbMobZoom");
    zoom_->setToolTip("Zoom");
    zoom_->setRange(1, 10);
    zoom_->setPageStep(1);
    zoom_->setValue(kZoomPosition);
    zoom_->setGeometry(2, y, kColumnWidth - 6, kRowHeight);
    y += kRowHeight + 2;
    transparent_->setObjectName("cbMobTransparent");
    transparent_->setToolTip("Ignore 0 color");
    transparent_->setChecked(true);
    transparent_->setGeometry(2, y, kColumnWidth, kRowHeight + 4);
    content_->setMinimumSize(kMonsterSpriteX + 4, y + kRowHeight + 6);
    setWidget(content_);
    setWidgetResizable(true);
    ShowSwatches(rows);

    connect(zoom_, &QScrollBar::valueChanged, this, [this](int value) {
        zoomLabel_->setText(QString::fromStdString(ZoomLabel(value)));
        emit sbMobZoomChange();
    });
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
        auto pal = swatches_[k]->palette();
        pal.setColor(QPalette::Base, ToQColor(rows[k].swatch));
        swatches_[k]->setPalette(pal);
        swatches_[k]->setToolTip(QString::fromStdString(rows[k].hint));
    }
}

void MonsterSpriteWidget::ShowPicture(const Canvas& picture) {
    sprite_->SetCanvas(picture, true);
    FitContent();
}

SpriteDrawOptions MonsterSpriteWidget::Options() const {
    SpriteDrawOptions o;
    o.zoom = zoom_->value();
    o.transparent = transparent_->isChecked();
    o.background = ButtonFace();
    return o;
}

void MonsterSpriteWidget::FitContent() {
    const int bottom = transparent_->geometry().bottom() + 6;
    content_->setMinimumSize(kMonsterSpriteX + std::max(sprite_->width(), 4),
                             std::max(kMonsterSpriteY + sprite_->height(), bottom));
}

} // namespace ts::app
