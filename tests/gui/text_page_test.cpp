/*
 * Drives the text page's buttons through the main window and checks what it shows. It covers CSV
 * exports of filtered and sorted lists and of whole tables into the memo, and saving the memo
 * under a name from a replaceable file-name prompt. It also covers the translators between game
 * and PC text in SNES and GBA forms, and the GBA text viewer driven by a spin box. The helpers
 * find widgets by object name and read them back as text, so each check compares the window with
 * the view functions (WeaponCSV, ActionCSV, ShowGbaText and others) called directly on the same
 * data. Every slot makes its own Window, whose messages collects what the window reports.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/pages/text_page.h"
#include "rom/format.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"
#include "views/csv_export.h"
#include "views/text_tools.h"

namespace ts::gui {

namespace {

// Splits the memo on '\n'. An empty memo still gives one element, and a memo holding only a header
// gives exactly one line.
QStringList MemoLines(const app::TfmMain& m) {
    return m.findChild<QPlainTextEdit*>("Memo")->toPlainText().split('\n');
}

// Finds any descendant button by object name. A missing name fails the test through QVERIFY2,
// although the calling slot carries on.
void Click(const app::TfmMain& m, const char* name) {
    auto* b = m.findChild<QAbstractButton*>(name);
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Rebuilds the list's entries in their shown order as pairs of the record index stored under
// Qt::UserRole and the row text. This is the input the CSV functions take, so expected memos
// follow the same filter and sort.
ListEntries EntriesOf(const QListWidget* list) {
    ListEntries out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(
            {list->item(i)->data(Qt::UserRole).toInt(), list->item(i)->text().toStdString()});
    return out;
}

QStringList Lines(const Memo& memo) {
    QStringList out;
    for (const auto& l : memo.Lines()) out << QString::fromStdString(l);
    return out;
}

// Tries a line edit first and then a plain-text edit; a "<no name>" marker makes a missing widget
// show up in the comparison.
QString EditText(const app::TfmMain& m, const char* name) {
    if (const auto* e = m.findChild<QLineEdit*>(name)) return e->text();
    if (const auto* e = m.findChild<QPlainTextEdit*>(name)) return e->toPlainText();
    return "<no " + QString(name) + ">";
}

// Sets both kinds of edit if both exist under the name; a name with neither is silently ignored.
void SetEditText(const app::TfmMain& m, const char* name, const QString& text) {
    if (auto* e = m.findChild<QLineEdit*>(name)) e->setText(text);
    if (auto* e = m.findChild<QPlainTextEdit*>(name)) e->setPlainText(text);
}

QString LabelText(const app::TfmMain& m, const char* name) {
    const auto* l = m.findChild<QLabel*>(name);
    return l ? l->text() : "<no " + QString(name) + ">";
}

// Returns the marker "<unreadable>" when the file cannot be opened, so a missing file fails the
// byte comparison instead of matching empty bytes.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    return f.readAll();
}

} // namespace

class TextPageTest : public QObject {
    Q_OBJECT
  private slots:
    void listExportsFollowTheFilteredSortedLists() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        const auto& d = EditableData(m);
        // The filter and sort buttons change the list shown in lbWeapon; the export must then
        // follow that list and not the whole table.
        Click(m, "bFilter3"); // swords
        Click(m, "bFilterSort");
        auto* weapons = m.findChild<QListWidget*>("lbWeapon");
        QVERIFY(weapons->count() > 1);
        Click(m, "bWeaponCSV");
        auto lines = MemoLines(m);
        QCOMPARE(lines.value(0),
                 QString("Name,Type,Atk,DF,Str,Agi,Sta,Mag,Hit,Crit,AtkType,Elem,ElemUp,Special,"
                         "StrongVs"));
        QCOMPARE(lines.size(), weapons->count() + 1);
        for (int i = 0; i < weapons->count(); ++i) {
            const int index = weapons->item(i)->data(Qt::UserRole).toInt();
            const auto& r = d.weaponTable[index];
            // After the name come the Type, Atk and DF columns: byte 2 of the weapon record masked
            // to its low six bits, then bytes 7 and 8.
            QVERIFY(lines[i + 1].startsWith(
                weapons->item(i)->text() +
                QString::fromStdString(Format(",%d,%d,%d,", {r[2] & 0x3F, r[7], r[8]}))));
        }
        // The whole memo must equal WeaponCSV run on the shown entries, which checks the columns
        // not covered by the prefix test.
        QCOMPARE(lines, Lines(WeaponCSV(d, EntriesOf(weapons)).memo));

        Click(m, "bFilterA2");
        Click(m, "bFilterArmorSort");
        auto* armours = m.findChild<QListWidget*>("lbArmor");
        QVERIFY(armours->count() > 1);
        Click(m, "bArmorCSV");
        lines = MemoLines(m);
        QCOMPARE(lines.value(0),
                 QString("Name,Slot,Type,Str,Agi,Sta,Mag,Weight,PDef,MDef,PEva,MEva,Special"));
        QCOMPARE(lines.size(), armours->count() + 1);
        for (int i = 0; i < armours->count(); ++i) {
            const auto& r = d.armourTable[armours->item(i)->data(Qt::UserRole).toInt()];
            // The armour line starts with the name and then byte 0 of the record as the Slot
            // column.
            QVERIFY(lines[i + 1].startsWith(armours->item(i)->text() +
                                            QString::fromStdString(Format(",%d,", {r[0]}))));
        }
        QCOMPARE(lines, Lines(ArmorCSV(d, EntriesOf(armours)).memo));
        QVERIFY(w.messages.isEmpty());
    }

    void tableExportsWalkWholeTables() {
        Window w;
        auto& m = *w.main;
        // Before a load: only headers for the lists, empty names and zeros for the tables.
        Click(m, "bWeaponCSV");
        // With no image loaded the weapon list is empty, so only the header line is exported. The
        // action table is still walked in full: 530 rows of empty names and zeros, plus the
        // header.
        QCOMPARE(MemoLines(m).size(), 1);
        Click(m, "bActionCSV");
        auto lines = MemoLines(m);
        QCOMPARE(lines.size(), 531);
        QCOMPARE(lines[1], QString(",0,0,0,0,0,0,0,0,"));

        m.LoadROM(SampleImage("sample.smc"));
        const auto& d = EditableData(m);
        // Each case pairs a button with its header, its record count and the memo from the view
        // function on the loaded data; a memo has one line more than its record count.
        const struct {
            const char* button;
            QString header;
            int records;
            Memo memo;
        } cases[] = {
            {"bActionCSV", "Name,Target,Type,NumHits,MPCost,DF,P1,P2,P3", 530, ActionCSV(d).memo},
            {"bAbilityCSV", "Name,Str,Agi,Sta,Mag,Innate,Equip", 167, AbilityCSV(d).memo},
            {"bJobCSV", "Name,Str,Agi,Sta,Mag,Innate,Equip,Cmd1,Cmd2,Cmd3,Cmd4", 26,
             JobCSV(d).memo},
        };
        for (const auto& c : cases) {
            Click(m, c.button);
            lines = MemoLines(m);
            QCOMPARE(lines.value(0), c.header);
            QCOMPARE(lines.size(), c.records + 1);
            QCOMPARE(lines, Lines(c.memo));
        }
        // After the loop the memo holds the job export, whose first data line starts with the
        // first job name.
        QVERIFY(MemoLines(m)[1].startsWith(QString::fromStdString(d.jobNames[0]) + ","));

        // The monster list may not be on the window; then only the header is exported.
        Click(m, "bMonsterCSV");
        // The line count follows the list if the window has one; without a list, only the header
        // line is exported.
        const auto* monsters = m.findChild<QListWidget*>("lbMob");
        lines = MemoLines(m);
        QCOMPARE(lines.value(0), QString("Name,Level,HP,MP,Agi,Str,Mag,Mult,PDef,MDef,PEva,MEva,"
                                         "ElemDef,Kind,StatDef"));
        QCOMPARE(lines.size(), 1 + (monsters ? monsters->count() : 0));
    }

    // SetAskFileName replaces the file-name prompt with a lambda that records the offered name and
    // returns answer. An empty answer acts as a cancel.
    void savesTheMemoUnderTheChosenName() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto* page = m.findChild<app::TextPage*>("tsText");
        QVERIFY(page);
        QTemporaryDir dir;
        QStringList offered;
        QString answer;
        page->SetAskFileName([&](const QString& name) {
            offered << name;
            return answer;
        });

        // Cancelling writes nothing.
        Click(m, "bJobCSV");
        // answer is still empty here, so the save is cancelled; the offered name follows the last
        // export, and the folder stays empty.
        Click(m, "bSaveCSV");
        QCOMPARE(offered, QStringList{"GBA_Jobs"});
        QVERIFY(QDir(dir.path()).isEmpty());

        // The memo as edited, each line with CR LF, under exactly the chosen name.
        Click(m, "bAbilityCSV");
        // The memo is editable, and the save writes its current text, not the last export.
        auto* memo = m.findChild<QPlainTextEdit*>("Memo");
        QVERIFY(!memo->isReadOnly());
        memo->setPlainText("Name,Str\nédité,1");
        answer = dir.path() + "/abilities";
        Click(m, "bSaveCSV");
        QCOMPARE(offered.last(), QString("GBA_Abilities"));
        // Every line ends with CR LF, the last one included, and the file gets exactly the chosen
        // name, with no extension added.
        QCOMPARE(FileBytes(answer), QByteArray("Name,Str\r\nédité,1\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"abilities"});
        QVERIFY(w.messages.isEmpty());

        // A file that cannot be created: a message, nothing written, the memo kept.
        answer = dir.path() + "/missing/folder/out.csv";
        // The target folder does not exist, so the save reports one message naming the path,
        // creates no file, and leaves the memo unchanged.
        Click(m, "bSaveCSV");
        QCOMPARE(w.messages.size(), 1);
        QVERIFY2(w.messages[0].startsWith("Cannot create file " + answer),
                 qPrintable(w.messages[0]));
        QVERIFY(!QFile::exists(answer));
        QCOMPARE(memo->toPlainText(), QString("Name,Str\nédité,1"));
    }

    void translators() {
        Window w;
        auto& m = *w.main;
        const struct {
            const char* input;
            QString text;
            const char* button;
            const char* output;
            QString expected;
        } cases[] = {
            {"eTxtSnesHex", "2021", "bSnesHexToPC", "ePC", "AB"},
            {"eTxtSnesHex", "202", "bSnesHexToPC", "ePC", "A"},
            {"eTxtSnes", " !", "bSnesToPC", "ePC", "AB"},
            {"ePC", "Hi", "bPCtoSnes", "eTxtSnesHex", "2782"},
            {"ePC", " ", "bPCtoSnes", "eTxtSnesHex", "96"},
            {"ePC", "AB", "bPCtoSnes", "eTxtSnes", " !"},
            {"mGBAHex", "0102", "bGBAHexToPC", "ePCGBA", "et"},
            {"mGBAHex", "3CFF", "bGBAHexToPC", "ePCGBA", "J<FF>"},
            {"mGBAHex", "60", "bGBAHexToPC", "ePCGBA", "<60>"},
            {"eTxtSnesHex", "20 21", "bSnesHexToPC", "ePC", "AB"},
            {"mGBAHex", "8A 8B 8C", "bGBAHexToPC", "ePCGBA", "<8A><8B><8C>"},
            {"mGBAHex", "01\n02\n", "bGBAHexToPC", "ePCGBA", "et"},
            {"ePCGBA", "?.", "bPCtoGBA", "mGBAHex", "0D0B"},
            {"ePCGBA", "#", "bPCtoGBA", "mGBAHex", "??"},
        };
        for (const auto& c : cases) {
            SetEditText(m, c.input, c.text);
            Click(m, c.button);
            QCOMPARE(EditText(m, c.output), c.expected);
        }

        // A bad pair stops the conversion; the output keeps its text.
        const struct {
            const char* input;
            const char* button;
            const char* output;
        } bad[] = {
            {"eTxtSnesHex", "bSnesHexToPC", "ePC"},
            {"mGBAHex", "bGBAHexToPC", "ePCGBA"},
        };
        // In "20x1" the first pair is valid but "x1" is not. The output still keeps "kept", so a
        // conversion only writes when every pair parses, and each failure adds one message.
        for (const auto& c : bad) {
            SetEditText(m, c.output, "kept");
            SetEditText(m, c.input, "20x1");
            Click(m, c.button);
            QCOMPARE(EditText(m, c.output), QString("kept"));
        }
        QCOMPARE(w.messages, QStringList({"'$x1' is not a valid integer value",
                                          "'$x1' is not a valid integer value"}));
        w.messages.clear();

        // The clipboard as game text, and as GBA hexadecimal text.
        auto* clipboard = QGuiApplication::clipboard();
        // The clipboard is read as game text: it fills the SNES text field, its hex form and the
        // PC text. The GBA button instead reads the clipboard as hex and replaces the old hex
        // field before converting it.
        clipboard->setText(" !");
        Click(m, "bClipToPC");
        QCOMPARE(EditText(m, "eTxtSnes"), QString(" !"));
        QCOMPARE(EditText(m, "eTxtSnesHex"), QString("2021"));
        QCOMPARE(EditText(m, "ePC"), QString("AB"));
        clipboard->setText("0102");
        SetEditText(m, "mGBAHex", "old");
        Click(m, "bGBAClipToPC");
        QCOMPARE(EditText(m, "mGBAHex"), QString("0102"));
        QCOMPARE(EditText(m, "ePCGBA"), QString("et"));
        QVERIFY(w.messages.isEmpty());
    }

    void gbaTextViewer() {
        Window w;
        auto& m = *w.main;
        auto* spin = m.findChild<QSpinBox*>("SpinEdit1");
        QVERIFY(spin);
        // The spin box allows entries 4 to 20000 and starts at 5, before any image is loaded.
        QCOMPARE(spin->minimum(), 4);
        QCOMPARE(spin->maximum(), 20000);
        QCOMPARE(spin->value(), 5);

        m.LoadROM(SampleImage("sample.gba"));
        const auto& bank = m.Context().Data().gbaTextBank;
        // Builds the expected address for entry n from ShowGbaText on the same text bank, read
        // from the lTxtAdress entry of its result.
        const auto offset = [&](int n) {
            const auto v = ShowGbaText(bank, n);
            return QString::fromStdString(*v.Find("lTxtAdress")->text);
        };
        // Shown after the load, without touching the spin edit.
        QCOMPARE(LabelText(m, "lTxtAdress").size(), 8);
        // The address has eight characters and is compared as text, so a string comparison orders
        // it.
        QVERIFY(LabelText(m, "lTxtAdress") >= QString("0036DD54"));
        QCOMPARE(LabelText(m, "lTxtAdress"), offset(5));
        spin->setValue(3316); // item name 1
        QCOMPARE(LabelText(m, "lText"), QString::fromStdString(fixtures::ItemName(1)));
        QCOMPARE(LabelText(m, "lTxtAdress"), offset(3316));
        // 20000 lies past the offset table, so both labels are emptied instead of showing stale
        // text.
        spin->setValue(20000); // beyond the offset table
        QCOMPARE(LabelText(m, "lText"), QString());
        QCOMPARE(LabelText(m, "lTxtAdress"), QString());

        // An SNES image has no text bank: nothing, also for the text shown before.
        spin->setValue(3316);
        // Entry 3316 is shown before the SNES load, so the load itself must clear the GBA text;
        // later spin changes leave the labels empty.
        m.LoadROM(SampleImage("sample.smc"));
        QCOMPARE(LabelText(m, "lText"), QString());
        QCOMPARE(LabelText(m, "lTxtAdress"), QString());
        spin->setValue(3317);
        QCOMPARE(LabelText(m, "lTxtAdress"), QString());
        QVERIFY(w.messages.isEmpty());
    }
};

TS_GUI_TEST(TextPageTest);

} // namespace ts::gui

#include "text_page_test.moc"
