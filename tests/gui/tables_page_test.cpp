// The Tables page: a "where" condition typed and its count, an error shown inline with the last
// good rows kept, double-click and Enter opening the record on its page, Ctrl+C's text and the
// view exported as CSV.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/colours.h"
#include "app/pages/tables_page.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

namespace fx = fixtures;

// The page of a window with the GBA sample loaded, showing monsters with the database ready.
app::TablesPage& OpenTables(Window& w) {
    // Showing the window before the load lets the page lay out and fill its view the way it does
    // on screen.
    auto& m = *w.main;
    m.show();
    m.LoadROM(SampleImage("sample.gba"));
    auto* page = m.findChild<app::TablesPage*>();
    m.ShowPage(page);
    page->ShowKind(Kind::Monster);
    // QTRY_VERIFY returns from its enclosing function on failure, and OpenTables returns a
    // reference, so the wait sits in a lambda that returns void. It polls until the page's
    // database is ready, so later counts compare against finished rows.
    [&] { QTRY_VERIFY(page->DatabaseReady()); }();
    return *page;
}

// Counts the monster records whose index passes test, from 0 to RecordCount minus one, so the
// expected row count comes from the data and not from the page.
int Matching(const GameData& d, const std::function<bool(int)>& test) {
    int n = 0;
    for (int i = 0; i < RecordCount(d, Kind::Monster); ++i) n += test(i) ? 1 : 0;
    return n;
}

// Dereferences the ReadField result without a check, so the named field must exist for monsters.
std::int64_t Number(const GameData& d, int monster, const char* field) {
    return ReadField(d, Kind::Monster, monster, true, field)->number;
}

} // namespace

// Each slot builds its own Window through OpenTables, so no filter or selection carries over
// between slots.
class TablesPageTest : public QObject {
    Q_OBJECT
  private slots:
    void conditionCountAndInlineError() {
        Window w;
        auto& page = OpenTables(w);
        const GameData& d = w.main->Context().Data();
        auto* where = page.findChild<QLineEdit*>("edTableWhere");
        auto* count = page.findChild<QLabel*>("lbTableCount");
        auto* error = page.findChild<QLabel*>("lbTableError");
        const int total = RecordCount(d, Kind::Monster);
        // With no condition, the label shows the record count twice, for example "300 of 300" for
        // 300 monsters.
        QCOMPARE(count->text(), QString("%1 of %1").arg(total));

        where->setFocus();
        // keyClicks types one character at a time, so the page also sees partial conditions; the
        // QTRY_COMPARE below waits for the last one to be applied.
        QTest::keyClicks(where, "hp > 40000 and level < 30");
        const int expected = Matching(
            d, [&](int i) { return Number(d, i, "hp") > 40000 && Number(d, i, "level") < 30; });
        // The condition must drop some rows but not all, or the count could not tell a filtered
        // view from an unfiltered one.
        QVERIFY(expected > 0 && expected < total);
        QTRY_COMPARE(count->text(), QString("%1 of %2").arg(expected).arg(total));
        QVERIFY(error->isHidden());

        // A broken condition: the message under the field, the rows of the last good one kept.
        QTest::keyClicks(where, " and");
        // Appending " and" leaves a dangling operator. The error label appears while the count
        // label and the model still hold the rows of the previous condition.
        QTRY_VERIFY(error->isVisible());
        QVERIFY(error->text().contains("syntax error"));
        QCOMPARE(count->text(), QString("%1 of %2").arg(expected).arg(total));
        QCOMPARE(page.Model().rowCount(), expected);
        QCOMPARE(error->palette().color(QPalette::WindowText), app::WarningColour(page.palette()));
        QVERIFY(w.messages.isEmpty());

        // A refused statement is an error too; clearing the field shows every row.
        where->setText("1) ; DROP TABLE monster; --");
        QTRY_VERIFY(error->text().startsWith("refused: "));
        where->clear();
        // An empty condition brings back "N of N" and hides the error label again.
        QTRY_COMPARE(count->text(), QString("%1 of %1").arg(total));
        QVERIFY(error->isHidden());
    }

