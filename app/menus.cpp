/*
 * Builds the main window's menu bar and keeps the View page entries and "Open Recent" in step with
 * the window. The constructor builds File, View and Help in that order. BuildFile reads the
 * window's compare actions and BuildView reads its tab widget, so both must exist before Menus is
 * made. Other parts add actions through AddToFile, which inserts them before the compare entries
 * using the fileInsert_ separator, and through AddToView. The Help dialog lists every action that
 * has a shortcut, found by walking the menus and then the window's child actions.
 */
#include "app/menus.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/patch_controller.h"
#include "app/settings.h"

namespace ts::app {

namespace {

// Only the first nine pages get Ctrl plus a digit; a tenth page or later gets no key unless it
// carries a pageShortcut property.
constexpr int kPageKeys = 9; // Ctrl+1 ... Ctrl+9

// Strips mnemonic ampersands and one trailing ellipsis, so "&Open…" shows as "Open" in the
// shortcut table.
QString PlainText(const QAction* action) {
    QString text = action->text();
    text.remove('&');
    if (text.endsWith(QChar(0x2026))) text.chop(1);
    return text;
}

} // namespace

Menus::Menus(TfmMain& window) : QObject(&window), window_(window) {
    auto* bar = window.menuBar();
    bar->addMenu(BuildFile());
    bar->addMenu(BuildView());
    bar->addMenu(BuildHelp());
}

// Each action gets an object name so findChild can locate it; an empty key list leaves the action
// without a shortcut.
QAction* Menus::Add(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                    const char* name) {
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    return action;
}

QMenu* Menus::BuildFile() {
    file_ = new QMenu("&File", &window_);
    file_->setObjectName("menuFile");
    open_ = Add(file_, QString("&Open") + QChar(0x2026), {QKeySequence::Open}, "actOpen");
    connect(open_, &QAction::triggered, &window_, &TfmMain::bOpenROMClick);
    recent_ = file_->addMenu("Open &Recent");
    recent_->setObjectName("menuRecent");
    connect(recent_, &QMenu::aboutToShow, this, &Menus::UpdateRecent);
    // Filled once now so the submenu has entries before it is first opened; aboutToShow rebuilds
    // it on every opening after that.
    UpdateRecent();
    file_->addSeparator();
    // AddToFile inserts before this separator, so added actions land after the Open group's
    // separator and before the compare entries.
    fileInsert_ = file_->addSeparator();
    file_->addAction(window_.CompareAction());
    file_->addAction(window_.StopCompareAction());
    file_->addSeparator();
    auto* quit = Add(file_, "&Quit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, "actQuit");
    // Closing goes through the window's closeEvent rather than quitting the application directly.
    connect(quit, &QAction::triggered, &window_, &QWidget::close);
    return file_;
}

QMenu* Menus::BuildView() {
    view_ = new QMenu("&View", &window_);
    view_->setObjectName("menuView");
    auto* advanced = Add(view_, "Show/Hide &Advanced", {}, "actAdvanced");
    connect(advanced, &QAction::triggered, &window_, &TfmMain::bAdvancedClick);
    view_->addSeparator();
    auto* tabs = window_.Pages();
    pages_ = new QActionGroup(this);
    for (int i = 0; i < tabs->count(); ++i) {
        QList<QKeySequence> keys;
        // Qt::Key_1 + i gives Key_1 to Key_9 for i from 0 to 8, because the digit key codes are
        // consecutive.
        if (i < kPageKeys) keys << QKeySequence(Qt::CTRL | (Qt::Key_1 + i));
        // A page past the digits names its own keys.
        if (const auto own = window_.Page(i)->property("pageShortcut"); own.isValid())
            keys << QKeySequence(own.toString());
        // Every page action shares the name "actPage"; the order of actions in pages_ matches the
        // tab index, and the currentChanged handler below relies on that.
        auto* page = Add(view_, tabs->tabText(i), keys, "actPage");
        page->setCheckable(true);
        page->setChecked(i == tabs->currentIndex());
        pages_->addAction(page);
        // i is captured by value, so each entry switches to its own tab.
        connect(page, &QAction::triggered, tabs, [tabs, i] { tabs->setCurrentIndex(i); });
    }
    // Keeps the radio check in step when the tab changes by mouse or by Next/Previous; the bounds
    // check skips -1, which means there is no current tab.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < pages_->actions().size()) pages_->actions().at(i)->setChecked(true);
    });
    view_->addSeparator();
    // Only the Tab keys: the standard sequences also hold Back and Forward, kept for history.
    auto* next = Add(view_, "&Next Page", {QKeySequence(Qt::CTRL | Qt::Key_Tab)}, "actNextPage");
    connect(next, &QAction::triggered, this, [this] { CyclePages(1); });
    // Binds both the Backtab and Tab forms with Ctrl+Shift, so either key code for Shift+Tab
    // triggers the action.
    auto* previous = Add(view_, "&Previous Page",
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
                         "actPreviousPage");
    connect(previous, &QAction::triggered, this, [this] { CyclePages(-1); });
    return view_;
}

QMenu* Menus::BuildHelp() {
    auto* help = new QMenu("&Help", &window_);
    help->setObjectName("menuHelp");
    auto* keys = Add(help, "&Keyboard Shortcuts", {}, "actShortcuts");
    connect(keys, &QAction::triggered, this, &Menus::ShowShortcuts);
    auto* about = Add(help, "&About Tablescope", {}, "actAbout");
    connect(about, &QAction::triggered, this, &Menus::ShowAbout);
    return help;
}

void Menus::AddToFile(QAction* action) {
    file_->insertAction(fileInsert_, action);
}

void Menus::AddToView(QAction* action) {
    view_->addAction(action);
}

