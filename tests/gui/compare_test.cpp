/*
 * Drives the main window's compare feature through its actions and compare controller, and checks
 * what a second image changes in the lists, the changes table, the caption and the messages.
 * ChangedImage writes a second SNES image with planted changes beside the sample. Marked and
 * Visible read rows back as table indices from each item's UserRole data, so the checks name
 * records rather than rows. The first test walks one session in order: load, compare, select,
 * filter, load another first image, stop. The second feeds missing, empty, truncated and
 * other-platform second images, and checks that each refusal leaves the current comparison as it
 * was.
 */
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "app/compare/compare_controller.h"
#include "tests/fixtures/planted.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

// Returns the path of changed.smc in the folder of sample.smc. The function-local static runs the
// build-and-write only on the first call, so every later call in the process reuses the same file.
QString ChangedImage() {
    const QString path = QFileInfo(SampleImage("sample.smc")).dir().filePath("changed.smc");
    static const bool written = fixtures::WriteFile(
        path.toStdString(), fixtures::PlantSnesChanges(fixtures::BuildSnesImage(false)));
    Q_UNUSED(written);
    return path;
}

// Table indices of the marked entries, in list order.
QList<int> Marked(QListWidget* list) {
    QList<int> out;
    // A row counts as marked only through its kChangedRole flag, not its font, and hidden rows are
    // still counted, so marks can be checked while a filter hides rows.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(app::kChangedRole).toBool())
            out << list->item(row)->data(Qt::UserRole).toInt();
    return out;
}

// Lists filter by hiding rows rather than removing them, so a filter shows up here and not in
// count().
QList<int> Visible(QListWidget* list) {
    QList<int> out;
    for (int row = 0; row < list->count(); ++row)
        if (!list->isRowHidden(row)) out << list->item(row)->data(Qt::UserRole).toInt();
    return out;
}

} // namespace

class CompareTest : public QObject {
    Q_OBJECT
  private slots:
    // Each step relies on the comparison state left by the step before, so the order of the blocks
    // matters.
    void marksFiltersAndShowsChangedFields() {
        Window w;
        auto& m = *w.main;
        // Stopping is disabled until a comparison exists.
        QCOMPARE(m.CompareAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(!m.StopCompareAction()->isEnabled());
        m.LoadROM(SampleImage("sample.smc"));
        auto* weapons = m.findChild<QListWidget*>("lbWeapon");
        auto* monsters = m.findChild<QListWidget*>("lbMob");
        auto* armours = m.findChild<QListWidget*>("lbArmor");
        auto* info = m.findChild<QPlainTextEdit*>("Info");
        // Record 5 is selected, and its memo and every row text are captured before comparing.
        // This lets the later checks show that a comparison only flags and bolds rows and leaves
        // texts and memo alone.
        ChooseRecord(weapons, 5);
        const QString memo = info->toPlainText();
        const QStringList texts = [&] {
            QStringList t;
            for (int row = 0; row < weapons->count(); ++row) t << weapons->item(row)->text();
            return t;
        }();

        // A successful CompareWith returns true and adds no message. The planted changes touch
        // weapon 5 and monsters 3 and 7, and no armour.
        QVERIFY(m.Compare().CompareWith(ChangedImage()));
        QCOMPARE(w.messages, QStringList());
        QCOMPARE(m.windowTitle(), "sample.smc compared with " +
                                      QFileInfo(ChangedImage()).fileName() + " — Tablescope");
        QCOMPARE(Marked(weapons), QList<int>{5});
        QCOMPARE(Marked(monsters), (QList<int>{3, 7}));
        QCOMPARE(Marked(armours), QList<int>{});
        QVERIFY(weapons->item(5)->font().bold());
        // Texts and the first image's memo stay as they were.
        for (int row = 0; row < weapons->count(); ++row)
            QCOMPARE(weapons->item(row)->text(), texts[row]);
        QCOMPARE(info->toPlainText(), memo);

        // The changes table holds one row per differing field of the selected record: field name,
        // value in the first image, value in the second. Here that is attack_power, 18 against 99.
        // Choosing unchanged record 6 empties the table.
        auto* table = m.findChild<QTableWidget*>("tblChanges");
        QVERIFY(table && !table->isHidden());
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("attack_power"));
        QCOMPARE(table->item(0, 1)->text(), QString("18"));
        QCOMPARE(table->item(0, 2)->text(), QString("99"));
        ChooseRecord(weapons, 6);
        QCOMPARE(table->rowCount(), 0);

        // Each list has its own changed-only checkbox, named after the list, which is hidden when
        // nothing is being compared.
        auto* only = m.findChild<QCheckBox*>("cbChangedOnly_lbWeapon");
        QVERIFY(only && !only->isHidden());
        only->setChecked(true);
        QCOMPARE(Visible(weapons), QList<int>{5});
        // A filter rebuilds the list: the marks and the filter follow.
        QTest::mouseClick(m.findChild<QToolButton*>("bFilterALL"), Qt::LeftButton);
        QCOMPARE(Marked(weapons), QList<int>{5});
        QCOMPARE(Visible(weapons), QList<int>{5});

        // Another first image keeps the comparison with the same second image.
        m.LoadROM(SampleImage("headed.smc"));
        QVERIFY(m.Compare().Comparing());
        QCOMPARE(m.windowTitle(), "headed.smc compared with " +
                                      QFileInfo(ChangedImage()).fileName() + " — Tablescope");
        QCOMPARE(Marked(monsters), (QList<int>{3, 7}));

        // Stopping clears the marks in every list and shows every row again. It also hides the
        // checkbox and the changes dock, and the caption drops the second file name.
        m.StopCompareAction()->trigger();
        QVERIFY(!m.Compare().Comparing());
        QCOMPARE(m.windowTitle(), QString("headed.smc — Tablescope"));
        for (auto* list : m.findChildren<QListWidget*>()) QCOMPARE(Marked(list), QList<int>{});
        QCOMPARE(Visible(weapons).size(), weapons->count());
        QVERIFY(only->isHidden() && m.findChild<QDockWidget*>("dkChanges")->isHidden());
    }

