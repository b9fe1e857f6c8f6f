#include "app/status_line.h"

#include <QEvent>
#include <QHBoxLayout>

#include "app/colours.h"

namespace ts::app {

namespace {

QLabel* MakeLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long line is cut rather than widening the window; the tool tip holds it whole.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QWidget(parent), identity_(MakeLabel("lIdentity", this)),
      warning_(MakeLabel("lWarning", this)) {
    setObjectName("StatusLine");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(identity_, 3);
    layout->addWidget(warning_, 2);
    warning_->hide();
    ColourWarning();
}

void StatusLine::ShowImage(const QString& path, bool isGBA) {
    const auto file = FileImage::Open(path.toStdString());
    if (file) ShowIdentity(IdentifyImage(*file, isGBA));
}

void StatusLine::ShowIdentity(const ImageIdentity& id) {
    const QString summary = QString::fromStdString(IdentitySummary(id));
    identity_->setText(summary);
    identity_->setToolTip(summary);
    const QString warning = QString::fromStdString(IdentityWarning(id));
    warning_->setText(warning.isEmpty() ? QString() : "Warning: " + warning);
    warning_->setToolTip(warning_->text());
    warning_->setVisible(!warning.isEmpty());
}

void StatusLine::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) ColourWarning();
}

void StatusLine::ColourWarning() {
    QPalette p;
    p.setColor(QPalette::WindowText, WarningColour(palette()));
    warning_->setPalette(p);
}

} // namespace ts::app
