// TArrowPopupButton: a tool button with a drop-down arrow strip at its right edge. A press on the
// strip opens the popup menu below the button without clicking it; a press elsewhere is an
// ordinary click.
#pragma once

#include <QMenu>
#include <QToolButton>

namespace ts::app {

class TArrowPopupButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int ArrowWidth READ ArrowWidth WRITE SetArrowWidth)
  public:
    explicit TArrowPopupButton(QWidget* parent = nullptr);

    int ArrowWidth() const { return arrowWidth_; }
    void SetArrowWidth(int width);

    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int arrowWidth_ = 13;
    QMenu* popupMenu_ = nullptr;
};

} // namespace ts::app
