// Menus and shortcuts, remembered settings, the status line and colours on a dark palette.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/colours.h"
#include "app/menus.h"
#include "app/settings.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

// Finds an action by object name; findChild returns null when there is none.
QAction* Action(const app::TfmMain& m, const char* name) {
    return m.findChild<QAction*>(name);
}

QLabel* Label(const app::TfmMain& m, const char* name) {
    return m.findChild<QLabel*>(name);
}

// Light text on near-black bases, used to check that the window's own colours stay readable when
// the application palette is dark. Roles not set keep QPalette defaults.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(0x2B, 0x2B, 0x2B), base(0x1E, 0x1E, 0x1E), text(0xE6, 0xE6, 0xE6);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    return p;
}

// Widgets whose text is shown, with the colours it is drawn in, that read worse than 4.5.
QStringList Unreadable(const QWidget& root) {
    QStringList bad;
    // Adds one line per failure, naming the widget, the text checked (only the first 20 characters
    // for labels), and both colours as hex names.
    const auto check = [&bad](const QWidget* w, const QString& what, const QColor& fg,
                              const QColor& bg) {
        if (app::ContrastRatio(fg, bg) < 4.5)
            bad << QString("%1 %2: %3 on %4").arg(w->objectName(), what, fg.name(), bg.name());
    };
    // Each widget is judged once, by the first of label, button, line edit or plain text edit it
    // matches, using that kind's palette roles. List items are checked in addition to that.
    for (const auto* w : root.findChildren<QWidget*>()) {
        if (!w->isEnabled()) continue; // greyed text is not meant to be read
        const QPalette& p = w->palette();
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty())
            check(w, l->text().left(20), p.color(QPalette::WindowText), p.color(QPalette::Window));
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
            check(w, b->text(), p.color(QPalette::ButtonText), p.color(QPalette::Button));
        else if (const auto* e = qobject_cast<const QLineEdit*>(w); e && !e->text().isEmpty())
            check(w, e->text(), p.color(QPalette::Text), p.color(QPalette::Base));
        else if (qobject_cast<const QPlainTextEdit*>(w))
            check(w, "memo", p.color(QPalette::Text), p.color(QPalette::Base));
        // Only items that set their own foreground or background are checked. The side they leave
        // unset comes from the list's Text or Base role, so a coloured mark on the default
        // background is tested too.
        if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) {
                const auto* item = list->item(i);
                const QVariant fg = item->data(Qt::ForegroundRole);
                const QVariant bg = item->data(Qt::BackgroundRole);
                if (fg.isValid() || bg.isValid())
                    check(w, item->text(),
                          fg.isValid() ? fg.value<QBrush>().color() : p.color(QPalette::Text),
                          bg.isValid() ? bg.value<QBrush>().color() : p.color(QPalette::Base));
            }
    }
    return bad;
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
  private slots:
    // Every shortcut of every action goes into byKeys, and the test fails on the first key
    // sequence that is bound twice.
    void menusHoldTheCommandsWithoutSharedKeys() {
        Window w;
        auto& m = *w.main;
        QStringList menus;
        for (const auto* a : m.menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, QStringList({"&File", "&View", "&Help"}));
        QHash<QString, QString> byKeys;
        for (const auto* a : m.findChildren<QAction*>())
            for (const auto& k : a->shortcuts()) {
                const QString keys = k.toString();
                QVERIFY2(!byKeys.contains(keys), qPrintable(keys + " is bound twice"));
                byKeys[keys] = a->text();
            }
        // An empty action text only requires the key to be bound, without fixing which action
        // holds it.
        const struct {
            const char* keys;
            const char* action;
        } cases[] = {{"Ctrl+O", "&Open…"},  {"Ctrl+Q", "&Quit"},      {"Ctrl+D", ""},
                     {"Ctrl+1", "Weapons"}, {"Ctrl+9", "Encounters"}, {"Ctrl+Tab", "&Next Page"},
                     {"Ctrl+T", "Tables"}};
        for (const auto& c : cases) {
            QVERIFY2(byKeys.contains(c.keys), c.keys);
            if (*c.action) QCOMPARE(byKeys[c.keys], QString::fromUtf8(c.action));
        }
        QVERIFY(!byKeys.values().contains("Compress")); // pages ten and eleven have no keys
        // The Open action has a parent, so it belongs to the Qt object tree.
        QVERIFY(m.MenuBar().OpenAction()->parent() != nullptr);
    }

    void pageKeysAndCycling() {
        Window w;
        auto& m = *w.main;
        // Shortcuts fire only for the active window, so the window is shown and activated before
        // any key is sent.
        m.show();
        m.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        auto* tabs = m.Pages();
        QTest::keyClick(&m, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Monsters"));
        // Ctrl+Tab from Monsters lands on index 5, so Monsters sits at index 4.
        QTest::keyClick(&m, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 5);
        QTest::keyClick(&m, Qt::Key_1, Qt::ControlModifier);
        // Going back from the Ctrl+1 page wraps round to the last page.
        QTest::keyClick(&m, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), tabs->count() - 1); // cycles round
        // The View entry of the current page is ticked.
        const auto pages = m.findChildren<QAction*>("actPage");
        // Twelve page actions share the name actPage. The last one is checked because the last
        // page is current, and triggering the fourth one shows Text.
        QCOMPARE(pages.size(), 12);
        QVERIFY(pages.last()->isChecked());
        pages.at(3)->trigger();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Text"));
    }

    void shortcutsDialogAndAbout() {
        Window w;
        auto& m = *w.main;
        Action(m, "actShortcuts")->trigger();
        auto* table = m.findChild<QTableWidget*>("tblShortcuts");
        QVERIFY(table);
        QHash<QString, QString> rows;
        // Maps each command in the first column to its key text in the second.
        for (int r = 0; r < table->rowCount(); ++r)
            rows[table->item(r, 0)->text()] = table->item(r, 1)->text();
        // Open is compared in native text form because its key is the platform's standard Open
        // sequence.
        QCOMPARE(rows["Open"], QKeySequence(QKeySequence::Open).toString(QKeySequence::NativeText));
        QCOMPARE(rows["Quit"], QString("Ctrl+Q"));
        QCOMPARE(rows["Weapons"], QString("Ctrl+1"));
        QVERIFY(!rows.contains("Keyboard Shortcuts")); // no keys, no row
        m.findChild<QDialog*>("dlgShortcuts")->close();

        // AboutText shows the data folder it is given, the version macro, the settings file and a
        // licence line.
        const QString about = app::AboutText("/data/folder");
        QVERIFY(about.contains("Tablescope " TABLESCOPE_VERSION));
        QVERIFY(about.contains("/data/folder"));
        QVERIFY(about.contains(app::SettingsFile()));
        QVERIFY(about.contains("Licence: "));
        Action(m, "actAbout")->trigger();
        QVERIFY(m.findChild<QWidget*>("dlgAbout"));
    }

    void recentFilesRememberedGreyedAndCleared() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        m.LoadROM(SampleImage("sample.gba"));
        m.LoadROM(SampleImage("sample.smc"));
        m.LoadROM(SampleImage("no such image.smc")); // a failed load is not remembered
        // The recent list is most recent first and holds no duplicates: three loads of two images
        // leave sample.smc and then sample.gba.
        QCOMPARE(app::RecentFiles(),
                 QStringList({SampleImage("sample.smc"), SampleImage("sample.gba")}));
        // OpenFolder is the folder of the last image loaded.
        QCOMPARE(app::OpenFolder(), QFileInfo(SampleImage("sample.smc")).absolutePath());

        // many holds fourteen paths: sample.gba first, then thirteen files that do not exist.
        // SetRecentFiles keeps only kMaxRecentFiles of them.
        QStringList many = {SampleImage("gone.smc")};
        for (int i = 0; i < 12; ++i) many << SampleImage(QString("gone%1.smc").arg(i));
        many.prepend(SampleImage("sample.gba"));
        app::SetRecentFiles(many);
        QCOMPARE(app::RecentFiles().size(), app::kMaxRecentFiles);
        // UpdateRecent rebuilds the menu from the stored list, enabling entries whose file exists
        // and greying the rest.
        m.MenuBar().UpdateRecent();
        const auto entries = m.MenuBar().RecentMenu()->findChildren<QAction*>("actRecentFile");
        QCOMPARE(entries.size(), app::kMaxRecentFiles);
        QVERIFY(entries.at(0)->isEnabled());
        QVERIFY(!entries.at(1)->isEnabled()); // missing: greyed
        // Clearing missing entries drops every greyed entry, which leaves only sample.gba.
        m.findChild<QAction*>("actClearMissing")->trigger();
        QCOMPARE(app::RecentFiles(), QStringList{SampleImage("sample.gba")});
        auto* entry = m.MenuBar().RecentMenu()->findChild<QAction*>("actRecentFile");
        // Loading sample.smc moves it to the front, so the entry at index 1 is sample.gba;
        // triggering it loads that image, as IsGBA confirms.
        m.LoadROM(SampleImage("sample.smc"));
        entry = m.MenuBar().RecentMenu()->findChildren<QAction*>("actRecentFile").at(1);
        entry->trigger();
        QVERIFY(m.IsGBA());
        m.findChild<QAction*>("actClearRecent")->trigger();
        QVERIFY(app::RecentFiles().isEmpty());
        QVERIFY(w.messages.size() == 1); // the missing file only
    }

    // Closing the first window stores the view toggles, zooms, map grid and narrow width. The
    // second window, built right after, must show all of them.
    void settingsComeBackInTheNextWindow() {
        Window first;
        auto& m = *first.main;
        QTest::mouseClick(m.findChild<QToolButton*>("bShowHexInfo"), Qt::LeftButton);
        QTest::mouseClick(m.findChild<QToolButton*>("bShowHex"), Qt::LeftButton);
        m.findChild<QScrollBar*>("sbMobZoom")->setValue(7);
        m.findChild<QScrollBar*>("sbBackZoom")->setValue(3);
        m.findChild<QAbstractButton*>("cbMapGrid")->click();
        m.bAdvancedClick(); // narrow
        const int narrow = m.width();
        m.close();

        app::TfmMain second; // no clearing: reads what the first left
        QVERIFY(second.findChild<QToolButton*>("bShowHexInfo")->isChecked());
        QVERIFY(second.findChild<QToolButton*>("bShowHex")->isChecked());
        QVERIFY(!second.findChild<QToolButton*>("bShowImage")->isChecked()); // as a click does
        QVERIFY(!second.findChild<QToolButton*>("bShowDec")->isChecked());
        QCOMPARE(second.findChild<QScrollBar*>("sbMobZoom")->value(), 7);
        QCOMPARE(second.findChild<QScrollBar*>("sbBackZoom")->value(), 3);
        // sbZoom was never touched, so it comes back at 4.
        QCOMPARE(second.findChild<QScrollBar*>("sbZoom")->value(), 4);
        QVERIFY(second.findChild<QAbstractButton*>("cbMapGrid")->isChecked());
        QCOMPARE(second.width(), narrow);
        // Every advanced panel stays hidden in the narrow layout.
        for (const auto* panel : second.findChildren<QWidget*>(app::kAdvancedPanel))
            QVERIFY(panel->isHidden());
    }

    // Each damaged file must give the initial size and default values without an error, whether
    // its values are unreadable or out of range.
    void damagedSettingsFileGivesDefaults() {
        ClearSettings();
        const QString path = app::SettingsFile();
        // The settings folder may be gone after clearing, so it is created before the file is
        // written.
        QDir().mkpath(QFileInfo(path).absolutePath());
        static constexpr char kJunk[] =
            "\x00\xff\xfe[\x01\n=\x80\x81\n\n[window]\ngeometry=@ByteArray("
            "\xde\xad)\n";
        const struct {
            const char* name;
            QByteArray text;
        } files[] = {
            {"binary junk", QByteArray(kJunk, sizeof kJunk - 1)}, // with its zero byte
            {"wrong types", "[General]\nrecentFiles=\"\"\nopenFolder=/no/such/folder\n"
                            "[window]\ngeometry=banana\nadvanced=maybe\n"
                            "[display]\nsbMobZoom=999\nsbZoom=banana\nsbBackZoom=-5\n"
                            "bShowHexInfo=perhaps\ncbMapGrid=@Variant(\\0\\0\\0\\x7f)\n"},
        };
        for (const auto& f : files) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(f.text);
            file.close();
            app::TfmMain m;
            QVERIFY2(m.size() == m.InitialSize(), f.name);
            QVERIFY2(!m.findChild<QToolButton*>("bShowHexInfo")->isChecked(), f.name);
            QVERIFY2(!m.findChild<QAbstractButton*>("cbMapGrid")->isChecked(), f.name);
            QCOMPARE(m.findChild<QScrollBar*>("sbZoom")->value(), 4);
            QCOMPARE(app::OpenFolder(), QDir::homePath());
            for (const auto& p : app::RecentFiles()) QVERIFY(!p.isEmpty());
            // Only the readable file is checked for values: the zoom values 999 and -5 come back
            // clamped to 10 and 1, and the recent list ends empty.
            if (f.text.startsWith("[General]")) {
                QCOMPARE(m.findChild<QScrollBar*>("sbMobZoom")->value(), 10); // clamped
                QCOMPARE(m.findChild<QScrollBar*>("sbBackZoom")->value(), 1);
                QVERIFY(app::RecentFiles().isEmpty());
            }
        }
        // Cleared again so the damaged file does not reach later tests.
        ClearSettings();
    }

    void statusLineIdentifiesAndWarns() {
        Window w;
        auto& m = *w.main;
        // Before any image, the status line says how to open one.
        QVERIFY(Label(m, "lIdentity")->text().startsWith("No image open: File > Open… (Ctrl+O)"));
        m.LoadROM(SampleImage("headed.smc"));
        QVERIFY(Label(m, "lIdentity")->text().startsWith("SNES, "));
        QVERIFY(Label(m, "lIdentity")->text().contains("with a 512-byte copier header"));

        // A 1000-byte file is still loaded as SNES. Its size not being a multiple of 32768 shows
        // as a status-bar warning, not as a dialog.
        QTemporaryDir dir;
        const QString cut = dir.path() + "/cut.smc";
        QFile file(cut);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, '\x5A'));
        file.close();
        m.LoadROM(cut);
        QVERIFY(m.ROMLoaded());
        QVERIFY2(Label(m, "lIdentity")->text().startsWith("SNES, 1000 bytes"),
                 qPrintable(Label(m, "lIdentity")->text()));
        auto* warning = Label(m, "lWarning");
        QVERIFY(!warning->isHidden());
        QVERIFY(warning->text().startsWith("Warning: file size 1000 is not a multiple of 32768"));
        QCOMPARE(warning->toolTip(), warning->text()); // the whole line, however narrow
        QVERIFY(w.messages.isEmpty());                 // no dialog
        // A long warning never widens the window.
        QVERIFY(m.statusBar()->minimumSizeHint().width() < 600);
    }

    // The same readability check runs on the dark palette and then on the original one, which is
    // restored at the end.
    void textReadsOnDarkAndLightPalettes() {
        const QPalette original = QApplication::palette();
        for (const QPalette& palette : {DarkPalette(), original}) {
            QApplication::setPalette(palette);
            Window w;
            auto& m = *w.main;
            m.LoadROM(SampleImage("sample.smc"));
            // Selecting row 1 in several lists and emitting itemClicked fills the memos and item
            // colours, so those are checked too.
            for (const char* list : {"lbWeapon", "lbMob", "lbMagic", "lbJob", "lbBackground"}) {
                auto* l = m.findChild<QListWidget*>(list);
                l->setCurrentRow(1);
                emit l->itemClicked(l->item(1));
            }
            QTemporaryDir dir;
            QFile(dir.path() + "/empty.smc").open(QIODevice::WriteOnly);
            m.LoadROM(dir.path() + "/empty.smc");
            const QStringList bad = Unreadable(m);
            QVERIFY2(bad.isEmpty(), qPrintable(bad.join("\n")));
            const auto* warning = Label(m, "lWarning");
            QVERIFY(app::ContrastRatio(warning->palette().color(QPalette::WindowText),
                                       m.palette().color(QPalette::Window)) >= 4.5);
        }
        QApplication::setPalette(original);
    }

    void derivedColours() {
        // Black on white gives a ratio of 21. It is compared as 210 after scaling by ten and
        // rounding, which avoids comparing floating-point numbers for equality. A colour against
        // itself gives 1.
        QCOMPARE(qRound(app::ContrastRatio(Qt::black, Qt::white) * 10), 210);
        QCOMPARE(app::ContrastRatio(Qt::red, Qt::red), 1.0);
        // TextOn chooses white text on a dark colour and black text on a light one.
        QCOMPARE(app::TextOn(QColor(0x20, 0x20, 0x20)), QColor(Qt::white));
        QCOMPARE(app::TextOn(QColor(0xF0, 0xF0, 0x80)), QColor(Qt::black));
        // Palettes whose window colour sits in the middle still give a readable warning.
        for (const QColor bg :
             {QColor(Qt::white), QColor(0x2B, 0x2B, 0x2B), QColor(0x80, 0x80, 0x80),
              QColor(0x77, 0x00, 0x00), QColor(0xFF, 0x99, 0x99)}) {
            QPalette p;
            p.setColor(QPalette::Window, bg);
            p.setColor(QPalette::WindowText, app::TextOn(bg));
            // WarningColour depends only on the palette and must reach 4.5 against the window
            // colour, including mid grey and dark red.
            QVERIFY2(app::ContrastRatio(app::WarningColour(p), bg) >= 4.5, qPrintable(bg.name()));
        }
    }
};

TS_GUI_TEST(DesktopTest);

} // namespace ts::gui

#include "desktop_test.moc"
