/*
 * Decodes compressed streams typed as text in mZip into mRaw with LZSS or LZ77, and lets Button1
 * paint a test picture from the loaded data. The picture's canvas is not in any layout: it sits at
 * the page's origin, beneath everything, and ignores the mouse. The controls live in a box of
 * fixed size, so the map on the right and the palette grid below stay uncovered. Messages from
 * either path go to the context's message callback when one is set.
 */
#include "app/pages/compress_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/memo_view.h"
#include "views/compress_view.h"

namespace ts::app {

namespace {

// The controls stay left of the map and above the palette grid that Button1 paints.
constexpr int kControlsWidth = kTestMapX - 10;
// Both limits keep a 10-pixel gap from where Button1 paints the map and the palette grid.
constexpr int kControlsHeight = kTestPaletteY - 10;

} // namespace

CompressPage::CompressPage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), picture_(new CanvasView("Image1", this)) {
    setObjectName("tsCompress");
    // Mouse events pass through the picture, so the controls above it keep receiving clicks.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture_->move(0, 0);
    picture_->lower();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* controls = new QWidget(this);
    controls->setFixedSize(kControlsWidth, kControlsHeight);
    outer->addWidget(controls, 0, Qt::AlignLeft | Qt::AlignTop);
    outer->addStretch(1);

    auto* layout = new QGridLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    mZip_ = MakeMemo("mZip", controls);
    mZip_->setReadOnly(false);
    mZip_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mRaw_ = MakeMemo("mRaw", controls);
    mRaw_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The buttons are laid out in table order in row 1, columns 0 to 2. Each one calls its member
    // function through the pointer in the table.
    const struct {
        const char* name;
        const char* caption;
        void (CompressPage::*click)();
    } buttons[] = {
        {"bLZSS", "LZSS Decompress", &CompressPage::bLZSSClick},
        {"bLZ77", "LZ77 Decompress", &CompressPage::bLZ77Click},
        {"Button1", "Button1", &CompressPage::Button1Click},
    };
    int column = 0;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.caption, controls);
        button->setObjectName(b.name);
        connect(button, &QPushButton::clicked, this, b.click);
        layout->addWidget(button, 1, column++);
    }
    // Both memos span all three button columns: mZip sits above the buttons and mRaw below them.
    layout->addWidget(mZip_, 0, 0, 1, 3);
    layout->addWidget(mRaw_, 2, 0, 1, 3);
    // Label66 to Label69 fill two columns across rows 3 and 4. For example, i = 3 gives Label69 at
    // row 4, column 1.
    for (int i = 0; i < 4; ++i) {
        const QString name = QString("Label%1").arg(66 + i);
        auto* label = new QLabel(name, controls);
        label->setObjectName(name);
        layout->addWidget(label, 3 + i / 2, i % 2);
    }
}

void CompressPage::ShowMessages(const std::vector<std::string>& messages) {
    // Without a message callback, the messages are silently dropped.
    if (!context_.message) return;
    for (const auto& m : messages) context_.message(QString::fromStdString(m));
}

void CompressPage::bLZSSClick() {
    const auto view = LZSSDecompress(mZip_->toPlainText().toStdString());
    // mRaw is cleared before the new messages and output are shown.
    mRaw_->clear();
    ShowMessages(view.messages);
    ShowMemo(mRaw_, view.mRaw);
}

void CompressPage::bLZ77Click() {
    const auto view = LZ77Decompress(mZip_->toPlainText().toStdString());
    mRaw_->clear();
    ShowMessages(view.messages);
    ShowMemo(mRaw_, view.mRaw);
}

void CompressPage::Button1Click() {
    // Button1 does not check romLoaded before reading context_.Data().
    const auto picture = Button1Picture(context_.Data());
    ShowMessages(picture.messages);
    picture_->SetCanvas(picture.canvas, true);
    // The canvas is lowered again after SetCanvas, so it stays behind the control box.
    picture_->lower();
}

} // namespace ts::app
