#include "app/main_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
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

TfmMain::TfmMain(QWidget* parent) : QMainWindow(parent), pages_(new QTabWidget(this)) {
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
    // The References dock starts low, so the pages keep the height; it can be dragged taller.
    if (auto* references = findChild<QDockWidget*>("dkReferences"))
        resizeDocks({references}, {references->minimumSizeHint().height()}, Qt::Vertical);
    // Centred with its frame (a guess until the window manager has framed it).
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        const QSize frame = size() + kFrameAllowance;
        move(room.topLeft() + QPoint(std::max(0, room.width() - frame.width()) / 2,
                                     std::max(0, room.height() - frame.height()) / 2));
    }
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
    for (int i = 0; i < pages_->count(); ++i) need = need.expandedTo(Page(i)->minimumSizeHint());
    const double scale = std::max(1.0, fontMetrics().height() / kDesignLineHeight);
    QSize size = (kDesignSize * scale).expandedTo(need + chrome);
    // Taller where the screen has room: the References dock shares the height with the pages.
    size.setHeight(std::max(size.height(), static_cast<int>(kDesignSize.height() * scale * 1.25)));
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
    AddRecentFile(fileName);
    menus_->UpdateRecent();
    status_->ShowImage(fileName, image->isGBA);
    Show(std::move(image));
}

void TfmMain::Show(std::shared_ptr<const ShownImage> image) {
    context_.image = std::move(image);
    context_.isGBA = context_.image->isGBA;
    context_.romLoaded = true;
    context_.pictures = PictureBuffers{}; // nothing painted from the image before
    UpdateCaption();
    emit context_.events.imageLoaded();
}

void TfmMain::UpdateCaption() {
    QString caption = QFileInfo(context_.image->path).fileName();
    if (!context_.image->patch.isEmpty())
        caption += " + " + QFileInfo(context_.image->patch).fileName();
    if (compare_ && compare_->Comparing()) caption += " compared with " + compare_->OtherName();
    setWindowTitle(caption.isEmpty() ? "Quorandel - Tablescope" : caption + " — Tablescope");
}

void TfmMain::LoadROMBytes(const ImageReader& bytes, const QString& path, const QString& patch) {
    QString error;
    if (auto image = LoadShownImage(bytes, path, patch, &error))
        Show(std::move(image));
    else
        context_.message(error);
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
