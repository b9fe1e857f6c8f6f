#include "app/main_window.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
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

// The original design at its dialog font, whose lines are 13 pixels high.
constexpr QSize kDesignSize(1096, 592);
constexpr int kDesignNarrow = 534;
constexpr int kDesignWide = 1060;
constexpr int kDesignShowBelow = 700;
constexpr double kDesignLineHeight = 13.0;
// Room the window manager's frame takes around the client area.
constexpr QSize kFrameAllowance(16, 48);

int Scaled(int pixels, double scale) {
    return static_cast<int>(std::ceil(pixels * scale));
}

// What a page needs to show every control: a page that scrolls its content needs the content.
QSize NeededSize(const QWidget* page) {
    QSize need = page->minimumSizeHint();
    for (const auto* area : page->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
        if (area->widget())
            need = need.expandedTo(area->widget()->minimumSizeHint() +
                                   QSize(2, 2) * area->frameWidth());
    return need;
}

} // namespace

WindowSizes WindowSizes::Scaled(double scale) {
    return {QSize(ts::app::Scaled(kDesignSize.width(), scale),
                  ts::app::Scaled(kDesignSize.height(), scale)),
            ts::app::Scaled(kDesignNarrow, scale), ts::app::Scaled(kDesignWide, scale),
            ts::app::Scaled(kDesignShowBelow, scale)};
}

TfmMain::TfmMain(QWidget* parent)
    : QMainWindow(parent), data_(std::make_unique<GameData>()), context_(*data_),
      pages_(new QTabWidget(this)) {
    setObjectName("fmMain");
    setWindowTitle("Quorandel - Tablescope");
    setAcceptDrops(true);
    context_.dataDir = DataDir();
    context_.openRom = [this] { bOpenROMClick(); };
    context_.exportAll = [this] {
        ExportAll(this, context_, [this](const QString& text) {
            QMessageBox::information(this, "Export all", text);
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
    sizes_ = FitSizes();
    resize(sizes_.initial);
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    RestoreSettings();
}

void TfmMain::RestoreSettings() {
    RestoreDisplayToggles(*this);
    restoreGeometry(WindowGeometry()); // an unreadable value leaves the window as it is
    const bool wide = width() >= sizes_.showBelow;
    const bool advanced = AdvancedShown().value_or(wide);
    if (advanced != wide) resize(advanced ? sizes_.wide : sizes_.narrow, height());
    if (advanced != panelsShown_) ShowAdvancedPanels(advanced);
}

void TfmMain::closeEvent(QCloseEvent* event) {
    SaveWindowState(*this, panelsShown_);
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

WindowSizes TfmMain::FitSizes() {
    // The window around a page: tab bar, frames and whatever the main window adds.
    QSize largestPage(0, 0);
    for (int i = 0; i < pages_->count(); ++i)
        largestPage = largestPage.expandedTo(pages_->widget(i)->minimumSizeHint());
    const QSize chrome = (minimumSizeHint() - largestPage).expandedTo(QSize(0, 0));

    QSize wideNeed(0, 0);
    for (int i = 0; i < pages_->count(); ++i)
        wideNeed = wideNeed.expandedTo(NeededSize(pages_->widget(i)) + chrome);
    ShowAdvancedPanels(false);
    int narrowNeed = 0;
    for (int i = 0; i < pages_->count(); ++i)
        narrowNeed = std::max(narrowNeed, pages_->widget(i)->minimumSizeHint().width());
    narrowNeed += chrome.width();
    ShowAdvancedPanels(true);

    double scale = std::max(1.0, fontMetrics().height() / kDesignLineHeight);
    scale = std::max({scale, double(wideNeed.width()) / kDesignWide,
                      double(wideNeed.height()) / kDesignSize.height(),
                      double(narrowNeed) / kDesignNarrow});
    WindowSizes sizes = WindowSizes::Scaled(scale);
    // A small screen keeps the window on it as far as the pages let it.
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - kFrameAllowance;
        sizes.initial = sizes.initial.boundedTo(room).expandedTo(minimumSizeHint());
    }
    return sizes;
}

void TfmMain::bOpenROMClick() {
    const QString name = QFileDialog::getOpenFileName(
        this, "Load SNES/GBA ROM", OpenFolder(),
        "SNES/GBA ROM (*.smc *.gba);;SNES ROM (*.smc);;GBA ROM (*.gba);;ALL (*)");
    if (!name.isEmpty()) LoadROM(name);
}

void TfmMain::LoadROM(const QString& fileName) {
    const auto outcome = LoadImageFile(fileName.toStdString(), *data_);
    if (outcome.status != LoadStatus::Loaded) {
        // The caption keeps naming the image that is shown.
        context_.message(QString::fromStdString(NotFoundMessage(fileName.toStdString())));
        return;
    }
    setWindowTitle(fileName);
    imagePath_ = fileName;
    context_.isGBA = outcome.isGBA;
    context_.romLoaded = true;
    AddRecentFile(fileName);
    menus_->UpdateRecent();
    status_->ShowImage(fileName, outcome.isGBA);
    emit context_.events.imageLoaded();
}

void TfmMain::LoadROMBytes(const ImageReader& image, const QString& path, const QString& caption) {
    const auto outcome = LoadImageReader(image, path.toStdString(), *data_);
    setWindowTitle(caption);
    imagePath_ = path;
    context_.isGBA = outcome.isGBA;
    context_.romLoaded = true;
    emit context_.events.imageLoaded();
}

void TfmMain::bAdvancedClick() {
    const bool widen = width() < sizes_.showBelow;
    emit context_.events.advancedToggled(widen);
    ShowAdvancedPanels(widen);
    clickedWide_ = widen;
    resize(widen ? sizes_.wide : sizes_.narrow, height());
}

void TfmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A window the user drags across the threshold shows or hides the panels. A click has set
    // them already: sizes that arrive before its own (the old width) change nothing.
    const bool show = width() >= sizes_.showBelow;
    if (clickedWide_) {
        if (*clickedWide_ == show) clickedWide_.reset();
        return;
    }
    if (show != panelsShown_) ShowAdvancedPanels(show);
}

void TfmMain::ShowAdvancedPanels(bool show) {
    panelsShown_ = show;
    emit context_.events.advancedShown(show);
    // Pages hidden behind the current one do not pass their new minimum size on by themselves.
    for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->updateGeometry();
    pages_->updateGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