// Adding n before the modulo keeps the result non-negative when stepping back. With 5 tabs at
// index 0 and step -1: (0 - 1 + 5) % 5 = 4, the last tab. With no tabs nothing happens.
void Menus::CyclePages(int step) {
    auto* tabs = window_.Pages();
    const int n = tabs->count();
    if (n > 0) tabs->setCurrentIndex((tabs->currentIndex() + step + n) % n);
}

// Rebuilt from scratch so the entries and their enabled state match the files as they are now.
void Menus::UpdateRecent() {
    recent_->clear();
    const QStringList paths = RecentFiles();
    bool anyMissing = false;
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        const auto pair = ParseRecentEntry(path); // an image, or an image + patch
        // Entry i gets the mnemonic (i + 1) % 10: entries one to nine get the digits 1 to 9, the
        // tenth gets 0, and later entries repeat the digits.
        auto* entry =
            recent_->addAction(QString("&%1  %2").arg((i + 1) % 10).arg(RecentEntryText(pair)));
        entry->setObjectName("actRecentFile");
        entry->setData(path);
        // A missing entry stays listed but is disabled and shows a tooltip; "Clear Missing"
        // removes such entries.
        const bool exists = RecentEntryExists(pair);
        entry->setEnabled(exists);
        if (!exists) entry->setToolTip("missing");
        anyMissing = anyMissing || !exists;
        // The lambda captures the pair parsed at build time. An entry with an empty patch loads
        // the image plainly; otherwise the patch controller opens the image and the patch
        // together.
        connect(entry, &QAction::triggered, &window_, [this, pair] {
            if (pair.patch.isEmpty())
                window_.LoadROM(pair.image);
            else
                window_.Patches().Open(pair.image, pair.patch);
        });
    }
    recent_->addSeparator();
    auto* clearMissing = recent_->addAction("Clear &Missing");
    clearMissing->setObjectName("actClearMissing");
    clearMissing->setEnabled(anyMissing);
    // Re-reads the stored list rather than using paths, then rebuilds the menu after saving so the
    // entries match the new list.
    connect(clearMissing, &QAction::triggered, this, [this] {
        QStringList kept;
        for (const auto& p : RecentFiles())
            if (RecentEntryExists(ParseRecentEntry(p))) kept << p;
        SetRecentFiles(kept);
        UpdateRecent();
    });
    auto* clearAll = recent_->addAction("&Clear List");
    clearAll->setObjectName("actClearRecent");
    clearAll->setEnabled(!paths.isEmpty());
    connect(clearAll, &QAction::triggered, this, [this] {
        SetRecentFiles({});
        UpdateRecent();
    });
    recent_->setEnabled(true);
}

// Walks the menu bar breadth-first through submenus, then the window's child actions.
// found.contains stops an action reached both ways from being listed twice, and actions without
// text are skipped.
QList<QAction*> Menus::ShortcutActions() const {
    QList<QAction*> found;
    const auto take = [&found](QAction* a) {
        if (!a->shortcuts().isEmpty() && !a->text().isEmpty() && !found.contains(a)) found << a;
    };
    QList<QMenu*> menus;
    for (auto* top : window_.menuBar()->actions())
        if (top->menu()) menus << top->menu();
    while (!menus.isEmpty()) {
        auto* menu = menus.takeFirst();
        for (auto* a : menu->actions()) {
            if (a->menu()) menus << a->menu();
            take(a);
        }
    }
    for (auto* a : window_.findChildren<QAction*>()) take(a);
    return found;
}

// One row per action: its plain text, and all its shortcuts in the platform's native spelling,
// joined by commas.
QList<QPair<QString, QString>> ShortcutRows(const QList<QAction*>& actions) {
    QList<QPair<QString, QString>> rows;
    for (const auto* a : actions) {
        QStringList keys;
        for (const auto& k : a->shortcuts()) keys << k.toString(QKeySequence::NativeText);
        rows.append({PlainText(a), keys.join(", ")});
    }
    return rows;
}

void Menus::ShowShortcuts() {
    auto* dialog = new QDialog(&window_);
    dialog->setObjectName("dlgShortcuts");
    dialog->setWindowTitle("Keyboard Shortcuts");
    // With WA_DeleteOnClose and open(), the dialog is window-modal and is freed when closed, so
    // each call builds a fresh table.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const auto rows = ShortcutRows(ShortcutActions());
    auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, dialog);
    table->setObjectName("tblShortcuts");
    table->setHorizontalHeaderLabels({"Command", "Keys"});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < rows.size(); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(rows.at(r).first));
        table->setItem(r, 1, new QTableWidgetItem(rows.at(r).second));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The Close button emits rejected, which closes the dialog and so deletes it.
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
    dialog->resize(420, 480);
    dialog->open();
}

// The folder and settings paths are HTML-escaped because the box shows rich text; the version and
// licence come from the TABLESCOPE_ macros.
QString AboutText(const QString& dataDir) {
    return QString("<h3>Tablescope %1</h3>"
                   "<p>A read-only viewer of the game data in Quorandel cartridge images.</p>"
                   "<p>Licence: %2</p>"
                   "<p>Pictures and music are read from:<br>%3</p>"
                   "<p>Settings are kept in:<br>%4</p>")
        .arg(TABLESCOPE_VERSION, TABLESCOPE_LICENSE, dataDir.toHtmlEscaped(),
             SettingsFile().toHtmlEscaped());
}

void Menus::ShowAbout() {
    auto* box = new QMessageBox(QMessageBox::NoIcon, "About Tablescope",
                                AboutText(QString::fromStdString(window_.Context().dataDir)),
                                QMessageBox::Ok, &window_);
    box->setObjectName("dlgAbout");
    box->setTextFormat(Qt::RichText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ts::app
