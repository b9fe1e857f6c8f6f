// A picture widget that shows a canvas: the canvas is copied into an image once and blitted on
// every repaint, so a picture survives repaints.
#pragma once

#include <QImage>
#include <QWidget>

#include "gfx/canvas.h"

namespace ts::app {

// The canvas as an RGBA image (a deep copy).
QImage ToQImage(const Canvas& canvas);

class CanvasView : public QWidget {
    Q_OBJECT
  public:
    explicit CanvasView(const QString& objectName, QWidget* parent = nullptr);

    // Shows the canvas; with fitToCanvas the widget takes the canvas's size.
    void SetCanvas(const Canvas& canvas, bool fitToCanvas = false);
    void SetImage(QImage image, bool fitToCanvas = false);
    void Clear();
    const QImage& Image() const { return image_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
};

} // namespace ts::app
