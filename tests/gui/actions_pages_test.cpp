/*
 * Drives the item, action, ability and job pages of the main window against the sample images. It
 * checks what they show against the data tables and view functions the window reads. Each test
 * loads an image and often edits the loaded tables through EditableData so a record has known
 * bytes. It then picks records, clicks filter and sort buttons or moves controls, and reads back
 * list rows, memo text, labels, edits and check boxes. The anonymous-namespace helpers turn
 * widgets into comparable lists: table indices from Qt::UserRole, captions, and ticks encoded as
 * 1, 0 or -1 for rows without a box. The separator and sprite tests compare painted pixels, so
 * they show the window first.
 */
#include <algorithm>
#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/pages/action_page.h"
#include "app/widgets/canvas_view.h"
#include "app/widgets/job_sprite_widget.h"
#include "rom/format.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"
#include "views/check_lists.h"
#include "views/job_view.h"

namespace ts::gui {

namespace {

// Reads the table index each row stores under Qt::UserRole, in row order, so a sorted list can
// still be mapped back to its records.
QList<int> Indices(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->data(Qt::UserRole).toInt();
    return out;
}

QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Compares case-insensitively with a strict less-than, so equal neighbours pass and "axe" before
// "Bow" counts as sorted.
bool SortedByName(const QStringList& texts) {
    return std::is_sorted(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
}

// Collects every index in [0, count) that the predicate accepts, ascending, which is the order an
// unsorted filtered list shows.
QList<int> Matching(int count, const std::function<bool(int)>& pass) {
    QList<int> out;
    for (int i = 0; i < count; ++i)
        if (pass(i)) out << i;
    return out;
}

// A missing label yields "<missing name>" instead of a null dereference, so the comparison fails
// with the widget's name in the message; Edit does the same for line edits.
QString Label(const QWidget& w, const char* name) {
    const auto* l = w.findChild<QLabel*>(name);
    return l ? l->text() : QString("<missing %1>").arg(name);
}

QString Edit(const QWidget& w, const QString& name) {
    const auto* e = w.findChild<QLineEdit*>(name);
    return e ? e->text() : QString("<missing %1>").arg(name);
}

// A missing check box reads as unticked.
bool Ticked(const QWidget& w, const char* name) {
    const auto* b = w.findChild<QCheckBox*>(name);
    return b && b->isChecked();
}

// QVERIFY2 returns from this helper when the button is missing, so the failure is recorded and the
// click skipped while the calling test keeps running.
void Click(const QWidget& w, const char* button) {
    auto* b = w.findChild<QToolButton*>(button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Selects the entry of the list that carries table index i.
QString ByteValue(int b) {
    // Formats a value as the stat and command edits show it: decimal right-aligned in three
    // columns, then a dollar sign and at least two hex digits, so 5 becomes "  5 ($05)".
    return QString::fromStdString(Format("%3d ($%.2x)", {b, b}));
}

// The tick of each item of a check-list box; -1 for an item without a check box.
QList<int> Ticks(const QListWidget* list) {
    QList<int> out;
    for (int i = 0; i < list->count(); ++i) {
        const auto* item = list->item(i);
        // A row counts as a box only if it is user-checkable and also holds a check-state value;
        // rows lacking either, such as headers, come out as -1.
        const bool checkable = (item->flags() & Qt::ItemIsUserCheckable) != 0;
        const bool hasBox = item->data(Qt::CheckStateRole).isValid();
        out << (checkable && hasBox ? (item->checkState() == Qt::Checked ? 1 : 0) : -1);
    }
    return out;
}

// Turns the view's tick bits into the encoding Ticks uses, 1 or 0 per row, then overwrites the
// header rows with -1; with headers {0, 16} on 30 bits, rows 0 and 16 become -1 whatever their
// bits say. Each header must be a valid index into ticks.
QList<int> Expected(const std::vector<bool>& ticks, std::initializer_list<int> headers) {
    QList<int> out;
    for (bool t : ticks) out << (t ? 1 : 0);
    for (int h : headers) out[h] = -1;
    return out;
}

} // namespace

class ActionsPagesTest : public QObject {
    Q_OBJECT
  private slots:
    // Byte 2 of a consumable record holds the bits each use filter tests. The edits are made after
    // loading, so they reach the list only through the filter clicks. Record 4 gets 0x32 = 0x20 |
    // 0x10 | 0x02, so it drops out under Battle, Drink and Mix.
    void itemFiltersListByUseAndSortingKeepsThem() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto& d = EditableData(m);
        d.consumableItemTable[3][2] = 0x40; // not for Throw
        d.consumableItemTable[4][2] = 0x32; // not for Battle, Drink or Mix
        auto* list = m.findChild<QListWidget*>("lbItem");
        const struct {
            const char* button;
            const char* hint;
            int tag;
        } cases[] = {{"bThrow", "Can be Thrown", 64},
                     {"bBattle", "Can be used as Item in a Battle", 32},
                     {"bMix", "Can be Mixed", 2},
                     {"bDrink", "Can be Drinked", 16},
                     {"bFilterItemALL", "ALL", 0}};
        // For each button the tooltip is checked first, then the list must hold exactly the
        // records whose byte 2 lacks that tag; tag 0 for ALL lets all 36 through, so the loop ends
        // with the filter off.
        for (const auto& c : cases) {
            QCOMPARE(m.findChild<QToolButton*>(c.button)->toolTip(), QString(c.hint));
            Click(m, c.button);
            const auto want =
                Matching(36, [&](int i) { return (d.consumableItemTable[i][2] & c.tag) == 0; });
            QCOMPARE(Indices(list), want);
        }
        QCOMPARE(list->count(), 36);
        // Consumable record 0 carries item name 224; the loop at the end uses the same +224 offset
        // to match each row's caption.
        QCOMPARE(list->item(0)->text(), QString::fromStdString(fixtures::ItemName(224)));
        Click(m, "bMix");
        auto mixable = Indices(list);
        QVERIFY(!mixable.contains(4));
        // Sorting must keep the Mix filter pressed and only reorder rows, so the sorted indices,
        // put back in order, equal the filtered set.
        Click(m, "bFilterItemSort");
        QVERIFY(m.findChild<QToolButton*>("bMix")->isChecked());
        QVERIFY(SortedByName(Texts(list)));
        auto sortedIndices = Indices(list);
        std::sort(sortedIndices.begin(), sortedIndices.end());
        QCOMPARE(sortedIndices, mixable);
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->text(),
                     QString::fromStdString(
                         d.itemNames[list->item(row)->data(Qt::UserRole).toInt() + 224]));
    }

    // On the GBA image record 0 gets the bytes 40 02 40 45 85 07 08 09. The memo dumps them in hex
    // and reports index 224, E0 in hex, matching the +224 name offset.
    void selectingAnItemFillsMemoLabelsAndTicks() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        auto& d = EditableData(m);
        d.consumableItemTable[0] = {0x40, 0x02, 0x40, 0x45, 0x85, 7, 8, 9};
        auto* list = m.findChild<QListWidget*>("lbItem");
        ChooseRecord(list, 0);
        const QString memo = m.findChild<QPlainTextEdit*>("InfoI")->toPlainText();
        QVERIFY(memo.startsWith("Data (hex): 40 02 40 45 85 07 08 09\n"));
        QVERIFY(memo.contains("Index:          224 (E0)\n"));
        // Byte 2 is 0x40, the Throw bit the filter test uses, so Throw reads NO while Mix, bit
        // 0x02, reads YES.
        QVERIFY(memo.contains("Use with Throw: NO"));
        QVERIFY(memo.contains("Use with Mix:   YES"));
        QCOMPARE(Label(m, "lDFI"), QString("  5 ($05)"));
        // Byte 3 (0x45 = 69) is shown as the property and byte 7 (9) as the third parameter, each
        // as decimal plus hex.
        QCOMPARE(Label(m, "lPropertyI"), QString(" 69 ($45)"));
        QCOMPARE(Label(m, "lParamI3"), QString("  9 ($09)"));
        QCOMPARE(Label(m, "lPropertyIInfo"), QString::fromStdString(d.propertyTexts[5]));
        QVERIFY(Ticked(m, "cbCantAvoid"));
        QVERIFY(Ticked(m, "cbItemTarget6"));
        QVERIFY(!Ticked(m, "cbItemTarget7"));
        QVERIFY(Ticked(m, "cbItemAtkType1"));
        QVERIFY(Ticked(m, "cbItemSpecial6"));
        QCOMPARE(m.findChild<QCheckBox*>("cbItemSpecial6")->text(), QString("Cant use with Throw"));
        QVERIFY(!Ticked(m, "cbItemSpecial1"));
        // The next item clears what does not apply.
        d.consumableItemTable[1] = {0, 0, 0, 0x3F, 0x05, 0, 0, 0};
        ChooseRecord(list, 1);
        QVERIFY(!Ticked(m, "cbCantAvoid"));
        QVERIFY(!Ticked(m, "cbItemSpecial6"));
        QCOMPARE(Label(m, "lPropertyIInfo"), QString("???"));
    }

