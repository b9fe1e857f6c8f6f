// What the window remembers between runs, in ~/.config/tablescope/tablescope.conf. A value
// that is missing, unreadable or of the wrong type reads as its default.
#pragma once

#include <optional>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace ts::app {

inline constexpr int kMaxRecentFiles = 10;

// The settings file in use.
QString SettingsFile();

// Most recent first, at most kMaxRecentFiles, no empty or repeated entries.
QStringList RecentFiles();
void SetRecentFiles(const QStringList& paths);
// Puts path first (as an absolute path) and remembers its folder for the open dialog.
void AddRecentFile(const QString& path);

// The open dialog's folder: the last image's folder while it exists, else the home folder.
QString OpenFolder();

QByteArray WindowGeometry();
// The docks' places and sizes (QMainWindow::saveState).
QByteArray WindowState();
std::optional<bool> AdvancedShown();
// Geometry, docks, advanced state and the display toggles under root.
void SaveWindowState(const QWidget& window, const QByteArray& docks, bool advancedShown);

// The display toggles (zoom bars, transparency, dump and detail buttons, map grid) under root,
// set as remembered; a toggle button goes through its own click, a bar value is clamped.
void RestoreDisplayToggles(const QWidget& root);

// The Tables page's columns of one kind: the hidden ones and the widths by column name.
struct TableColumnsLayout {
    QStringList hidden;
    QMap<QString, int> widths; // each 20-2000
};
TableColumnsLayout TableColumns(const QString& kind);
void SetTableColumns(const QString& kind, const TableColumnsLayout& layout);

} // namespace ts::app
