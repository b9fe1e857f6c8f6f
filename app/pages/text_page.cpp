/*
 * Builds the Text page as a scrolling two-column widget: the SNES and GBA translators and the GBA
 * text viewer on the left, the CSV export buttons and an editable memo on the right. Constant
 * button tables pair object names, captions and hints with TextPage member functions, and
 * ButtonRow and BuildExport connect each button to its handler. Every translator reads all the
 * controls into one TextToolTexts, lets the conversion rewrite it, writes back only the fields
 * that differ and reports the returned message. An export fills the memo and sets saveName_, which
 * bSaveCSVClick offers in the file dialog before saving whatever text the memo holds then.
 */
#include "app/pages/text_page.h"

#include <span>

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/widgets/apply_view.h"
#include "app/widgets/memo_view.h"

namespace ts::app {

namespace {

// Passes the byte count explicitly, so the whole std::string is converted, embedded zero bytes
// included, rather than stopping at the first one.
QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A small button with a caption and a hint.
QToolButton* SpeedButton(const QString& objectName, const QString& caption, const QString& hint,
                         QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setText(caption);
    b->setToolTip(hint);
    return b;
}

QLineEdit* Edit(const QString& objectName, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    return e;
}

// Writing only on a difference leaves a field that the conversion did not touch as it was, with
// its cursor and selection intact.
void SetIfChanged(QLineEdit* edit, const std::string& text) {
    const QString t = Utf8(text);
    if (edit->text() != t) edit->setText(t);
}

void SetIfChanged(QPlainTextEdit* memo, const std::string& text) {
    const QString t = Utf8(text);
    if (memo->toPlainText() != t) memo->setPlainText(t);
}

// One button of a table: its object name, caption, tooltip and the TextPage member function that
// its click runs.
struct PageButton {
    const char* name;
    const char* caption;
    const char* hint;
    void (TextPage::*click)();
};

// ButtonRow adds these from left to right in this order.
constexpr PageButton kSnesButtons[] = {
    {"bSnesToPC", "Text > ANSI", "Convert SNES text to ANSI", &TextPage::bSnesToPCClick},
    {"bSnesHexToPC", "Hex > ANSI", "Convert SNES text (2bytes hex) to ANSI",
     &TextPage::bSnesHexToPCClick},
    {"bClipToPC", "Clip > ANSI", "Convert Clipboard content to ANSI", &TextPage::bClipToPCClick},
    {"bPCtoSnes", "ANSI > SNES", "Convert ANSI text to SNES", &TextPage::bPCtoSnesClick},
};

constexpr PageButton kGbaButtons[] = {
    {"bGBAHexToPC", "Hex > ANSI", "Convert GBA text (2bytes hex) to ANSI",
     &TextPage::bGBAHexToPCClick},
    {"bGBAClipToPC", "Clip > ANSI", "Convert Clipboard content to ANSI",
     &TextPage::bGBAClipToPCClick},
    {"bPCtoGBA", "ANSI > GBA", "Convert ANSI text to GBA", &TextPage::bPCtoGBAClick},
};

// BuildExport makes these QPushButtons from name and caption only and never reads the hint, so the
// empty hints have no effect.
constexpr PageButton kExportButtons[] = {
    {"bWeaponCSV", "Weapon CSV", "", &TextPage::bWeaponCSVClick},
    {"bArmorCSV", "Armor CSV", "", &TextPage::bArmorCSVClick},
    {"bMonsterCSV", "Monster CSV", "", &TextPage::bMonsterCSVClick},
    {"bActionCSV", "Action CSV", "", &TextPage::bActionCSVClick},
    {"bAbilityCSV", "Ability CSV", "", &TextPage::bAbilityCSVClick},
    {"bJobCSV", "Job CSV", "", &TextPage::bJobCSVClick},
};

// A row of speed buttons wired to the page's handlers.
QHBoxLayout* ButtonRow(TextPage* page, QWidget* parent, std::span<const PageButton> buttons) {
    // The trailing stretch keeps the buttons packed to the left whatever the width of the group.
    auto* row = new QHBoxLayout;
    for (const auto& b : buttons) {
        auto* button = SpeedButton(b.name, b.caption, b.hint, parent);
        QObject::connect(button, &QToolButton::clicked, page, b.click);
        row->addWidget(button);
    }
    row->addStretch(1);
    return row;
}

} // namespace

// By default the save dialog does not ask before overwriting, and SetAskFileName can replace this
// callback with any function that returns a path, or empty to cancel.
TextPage::TextPage(AppContext& context, QWidget* parent)
    : QWidget(parent), context_(context), askFileName_([this](const QString& defaultName) {
          return QFileDialog::getSaveFileName(this, "Save as CSV file", defaultName, QString(),
                                              nullptr, QFileDialog::DontConfirmOverwrite);
      }) {
    setObjectName("tsText");
    // The two halves scroll when "Show/Hide Advanced" narrows the window.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* halves = new QHBoxLayout(content);
    halves->setContentsMargins(4, 4, 4, 4);
    halves->addWidget(BuildTranslators(content), 1);
    halves->addWidget(BuildExport(content), 1);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    // The GBA text viewer shows the text of the image just loaded (nothing for SNES).
    context.events.OnImageLoaded(this, "Text", [this] { SpinEdit1Change(); });
}

QWidget* TextPage::BuildTranslators(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* snes = new QGroupBox(" SNES translation: ", column);
    snes->setObjectName("GroupBox6");
    auto* sg = new QGridLayout(snes);
    eTxtSnes_ = Edit("eTxtSnes", snes);
    eTxtSnesHex_ = Edit("eTxtSnesHex", snes);
    ePC_ = Edit("ePC", snes);
    sg->addWidget(new QLabel("SNES Text:", snes), 0, 0);
    sg->addWidget(eTxtSnes_, 0, 1);
    sg->addWidget(new QLabel("SNES Hex:", snes), 1, 0);
    sg->addWidget(eTxtSnesHex_, 1, 1);
    sg->addWidget(new QLabel("ANSI Text:", snes), 2, 0);
    sg->addWidget(ePC_, 2, 1);
    sg->addLayout(ButtonRow(this, snes, kSnesButtons), 3, 0, 1, 2);
    layout->addWidget(snes);

    auto* gba = new QGroupBox(" GBA translation: ", column);
    gba->setObjectName("GroupBox7");
    auto* gg = new QGridLayout(gba);
    mGBAHex_ = new QPlainTextEdit(gba);
    mGBAHex_->setObjectName("mGBAHex");
    mGBAHex_->setFont(MemoFont());
    mGBAHex_->setMaximumHeight(80);
    ePCGBA_ = Edit("ePCGBA", gba);
    gg->addWidget(new QLabel("GBA Hex:", gba), 0, 0, Qt::AlignTop);
    gg->addWidget(mGBAHex_, 0, 1);
    gg->addWidget(new QLabel("ANSI Text:", gba), 1, 0);
    gg->addWidget(ePCGBA_, 1, 1);
    gg->addLayout(ButtonRow(this, gba, kGbaButtons), 2, 0, 1, 2);
    layout->addWidget(gba);

    auto* viewer = new QGroupBox(" GBA text: ", column);
    auto* vg = new QGridLayout(viewer);
    spin_ = new QSpinBox(viewer);
    spin_->setObjectName("SpinEdit1");
    // Setting the start value before the connect below means construction does not run
    // SpinEdit1Change.
    spin_->setRange(4, 20000);
    spin_->setValue(5);
    // These two labels are stored in no member, so their object names are the only way to identify
    // them.
    auto* address = new QLabel(viewer);
    address->setObjectName("lTxtAdress");
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* text = new QLabel(viewer);
    text->setObjectName("lText");
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vg->addWidget(spin_, 0, 0);
    vg->addWidget(address, 0, 1);
    vg->addWidget(text, 1, 0, 1, 2);
    vg->setColumnStretch(1, 1);
    vg->setRowStretch(1, 1);
    connect(spin_, &QSpinBox::valueChanged, this, &TextPage::SpinEdit1Change);
    layout->addWidget(viewer, 1);
    return column;
}

QWidget* TextPage::BuildExport(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel("EXPORT", column);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);