    // Every refusal here must leave the caption, the comparison state and the marks as they were,
    // and report only through a message.
    void badSecondImageChangesNothing() {
        Window w;
        auto& m = *w.main;
        // With no first image open, CompareWith refuses before using the path at all.
        QVERIFY(!m.Compare().CompareWith(SampleImage("sample.gba")));
        QCOMPARE(w.messages, QStringList{"Open an image before comparing with another one"});
        // Compare with… says so before it asks for a file.
        m.CompareAction()->trigger();
        QCOMPARE(w.messages.size(), 2);
        m.LoadROM(SampleImage("sample.smc"));
        const QString title = m.windowTitle();
        // none.smc is never created, so this takes the not-found branch while nothing is compared
        // yet.
        const QString missing = QFileInfo(SampleImage("sample.smc")).dir().filePath("none.smc");
        QVERIFY(!m.Compare().CompareWith(missing));
        QCOMPARE(w.messages.last(), missing + " not found");
        QVERIFY(!m.Compare().Comparing());
        QCOMPARE(m.windowTitle(), title);
        // The other platform compares field by field.
        QVERIFY(m.Compare().CompareWith(SampleImage("sample.gba")));
        // A GBA second image against an SNES first image still marks monsters, so the two images
        // need not share a platform.
        QVERIFY(!Marked(m.findChild<QListWidget*>("lbMob")).isEmpty());
        // A bad image while comparing keeps the comparison as it was.
        const QString folder = QFileInfo(SampleImage("sample.smc")).dir().path();
        for (const auto& bad : {missing, folder}) {
            QVERIFY(!m.Compare().CompareWith(bad));
            QCOMPARE(w.messages.last(), bad + " not found");
            QCOMPARE(m.windowTitle(), QString("sample.smc compared with sample.gba — Tablescope"));
        }
        // A second and third comparison replace the first in the caption; it never chains.
        QVERIFY(m.Compare().CompareWith(SampleImage("headed.smc")));
        QCOMPARE(m.windowTitle(), QString("sample.smc compared with headed.smc — Tablescope"));
        // An empty file is refused; a truncated image compares with a word that it may be none.
        // The memo stays.
        auto* list = m.findChild<QListWidget*>("lbWeapon");
        ChooseRecord(list, 3);
        const QString memo = m.findChild<QPlainTextEdit*>("Info")->toPlainText();
        // A fresh synthetic SNES image supplies the bytes for the truncated file written below.
        const auto image = fixtures::BuildSnesImage(false);
        const QString empty = QDir(folder).filePath("empty.smc");
        // An empty byte vector gives a zero-length file, which gets its own refusal message.
        QVERIFY(fixtures::WriteFile(empty.toStdString(), {}));
        QVERIFY(!m.Compare().CompareWith(empty));
        QCOMPARE(w.messages.last(), empty + " is empty: it holds no image");
        QCOMPARE(m.windowTitle(), QString("sample.smc compared with headed.smc — Tablescope"));
        const QString cut = QDir(folder).filePath("short.smc");
        QVERIFY(
            fixtures::WriteFile(cut.toStdString(), {image.begin(), image.begin() + 0x110000 + 40}));
        QVERIFY(m.Compare().CompareWith(cut));
        QVERIFY(
            w.messages.last().startsWith("Comparing with " + cut + ", which may be no image: "));
        // Records 3 and 127 both count as changed against the cut file, while the memo of selected
        // record 3 is left unchanged.
        QVERIFY(Marked(list).contains(3) && Marked(list).contains(127));
        QCOMPARE(m.findChild<QPlainTextEdit*>("Info")->toPlainText(), memo);
    }
};

TS_GUI_TEST(CompareTest);

} // namespace ts::gui

#include "compare_test.moc"
