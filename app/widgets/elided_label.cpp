/*
 * Paints its text cut short at the right with "…" to fit the width it gets. It asks for about
 * eight average characters of width and accepts none at all, so a long text never widens the
 * window.
 */
#include "app/widgets/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace ts::app {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // Ignored horizontally lets the layout give the label any width, whatever its size hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::SetText(const QString& text) {
    setText(text);
    setToolTip(text);
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().averageCharWidth() * 8, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = contentsRect();
    // Cuts the text to fit the contents rect, not the whole widget.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
    style()->drawItemText(&p, r, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

} // namespace ts::app
