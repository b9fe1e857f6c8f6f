/*
 * Checks the main window's start state, loading of both image kinds, a failed load, a
 * drag-and-drop open with the Open shortcut, and the advanced-panel toggles. Each test makes its
 * own Window, so every test starts from default settings and collects message boxes into
 * w.messages rather than showing them.
 */
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/menus.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void startsEmptyWithTwelvePages() {
        Window w;
        auto& m = *w.main;
        QCOMPARE(m.windowTitle(), QString("Quorandel - Tablescope"));
        // With cleared settings the window opens at its initial size.
        QCOMPARE(m.size(), m.InitialSize());
        const QStringList tabs = {"Weapons",    "Armors",   "Items",       "Text",
                                  "Monsters",   "Actions",  "Ability",     "Jobs",
                                  "Encounters", "Compress", "Backgrounds", "Tables"};
        QCOMPARE(m.Pages()->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i) QCOMPARE(m.Pages()->tabText(i), tabs[i]);
        // Before a load the title names no image.
        QVERIFY(!m.ROMLoaded());
        // Filters do nothing before a load.
        QTest::mouseClick(m.findChild<QToolButton*>("bFilter3"), Qt::LeftButton);
        QCOMPARE(m.findChild<QListWidget*>("lbWeapon")->count(), 0);
        QCOMPARE(m.findChild<QToolButton*>("bFilter2")->toolTip(), QString("Ninja sword"));
        QCOMPARE(m.findChild<QToolButton*>("bFilter14")->toolTip(), QString("Bell"));
        QCOMPARE(m.findChild<QToolButton*>("bOpenROM")->toolTip(), QString("Load SNES/GBA ROM"));
    }

    void loadsBothPlatformsAndRefreshesLists() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        QVERIFY(m.ROMLoaded());
        QVERIFY(!m.IsGBA());
        QCOMPARE(m.windowTitle(), QString("sample.smc — Tablescope"));
        auto* weapons = m.findChild<QListWidget*>("lbWeapon");
        // The weapon list holds all 128 records, named from the image.
        QCOMPARE(weapons->count(), 128);
        QCOMPARE(weapons->item(1)->text(), QString::fromStdString(fixtures::ItemName(1)));
        m.LoadROM(SampleImage("sample.gba"));
        QVERIFY(m.IsGBA());
        // Nothing of the image before stays: the GBA image reads no name for item 0.
        QCOMPARE(weapons->item(0)->text(), QString());
        QCOMPARE(weapons->item(1)->text(), QString::fromStdString(fixtures::ItemName(1)));
        // The GBA image has 96 armour records.
        QCOMPARE(m.findChild<QListWidget*>("lbArmor")->count(), 96);
        QVERIFY(w.messages.isEmpty());
    }

    void missingFileKeepsWhatWasShown() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        const QString missing = SampleImage("no such image.smc");
        m.LoadROM(missing);
        // The failed load reports exactly one message, naming the path.
        QCOMPARE(w.messages, QStringList{missing + " not found"});
        QCOMPARE(m.windowTitle(), QString("sample.gba — Tablescope")); // the image still shown
        // Before any image, the start caption stays.
        Window fresh;
        fresh.main->LoadROM(missing);
        QCOMPARE(fresh.main->windowTitle(), QString("Quorandel - Tablescope"));
        QVERIFY(m.IsGBA());
        // The window from before still holds the GBA image and its 128 weapons.
        QCOMPARE(m.findChild<QListWidget*>("lbWeapon")->count(), 128);
    }

    void droppedImageOpensAndCtrlOIsBound() {
        Window w;
        auto& m = *w.main;
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(SampleImage("sample.gba"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&m, &enter);
        // The window must accept the drag enter, or a real drop would never be delivered.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m, &drop);
        QVERIFY(m.ROMLoaded());
        QVERIFY(m.IsGBA());
        bool bound = false;
        for (const auto* action : m.MenuBar().ShortcutActions())
            bound |= action->shortcut() == QKeySequence(QKeySequence::Open);
        QVERIFY(bound);
    }

    void advancedToggleShowsAndHidesInsideTheWindow() {
        Window w;
        auto& m = *w.main;
        m.show();
        const QSize size = m.size();
        auto* advanced = m.findChild<QToolButton*>("bAdvanced");
        auto* advancedA = m.findChild<QToolButton*>("bAdvancedA");
        QTest::mouseClick(advanced, Qt::LeftButton);
        // Toggling the panel never resizes the window.
        QCOMPARE(m.size(), size);
        QCOMPARE(advanced->text(), QString(">"));
        QVERIFY(!advanced->isChecked());
        // The weapon and armour toggles share one state, so clicking one updates both texts.
        QCOMPARE(advancedA->text(), QString(">"));
        QVERIFY(!m.findChild<QWidget*>("lAttack")->isVisible());
        QTest::mouseClick(advancedA, Qt::LeftButton);
        QCOMPARE(m.size(), size);
        QCOMPARE(advanced->text(), QString("<"));
        QVERIFY(advancedA->isChecked());
        QVERIFY(m.findChild<QWidget*>("lAttack")->isVisible());
        // The window can be made as small as 1024x600 with its frame: pages scroll inside.
        m.LoadROM(SampleImage("sample.smc"));
        // A minimum hint within 1000x550 leaves room for the frame inside 1024x600.
        QVERIFY(m.minimumSizeHint().width() <= 1000);
        QVERIFY(m.minimumSizeHint().height() <= 550);
        // A resize never shows or hides them: only the buttons do.
        QTest::mouseClick(advanced, Qt::LeftButton);
        m.resize(m.width() + 100, m.height());
        // After the toggle hides the panel, a wider window still keeps lAttack hidden.
        QVERIFY(!m.findChild<QWidget*>("lAttack")->isVisible());
    }
};

TS_GUI_TEST(MainWindowTest);

} // namespace ts::gui

#include "main_window_test.moc"
