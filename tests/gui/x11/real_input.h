// Input as a person gives it: pointer moves, clicks and keys sent through the X server (XTEST,
// by xdotool), so they pass the window manager and Qt's own event handling like real ones.
#pragma once

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QListWidget>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace ts::gui {

inline bool Xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    // The application keeps handling events while xdotool waits for the pointer to arrive.
    for (int waited = 0; !p.waitForFinished(10) && waited < 5000; waited += 10)
        QCoreApplication::processEvents();
    QTest::qWait(30); // the events reach the application
    const bool done = p.state() == QProcess::NotRunning && p.exitStatus() == QProcess::NormalExit &&
                      p.exitCode() == 0;
    if (!done)
        qWarning("xdotool %s: %s", qPrintable(args.join(' ')),
                 p.readAllStandardError().constData());
    return done;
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
    // No --sync: it waits for ever when the pointer stands there already.
    return Xdotool({"mousemove", QString::number(g.x()), QString::number(g.y()), "sleep", "0.05",
                    "click", "--repeat", QString::number(clicks), "--delay", "60", "1"});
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
