/*
 * Checks that the weapon list's FilterList emits recordChosen once per mouse choice, even when the
 * entry clicked is already current, and once per keyboard move.
 */
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/filter_list.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

class FilterListTest : public QObject {
    Q_OBJECT
  private slots:
    // One mouse click shows the record once, whether it moves the current entry or not; the
    // keyboard shows each entry it moves to.
    void eachChoiceShowsTheRecordOnce() {
        Window w;
        auto& m = *w.main;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.LoadROM(SampleImage("sample.smc"));
        auto* list = m.findChild<QListWidget*>("lbWeapon");
        // The list sits inside its FilterList, which emits recordChosen with the chosen record's
        // table index.
        auto* piece = qobject_cast<app::FilterList*>(list->parentWidget());
        QVERIFY(piece);
        QSignalSpy chosen(piece, &app::FilterList::recordChosen);
        const auto click = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        };
        const struct {
            const char* what;
            int row;
        } steps[] = {{"a new entry", 3}, {"the same entry again", 3}, {"another entry", 1}};
        int expected = 0;
        for (const auto& s : steps) {
            click(s.row);
            ++expected;
            QVERIFY2(chosen.count() == expected, s.what);
            QCOMPARE(chosen.last().at(0).toInt(), list->item(s.row)->data(Qt::UserRole).toInt());
        }
        // Down from row 1 moves to row 2 and emits once for it.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(chosen.count(), expected + 1);
        QCOMPARE(chosen.last().at(0).toInt(), list->item(2)->data(Qt::UserRole).toInt());
    }
};

TS_GUI_TEST(FilterListTest);

} // namespace ts::gui

#include "filter_list_test.moc"
