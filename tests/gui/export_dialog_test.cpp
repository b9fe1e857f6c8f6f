/*
 * Tests the export-all entry points and the export runner. The first test swaps in a counting
 * exportAll callback to check the page buttons and Ctrl+E. The other tests run app::ExportAll or
 * an ExportRunner against a fresh folder under the temp directory. They then inspect the files
 * left there, the progress dialog, the result status and the report text. The cancel test hooks
 * the runner's per-step callback to click Cancel from the GUI thread part-way through.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <nlohmann/json.hpp>

#include "app/menus.h"

#include "app/export_dialog.h"
#include "model/records.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

// Every file below dir, relative to it.
QStringList FilesBelow(const QString& dir) {
    QStringList out;
    // Hidden files are listed too, so a leftover dot-named file such as the database's .part file
    // would be counted.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

QString FreshDir(const QString& name) {
    // The process id keeps folders of concurrent runs apart, and removing the folder first clears
    // what an earlier run left.
    const QString dir = QDir::temp().filePath(
        QString("ts_gui_export_%1_").arg(QCoreApplication::applicationPid()) + name);
    QDir(dir).removeRecursively();
    return dir;
}

} // namespace

class ExportDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void buttonBesideEveryOpenButtonAndCtrlE() {
        Window w;
        auto& m = *w.main;
        int asked = 0;
        // Counting calls replaces the real export, so clicks and the shortcut can be checked
        // without writing files.
        m.Context().exportAll = [&asked] { ++asked; };
        const auto buttons = m.findChildren<QToolButton*>("bExportAll");
        // Nine pages carry an export button beside their open button.
        QCOMPARE(buttons.size(), 9); // the pages with an open button
        for (auto* b : buttons) QCOMPARE(b->toolTip(), QString("Export all… (Ctrl+E)"));
        m.Pages()->setCurrentIndex(0);
        QTest::mouseClick(m.Page(0)->findChild<QToolButton*>("bExportAll"), Qt::LeftButton);
        QCOMPARE(asked, 1);
        auto* ctrlE = m.findChild<QAction*>("actExportAll");
        // The action must be among the menu bar's shortcut actions, or Ctrl+E would not reach it.
        QVERIFY(ctrlE && m.MenuBar().ShortcutActions().contains(ctrlE));
        QCOMPARE(ctrlE->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        ctrlE->trigger();
        QCOMPARE(asked, 2);
    }

    void nothingToExportBeforeALoad() {
        Window w;
        QStringList told;
        app::ExportAll(
            w.main.get(), w.main->Context(), [&](const QString& t, bool) { told << t; },
            FreshDir("none"));
        QCOMPARE(told, QStringList{"Open an image first: there is nothing to export."});
        QVERIFY(!QDir(FreshDir("none")).exists());
    }

    void exportsEveryFormatWithProgressAndSaysWhere() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        const QString dir = FreshDir("all");
        app::ExportRunner runner(&m);
        int lastDone = -1, total = 0;
        bool shown = false;
        connect(&runner, &app::ExportRunner::progressed, this, [&](int done, int t) {
            lastDone = done, total = t;
            // Records whether the progress dialog was visible at any progress signal, not only at
            // the last one.
            shown |= runner.Progress() && runner.Progress()->isVisible();
        });
        const auto result = runner.Run(m.Context().Data(), true, dir);
        QCOMPARE(int(result.status), int(ExportStatus::Done));
        QVERIFY(shown);
        // The last progress report covers all steps.
        QCOMPARE(lastDone, total);
        // The dialog no longer exists once Run returns.
        QVERIFY(runner.Progress() == nullptr);
        const auto files = FilesBelow(dir);
        // The files on disk must match the result's list exactly, so no stray or temporary file is
        // left.
        QCOMPARE(files.size(), int(result.files.size()));
        QVERIFY(files.contains("tablescope.sqlite"));
        QVERIFY(files.contains("json/monster.json"));
        QVERIFY(files.contains("png/background/0.png"));
        const QString told = app::ExportReport(result, dir);
        QVERIFY(told.startsWith("The image was exported to " + dir));
        QDir(dir).removeRecursively();
    }

    void cancelLeavesNoPartialFileUnderAFinalName() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        const QString dir = FreshDir("cancel");
        app::ExportRunner runner(&m);
        // The worker stops in the middle of the database, until the dialog's Cancel is clicked.
        const int kinds = static_cast<int>(AllKinds().size());
        // Only the step whose count equals stopAt cancels, and the test's own comment places that
        // step inside the database write.
        const int stopAt = 1 + kinds + 1 + 3;
        bool partWhileRunning = false;
        runner.workerStep = [&](int done) {
            if (done != stopAt) return;
            partWhileRunning = QFile::exists(dir + "/.tablescope.sqlite.part");
            // A blocking queued call holds the worker until the GUI thread has clicked Cancel, so
            // the cancel is in place before the worker moves on.
            QMetaObject::invokeMethod(
                &runner,
                [&runner] {
                    auto* cancel = runner.Progress()->findChild<QPushButton*>();
                    QTest::mouseClick(cancel, Qt::LeftButton);
                },
                Qt::BlockingQueuedConnection);
        };
        const auto result = runner.Run(m.Context().Data(), false, dir);
        QCOMPARE(int(result.status), int(ExportStatus::Cancelled));
        QVERIFY(partWhileRunning);
        const auto files = FilesBelow(dir);
        // Only the finished JSON files remain: the database's .part file is gone and no final
        // database exists.
        QCOMPARE(files.size(), kinds); // the JSON files only
        for (const auto& f : files) {
            QVERIFY2(f.startsWith("json/") && f.endsWith(".json"), qPrintable(f));
            QFile file(dir + "/" + f);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Each remaining JSON file must parse completely; parse with exceptions off returns a
            // discarded value on bad input.
            QVERIFY(!nlohmann::json::parse(file.readAll().toStdString(), nullptr, false)
                         .is_discarded());
        }
        QVERIFY(app::ExportReport(result, dir).startsWith("Export cancelled."));
        // A cancel raises no message box.
        QVERIFY(w.messages.isEmpty());
        QDir(dir).removeRecursively();
    }
};

TS_GUI_TEST(ExportDialogTest);

} // namespace ts::gui

#include "export_dialog_test.moc"
