#include "app/main_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

#include "app/compare/compare_controller.h"
#include "app/export_dialog.h"
#include "app/menus.h"
#include "app/pages/page_registry.h"
#include "app/patch_controller.h"
#include "app/record_navigator.h"
#include "app/settings.h"
#include "app/status_line.h"
#include "rom/loaders.h"

namespace ts::app {

namespace {

// The original design's client size at its dialog font, whose lines are 13 pixels high.
constexpr QSize kDesignSize(1096, 592);
constexpr double kDesignLineHeight = 13.0;
// Room the window manager's frame takes around the client area.
constexpr QSize kFrameAllowance(16, 48);

// Puts every page into a scroll area of its own: a page larger than the window scrolls inside
// it, and nothing on a page (a long name, a wide picture) can widen the window.
void WrapPagesInScrollAreas(QTabWidget& tabs) {
    for (int i = 0; i < tabs.count(); ++i) {
        QWidget* page = tabs.widget(i);
        const QString text = tabs.tabText(i);
        tabs.removeTab(i);
        auto* area = new QScrollArea;
        area->setObjectName(page->objectName() + "Scroll");
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(page);
        tabs.insertTab(i, area, text);
    }
    tabs.setCurrentIndex(0);
}

} // namespace

TfmMain::TfmMain(QWidget* parent)
    : QMainWindow(parent), pages_(new QTabWidget(this)) {
    setObjectName("fmMain");
    setWindowTitle("Quorandel - Tablescope");
    setAcceptDrops(true);
    context_.dataDir = DataDir();
    context_.openRom = [this] { bOpenROMClick(); };
    context_.exportAll = [this] {
        ExportAll(this, context_, [this](const QString& text, bool done) {
            if (done)
                QMessageBox::information(this, "Export all", text);
            else
                QMessageBox::warning(this, "Export all", text);
        });
    };
    context_.message = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
    context_.events.report = [this](const QString& text) {
        if (context_.message) context_.message(text);
    };
    connect(&context_.events, &AppEvents::advancedClicked, this, &TfmMain::bAdvancedClick);
    pages_->setObjectName("PageControl1");
    pages_->setUsesScrollButtons(true);
    setCentralWidget(pages_);
    BuildAllPages(*pages_, context_);
    WrapPagesInScrollAreas(*pages_);
    compare_ = new CompareController(*this);
    menus_ = new Menus(*this);
    auto* exportAll = new QAction("Export all…", this);
    exportAll->setObjectName("actExportAll");
    exportAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(exportAll, &QAction::triggered, this, [this] { context_.exportAll(); });
    AddFileAction(exportAll);
    // Search, References and Back/Forward over every page with records.
    new RecordNavigator(*this);
    status_ = new StatusLine(this);
    statusBar()->setObjectName("StatusBar");
    statusBar()->addWidget(status_, 1);
    patches_ = new PatchController(*this);
    initialSize_ = FitSize();
    resize(initialSize_);
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    RestoreSettings();
}

void TfmMain::RestoreSettings() {
    RestoreDisplayToggles(*this);
    restoreGeometry(WindowGeometry()); // an unreadable value leaves the window as it is
    restoreState(WindowState());       // the docks' sizes
    ShowAdvancedPanels(AdvancedShown().value_or(true));
}

void TfmMain::closeEvent(QCloseEvent* event) {
    SaveWindowState(*this, saveState(), panelsShown_);
    QMainWindow::closeEvent(event);
}

void TfmMain::AddFileAction(QAction* action) {
    menus_->AddToFile(action);
}

void TfmMain::AddViewAction(QAction* action) {
    menus_->AddToView(action);
}

TfmMain::~TfmMain() = default;

QAction* TfmMain::CompareAction() const {
    return compare_->CompareAction();
}

QAction* TfmMain::StopCompareAction() const {
    return compare_->StopAction();
}

QWidget* TfmMain::Page(int i) const {
    const auto* area = qobject_cast<const QScrollArea*>(pages_->widget(i));
    return area ? area->widget() : pages_->widget(i);
}

QWidget* TfmMain::CurrentPage() const {
    return Page(pages_->currentIndex());
}

void TfmMain::ShowPage(const QWidget* page) {
    for (int i = 0; i < pages_->count(); ++i)
        if (Page(i) == page) pages_->setCurrentIndex(i);
}

QSize TfmMain::FitSize() {
    // The design's size grown with the UI font and with what the pages need, within the screen.
    const QSize chrome = (minimumSizeHint() - pages_->minimumSizeHint()).expandedTo(QSize(0, 0));
    QSize need(0, 0);
    for (int i = 0; i < pages_->count(); ++i)
        need = need.expandedTo(Page(i)->minimumSizeHint());
    const double scale = std::max(1.0, fontMetrics().height() / kDesignLineHeight);
    QSize size = (kDesignSize * scale).expandedTo(need + chrome);
    if (const auto* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - kFrameAllowance);
    return size;
}

void TfmMain::bOpenROMClick() {
    const QString name = QFileDialog::getOpenFileName(
        this, "Load SNES/GBA ROM", OpenFolder(),
        "SNES/GBA ROM (*.smc *.gba);;SNES ROM (*.smc);;GBA ROM (*.gba);;ALL (*)");
    if (!name.isEmpty()) LoadROM(name);
}

void TfmMain::LoadROM(const QString& fileName) {
    QString error;
    auto image = LoadShownImage(fileName, &error);
    if (!image) {
        // Nothing changes: the caption, the pages and the flags keep the image that is shown.
        context_.message(error);
        return;
    }
    context_.image = std::move(image);
    context_.isGBA = context_.image->isGBA;
    context_.romLoaded = true;
    UpdateCaption();
    AddRecentFile(fileName);
    menus_->UpdateRecent();
    status_->ShowImage(fileName, context_.isGBA);
    emit context_.events.imageLoaded();
}

void TfmMain::UpdateCaption() {
    QString caption = QFileInfo(context_.image->path).fileName();
    if (!context_.image->patch.isEmpty()) caption += " + " + QFileInfo(context_.image->patch).fileName();
    if (compare_ && compare_->Comparing()) caption += " compared with " + compare_->OtherName();
    setWindowTitle(caption.isEmpty() ? "Quorandel - Tablescope" : caption + " — Tablescope");
}

void TfmMain::LoadROMBytes(const ImageReader& bytes, const QString& path, const QString& patch) {
    QString error;
    auto image = LoadShownImage(bytes, path, patch, &error);
    if (!image) {
        context_.message(error);
        return;
    }
    context_.image = std::move(image);
    context_.isGBA = context_.image->isGBA;
    context_.romLoaded = true;
    UpdateCaption();
    emit context_.events.imageLoaded();
}

void TfmMain::bAdvancedClick() {
    // Inside the window as it is: its size and its maximized state stay.
    ShowAdvancedPanels(!panelsShown_);
}

void TfmMain::ShowAdvancedPanels(bool show) {
    panelsShown_ = show;
    emit context_.events.advancedToggled(show);
    emit context_.events.advancedShown(show);
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && !event->mimeData()->urls().isEmpty() &&
        event->mimeData()->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    const QString path = urls.first().toLocalFile();
    if (!patches_->Dropped(path)) LoadROM(path);
}

} // namespace ts::app
