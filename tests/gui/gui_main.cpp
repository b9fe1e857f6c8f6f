/*
 * Holds the shared support for the GUI tests and the program that runs them. Each test class
 * registers a factory in Registry during static initialisation. main runs each registered class
 * with QTest::qExec after pointing every settings path at a temporary folder. SampleImage writes
 * the synthetic images once and returns their paths. Window builds a main window from cleared
 * settings and collects its messages.
 */
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/widgets/filter_list.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

std::vector<std::function<QObject*()>>& Registry() {
    // A function-local static is built on first call, so registrations from other files' static
    // initialisers cannot run before it exists.
    static std::vector<std::function<QObject*()>> tests;
    return tests;
}

QString SampleImage(const QString& name) {
    static QTemporaryDir dir;
    // The images are written on the first call only; later calls just build a path, which may name
    // a file that does not exist.
    static const bool written = [] {
        fixtures::WriteFile((dir.path() + "/sample.smc").toStdString(),
                            fixtures::BuildSnesImage(false));
        fixtures::WriteFile((dir.path() + "/headed.smc").toStdString(),
                            fixtures::BuildSnesImage(true));
        fixtures::WriteFile((dir.path() + "/sample.gba").toStdString(), fixtures::BuildGbaImage());
        return true;
    }();
    (void)written;
    return dir.path() + "/" + name;
}

// Every window starts from default settings; settings tests make their windows in sequence.
static std::unique_ptr<app::TfmMain> FreshWindow() {
    ClearSettings();
    return std::make_unique<app::TfmMain>();
}

void ClearSettings() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "tablescope", "tablescope").clear();
}

void ChooseRecord(QListWidget* list, int index) {
    // The list's parent must be its FilterList, which knows which records are listed.
    auto* entries = qobject_cast<app::FilterList*>(list->parentWidget());
    QVERIFY(entries);
    // ShowEntry fails when the index is not among the listed entries, for example after a filter.
    QVERIFY2(entries->ShowEntry(index), "index not listed");
}

Window::Window() : main(FreshWindow()) {
    main->Context().message = [this](const QString& text) { messages << text; };
}

} // namespace ts::gui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Settings go to a folder of this run, never the user's.
    QTemporaryDir config;
    // Every format and scope is redirected before any window reads settings, so ClearSettings only
    // empties this run's file.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, config.path());
    int failures = 0;
    for (const auto& make : ts::gui::Registry()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    // qExec returns a failure count per class, so a nonzero sum means at least one test failed.
    return failures == 0 ? 0 : 1;
}
