/*
 * Runs the Backgrounds page: a filter list of backgrounds on the left, and on the right a fixed
 * frame holding the picture, a zoom bar, a hidden slide bar, a hidden note and a grid of block
 * labels. After an image loads, the list is refilled and the page goes back to its empty frame.
 * Choosing a background fills the labels and forwards messages from ts::lbBackgroundClick, then
 * calls Repaint. Zoom and slide changes also go through Repaint, which draws only on a loaded GBA
 * image and reads the list's shown index at that moment.
 */
#include "app/pages/background_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include "app/widgets/apply_view.h"
#include "app/widgets/scrolled_page.h"
#include "rom/format.h"
#include "views/background_view.h"
#include "views/lists.h"

namespace ts::app {

namespace {

// Makes a horizontal bar with only its name and hint set; each caller sets the range and steps.
QScrollBar* MakeBar(const QString& objectName, const QString& hint, QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(objectName);
    bar->setToolTip(hint);
    return bar;
}

} // namespace

// Packs the palette's button colour with red in bits 0–7, green in 8–15 and blue in 16–23; alpha
// is dropped. For example, red 0x10, green 0x20 and blue 0x30 give 0x302010.
Colour ButtonFace(const QWidget* w) {
    const QColor c = w->palette().color(QPalette::Button);
    return static_cast<Colour>(c.red()) | static_cast<Colour>(c.green()) << 8 |
           static_cast<Colour>(c.blue()) << 16;
}

BackgroundPage::BackgroundPage(AppContext& context, QWidget* parent)
    : QWidget(parent), ListRecordPage(Kind::Background), context_(context),
      list_(new FilterList({"lbBackground", "SpeedButton11", "", "", ""}, context, this)),
      picture_(new CanvasView("iBackground")), zoomLabel_(new QLabel("Zoom: 2x", this)),
      zoom_(MakeBar("sbBackZoom", "Zoom", this)),
      slide_(MakeBar("sbBackAnim", "Slide to animate the background", this)) {
    setObjectName("tsBackgrounds");
    zoomLabel_->setObjectName("lBackZoom");
    // The start value of 2 matches the label's initial "Zoom: 2x" text. The bar is connected only
    // at the end of the constructor, so this setValue does not reach sbBackZoomChange.
    zoom_->setRange(1, kBackgroundMaxZoom);
    zoom_->setValue(2);
    // The slide bar stays hidden and at 0 in this file, so Repaint passes 0 as the slide unless
    // something else shows and moves the bar.
    slide_->setRange(0, 480);
    slide_->setSingleStep(32);
    slide_->setPageStep(128);
    slide_->hide();
    // The empty frame is painted in the page's own button colour. FillBackgroundList repeats this
    // after every load.
    picture_->SetCanvas(InitialBackgroundPicture(ButtonFace(this)), true);

    // The picture sits centred in a frame as large as the largest zoom.
    auto* frame = new QWidget(this);
    // The frame is sized for the largest zoom, so changing the zoom never resizes the layout. For
    // example, at zoom 1 the picture is a small centred square inside the same frame.
    frame->setFixedSize(kBackgroundColumns * 8 * kBackgroundMaxZoom,
                        kBackgroundRows * 8 * kBackgroundMaxZoom);
    auto* centre = new QGridLayout(frame);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(picture_, 0, 0, Qt::AlignCenter);

    auto* note = new QLabel(this);
    note->setObjectName("lBackNote");
    note->hide();
    auto* labels = new QGridLayout;
    int at = 0;
    // Labels go three per row in table order: at 4 lands on row 1, column 1.
    for (const char* name : kBackgroundBlockLabels) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        labels->addWidget(label, at / 3, at % 3);
        ++at;
    }
    auto* bars = new QHBoxLayout;
    bars->addWidget(zoomLabel_);
    bars->addWidget(zoom_, 1);
    bars->addWidget(slide_, 3);

    auto* column = new QVBoxLayout;
    column->addWidget(frame);
    column->addLayout(bars);
    column->addWidget(note);
    column->addLayout(labels);
    column->addStretch(1);
    list_->setFixedWidth(110);
    auto* content = new QWidget;
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(list_);
    layout->addLayout(column, 1);
    PutInScrollArea(this, content);

    // The signals are wired after all start values are set, so building the page paints nothing.
    connect(list_, &FilterList::recordChosen, this, &BackgroundPage::lbBackgroundClick);
    connect(zoom_, &QScrollBar::valueChanged, this, [this] { sbBackZoomChange(); });
    connect(slide_, &QScrollBar::valueChanged, this, [this] { sbBackAnimChange(); });
    context.events.OnImageLoaded(this, "Backgrounds", [this] { FillBackgroundList(); });
}

void BackgroundPage::FillBackgroundList() {
    list_->SetEntries(BackgroundEntries());
    // Nothing is chosen in the new list: the empty frame, and on an SNES image the note.
    ApplyPageView(this, BackgroundPageReset(context_.isGBA));
    picture_->SetCanvas(InitialBackgroundPicture(ButtonFace(this)), true);
}

void BackgroundPage::lbBackgroundClick(int background) {
    // Without a ROM, clicks change nothing. Messages are dropped when the context has no message
    // callback.
    if (!context_.romLoaded) return;
    const auto chosen =
        ts::lbBackgroundClick(context_.Data(), background, context_.pictures, context_.isGBA);
    for (const auto& m : chosen.messages)
        if (context_.message) context_.message(QString::fromStdString(m));
    ApplyPageView(this, chosen.labels);
    Repaint();
}

void BackgroundPage::sbBackZoomChange() {
    // Keeps the label in step with the bar before repainting at the new zoom.
    zoomLabel_->setText(QString::fromStdString(Format("Zoom: %dx", {zoom_->value()})));
    Repaint();
}

void BackgroundPage::sbBackAnimChange() {
    Repaint();
}

void BackgroundPage::Repaint() {
    // The map words come from the background selected in the list at this moment.
    const int selected = list_->ShownIndex();
    // On SNES images, with no ROM, or with no row shown, the canvas is left as it was. An empty
    // result from PaintBackground also leaves the previous picture.
    if (!context_.romLoaded || !context_.isGBA || selected < 0) return;
    if (const auto canvas = PaintBackground(context_.Data(), selected, zoom_->value(),
                                            slide_->value(), context_.pictures))
        picture_->SetCanvas(*canvas, true);
}

} // namespace ts::app
