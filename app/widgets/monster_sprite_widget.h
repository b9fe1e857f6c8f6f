// The monster sprite view (pMobImage): the 16 palette swatches, the record field labels, the
// zoom bar and "Transparent Draw" in a column that stays put, and beside it the sprite, blitted
// from a canvas, which scrolls when a large zoom makes it larger than the view.
#pragma once

#include <array>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "app/widgets/canvas_view.h"
#include "views/sprite_view.h"

namespace ts::app {

class MonsterSpriteWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MonsterSpriteWidget(const SpritePaletteRows& rows, QWidget* parent = nullptr);

    // Labels, swatches and the painted sprite of a show call.
    void ShowSprite(const MonsterSpriteResult& result, const SpritePaletteRows& rows);
    void ShowSwatches(const SpritePaletteRows& rows);
    void ShowPicture(const Canvas& picture);

    // Zoom and transparency as the controls stand; pixel value 0 takes the button colour.
    SpriteDrawOptions Options() const;

    const CanvasView* Sprite() const { return sprite_; }

  signals:
    void sbMobZoomChange(); // zoom or transparency changed

  private:
    QWidget* controls_;
    QScrollArea* pictureArea_;
    CanvasView* sprite_;
    std::array<QLineEdit*, 16> swatches_{};
    QLabel* zoomLabel_;
    QScrollBar* zoom_;
    QCheckBox* transparent_;
};

} // namespace ts::app
