#include "app/widgets/arrow_popup_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace ts::app {

TArrowPopupButton::TArrowPopupButton(QWidget* parent) : QToolButton(parent) {
    setGeometry(0, 0, 75, 25);
}

void TArrowPopupButton::SetArrowWidth(int width) {
    if (width == arrowWidth_) return;
    arrowWidth_ = width;
    update();
}

void TArrowPopupButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    QPainter p(this);
    const int w = width(), h = height();
    // The strip from (w - ArrowWidth, 2) up to, not including, (w - 2, h - 2).
    int left = w - arrowWidth_, right = w - 2, top = 2, bottom = h - 2;
    p.fillRect(QRect(left, top, right - left, bottom - top), palette().button());
    // The arrow: a small triangle pointing down, drawn line by line.
    const int hw = (right - left) / 2, hh = (bottom - top) / 2, q = hw / 2;
    left += q, right -= q;
    bottom = bottom - hh - q + 1;
    p.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Dark));
    while (left <= right) {
        p.drawLine(left, bottom, right, bottom);
        ++left, --right, ++bottom;
    }
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(w - arrowWidth_ - 1, 1, w - arrowWidth_ - 1, h - 1);
}

void TArrowPopupButton::mousePressEvent(QMouseEvent* event) {
    if (popupMenu_ && event->button() == Qt::LeftButton &&
        event->position().x() > width() - arrowWidth_) {
        // The menu runs modally; the button comes back up without firing its click.
        setDown(true);
        // Below the button, or above it when the screen ends first.
        QPoint at = mapToGlobal(QPoint(0, height()));
        if (const auto* s = screen();
            s && at.y() + popupMenu_->sizeHint().height() > s->availableGeometry().bottom())
            at = mapToGlobal(QPoint(0, -popupMenu_->sizeHint().height()));
        popupMenu_->exec(at);
        setDown(false);
        event->accept();
        return;
    }
    QToolButton::mousePressEvent(event);
}

} // namespace ts::app
