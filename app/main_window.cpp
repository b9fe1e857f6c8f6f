#include "app/main_window.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStyle>

#include "app/export_dialog.h"
#include "app/pages/page_registry.h"
#include "rom/loaders.h"

namespace ts::app {

namespace {
constexpr int kNarrowBelow = 700;
constexpr int kWideWidth = 1060;
constexpr int kNarrowWidth = 534;
} // namespace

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
    context_.advancedClick = [this](QAbstractButton* b) { bAdvancedClick(b); };
    context_.message = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
    pages_->setObjectName("PageControl1");
    pages_->setUsesScrollButtons(true);
    setCentralWidget(pages_);
    auto* open = new QAction(this);
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &TfmMain::bOpenROMClick);
    addAction(open);
    auto* exportAll = new QAction(this);
    exportAll->setObjectName("actExportAll");
    exportAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(exportAll, &QAction::triggered, this, [this] { context_.exportAll(); });
    addAction(exportAll);
    BuildPages();
    resize(1096, 592);
    if (const auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfmMain::~TfmMain() = default;

void TfmMain::BuildPages() {
    BuildAllPages(*this);
}

void TfmMain::AddRefreshStep(int order, const QString& name, std::function<void()> step) {
    const auto at = std::upper_bound(refreshSteps_.begin(), refreshSteps_.end(), order,
                                     [](int o, const RefreshStep& s) { return o < s.order; });
    refreshSteps_.insert(at, RefreshStep{order, name, std::move(step)});
}

void TfmMain::bOpenROMClick() {
    const QString name = QFileDialog::getOpenFileName(
        this, "Load SNES/GBA ROM", QString(),
        "SNES/GBA ROM (*.smc *.gba);;SNES ROM (*.smc);;GBA ROM (*.gba);;ALL (*)");
    if (!name.isEmpty()) LoadROM(name);
}

void TfmMain::LoadROM(const QString& fileName) {
    setWindowTitle(fileName);
    const auto outcome = LoadImageFile(fileName.toStdString(), *data_);
    if (outcome.status != LoadStatus::Loaded) {
        context_.message(QString::fromStdString(NotFoundMessage(windowTitle().toStdString())));
        return;
    }
    context_.isGBA = outcome.isGBA;
    context_.romLoaded = true;
    // A step that fails is reported; the others still run, so every page shows the new image.
    for (const auto& step : refreshSteps_) {
        try {
            step.run();
        } catch (const std::exception& e) {
            context_.message(step.name + ": " + QString::fromUtf8(e.what()));
        }
    }
}

void TfmMain::bAdvancedClick(QAbstractButton* sender) {
    auto* primary = findChild<QAbstractButton*>("bAdvanced");
    auto* armour = findChild<QAbstractButton*>("bAdvancedA");
    const bool widen = width() < kNarrowBelow;
    if (primary) {
        primary->setText(widen ? "<" : ">");
        primary->setChecked(widen);
        if (armour) {
            armour->setText(primary->text());
            armour->setChecked(primary->isChecked());
        }
    }
    (void)sender; // the other pages' buttons keep the state their own clicks gave them
    ShowAdvancedPanels(widen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // new minimum size first
    resize(widen ? kWideWidth : kNarrowWidth, height());
}

void TfmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ShowAdvancedPanels(width() >= kNarrowBelow);
}

void TfmMain::ShowAdvancedPanels(bool show) {
    for (auto* panel : findChildren<QWidget*>(kAdvancedPanel)) panel->setVisible(show);
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls() && !event->mimeData()->urls().isEmpty() &&
        event->mimeData()->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void TfmMain::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) LoadROM(urls.first().toLocalFile());
}

} // namespace ts::app