    // Byte 1 of an action record holds the magic-type bits the six type filters test, while the
    // other filters are fixed index ranges. Zeroing record 410's type byte shows that a range
    // filter ignores it. Giving record 7 the White bit 0x02 guarantees White Magic lists it.
    void actionFiltersAndSortingKeepTheFilter() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto& d = EditableData(m);
        d.actionTable[410][1] = 0; // a range lists whatever the record holds
        d.actionTable[7][1] = 0x02;
        auto* list = m.findChild<QListWidget*>("lbMagic");
        QCOMPARE(list->count(), 530);
        // Inclusive bounds: range(409, 412) accepts 409, 410, 411 and 412.
        const auto range = [](int first, int last) {
            return [=](int i) { return i >= first && i <= last; };
        };
        // The inner lambda copies tag but refers to d, so it reads the table at call time and
        // needs d alive while cases is in use.
        const auto type = [&](int tag) {
            return [&d, tag](int i) { return (d.actionTable[i][1] & tag) != 0; };
        };
        const struct {
            const char* button;
            const char* hint;
            std::function<bool(int)> pass;
        } cases[] = {
            {"bFilterM1", "Blue Magic", type(1)},
            {"bFilterM2", "White Magic", type(2)},
            {"bFilterM3", "Black Magic", type(4)},
            {"bFilterM4", "Time Magic", type(8)},
            {"bFilterM5", "Summon", type(16)},
            {"bFilterM6", "Songs", type(32)},
            {"bDarkArts", "DarkArts", range(243, 252)},
            {"bFilter_Animals", "Animals", range(256, 264)},
            {"bFilter_Mix", "Mix Effects", range(265, 326)},
            {"bFilter_Gaia", "Gaia Effects", range(330, 351)},
            {"bCombine", "Combine", range(361, 408)},
            {"bOath", "Oath", range(409, 412)},
            {"bPredict", "Predict", range(413, 422)},
            {"bCondemn", "Condemn", range(426, 529)},
            {"bFilterMagicALL", "ALL", [](int) { return true; }},
        };
        // Each button must list exactly the indices its predicate accepts out of the 530 actions,
        // in index order; ALL comes last, so the list is full afterwards.
        for (const auto& c : cases) {
            QCOMPARE(m.findChild<QToolButton*>(c.button)->toolTip(), QString(c.hint));
            Click(m, c.button);
            QCOMPARE(Indices(list), Matching(530, c.pass));
        }
        Click(m, "bOath");
        // Record 410 stays listed under Oath despite its zero type byte.
        QCOMPARE(Indices(list), (QList<int>{409, 410, 411, 412}));
        Click(m, "bFilterM2");
        const auto white = Indices(list);
        QVERIFY(white.contains(7));
        // As with items, sorting keeps White Magic down and only reorders the same records.
        Click(m, "bFilterMagicSort");
        QVERIFY(m.findChild<QToolButton*>("bFilterM2")->isChecked());
        QVERIFY(SortedByName(Texts(list)));
        auto again = Indices(list);
        std::sort(again.begin(), again.end());
        QCOMPARE(again, white);
        // A new load keeps the filter that is down and the action shown, when it is listed.
        const int shown = list->currentItem()->data(Qt::UserRole).toInt();
        // Reloading the image keeps the list filtered to White Magic, hence fewer than 530 rows,
        // and makes the row of the previously shown record current again.
        m.LoadROM(SampleImage("sample.smc"));
        QVERIFY(list->count() < 530);
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), shown);
    }

    // Record 5 gets 60 81 4F 85 85 FF 02 0A; the memo opens with a byte-offset ruler above the hex
    // dump.
    void selectingAnActionFillsMemoLabelsAndTicks() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto& d = EditableData(m);
        d.actionTable[5] = {0x60, 0x81, 0x4F, 0x85, 0x85, 255, 2, 10};
        auto* list = m.findChild<QListWidget*>("lbMagic");
        ChooseRecord(list, 5);
        const QString memo = m.findChild<QPlainTextEdit*>("InfoMag")->toPlainText();
        QVERIFY(memo.startsWith("            +0 +1 +2 +3 +4 +5 +6 +7\n"
                                "Data (hex): 60 81 4F 85 85 FF 02 0A\n"));
        QVERIFY(memo.contains("Name:          " + QString::fromStdString(fixtures::ActionName(5))));
        // Byte 2 (0x4F = 79) shows as lMisc1, and byte 5 (0xFF = 255) as the first parameter, read
        // as every element.
        QCOMPARE(Label(m, "lMisc1"), QString(" 79 ($4F)"));
        QCOMPARE(Label(m, "lNumHits"), QString("Num of hits:   16"));
        QCOMPARE(Label(m, "lLearnable"), QString("Learnable:     YES"));
        QCOMPARE(Label(m, "lReflectable"), QString("Reflectable:   NO"));
        QCOMPARE(Label(m, "lMPCost"), QString("MP Cost:       5"));
        QCOMPARE(Label(m, "lUnavoidable"), QString("Unavoidable:   YES"));
        QCOMPARE(Label(m, "lFormula"), QString("Dmg formula:  133 ($85)"));
        QCOMPARE(Label(m, "lParamM1"), QString("255 ($FF)"));
        QCOMPARE(Label(m, "lParamM1Info"), QString("Element: ALL"));
        QCOMPARE(Label(m, "lParamM2Info"), QString("Atk Power"));
        QCOMPARE(Label(m, "lParamM3Info"), QString("Flag?"));
        const struct {
            const char* box;
            bool ticked;
        } ticks[] = {{"cbMagicTarget7", false}, {"cbMagicTarget6", true},
                     {"cbMagicTarget5", true},  {"cbMagicTarget0", false},
                     {"cbMagicAtkType7", true}, {"cbMagicAtkType0", true},
                     {"cbMagicAtkType1", false}};
        // QVERIFY2 names the failing box, so one wrong tick can be told apart among the seven.
        for (const auto& t : ticks) QVERIFY2(Ticked(m, t.box) == t.ticked, t.box);
    }

    // The window is shown because the separator check grabs painted pixels. SeparatorAbove is
    // asked for each row; with ALL down it is true at exactly the 18 listed rows, and sorting
    // leaves it at the same row numbers.
    void dottedSeparatorsAtFixedRowsWhileAllIsDown() {
        Window w;
        auto& m = *w.main;
        m.show();
        m.LoadROM(SampleImage("sample.smc"));
        m.ShowPage(m.findChild<QWidget*>("tsMagic"));
        auto* list = m.findChild<QListWidget*>("lbMagic");
        const auto* delegate = qobject_cast<app::MagicItemDelegate*>(list->itemDelegate());
        QVERIFY(delegate);
        const QList<int> rows = {18,  36,  54,  72,  87,  113, 130, 160, 243,
                                 253, 256, 265, 353, 361, 409, 413, 423, 426};
        const auto separatorRows = [&] {
            return Matching(list->count(), [&](int r) { return delegate->SeparatorAbove(r); });
        };
        QCOMPARE(separatorRows(), rows);
        Click(m, "bFilterMagicSort"); // by list row, sorted or not
        QCOMPARE(separatorRows(), rows);

        // The line is painted: grey dots along the top edge of row 18, none on row 19.
        const auto greyDots = [&](int row) {
            // Centring the row first keeps it inside the viewport, so its top edge is in the
            // grabbed image.
            list->scrollToItem(list->item(row), QAbstractItemView::PositionAtCenter);
            const QRect r = list->visualItemRect(list->item(row));
            const QImage shot = list->viewport()->grab().toImage();
            int n = 0;
            // Counts pixels of exactly (128, 128, 128) along the row's top line; a dotted line
            // covers only part of the width, hence the threshold of more than 10 rather than the
            // full width.
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixelColor(x, r.top()) == QColor(128, 128, 128)) ++n;
            return n;
        };
        QVERIFY(greyDots(18) > 10);
        QCOMPARE(greyDots(19), 0);

        // Any type filter removes every separator; returning to ALL brings back the same rows.
        Click(m, "bFilterM2");
        QVERIFY(separatorRows().isEmpty());
        Click(m, "bFilterMagicALL");
        QCOMPARE(separatorRows(), rows);
    }

    // Ability 128 is given innate bits 0x8001 (bits 0 and 15) and equipment bits 0, 15 and 28. Its
    // check lists must then match InnateTicks and EquipmentTicks of those values.
    void abilityTicksAndHeaderItems() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto& d = EditableData(m);
        d.abilityInnateTable[128] = 0x8001;
        d.abilityEquipmentTable[128] = (1u << 28) | (1u << 15) | 1u;
        auto* list = m.findChild<QListWidget*>("lbAbility");
        QCOMPARE(list->count(), 167);
        auto* innate = m.findChild<QListWidget*>("clbInnate");
        auto* equipment = m.findChild<QListWidget*>("clbEquipment");
        // The equipment list has 30 rows: "Weapons:" at 0 and "Armors:" at 16, which Expected
        // marks -1 to match Ticks, and 28 boxes.
        QCOMPARE(innate->count(), 16);
        QCOMPARE(equipment->count(), 30);
        QCOMPARE(equipment->item(0)->text(), QString("   Weapons:"));
        QCOMPARE(equipment->item(16)->text(), QString("   Armors:"));
        QCOMPARE(equipment->item(29)->text(), QString("Mage Hat"));
        ChooseRecord(list, 128);
        QVERIFY(m.findChild<QPlainTextEdit*>("InfoAb")->toPlainText().contains(
            "Type:          Support"));
        QCOMPARE(Ticks(innate), Expected(InnateTicks(0x8001), {}));
        auto want = Expected(EquipmentTicks(d.abilityEquipmentTable[128]), {0, 16});
        QCOMPARE(Ticks(equipment), want);
        // Bit 0 lands in row 1, just under the Weapons header, and the last row, Mage Hat, is
        // ticked too.
        QCOMPARE(want[1], 1);
        QCOMPARE(want[29], 1);
        // A command ability clears every tick.
        ChooseRecord(list, 127);
        // Record 127 is a command, so every box reads 0 and the two headers remain the only -1
        // entries.
        QVERIFY(m.findChild<QPlainTextEdit*>("InfoAb")->toPlainText().contains(
            "Type:          Command"));
        QVERIFY(!Ticks(innate).contains(1));
        QVERIFY(!Ticks(equipment).contains(1));
        QCOMPARE(Ticks(equipment).count(-1), 2);
        // Sorting reorders the names only.
        Click(m, "bFilterAbilitySort");
        QVERIFY(SortedByName(Texts(list)));
        // Sorting leaves all 167 abilities listed.
        QCOMPARE(list->count(), 167);
    }

    // Job 2's first ability entry is set to {999, 3} so the edit and the label read different
    // fields. The edit prints 999 with hex 3E7, wider than two digits, while the label names
    // ability 3.
    void selectingAJobFillsMemoEditsAndTicks() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto& d = EditableData(m);
        d.jobAbilityLists[2][0] = {999, 3};
        d.jobEquipmentTable[2] = (1u << 28) | (1u << 15) | 2u;
        auto* list = m.findChild<QListWidget*>("lbJob");
        QCOMPARE(list->count(), 26);
        ChooseRecord(list, 2);
        const QString memo = m.findChild<QPlainTextEdit*>("InfoJ")->toPlainText();
        QVERIFY(memo.startsWith("Name:        " + QString::fromStdString(fixtures::JobName(2)) +
                                "\nIndex:       2 (02)\n"));
        const auto& stats = d.jobStatTable[2];
        const char* statEdits[] = {"eJobStr", "eJobAgi", "eJobSta", "eJobMag"};
        // Entries 0 to 3 of the job's stat table fill the four stat edits in ByteValue format.
        for (int k = 0; k < 4; ++k) QCOMPARE(Edit(m, statEdits[k]), ByteValue(stats[k]));
        QCOMPARE(Edit(m, "eJobAb1"), QString("999 ($3E7)"));
        QCOMPARE(Label(m, "lJobAb1"), QString::fromStdString(AbilityNameOf(d, 3)));
        // Each of the seven ability labels, and below each of the four command labels and edits,
        // must match the tables directly.
        for (int n = 1; n <= 7; ++n) {
            const auto& entry = d.jobAbilityLists[2][n - 1];
            QCOMPARE(Label(m, qPrintable("lJobAb" + QString::number(n))),
                     QString::fromStdString(AbilityNameOf(d, entry.ability)));
        }
        for (int c = 1; c <= 4; ++c) {
            const int command = d.jobCommandTable[2][c - 1];
            QCOMPARE(Label(m, qPrintable("lJobCmd" + QString::number(c))),
                     QString::fromStdString(AbilityNameOf(d, command)));
            QCOMPARE(Edit(m, "eJobCmd" + QString::number(c)), ByteValue(command));
        }
        QCOMPARE(Ticks(m.findChild<QListWidget*>("clbInnateJ")),
                 Expected(InnateTicks(d.jobInnateTable[2]), {}));
        const auto equipment = Ticks(m.findChild<QListWidget*>("clbEquipmentJ"));
        QCOMPARE(equipment, Expected(EquipmentTicks(d.jobEquipmentTable[2]), {0, 16}));
        // The value 2u sets bit 1, which lands in row 2; together with bit 0 landing in row 1 for
        // abilities, low bits map to the row one past their number.
        QCOMPARE(equipment[2], 1);
        QCOMPARE(equipment[29], 1);
        Click(m, "bFilterJobSort");
        QVERIFY(SortedByName(Texts(list)));
    }

    // Each step changes one control, updates the local options o to match, and compares the canvas
    // pixel for pixel with what the views paint for the same job, character and options, so o must
    // track the window's state exactly.
    void jobSpriteFollowsJobCharacterAndControls() {
        Window w;
        auto& m = *w.main;
        m.show();
        m.LoadROM(SampleImage("sample.smc"));
        const auto& d = EditableData(m);
        auto* sprite = m.findChild<app::JobSpriteWidget*>();
        auto* canvas = m.findChild<app::CanvasView*>("iJobSprite");
        QVERIFY(sprite && canvas);

        // What the views paint for the job and options the window shows.
        const auto expected = [&](int job, int character, const JobSpriteOptions& o) {
            // Palette rows are built fresh and filled for the character and job, then handed to
            // the painter.
            auto rows = BuildJobPaletteRows();
            ShowJobPalette(d, false, character, job, rows);
            return app::ToQImage(PaintJobSprite(d, false, job, rows, o));
        };
        auto* list = m.findChild<QListWidget*>("lbJob");
        ChooseRecord(list, 3);
        JobSpriteOptions o;
        // Only the background is copied from the widget; every other option starts at its default,
        // character 0 included.
        o.background = sprite->Options().background;
        QCOMPARE(sprite->Job(), 3);
        QCOMPARE(canvas->Image(), expected(3, 0, o));
        // At the default zoom the sprite canvas is 64 by 96.
        QCOMPARE(canvas->Image().size(), QSize(64, 96));

        auto* character = m.findChild<QComboBox*>("cbChar");
        QCOMPARE(character->count(), 5);
        QCOMPARE(character->itemText(4), QString("Krile"));
        character->setCurrentIndex(2);
        o.character = 2;
        QCOMPARE(canvas->Image(), expected(3, 2, o));
        // The widget's palette rows must hold the same SNES colours the views compute for
        // character 2 of job 3.
        auto rows = BuildJobPaletteRows();
        ShowJobPalette(d, false, 2, 3, rows);
        for (std::size_t k = 0; k < rows.size(); ++k)
            QCOMPARE(sprite->Rows()[k].snes, rows[k].snes);
        const auto* box = m.findChild<QGroupBox*>("gbPalette");
        const auto edits = box->findChildren<QLineEdit*>();
        // Row 15's colour edit sits in the palette box at y = 40 + 25 × 15 = 415, 65 wide and 21
        // high, on a 25-pixel row pitch starting at y 40.
        QVERIFY(std::any_of(edits.begin(), edits.end(), [&](const QLineEdit* e) {
            return e->text() == QString::fromStdString(rows[15].rgbText) &&
                   e->geometry() == QRect(192, 40 + 25 * 15, 65, 21);
        }));

        // Another job with the character kept.
        ChooseRecord(list, 7);
        // Choosing job 7 keeps character 2 from the combo box.
        QCOMPARE(canvas->Image(), expected(7, 2, o));

        auto* zoom = m.findChild<QScrollBar*>("sbZoom");
        zoom->setValue(10);
        o.zoom = 10;
        QCOMPARE(Label(m, "lZoom"), QString("Zoom: 10x"));
        // Zoom 10 gives a 160 by 240 canvas, 2.5 times the 64 by 96 size.
        QCOMPARE(canvas->Image().size(), QSize(160, 240));
        QCOMPARE(canvas->Image(), expected(7, 2, o));
        m.findChild<QScrollBar*>("sbJobFrame")->setValue(2);
        o.frame = 2;
        QCOMPARE(Label(m, "lPosition"), QString("Frame: Walking"));
        QCOMPARE(canvas->Image(), expected(7, 2, o));
        m.findChild<QCheckBox*>("cbTransparent")->setChecked(true);
        o.transparent = true;
        QCOMPARE(canvas->Image(), expected(7, 2, o));

        // The sprite button toggles the palette box: hidden after one click, shown again after the
        // second.
        Click(m, "bShowJobSprite");
        QVERIFY(box->isHidden());
        Click(m, "bShowJobSprite");
        QVERIFY(!box->isHidden());
    }

    // On the GBA image, jobs 3, 23 and 25 each give a 64 by 96 canvas whose every pixel has alpha
    // 0, and the palette rows stay empty.
    void gbaJobsPaintNothing() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        auto* list = m.findChild<QListWidget*>("lbJob");
        QCOMPARE(list->count(), 26);
        for (int job : {3, 23, 25}) {
            ChooseRecord(list, job);
            const QImage image = m.findChild<app::CanvasView*>("iJobSprite")->Image();
            QCOMPARE(image.size(), QSize(64, 96));
            bool blank = true;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).alpha() != 0) blank = false;
            QVERIFY(blank);
            for (const auto& row : m.findChild<app::JobSpriteWidget*>()->Rows())
                QVERIFY(row.snes.empty());
        }
    }
};

TS_GUI_TEST(ActionsPagesTest);

} // namespace ts::gui

#include "actions_pages_test.moc"
