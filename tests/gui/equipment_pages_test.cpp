/*
 * Checks the weapon and armour pages against the tables of a loaded synthetic image. Each test
 * builds a fresh window, loads an image, then drives the page through its list, filter buttons,
 * type menu or keyboard. It compares what the page shows with the raw record bytes read back
 * through EditableData or Context().Data(). The helpers read list entries by text or by the table
 * index kept under Qt::UserRole, so a test can check a filter's result record by record.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/widgets/arrow_popup_button.h"
#include "rom/format.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

// Entry texts in list order; the sort check compares these with a case-insensitive stable sort of
// themselves.
QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Each entry stores its table index under Qt::UserRole, so the index of a filtered or sorted entry
// is read back here rather than taken from its row.
QList<int> Indices(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->data(Qt::UserRole).toInt();
    return out;
}

// An empty string for a missing label makes the following QCOMPARE fail instead of dereferencing
// null.
QString Text(const app::TfmMain& m, const char* name) {
    if (const auto* l = m.findChild<QLabel*>(name)) return l->text();
    return {};
}

} // namespace

class EquipmentPagesTest : public QObject {
    Q_OBJECT
  private slots:
    void selectingAWeaponFillsMemoLabelsAndTicks() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto* list = m.findChild<QListWidget*>("lbWeapon");
        // Before any filter the list holds every record in table order, so row 5 is record 5.
        list->setCurrentRow(5);
        const auto& d = EditableData(m);
        const auto& r = d.weaponTable[5];
        const QString memo = m.findChild<QPlainTextEdit*>("Info")->toPlainText();
        // The memo opens with the record's raw bytes in hex, starting with bytes 0 and 1.
        QVERIFY(
            memo.startsWith(QString::fromStdString(Format("Data (hex): %.2x %.2x", {r[0], r[1]}))));
        QVERIFY(memo.contains("Name:         " + QString::fromStdString(fixtures::ItemName(5))));
        // The label shows byte 7 twice, in decimal and in hex.
        QCOMPARE(Text(m, "lAttack"), QString::fromStdString(Format("%3d ($%.2x)", {r[7], r[7]})));
        // Each checkbox's number is the bit it mirrors: cbTarget7 is bit 7 (0x80) of byte 0, and
        // cbAtkType5 is bit 5 (0x20) of byte 1.
        QCOMPARE(m.findChild<QCheckBox*>("cbTarget7")->isChecked(), (r[0] & 0x80) != 0);
        QCOMPARE(m.findChild<QCheckBox*>("cbAtkType5")->isChecked(), (r[1] & 0x20) != 0);
        // Keyboard navigation shows the next record like a click.
        list->setFocus();
        // Down from row 5 makes row 6 current, and the memo shows the index in decimal and then in
        // hex.
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(
            m.findChild<QPlainTextEdit*>("Info")->toPlainText().contains("Index:        6 (06)"));
    }

    void weaponFiltersAndSorting() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        const auto& d = EditableData(m);
        auto* list = m.findChild<QListWidget*>("lbWeapon");
        QTest::mouseClick(m.findChild<QToolButton*>("bFilter3"), Qt::LeftButton); // Sword, code 4
        QVERIFY(list->count() > 0);
        // The low six bits of byte 2 hold the code the filter matches, so every listed record must
        // carry code 4.
        for (int i : Indices(list)) QCOMPARE(d.weaponTable[i][2] & 0x3F, 4);
        QTest::mouseClick(m.findChild<QToolButton*>("bFilterThrow"), Qt::LeftButton);
        // After the throw filter, no listed record has bit 0x40 of byte 2 set.
        for (int i : Indices(list)) QCOMPARE(d.weaponTable[i][2] & 0x40, 0);
        QTest::mouseClick(m.findChild<QToolButton*>("bFilterALL"), Qt::LeftButton);
        // The all filter brings back all 128 weapon records.
        QCOMPARE(list->count(), 128);
        QTest::mouseClick(m.findChild<QToolButton*>("bFilterSort"), Qt::LeftButton);
        const auto texts = Texts(list);
        auto sorted = texts;
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(texts, sorted);
        // Sorting moves each entry with its stored index, so each text must still be the name of
        // the record it points to.
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(
                list->item(row)->text(),
                QString::fromStdString(d.itemNames[list->item(row)->data(Qt::UserRole).toInt()]));
        // The record shown before the sort stays shown and highlighted.
        QCOMPARE(list->selectedItems().size(), 1);
    }

    void boostBoxesFollowTheBoostByte() {
        Window w;
        auto& m = *w.main;
        // The window is shown because isVisible is only true for widgets inside a shown window.
        m.show();
        m.LoadROM(SampleImage("sample.smc"));
        auto& d = EditableData(m);
        d.weaponTable[0][3] = 0x8D; // stat boost "+5/-5", Magic
        // The byte is planted after the load, so the page only shows it once the record is chosen
        // again; ChooseRecord re-shows it even when record 0 is already current.
        ChooseRecord(m.findChild<QListWidget*>("lbWeapon"), 0);
        auto* edit = m.findChild<QLineEdit*>("eBoost");
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->text(), QString("+5/-5"));
        QCOMPARE(m.findChild<QCheckBox*>("cbBoost3")->text(), QString("Magic"));
        QVERIFY(m.findChild<QCheckBox*>("cbBoost3")->isChecked());
        // With this boost byte, the page shows the edit box and the Magic box and hides cbBoost0.
        QVERIFY(!m.findChild<QCheckBox*>("cbBoost0")->isVisible());
    }

    void armourSlotAndTypeFilters() {
        Window w;
        auto& m = *w.main;
        m.show();
        m.LoadROM(SampleImage("sample.smc"));
        const auto& d = EditableData(m);
        auto* list = m.findChild<QListWidget*>("lbArmor");
        QTest::mouseClick(m.findChild<QToolButton*>("bFilterA2"), Qt::LeftButton); // Headgear
        QVERIFY(list->count() > 0);
        // Byte 0 of an armour record holds its slot, and the headgear button keeps only slot value
        // 4.
        for (int i : Indices(list)) QCOMPARE(int(d.armourTable[i][0]), 4);
        auto* type = m.findChild<app::TArrowPopupButton*>("bFilterAType");
        auto* menu = m.findChild<QMenu*>("popArmorType");
        // The face names the type it filters by before any choice.
        QCOMPARE(type->text(), QString("Common Gear"));
        // A menu choice filters by type whatever slot button is down.
        menu->findChild<QAction*>("Lighthelmet1")->trigger();
        QCOMPARE(type->text(), QString("Light Helmet"));
        QVERIFY(list->count() > 0);
        // The type menu's choice matches code 19 in the low six bits of byte 2, and it replaces
        // the slot filter without releasing the slot button.
        for (int i : Indices(list)) QCOMPARE(d.armourTable[i][2] & 0x3F, 19);
        QVERIFY(m.findChild<QToolButton*>("bFilterA2")->isChecked());
        // The sort toggle goes back to the slot filter.
        QTest::mouseClick(m.findChild<QToolButton*>("bFilterArmorSort"), Qt::LeftButton);
        // Toggling sort reapplies the slot filter, so each entry is headgear again.
        for (int i : Indices(list)) QCOMPARE(int(d.armourTable[i][0]), 4);
        // A click on the face re-applies the chosen type.
        QTest::mouseClick(type, Qt::LeftButton, {}, QPoint(5, type->height() / 2));
        for (int i : Indices(list)) QCOMPARE(d.armourTable[i][2] & 0x3F, 19);
        // A press on the arrow strip opens the menu below the button and rebuilds nothing.
        const int before = list->count();
        QTest::mouseClick(m.findChild<QToolButton*>("bFilterAALL"), Qt::LeftButton);
        const int all = list->count();
        // The all filter must change the count, or the final check could not tell a rebuild from
        // no rebuild.
        QVERIFY(all != before);
        bool opened = false;
        QPoint at;
        // The zero-delay timer fires once the event loop turns, which happens while the menu is
        // open from the press below. It records the menu's state and position, then closes the
        // menu so the press returns.
        QTimer::singleShot(0, [&] {
            opened = menu->isVisible();
            at = menu->pos();
            menu->close();
        });
        // The press is 3 pixels inside the right edge, on the arrow strip.
        QTest::mousePress(type, Qt::LeftButton, {}, QPoint(type->width() - 3, type->height() / 2));
        QVERIFY(opened);
        // Right under the button (x may be kept on screen; the menu's frame may add a pixel).
        QVERIFY(qAbs(at.y() - type->mapToGlobal(QPoint(0, type->height())).y()) <= 1);
        // An unchanged count shows that opening the menu did not refilter the list.
        QCOMPARE(list->count(), all);
    }

    void selectingAnArmourFillsMemoAndLabels() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        m.findChild<QListWidget*>("lbArmor")->setCurrentRow(0);
        const QString memo = m.findChild<QPlainTextEdit*>("InfoA")->toPlainText();
        // The memo starts with a column ruler over the record's twelve bytes, +0 to +B.
        QVERIFY(memo.startsWith("            +0 +1 +2 +3 +4 +5 +6 +7 +8 +9 +A +B\n"));
        // Armour record 0 is shown as index 128 (0x80).
        QVERIFY(memo.contains("Index:       128 (80)"));
        const auto& r = m.Context().Data().armourTable[0];
        QCOMPARE(Text(m, "lWeight"), QString::fromStdString(Format("%3d ($%.2x)", {r[1], r[1]})));
        // cbSlot1 mirrors bit 1 (value 2) of the slot byte.
        QCOMPARE(m.findChild<QCheckBox*>("cbSlot1")->isChecked(), (r[0] & 2) != 0);
    }
};

TS_GUI_TEST(EquipmentPagesTest);

} // namespace ts::gui

#include "equipment_pages_test.moc"
