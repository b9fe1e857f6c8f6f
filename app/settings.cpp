/*
 * Reads and writes the window's remembered state through a QSettings store opened afresh in each
 * function, so nothing is kept in memory between calls and each write is seen by the next read.
 * Recent files pass through Cleaned both when read and when written, so the stored list and the
 * returned one keep the same limits. SaveWindowState saves each display toggle by object name, as
 * a button's tick or a slider's value, and RestoreDisplayToggles sets them back the same way. Both
 * depend on the names in kToggles being found under the widget they are given.
 */
#include "app/settings.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace ts::app {

namespace {

constexpr const char* kRecent = "recentFiles";
constexpr const char* kFolder = "openFolder";
constexpr const char* kDocks = "window/docks";
constexpr const char* kGeometry = "window/geometry";
constexpr const char* kAdvanced = "window/advanced";

// The remembered display toggles, by object name.
constexpr const char* kToggles[] = {
    "sbMobZoom",     "cbMobTransparent", "bShowHexInfo",  "bShowDecInfo", "bShowHex",  "bShowDec",
    "bShowDetailed", "sbZoom",           "cbTransparent", "sbBackZoom",   "cbMapGrid",
};

// Native format in user scope, with the organization and application both "tablescope".
QSettings Store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "tablescope", "tablescope");
}

QString ToggleKey(const char* name) {
    return QString("display/") + name;
}

// Case and surrounding spaces are ignored, and 1/0 count as true/false; anything else gives
// nullopt, so the caller keeps its own default.
std::optional<bool> ReadBool(const QVariant& v) {
    const QString s = v.toString().trimmed().toLower();
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return std::nullopt;
}

// Keeps the first occurrence of each non-empty path, in order, and stops adding at
// kMaxRecentFiles; for example ["a", "", "a", "b"] gives ["a", "b"].
QStringList Cleaned(const QStringList& paths) {
    QStringList out;
    for (const auto& p : paths)
        if (!p.isEmpty() && !out.contains(p) && out.size() < kMaxRecentFiles) out << p;
    return out;
}

} // namespace

QString SettingsFile() {
    return Store().fileName();
}

QStringList RecentFiles() {
    return Cleaned(Store().value(kRecent).toStringList());
}

void SetRecentFiles(const QStringList& paths) {
    Store().setValue(kRecent, Cleaned(paths));
}

// The path is removed wherever it stood and put first, so reopening the third file makes it first
// without a repeat; Cleaned then drops whatever falls past kMaxRecentFiles.
void AddRecentFile(const QString& path) {
    const QFileInfo info(path);
    QStringList paths = RecentFiles();
    paths.removeAll(info.absoluteFilePath());
    paths.prepend(info.absoluteFilePath());
    SetRecentFiles(paths);
    Store().setValue(kFolder, info.absolutePath());
}

QString OpenFolder() {
    const QString folder = Store().value(kFolder).toString();
    // A remembered folder that no longer exists falls back to the home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QByteArray WindowGeometry() {
    return Store().value(kGeometry).toByteArray();
}

// Gives nullopt when nothing was saved or the value reads as neither true nor false, leaving the
// choice to the caller.
std::optional<bool> AdvancedShown() {
    return ReadBool(Store().value(kAdvanced));
}

QByteArray WindowState() {
    return Store().value(kDocks).toByteArray();
}

void SaveWindowState(const QWidget& window, const QByteArray& docks, bool advancedShown) {
    auto s = Store();
    s.setValue(kGeometry, window.saveGeometry());
    s.setValue(kDocks, docks);
    s.setValue(kAdvanced, advancedShown);
    // Each name is tried first as a button, saved as its tick, then as a slider, saved as its
    // value; a name found as neither is not written, so any earlier value stays in the store.
    for (const char* name : kToggles) {
        if (const auto* b = window.findChild<const QAbstractButton*>(name))
            s.setValue(ToggleKey(name), b->isChecked());
        else if (const auto* bar = window.findChild<const QAbstractSlider*>(name))
            s.setValue(ToggleKey(name), bar->value());
    }
}

void RestoreDisplayToggles(const QWidget& root) {
    const auto s = Store();
    for (const char* name : kToggles) {
        const QVariant v = s.value(ToggleKey(name));
        // A toggle that was never saved keeps the state the widget already has.
        if (!v.isValid()) continue;
        if (auto* b = root.findChild<QAbstractButton*>(name)) {
            const auto checked = ReadBool(v);
            // Only a checkable button whose state differs is clicked, so its click handlers run as
            // they would for a user click; an unreadable value leaves the button alone.
            if (checked && b->isCheckable() && b->isChecked() != *checked) b->click();
        } else if (auto* bar = root.findChild<QAbstractSlider*>(name)) {
            bool ok = false;
            const qlonglong value = v.toLongLong(&ok);
            // The value is clamped into the bar's present range; for example, a saved 12 on a 1..8
            // bar becomes 8.
            if (ok)
                bar->setValue(
                    static_cast<int>(std::clamp<qlonglong>(value, bar->minimum(), bar->maximum())));
        }
    }
}

TableColumnsLayout TableColumns(const QString& kind) {
    const auto store = Store();
    TableColumnsLayout out;
    out.hidden = store.value("tables/" + kind + "/hidden").toStringList();
    // Widths as "name=width" entries; a bad entry is left out, a width clamped.
    for (const QString& entry : store.value("tables/" + kind + "/widths").toStringList()) {
        // lastIndexOf lets a column name contain '='. at > 0 rejects an entry with no '=' or with
        // an empty name. "HP=abc" fails toInt and is skipped, and "HP=5" is stored as 20.
        const auto at = entry.lastIndexOf('=');
        bool ok = false;
        const int width = at > 0 ? entry.mid(at + 1).toInt(&ok) : 0;
        if (ok) out.widths[entry.left(at)] = std::clamp(width, 20, 2000);
    }
    return out;
}

// Writes the widths in the "name=width" form that TableColumns reads; they are written as given
// and clamped only when read back.
void SetTableColumns(const QString& kind, const TableColumnsLayout& layout) {
    auto store = Store();
    QStringList widths;
    for (auto it = layout.widths.begin(); it != layout.widths.end(); ++it)
        widths << it.key() + "=" + QString::number(it.value());
    store.setValue("tables/" + kind + "/hidden", layout.hidden);
    store.setValue("tables/" + kind + "/widths", widths);
}

} // namespace ts::app
