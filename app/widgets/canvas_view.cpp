/*
 * Converts a canvas's RGBA pixels into a QImage once, then paints that image at the widget's
 * top-left on every repaint.
 */
#include "app/widgets/canvas_view.h"

#include <QPainter>

namespace ts::app {

QImage ToQImage(const Canvas& canvas) {
    // An empty canvas gives a null image, which paints nothing.
    if (canvas.width() <= 0 || canvas.height() <= 0) return {};
    // The wrapping image borrows the canvas's buffer at four bytes per pixel with no row padding;
    // copy() gives the result its own pixels, so it outlives the canvas.
    const QImage view(reinterpret_cast<const uchar*>(canvas.pixels().data()), canvas.width(),
                      canvas.height(), canvas.width() * 4, QImage::Format_RGBA8888);
    return view.copy();
}

CanvasView::CanvasView(const QString& objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
}

void CanvasView::SetCanvas(const Canvas& canvas, bool fitToCanvas) {
    SetImage(ToQImage(canvas), fitToCanvas);
}

void CanvasView::SetImage(QImage image, bool fitToCanvas) {
    image_ = std::move(image);
    // A null image fixes the widget at zero size.
    if (fitToCanvas) setFixedSize(image_.isNull() ? QSize(0, 0) : image_.size());
    update();
}

void CanvasView::Clear() {
    SetImage({});
}

QSize CanvasView::sizeHint() const {
    return image_.isNull() ? QSize(64, 64) : image_.size();
}

void CanvasView::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

} // namespace ts::app
