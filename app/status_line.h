// The status bar's identification of the open image: one compact line and, when the file
// cannot be a complete image, a one-line warning in a colour that reads on the palette.
#pragma once

#include <QLabel>
#include <QWidget>

#include "app/widgets/elided_label.h"
#include "rom/identify.h"

namespace ts::app {

class StatusLine : public QWidget {
    Q_OBJECT
  public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Identifies the image file at path, read by the loader of the given platform.
    void ShowImage(const QString& path, bool isGBA);
    void ShowIdentity(const ImageIdentity& id);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ColourWarning();

    ElidedLabel* identity_;
    ElidedLabel* warning_;
};

} // namespace ts::app