    auto* buttons = new QGridLayout;
    int at = 0;
    // Lays out three buttons per row from the running index: at = 4 (Ability CSV) gives row 4 / 3
    // = 1 and column 4 % 3 = 1.
    for (const auto& b : kExportButtons) {
        auto* button = new QPushButton(b.caption, column);
        button->setObjectName(b.name);
        connect(button, &QPushButton::clicked, this, b.click);
        buttons->addWidget(button, at / 3, at % 3);
        ++at;
    }
    // Placed at row 0, column 3, to the right of the first row of export buttons.
    auto* save = SpeedButton("bSaveCSV", "Save", "Save as CSV file", column);
    connect(save, &QToolButton::clicked, this, &TextPage::bSaveCSVClick);
    buttons->addWidget(save, 0, 3);
    layout->addLayout(buttons);

    memo_ = MakeMemo("Memo", column);
    memo_->setReadOnly(false); // the user may edit the export before saving
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(memo_, 1);
    return column;
}

// A list that was never given through SetExportLists yields an empty entry set instead of a null
// dereference.
ListEntries TextPage::PageList(const ListProvider* list) {
    return list ? list->Entries() : ListEntries{};
}

// Every export replaces saveName_, so Save offers the name of the latest export even after the
// user edits the memo.
void TextPage::ShowExport(const CsvExport& csv) {
    ShowMemo(memo_, csv.memo);
    saveName_ = Utf8(csv.fileName);
}

