// A one-line label that never asks for more width than it gets: a text too long for it ends in
// "…", and its tool tip holds the whole text.
#pragma once

#include <QLabel>

namespace ts::app {

class ElidedLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void SetText(const QString& text); // the text and its tool tip
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ts::app
