// GUI test support: a registry of Qt Test classes run by one program, and the synthetic images.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>

#include "app/main_window.h"

namespace ts::gui {

std::vector<std::function<QObject*()>>& Registry();

#define TS_GUI_TEST(Class)                                                                         \
    static const bool registered##Class =                                                          \
        (::ts::gui::Registry().push_back([] { return new Class; }), true)

// Paths of synthetic images written once per run: sample.smc, headed.smc, sample.gba.
QString SampleImage(const QString& name);

// Empties the settings file of the run.
void ClearSettings();

// The shown image's tables, for tests that plant values before a page refresh. The image is
// made writable by the load; the program itself never writes it.
inline GameData& EditableData(app::TfmMain& m) {
    return const_cast<GameData&>(m.Context().Data());
}

// Shows the record of table index `index` as a choice in its page's list does, also when it is
// the current entry already.
void ChooseRecord(QListWidget* list, int index);

// A main window, from default settings, whose message boxes are collected instead of shown.
struct Window {
    Window();
    std::unique_ptr<app::TfmMain> main;
    QStringList messages;
};

} // namespace ts::gui