void TextPage::bWeaponCSVClick() {
    ShowExport(WeaponCSV(context_.Data(), PageList(lists_.weapons)));
}

void TextPage::bArmorCSVClick() {
    ShowExport(ArmorCSV(context_.Data(), PageList(lists_.armours)));
}

void TextPage::bMonsterCSVClick() {
    ShowExport(MonsterCSV(context_.Data(), PageList(lists_.monsters)));
}

void TextPage::bActionCSVClick() {
    ShowExport(ActionCSV(context_.Data()));
}

void TextPage::bAbilityCSVClick() {
    ShowExport(AbilityCSV(context_.Data()));
}

void TextPage::bJobCSVClick() {
    ShowExport(JobCSV(context_.Data()));
}

void TextPage::bSaveCSVClick() {
    // A missing callback behaves like a cancelled dialog, so the empty path returns before
    // anything is written.
    const QString path = askFileName_ ? askFileName_(saveName_) : QString();
    if (path.isEmpty()) return;
    // QFile::encodeName turns the path into the local 8-bit file name encoding, and the memo's
    // text as it stands, edits included, is what gets saved; an error returned by SaveCSV is shown
    // through Report.
    if (const auto error =
            SaveCSV(QFile::encodeName(path).toStdString(), memo_->toPlainText().toStdString()))
        Report(*error);
}

TextToolTexts TextPage::Texts() const {
    // The values are listed in the member order of TextToolTexts, which this aggregate
    // initialisation depends on.
    return {eTxtSnes_->text().toStdString(), eTxtSnesHex_->text().toStdString(),
            ePC_->text().toStdString(), mGBAHex_->toPlainText().toStdString(),
            ePCGBA_->text().toStdString()};
}

void TextPage::ShowTexts(const TextToolTexts& t) {
    SetIfChanged(eTxtSnes_, t.eTxtSnes);
    SetIfChanged(eTxtSnesHex_, t.eTxtSnesHex);
    SetIfChanged(ePC_, t.ePC);
    SetIfChanged(mGBAHex_, t.mGBAHex);
    SetIfChanged(ePCGBA_, t.ePCGBA);
}

void TextPage::Report(const std::string& message) {
    // An empty message or a context without a message handler shows nothing.
    if (!message.empty() && context_.message) context_.message(Utf8(message));
}

namespace {

std::string ClipboardText() {
    const auto* clipboard = QGuiApplication::clipboard();
    // With no clipboard the conversion gets an empty string.
    return clipboard ? clipboard->text().toStdString() : std::string();
}

} // namespace

// Each translator runs on the texts of the controls, shows the result and reports its message.
void TextPage::Translate(const std::function<std::string(TextToolTexts&)>& button) {
    auto t = Texts();
    // The conversion may rewrite any field of t, not only its own output; ShowTexts then writes
    // back only the fields that changed.
    const std::string message = button(t);
    ShowTexts(t);
    Report(message);
}

void TextPage::bSnesToPCClick() {
    Translate(SnesToPC);
}

void TextPage::bSnesHexToPCClick() {
    Translate(SnesHexToPC);
}

void TextPage::bClipToPCClick() {
    // The clipboard is read when the button is clicked, not when the page is built.
    Translate([](TextToolTexts& t) { return ClipToPC(t, ClipboardText()); });
}

void TextPage::bPCtoSnesClick() {
    Translate(PCtoSnes);
}

void TextPage::bGBAHexToPCClick() {
    Translate(GBAHexToPC);
}

void TextPage::bGBAClipToPCClick() {
    Translate([](TextToolTexts& t) { return GBAClipToPC(t, ClipboardText()); });
}

void TextPage::bPCtoGBAClick() {
    Translate(PCtoGBA);
}

// Runs on every spin change and after each image load, so the viewer always follows both the spin
// value and the image.
void TextPage::SpinEdit1Change() {
    // Only a GBA image has a text bank; after an SNES load the viewer shows nothing.
    const bool gba = context_.romLoaded && context_.isGBA;
    const std::span<const std::uint8_t> bank =
        gba ? std::span<const std::uint8_t>(context_.Data().gbaTextBank)
            : std::span<const std::uint8_t>();
    // With an empty bank, after an SNES load or with no image, ShowGbaText still returns a view
    // that is applied to the page.
    ApplyPageView(this, ShowGbaText(bank, spin_->value()));
}

} // namespace ts::app
