/*
 * Drives the main window's Monsters page through its widgets and checks each view against what
 * SelectMonster computes from the same loaded data. MonsterWindow opens the window on the page and
 * loads a sample image. Its Expected rebuilds the page options from the live button states, memo
 * widths, zoom, transparency and palette, so a test must change a widget before it asks for the
 * expectation. List rows map to monster indices through their Qt::UserRole data, so sorting can
 * reorder rows without changing which monster a row names. Where an earlier selection leaves
 * pictures or palette rows behind, one set of buffers and rows is replayed through both
 * selections.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/pages/monster_page.h"
#include "app/widgets/canvas_view.h"
#include "gfx/png_io.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

// Joins a Memo's lines with newlines so it compares directly with a QPlainTextEdit's plain text; a
// memo with no lines gives an empty string.
QString Joined(const Memo& memo) {
    QStringList lines;
    for (const auto& line : memo.Lines()) lines << QString::fromStdString(line);
    return lines.join('\n');
}

// Looks the widget up by object name anywhere under the main window.
QString MemoText(const app::TfmMain& m, const char* name) {
    return m.findChild<QPlainTextEdit*>(name)->toPlainText();
}

QString LabelText(const app::TfmMain& m, const char* name) {
    return m.findChild<QLabel*>(name)->text();
}

// QTest clicks at the widget's centre, so checkable buttons toggle as they would under the mouse.
void Click(const app::TfmMain& m, const char* name) {
    QTest::mouseClick(m.findChild<QAbstractButton*>(name), Qt::LeftButton);
}

// The row of lbMob that holds monster index.
int RowOf(const QListWidget* list, int index) {
    // Scans the rows for the one whose UserRole data equals index; returns -1 when no row carries
    // it.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == index) return i;
    return -1;
}

// The window shown and loaded, on the Monsters page.
struct MonsterWindow {
    // The page is chosen and the window exposed before the image loads. A failing QVERIFY here
    // only returns from the constructor, so the load is skipped and the test is already marked
    // failed.
    explicit MonsterWindow(const QString& image) {
        m.ShowPage(page);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.LoadROM(SampleImage(image));
    }
    // Declared first because the members below are initialised from w.main in declaration order,
    // before the constructor body runs.
    Window w;
    app::TfmMain& m = *w.main;
    app::MonsterPage* page = m.findChild<app::MonsterPage*>("tsMonsters");
    QListWidget* list = m.findChild<QListWidget*>("lbMob");

    // What the views show for monster index with the page's buttons and widths as they stand.
    MonsterSelection Expected(int index, PictureBuffers& buffers, SpritePaletteRows& rows) const {
        MonsterPageOptions o;
        const auto down = [this](const char* name) {
            return m.findChild<QToolButton*>(name)->isChecked();
        };
        o.info = {down("bShowHexInfo"), down("bShowDecInfo"), page->MobInfoWidth(), m.IsGBA()};
        o.ai = {down("bShowHex"), down("bShowDec"), down("bShowDetailed"), page->AIInfoWidth()};
        o.sprite.zoom = m.findChild<QScrollBar*>("sbMobZoom")->value();
        o.sprite.transparent = m.findChild<QCheckBox*>("cbMobTransparent")->isChecked();
        // The sprite background is the application's button face colour packed as 0xBBGGRR; for
        // example red 0xF0, green 0xE0 and blue 0xD0 give 0xD0E0F0.
        const QColor face = QApplication::palette().color(QPalette::Button);
        o.sprite.background =
            static_cast<Colour>(face.red() | (face.green() << 8) | (face.blue() << 16));
        o.isGba = m.IsGBA();
        o.dataDir = m.Context().dataDir;
        return SelectMonster(m.Context().Data(), index, o, buffers, rows);
    }
    // Starts from empty picture buffers and freshly built palette rows, so nothing from an earlier
    // selection carries over.
    MonsterSelection Expected(int index) const {
        PictureBuffers buffers;
        auto rows = BuildSpritePaletteRows();
        return Expected(index, buffers, rows);
    }
    // The picture currently shown in the MobSprite canvas, null when it shows nothing.
    QImage Sprite() const { return m.findChild<app::CanvasView*>("MobSprite")->Image(); }
};

} // namespace

class MonsterPageTest : public QObject {
    Q_OBJECT
  private slots:
    // Two SNES images and a GBA image; index 200 on the headed image and 300 on the GBA image
    // reach far into the list, and 300 lies above 255.
    void selectingAMonsterShowsMemosLabelsSpriteAndSwatches_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("index");
        QTest::newRow("snes") << "sample.smc" << 7;
        QTest::newRow("headed snes") << "headed.smc" << 200;
        QTest::newRow("gba") << "sample.gba" << 12;
        QTest::newRow("gba high id") << "sample.gba" << 300;
    }
    void selectingAMonsterShowsMemosLabelsSpriteAndSwatches() {
        QFETCH(QString, image);
        QFETCH(int, index);
        MonsterWindow t(image);
        // Both widths must be worked out from the laid-out page before any memo is compared.
        QVERIFY(t.page->MobInfoWidth() > 20);
        QVERIFY(t.page->AIInfoWidth() > 20);
        const int row = RowOf(t.list, index);
        QVERIFY(row >= 0);
        // The load showed the first monster: its palette rows and pictures stay where the next
        // monster sets none, as in the game's own viewer.
        PictureBuffers buffers;
        auto rows = BuildSpritePaletteRows();
        // Replays the load's own selection of row 0 into buffers and rows, so the next expectation
        // starts from the same leftovers as the page.
        t.Expected(t.list->item(0)->data(Qt::UserRole).toInt(), buffers, rows);
        // Only the messages raised by the new selection are compared at the end.
        t.w.messages.clear();
        t.list->setCurrentRow(row);
        const auto want = t.Expected(index, buffers, rows);
        QCOMPARE(MemoText(t.m, "InfoM"), Joined(want.infoM));
        // The name line holds the list's text for that row followed by " (".
        QVERIFY(MemoText(t.m, "InfoM").contains("Name:    " + t.list->item(row)->text() + " ("));
        QCOMPARE(MemoText(t.m, "InfoAI"), Joined(want.infoAI));
        // Each label the expected selection names must show exactly its text; lMobNumTiles is
        // checked only for its prefix below.
        for (const auto& [name, state] : want.sprite.labels.widgets)
            QCOMPARE(LabelText(t.m, name.c_str()), QString::fromStdString(*state.text));
        QVERIFY(LabelText(t.m, "lMobNumTiles").startsWith("#Tiles: "));
        QVERIFY(!t.Sprite().isNull());
        QCOMPARE(t.Sprite(), app::ToQImage(want.sprite.picture));
        // Sixteen swatches, each with the row's hint as tooltip and its colour packed the same way
        // as the background; << binds tighter than |, so the sum is 0xBBGGRR.
        for (int k = 0; k < 16; ++k) {
            const auto* swatch = t.m.findChild<QLineEdit*>(QString("MobSwatch%1").arg(k));
            QCOMPARE(swatch->toolTip(), QString::fromStdString(rows[k].hint));
            const QColor c = swatch->palette().color(QPalette::Base);
            QCOMPARE(static_cast<Colour>(c.red() | c.green() << 8 | c.blue() << 16),
                     rows[k].swatch);
        }
        // The decoder's messages must reach the window's message list in order and with no others.
        QStringList decoder;
        for (const auto& s : want.sprite.messages) decoder << QString::fromStdString(s);
        QCOMPARE(t.w.messages, decoder);
    }

    void dumpAndViewButtonsRedrawOnlyTheirMemo() {
        MonsterWindow t("sample.smc");
        auto* infoM = t.m.findChild<QPlainTextEdit*>("InfoM");
        auto* infoAI = t.m.findChild<QPlainTextEdit*>("InfoAI");

        // The row for monster 5 is chosen once, and every click below redraws that monster.
        t.list->setCurrentRow(RowOf(t.list, 5));
        const struct {
            const char* button;
            bool redrawsInfoM;
        } cases[] = {
            {"bShowHexInfo", true}, {"bShowDecInfo", true},   {"bShowHex", false},
            {"bShowDec", false},    {"bShowDetailed", false}, {"bShowHexInfo", true},
        };
        for (const auto& c : cases) {
            // Both memos are overwritten before each click, so a redraw of the wrong memo shows up
            // as changed text.
            infoM->setPlainText("untouched");
            infoAI->setPlainText("untouched");
            Click(t.m, c.button);
            // Computed after the click because Expected reads the button states.
            const auto want = t.Expected(5);
            auto* redrawn = c.redrawsInfoM ? infoM : infoAI;
            auto* kept = c.redrawsInfoM ? infoAI : infoM;
            QCOMPARE(redrawn->toPlainText(), Joined(c.redrawsInfoM ? want.infoM : want.infoAI));
            QCOMPARE(kept->toPlainText(), QString("untouched"));
        }
        // Decimal dump alone now, then both with hex first.
        QVERIFY(infoM->toPlainText().startsWith("Data (dec):"));
        Click(t.m, "bShowHexInfo");
        const QString both = infoM->toPlainText();
        QVERIFY(both.startsWith("Data (hex):"));
        QVERIFY(both.indexOf("Data (dec):") > 0);
        // Both dumps come before the name line.
        QVERIFY(both.indexOf("Data (dec):") < both.indexOf("Name:"));
    }

    // The control table is SNES data: after a platform change the GBA monsters name no actions.
    void gbaMonstersNameNoManipActions() {
        MonsterWindow t("sample.smc");
        // Loads the GBA image into a window that already loaded the SNES one, so anything kept
        // from the first load is still in place.
        t.m.LoadROM(SampleImage("sample.gba"));
        t.list->setCurrentRow(RowOf(t.list, 12));
        const QStringList lines = MemoText(t.m, "InfoM").split('\n');
        // QStringList::indexOf with a regular expression needs the whole line to match, so this
        // finds the first line that starts with "Manip.:".
        const int at = static_cast<int>(lines.indexOf(QRegularExpression("^Manip\\.:.*")));
        // Found and not the first line.
        QVERIFY(at > 0);
        QCOMPARE(lines[at].trimmed(), QString("Manip.:"));
        // The label stands alone and the line after it is blank.
        QCOMPARE(lines[at + 1].trimmed(), QString());
    }

    void hexDumpInAIAndSpriteButtonReleaseEachOther() {
        MonsterWindow t("sample.smc");
        auto* hex = t.m.findChild<QToolButton*>("bShowHex");
        auto* image = t.m.findChild<QToolButton*>("bShowImage");
        auto* sprite = t.m.findChild<QWidget*>("pMobImage");
        // The image button starts down with the sprite shown.
        QVERIFY(image->isChecked());
        QVERIFY(sprite->isVisible());
        // Pressing the hex dump releases the image button.
        Click(t.m, "bShowHex");
        QVERIFY(hex->isChecked());
        QVERIFY(!image->isChecked());
        Click(t.m, "bShowImage");
        QVERIFY(image->isChecked());
        QVERIFY(!hex->isChecked());
        QVERIFY(sprite->isVisible());
        // Releasing the image button leaves both up and hides the sprite panel.
        Click(t.m, "bShowImage");
        QVERIFY(!image->isChecked());
        QVERIFY(!hex->isChecked());
        QVERIFY(!sprite->isVisible());

        auto* panel = t.m.findChild<QWidget*>("PanelAI");
        // Down while the panel shows: every click shows or hides it.
        QVERIFY(panel->isVisible());
        QVERIFY(t.m.findChild<QToolButton*>("bShowAI")->isChecked());
        QVERIFY(!t.m.findChild<QToolButton*>("bShowAI")->toolTip().isEmpty());
        Click(t.m, "bShowAI"); // up: hidden
        QVERIFY(!panel->isVisible());
        Click(t.m, "bShowAI"); // down: shown
        QVERIFY(panel->isVisible());
    }

    void sortingKeepsTheMonsterBehindEachLine() {
        MonsterWindow t("sample.gba");
        const auto& d = t.m.Context().Data();
        // One row for each index from 0 to monsterCount.
        QCOMPARE(t.list->count(), d.monsterCount + 1);
        const int shown = t.list->item(t.list->currentRow())->data(Qt::UserRole).toInt();
        Click(t.m, "bFilterMobSort");
        QCOMPARE(t.list->count(), d.monsterCount + 1);
        // The monster shown stays shown and highlighted in its new place.
        QCOMPARE(t.list->item(t.list->currentRow())->data(Qt::UserRole).toInt(), shown);
        QVERIFY(t.list->item(t.list->currentRow())->isSelected());
        bool moved = false;
        for (int row = 0; row < t.list->count(); ++row) {
            const int index = t.list->item(row)->data(Qt::UserRole).toInt();
            // Records whether any row now holds a monster other than its own index, proving the
            // sort moved something.
            moved = moved || index != row;
            QCOMPARE(t.list->item(row)->text(), QString::fromStdString(d.monsterList[index].name));
            // Neighbouring names are in case-insensitive non-decreasing order.
            if (row > 0)
                QVERIFY(t.list->item(row - 1)->text().compare(t.list->item(row)->text(),
                                                              Qt::CaseInsensitive) <= 0);
        }
        QVERIFY(moved);
        // A row from the middle of the sorted list must still open the monster its data names.
        const int row = t.list->count() / 2;
        const int index = t.list->item(row)->data(Qt::UserRole).toInt();
        t.list->setCurrentRow(row);
        QCOMPARE(MemoText(t.m, "InfoM"), Joined(t.Expected(index).infoM));
        // Sorting off again: index order.
        Click(t.m, "bFilterMobSort");
        // Indices 0, 1 and 100 are back on their own rows, which needs at least 101 rows.
        for (int i : {0, 1, 100}) QCOMPARE(t.list->item(i)->data(Qt::UserRole).toInt(), i);
    }

    void nothingBeforeALoadAndASecondLoadShowsItsOwnMonster() {
        Window w;
        auto& m = *w.main;
        auto* list = m.findChild<QListWidget*>("lbMob");
        // Toggling the sort twice and moving the zoom before any image is loaded must leave the
        // page empty.
        Click(m, "bFilterMobSort");
        Click(m, "bFilterMobSort");
        m.findChild<QScrollBar*>("sbMobZoom")->setValue(4);
        QCOMPARE(list->count(), 0);
        QCOMPARE(MemoText(m, "InfoM"), QString());

        m.LoadROM(SampleImage("sample.smc"));
        const int snesCount = list->count();
        // As in the sorting test, one row per index from 0 to monsterCount.
        QCOMPARE(snesCount, m.Context().Data().monsterCount + 1);
        list->setCurrentRow(RowOf(list, 2));
        const QString infoM = MemoText(m, "InfoM");
        const QString infoAI = MemoText(m, "InfoAI");
        m.LoadROM(SampleImage("sample.gba"));
        QCOMPARE(list->count(), m.Context().Data().monsterCount + 1);
        QVERIFY(list->count() != snesCount);
        // The same monster number, read from the new image.
        QCOMPARE(list->item(list->currentRow())->data(Qt::UserRole).toInt(), 2);
        QVERIFY(MemoText(m, "InfoM") != infoM);
        // The index line gives the number in decimal then as two hex digits.
        QVERIFY(MemoText(m, "InfoM").contains("Index:   2 (02)"));
    }

    void pictureFileShowsInImage() {
        MonsterWindow t("sample.smc");
        const auto& d = t.m.Context().Data();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("Images"));
        // Points the data directory at an empty temporary folder holding only Images, so only the
        // files written here can be found.
        t.m.Context().dataDir = dir.path().toStdString();
        // Monster 3 has a picture file; a monster with another number has none.
        const int number = d.monsterPictureNumbers[3];
        int other = -1;
        // Finds the first monster, up to monsterCount inclusive, whose picture number differs from
        // monster 3's.
        for (int i = 0; i <= d.monsterCount && other < 0; ++i)
            if (d.monsterPictureNumbers[static_cast<std::size_t>(i)] != number) other = i;
        QVERIFY(other >= 0);
        Canvas picture(3, 2, OpaquePixel(0x0000FF));
        picture.fillRect(0, 0, 1, 1, 0x80FF0000u); // half-transparent blue
        QVERIFY(WritePng(picture, MonsterPicturePath(t.m.Context().dataDir, number)));

        auto* image = t.m.findChild<app::CanvasView*>("Image");
        t.list->setCurrentRow(RowOf(t.list, 3));
        // The shown picture equals the canvas written, alpha included, after the PNG round trip.
        QCOMPARE(image->Image(), app::ToQImage(picture));
        t.list->setCurrentRow(RowOf(t.list, other));
        QVERIFY(image->Image().isNull());
        // A picture larger than its box is centred in it and does not widen the page.
        const int minimumWidth = t.page->minimumSizeHint().width();
        QVERIFY(WritePng(Canvas(600, 300, OpaquePixel(0x00FF00)),
                         MonsterPicturePath(t.m.Context().dataDir, number)));
        t.list->setCurrentRow(RowOf(t.list, 3));
        QCOMPARE(image->Image().size(), QSize(600, 300));
        QCOMPARE(t.page->minimumSizeHint().width(), minimumWidth);
        const QWidget* box = image->parentWidget();
        QCOMPARE(image->geometry().center().x(), box->rect().center().x());
        // (256 - 300) / 2 truncates to -22, so the 300-pixel-high picture starts 22 pixels above
        // its box.
        QCOMPARE(image->y(), (256 - 300) / 2);

        // A file that is not a PNG shows nothing and does not stop the page.
        QFile bad(QString::fromStdString(MonsterPicturePath(t.m.Context().dataDir, number)));
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("not a picture");
        bad.close();
        // Moving away and back makes the page read the overwritten file afresh.
        t.list->setCurrentRow(RowOf(t.list, other));
        t.list->setCurrentRow(RowOf(t.list, 3));
        QVERIFY(image->Image().isNull());
        // The memo for monster 3 still shows in full even though its picture failed to load.
        QCOMPARE(MemoText(t.m, "InfoM"), Joined(t.Expected(3).infoM));
    }

    void zoomAndTransparencyRepaintTheSprite() {
        MonsterWindow t("sample.gba");
        auto* zoom = t.m.findChild<QScrollBar*>("sbMobZoom");
        // The zoom starts at 2.
        QCOMPARE(LabelText(t.m, "lMobZoom"), QString("Zoom: 2x"));
        zoom->setValue(3);
        QCOMPARE(LabelText(t.m, "lMobZoom"), QString("Zoom: 3x"));
        t.list->setCurrentRow(RowOf(t.list, 4));
        const QSize atThree = t.Sprite().size();
        zoom->setValue(6);
        QCOMPARE(LabelText(t.m, "lMobZoom"), QString("Zoom: 6x"));
        // Zoom 6 is twice zoom 3, so both sides of the sprite double.
        QCOMPARE(t.Sprite().size(), atThree * 2);
        QCOMPARE(t.Sprite(), app::ToQImage(t.Expected(4).sprite.picture));
        // The transparency box starts checked; the click clears it and the sprite must follow.
        Click(t.m, "cbMobTransparent");
        QVERIFY(!t.m.findChild<QCheckBox*>("cbMobTransparent")->isChecked());
        QCOMPARE(t.Sprite(), app::ToQImage(t.Expected(4).sprite.picture));
    }

    void movingTheSplitterRecomputesWidthsAndRedraws() {
        MonsterWindow t("sample.smc");
        // Hex info and decimal AI dumps are turned on before monster 9 is chosen, so both memos
        // hold dumps whose wrapping depends on width.
        Click(t.m, "bShowHexInfo");
        Click(t.m, "bShowDec");
        t.list->setCurrentRow(RowOf(t.list, 9));
        const int mobWidth = t.page->MobInfoWidth();
        const int aiWidth = t.page->AIInfoWidth();
        const int infoLines = MemoText(t.m, "InfoM").count('\n');

        auto* splitter = t.m.findChild<QSplitter*>("Splitter");
        const auto sizes = splitter->sizes();
        // Shrinks the left pane to three quarters and gives the rest to the right, keeping the
        // total; for sizes 400 and 600 this gives 300 and 700.
        const int left = sizes[0] * 3 / 4;
        splitter->setSizes({left, sizes[1] + sizes[0] - left});
        // setSizes does not emit splitterMoved, so the test emits it as a drag of handle 1 would.
        emit splitter->splitterMoved(left, 1);

        const int letter =
            QFontMetrics(t.m.findChild<QPlainTextEdit*>("InfoM")->font()).horizontalAdvance('F');
        const int infoPixels = t.m.findChild<QPlainTextEdit*>("InfoM")->width();
        const int aiPixels = t.m.findChild<QPlainTextEdit*>("InfoAI")->width();
        // Widths in characters: the memo's pixels over one less than the width of 'F', with 20
        // pixels taken off the AI memo first. With 'F' 9 pixels wide, 410 pixels give 410 / 8 = 51
        // and an AI memo of 520 gives 500 / 8 = 62.
        QCOMPARE(t.page->MobInfoWidth(), infoPixels / (letter - 1));
        QCOMPARE(t.page->AIInfoWidth(), (aiPixels - 20) / (letter - 1));
        QVERIFY(t.page->MobInfoWidth() < mobWidth);
        QVERIFY(t.page->AIInfoWidth() > aiWidth);
        const auto want = t.Expected(9);
        QCOMPARE(MemoText(t.m, "InfoM"), Joined(want.infoM));
        QCOMPARE(MemoText(t.m, "InfoAI"), Joined(want.infoAI));
        // The narrower InfoM wraps its hex dump into more lines.
        QVERIFY(MemoText(t.m, "InfoM").count('\n') > infoLines); // the hex dump wraps sooner
    }
};

TS_GUI_TEST(MonsterPageTest);

} // namespace ts::gui

#include "monster_page_test.moc"
