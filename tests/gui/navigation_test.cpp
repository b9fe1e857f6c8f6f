/*
 * Tests moving between records on a synthetic SNES image with planted references. It covers the
 * search box opening a record on its page, Escape and unmatched text, a list filter that gives way
 * to its target, links in the References panel, and back and forward through buttons, Alt+arrow
 * keys and mouse buttons. Loaded builds a window, loads the image, then shows and activates it,
 * and its helpers read the current page, the selected record and memo text by object name. Entries
 * in the References tree are found by their exact text at any depth, and Click scrolls to an entry
 * before clicking its centre.
 */
#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/record_navigator.h"
#include "app/widgets/record_search.h"
#include "tests/fixtures/planted_refs.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

namespace fx = fixtures;

// The function-local statics write the image once per process on first call and keep the temporary
// folder alive until exit, so every test reuses the same file.
QString PlantedImage() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.path() + "/planted.smc";
        fx::WriteFile(p.toStdString(), fx::BuildPlantedSnesImage());
        return p;
    }();
    return path;
}

// A shown, active window with the planted image loaded.
struct Loaded {
    // m binds to w.main after w is built, since w is declared first. The window is loaded, shown
    // and made active before any keyboard test runs.
    Loaded() : m(*w.main) {
        m.LoadROM(PlantedImage());
        m.show();
        QApplication::setActiveWindow(&m);
        QVERIFY(QTest::qWaitForWindowActive(&m));
    }
    QString Page() const { return m.CurrentPage()->objectName(); }
    // Gives -1 when the list has no current item or its current item is not selected, so a current
    // row without a highlight does not count.
    int Selected(const char* list) const {
        const auto* item = m.findChild<QListWidget*>(list)->currentItem();
        return item && item->isSelected() ? item->data(Qt::UserRole).toInt() : -1;
    }
    QString Memo(const char* name) const {
        return m.findChild<QPlainTextEdit*>(name)->toPlainText();
    }
    // The References panel entry with this text.
    QTreeWidgetItem* Entry(const QString& text) const {
        auto* tree = m.findChild<QTreeWidget*>("tvReferences");
        // The first match anywhere in the tree, or null when nothing has exactly this text.
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void Click(const QString& entryText) const {
        auto* tree = m.findChild<QTreeWidget*>("tvReferences");
        auto* item = Entry(entryText);
        // Fails with the entry's text as message when it is not in the tree.
        QVERIFY2(item, qPrintable(entryText));
        // Scrolling first puts the entry inside the viewport, so its rectangle's centre hits it.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
    }

    Window w;
    app::TfmMain& m;
};

QString Name(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT
  private slots:
    void searchThenEnterOpensTheRecordOnItsPage() {
        Loaded t;
        auto* search = t.m.findChild<app::RecordSearch*>("eSearch");
        // Ctrl+K on the window moves focus to the search box.
        QTest::keyClick(&t.m, Qt::Key_K, Qt::ControlModifier);
        QVERIFY(search->hasFocus());
        const auto name = fx::MonsterName(fx::kPlantedMonster);
        // Typed in lower case, so the match must ignore case.
        QTest::keyClicks(search, Name(name).toLower());
        QVERIFY(!search->Matches().empty());
        QCOMPARE(search->Matches().front().kind, Kind::Monster); // the exact match first
        QVERIFY(search->DropDown()->isVisible());
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(t.Page(), QString("tsMonsters"));
        QCOMPARE(t.Selected("lbMob"), fx::kPlantedMonster);
        QVERIFY(t.Memo("InfoM").contains("Name:    " + Name(name)));
        // Opening a record empties the search box.
        QVERIFY(search->text().isEmpty());
        // Its battles and where they start, in the References panel.
        QVERIFY(t.Entry("battle 7"));
        QVERIFY(t.Entry("battle 9"));
        QVERIFY(t.Entry("world_zone 100 (battle 7)"));
        QVERIFY(t.Entry("event 5 (battle 9)"));
    }

    void escapeClearsAndAMissOpensNothing() {
        Loaded t;
        auto* search = t.m.findChild<app::RecordSearch*>("eSearch");
        search->setFocus();
        // Typed, and pasted (control characters cannot be typed).
        for (const QString& text :
             {QString("zzqx"), QString(300, 'a'), QString("\x01\t\x7f"), QString("a\nb")}) {
            // Printable text is typed key by key, anything else is inserted directly.
            if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); }))
                QTest::keyClicks(search, text);
            else
                search->insert(text);
            QVERIFY(search->Matches().empty());
            QTest::keyClick(search, Qt::Key_Return);
            // Return with no match leaves the window on the weapons page it opened on.
            QCOMPARE(t.Page(), QString("tsWeapons"));
            QTest::keyClick(search, Qt::Key_Escape);
            QVERIFY(search->text().isEmpty());
        }
        QTest::keyClicks(search, "ash");
        QVERIFY(search->DropDown()->isVisible());
        QTest::keyClick(search, Qt::Key_Escape);
        QVERIFY(search->text().isEmpty());
        QVERIFY(!search->DropDown()->isVisible());
    }

    void aFilterHidingTheTargetGivesWayToAll() {
        Loaded t;
        t.m.ShowPage(t.m.findChild<QWidget*>("tsItems"));
        // Under the Mix filter the name of item 225 is not in the list.
        QTest::mouseClick(t.m.findChild<QToolButton*>("bMix"), Qt::LeftButton);
        auto* items = t.m.findChild<QListWidget*>("lbItem");
        const int shownUnderMix = items->count();
        QVERIFY(items->findItems(Name(fx::ItemName(225)), Qt::MatchExactly).isEmpty());
        auto* search = t.m.findChild<app::RecordSearch*>("eSearch");
        // Typed in capitals to show the match ignores case.
        QTest::keyClicks(search, "SALVE");
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(t.Page(), QString("tsItems"));
        // The search switches the list to All so its target can be shown.
        QVERIFY(t.m.findChild<QToolButton*>("bFilterItemALL")->isChecked());
        QVERIFY(items->count() > shownUnderMix);
        // Item index i carries name ItemName(224 + i), so item 225's name belongs to index 1.
        QCOMPARE(t.Selected("lbItem"), 1);
        QVERIFY(t.Memo("InfoI").contains("Name:           " + Name(fx::ItemName(225))));
    }

    void linksOpenTheirTargetsAndBackForwardReturn() {
        Loaded t;
        auto* nav = t.m.findChild<app::RecordNavigator*>("navigator");
        // Opens the planted monster straight through the navigator; Open reports success.
        QVERIFY(nav->Open({Kind::Monster, fx::kPlantedMonster}));
        t.Click("battle 7");
        QCOMPARE(t.Page(), QString("tsEncounters"));
        QCOMPARE(t.Selected("lbBattles"), 7);
        QVERIFY(t.Memo("InfoE").startsWith("Battle:           7 (07)"));
        // From the battle to a zone that starts it: the world map with its monster group.
        t.Click("world_zone 100 (group 3)");
        QCOMPARE(t.m.findChild<QTabWidget*>("pcMobEncounters")->currentWidget()->objectName(),
                 QString("tsWorldMap"));
        QCOMPARE(t.m.findChild<QLabel*>("lMobGroup")->text(), QString("  3 ($03)"));
        // The forward part: the group the zone names.
        QVERIFY(t.Entry("monster_group 3"));

        auto* back = t.m.findChild<QToolButton*>("bBack");
        auto* forward = t.m.findChild<QToolButton*>("bForward");
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        // Alt+Left from the world map goes back to the battle, still selected.
        QTest::keyClick(&t.m, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(t.Selected("lbBattles"), 7);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(t.Page(), QString("tsMonsters"));
        QCOMPARE(t.Selected("lbMob"), fx::kPlantedMonster);
        QVERIFY(back->isEnabled()); // to the weapon shown when the first link was followed
        QTest::keyClick(&t.m, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(t.Page(), QString("tsEncounters"));
        // The mouse's back button anywhere in the window.
        QTest::mouseClick(t.m.findChild<QListWidget*>("lbBattles")->viewport(), Qt::BackButton);
        QCOMPARE(t.Page(), QString("tsMonsters"));
        // The forward mouse button works over a memo as well as over a list.
        QTest::mouseClick(t.m.findChild<QWidget*>("InfoM"), Qt::ForwardButton);
        QCOMPARE(t.Page(), QString("tsEncounters"));
    }

    void forwardLinksOfAMonsterOpenItsItems() {
        Loaded t;
        auto* nav = t.m.findChild<app::RecordNavigator*>("navigator");
        QVERIFY(nav->Open({Kind::Monster, 10}));
        // Forward references of monster 10 list the planted item by index, name and rate.
        const QString item = QString("item %1  %2 (common)")
                                 .arg(fx::kPlantedItem)
                                 .arg(Name(fx::ItemName(224 + fx::kPlantedItem)));
        QVERIFY(t.Entry(item));
        t.Click(item);
        QCOMPARE(t.Page(), QString("tsItems"));
        QCOMPARE(t.Selected("lbItem"), fx::kPlantedItem);
        // The item's own references: back to the monsters and the chest.
        QVERIFY(t.Entry(QString("monster 10  %1 (common)").arg(Name(fx::MonsterName(10)))));
        QVERIFY(t.Entry(QString("treasure 5  %1").arg(Name(fx::MapName(10)))));
    }
};

TS_GUI_TEST(NavigationTest);

} // namespace ts::gui

#include "navigation_test.moc"
