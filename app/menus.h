// The window's menu bar: File (open, recent images, compare, quit), View (advanced panels,
// pages) and Help (keyboard shortcuts, about). Actions other parts of the window bring are
// put in with AddToFile and AddToView.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>

namespace ts::app {

class TfmMain;

class Menus : public QObject {
    Q_OBJECT
  public:
    explicit Menus(TfmMain& window);

    // Before the compare entries (File) or after the page entries (View).
    void AddToFile(QAction* action);
    void AddToView(QAction* action);

    QAction* OpenAction() const { return open_; }
    QMenu* RecentMenu() const { return recent_; }
    // Rebuilds "Open Recent" from the remembered files; missing files are greyed.
    void UpdateRecent();

    // Every action of the menus and the window that has a shortcut, in menu order.
    QList<QAction*> ShortcutActions() const;
    void ShowShortcuts();
    void ShowAbout();

  private:
    QMenu* BuildFile();
    QMenu* BuildView();
    QMenu* BuildHelp();
    QAction* Add(QMenu* menu, const QString& text, const QList<QKeySequence>& keys,
                 const char* name);
    void CyclePages(int step);

    TfmMain& window_;
    QMenu* file_ = nullptr;
    QMenu* view_ = nullptr;
    QMenu* recent_ = nullptr;
    QAction* open_ = nullptr;
    QAction* fileInsert_ = nullptr; // actions added to File go before this one
    QActionGroup* pages_ = nullptr;
};

// The keyboard shortcuts dialog's text rows: the action's text and its keys.
QList<QPair<QString, QString>> ShortcutRows(const QList<QAction*>& actions);

// The About box's text: version, licence, the data folder and the settings file.
QString AboutText(const QString& dataDir);

} // namespace ts::app
