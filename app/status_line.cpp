/*
 * Shows the open image's identity in a wide label and, beside it, a warning label that stays
 * hidden while the identity gives no warning. Both labels cut a long text short with "…" and keep
 * it whole in their tool tips. The warning colour comes from the widget's palette and is set again
 * on every palette change, so it follows a theme switch.
 */
#include "app/status_line.h"

#include <QEvent>
#include <QHBoxLayout>

#include "app/colours.h"
#include "app/widgets/elided_label.h"

namespace ts::app {

namespace {

// A long line ends in "…" rather than widening the window; the tool tip holds it whole.
ElidedLabel* MakeLabel(const char* name, QWidget* parent) {
    auto* label = new ElidedLabel(parent);
    label->setObjectName(name);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), identity_(MakeLabel("lIdentity", this)),
      warning_(MakeLabel("lWarning", this)) {
    setObjectName("StatusLine");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Extra width is split 3:2 between the identity and the warning.
    layout->addWidget(identity_, 3);
    layout->addWidget(warning_, 2);
    warning_->hide();
    identity_->SetText("No image open: File > Open… (Ctrl+O), or drop an .smc or .gba file here");
    ColourWarning();
}

void StatusLine::ShowImage(const QString& path, bool isGBA) {
    const auto file = FileImage::Open(path.toStdString());
    // A file that cannot be opened leaves the line as it was.
    if (file) ShowIdentity(IdentifyImage(*file, isGBA));
}

void StatusLine::ShowIdentity(const ImageIdentity& id) {
    const QString summary = QString::fromStdString(IdentitySummary(id));
    identity_->SetText(summary);
    const QString warning = QString::fromStdString(IdentityWarning(id));
    warning_->SetText(warning.isEmpty() ? QString() : "Warning: " + warning);
    warning_->setVisible(!warning.isEmpty());
}

void StatusLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) ColourWarning();
}

void StatusLine::ColourWarning() {
    // Only WindowText is set on the label's palette; its colour comes from WarningColour applied
    // to the status line's current palette.
    QPalette p;
    p.setColor(QPalette::WindowText, WarningColour(palette()));
    warning_->setPalette(p);
}

} // namespace ts::app