    void doubleClickAndEnterOpenTheRecord() {
        Window w;
        auto& page = OpenTables(w);
        auto* view = page.View();
        page.findChild<QLineEdit*>("edTableFilter")
            ->setText(QString::fromStdString(fx::MonsterName(7)));
        // Filtering by monster 7's name keeps that record in view; a negative row from RowOfRecord
        // means the record is not shown.
        QTRY_VERIFY(page.Model().rowCount() >= 1);
        const int row = page.Model().RowOfRecord(7);
        QVERIFY(row >= 0);
        // Column 1 is the name column, as the copied header "index\tname" in copyAndExportCsv
        // shows.
        const QRect cell = view->visualRect(page.Model().index(row, 1));
        // The single click selects the row before the double click opens the record, which
        // switches the tabs to the Monsters page.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        auto* tabs = w.main->Pages();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Monsters"));
        auto* shown = dynamic_cast<app::RecordPage*>(w.main->CurrentPage());
        QVERIFY(shown && shown->ShownRecord());
        QCOMPARE(shown->ShownRecord()->index, 7);

        // Enter on another row, back on the Tables page.
        w.main->ShowPage(&page);
        // The monster-name filter is cleared before switching to weapons, so the text typed
        // earlier cannot hide weapon 3.
        page.findChild<QLineEdit*>("edTableFilter")->clear();
        page.ShowKind(Kind::Weapon);
        QVERIFY(page.Model().RowOfRecord(3) >= 0);
        view->setFocus();
        // Return acts on the current index, so it is set on weapon 3's row first.
        view->setCurrentIndex(page.Model().index(page.Model().RowOfRecord(3), 0));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QString("Weapons"));
        QCOMPARE(dynamic_cast<app::RecordPage*>(w.main->CurrentPage())->ShownRecord()->index, 3);
    }

    void copyAndExportCsv() {
        Window w;
        auto& page = OpenTables(w);
        auto* view = page.View();
        const GameData& d = w.main->Context().Data();
        // Rows 2 and 3 in index order, columns index and name.
        view->setFocus();
        auto* selection = view->selectionModel();
        // This selects four cells: rows 2 and 3 in columns 0 and 1. It relies on rows still being
        // in index order, so row 2 holds record 2.
        for (int row : {2, 3})
            for (int column : {0, 1})
                selection->select(page.Model().index(row, column), QItemSelectionModel::Select);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString("index\tname\n2\t" + fx::MonsterName(2) + "\n3\t" +
                                        fx::MonsterName(3) + "\n"));

        // The view: the where result sorted by hp, descending, with two columns hidden.
        page.findChild<QLineEdit*>("edTableWhere")->setText("\"index\" < 4");
        // The condition "index" < 4 keeps records 0 to 3, which gives four rows.
        QTRY_COMPARE(page.Model().rowCount(), 4);
        // Looks up the hp column by name in the model's table; the result is -1 if no column is
        // called hp.
        const int hp = [&] {
            for (int c = 0; c < page.Model().columnCount(); ++c)
                if (page.Model().Table().columns[static_cast<std::size_t>(c)].name == "hp")
                    return c;
            return -1;
        }();
        view->sortByColumn(hp, Qt::DescendingOrder);
        // Hides every column from 2 onward except hp, so only index, name and hp are exported.
        for (int c = 2; c < page.Model().columnCount(); ++c) view->setColumnHidden(c, c != hp);
        std::vector<int> order = {0, 1, 2, 3};
        // A stable sort keeps ties in index order. For example, hp 500, 900, 900, 100 for records
        // 0 to 3 gives the order 1, 2, 0, 3.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return Number(d, a, "hp") > Number(d, b, "hp"); });
        // The CSV has a header of the visible columns only and ends every line with CR LF.
        QString expected = "index,name,hp\r\n";
        for (int i : order)
            expected += QString("%1,%2,%3\r\n")
                            .arg(i)
                            .arg(QString::fromStdString(fx::MonsterName(i)))
                            .arg(Number(d, i, "hp"));
        QTemporaryDir dir;
        const QString path = dir.path() + "/view.csv";
        QString error;
        QVERIFY(page.ExportCsv(path, error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), expected);
        // Hidden files are listed too, so a leftover temporary file beside view.csv would fail
        // this comparison.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"view.csv"});
        // Exporting into a folder that does not exist fails and fills error.
        QVERIFY(!page.ExportCsv(dir.path() + "/missing/view.csv", error));
        QVERIFY(!error.isEmpty());
    }
};

TS_GUI_TEST(TablesPageTest);

} // namespace ts::gui

#include "tables_page_test.moc"
