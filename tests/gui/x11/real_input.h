// Input as a person gives it: pointer moves, clicks and keys sent through the X server (XTEST,
// by xdotool), so they pass the window manager and Qt's own event handling like real ones.
#pragma once

#include <QAbstractItemView>
#include <QListWidget>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace ts::gui {

inline bool Xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(5000)) return false;
    QTest::qWait(30); // the events reach the application
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Brings the window to the front with the keyboard focus.
inline void Activate(QWidget* window) {
    window->raise();
    window->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), 5000);
}

// A left click at a point of w (its centre by default).
inline bool RealClick(QWidget* w, QPoint at = {-1, -1}, int clicks = 1) {
    if (at.x() < 0) at = w->rect().center();
    const QPoint g = w->mapToGlobal(at);
    return Xdotool({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y()), "click",
                    "--repeat", QString::number(clicks), "--delay", "60", "1"});
}

// A click on the middle of a list's row, scrolled into view first as a person would scroll.
inline bool ClickRow(QListWidget* list, int row, int clicks = 1) {
    list->scrollToItem(list->item(row));
    QTest::qWait(20);
    return RealClick(list->viewport(), list->visualItemRect(list->item(row)).center(), clicks);
}

// Keys in xdotool's names: "ctrl+o", "Down", "Return".
inline bool RealKeys(const QStringList& keys) {
    return Xdotool(QStringList{"key", "--delay", "20"} + keys);
}

inline bool RealType(const QString& text) {
    return Xdotool({"type", "--delay", "5", text});
}

} // namespace ts::gui
