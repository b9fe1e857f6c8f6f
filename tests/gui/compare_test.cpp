#include <QAction>
#include <QCheckBox>
#include <QDir>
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
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(app::kChangedRole).toBool())
            out << list->item(row)->data(Qt::UserRole).toInt();
    return out;
}

QList<int> Visible(QListWidget* list) {
    QList<int> out;
    for (int row = 0; row < list->count(); ++row)
        if (!list->isRowHidden(row)) out << list->item(row)->data(Qt::UserRole).toInt();
    return out;
}

void Select(QListWidget* list, int index) {
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == index) list->setCurrentRow(row);
}

} // namespace

class CompareTest : public QObject {
    Q_OBJECT
  private slots:
    void marksFiltersAndShowsChangedFields() {
        Window w;
        auto& m = *w.main;
        QCOMPARE(m.CompareAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(!m.StopCompareAction()->isEnabled());
        m.LoadROM(SampleImage("sample.smc"));
        auto* weapons = m.findChild<QListWidget*>("lbWeapon");
        auto* monsters = m.findChild<QListWidget*>("lbMob");
        auto* armours = m.findChild<QListWidget*>("lbArmor");
        auto* info = m.findChild<QPlainTextEdit*>("Info");
        Select(weapons, 5);
        const QString memo = info->toPlainText();
        const QStringList texts = [&] {
            QStringList t;
            for (int row = 0; row < weapons->count(); ++row) t << weapons->item(row)->text();
            return t;
        }();

        QVERIFY(m.Compare().CompareWith(ChangedImage()));
        QCOMPARE(w.messages, QStringList());
        QCOMPARE(m.windowTitle(), SampleImage("sample.smc") + " compared with " + ChangedImage());
        QCOMPARE(Marked(weapons), QList<int>{5});
        QCOMPARE(Marked(monsters), (QList<int>{3, 7}));
        QCOMPARE(Marked(armours), QList<int>{});
        QVERIFY(weapons->item(5)->font().bold());
        // Texts and the first image's memo stay as they were.
        for (int row = 0; row < weapons->count(); ++row)
            QCOMPARE(weapons->item(row)->text(), texts[row]);
        QCOMPARE(info->toPlainText(), memo);

        auto* table = m.findChild<QTableWidget*>("tblChanges_Info");
        QVERIFY(table && !table->isHidden());
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("attack_power"));
        QCOMPARE(table->item(0, 1)->text(), QString("18"));
        QCOMPARE(table->item(0, 2)->text(), QString("99"));
        Select(weapons, 6);
        QCOMPARE(table->rowCount(), 0);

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
        QCOMPARE(m.windowTitle(), SampleImage("headed.smc") + " compared with " + ChangedImage());
        QCOMPARE(Marked(monsters), (QList<int>{3, 7}));

        m.StopCompareAction()->trigger();
        QVERIFY(!m.Compare().Comparing());
        QCOMPARE(m.windowTitle(), SampleImage("headed.smc"));
        for (auto* list : m.findChildren<QListWidget*>()) QCOMPARE(Marked(list), QList<int>{});
        QCOMPARE(Visible(weapons).size(), weapons->count());
        QVERIFY(only->isHidden() && table->isHidden());
    }

    void badSecondImageChangesNothing() {
        Window w;
        auto& m = *w.main;
        QVERIFY(!m.Compare().CompareWith(SampleImage("sample.gba")));
        QCOMPARE(w.messages.size(), 1); // nothing loaded yet
        m.LoadROM(SampleImage("sample.smc"));
        const QString title = m.windowTitle();
        const QString missing = QFileInfo(SampleImage("sample.smc")).dir().filePath("none.smc");
        QVERIFY(!m.Compare().CompareWith(missing));
        QCOMPARE(w.messages.last(), missing + " not found");
        QVERIFY(!m.Compare().Comparing());
        QCOMPARE(m.windowTitle(), title);
        // The other platform compares field by field.
        QVERIFY(m.Compare().CompareWith(SampleImage("sample.gba")));
        QVERIFY(!Marked(m.findChild<QListWidget*>("lbMob")).isEmpty());
        // A bad image while comparing keeps the comparison as it was.
        const QString folder = QFileInfo(SampleImage("sample.smc")).dir().path();
        for (const auto& bad : {missing, folder}) {
            QVERIFY(!m.Compare().CompareWith(bad));
            QCOMPARE(w.messages.last(), bad + " not found");
            QCOMPARE(m.windowTitle(), title + " compared with " + SampleImage("sample.gba"));
        }
        // Empty and truncated images load what they hold, like a first image; the memo stays.
        auto* list = m.findChild<QListWidget*>("lbWeapon");
        Select(list, 3);
        const QString memo = m.findChild<QPlainTextEdit*>("Info")->toPlainText();
        const auto image = fixtures::BuildSnesImage(false);
        for (const auto& [name, size] : {std::pair{"empty.smc", std::size_t{0}},
                                         std::pair{"short.smc", std::size_t{0x110000 + 40}}}) {
            const QString path = QDir(folder).filePath(name);
            QVERIFY(fixtures::WriteFile(path.toStdString(),
                                        {image.begin(), image.begin() + std::ptrdiff_t(size)}));
            QVERIFY(m.Compare().CompareWith(path));
            QVERIFY(Marked(list).contains(3) && Marked(list).contains(127));
            QCOMPARE(m.findChild<QPlainTextEdit*>("Info")->toPlainText(), memo);
        }
    }
};

TS_GUI_TEST(CompareTest);

} // namespace ts::gui

#include "compare_test.moc"
