/*
 * Checks the compression page, where hex text pasted into mZip is decoded by the LZSS or LZ77
 * button into mRaw. A table of cases drives the decoding checks. Each case starts from a stale
 * mRaw and an emptied message list, so it can show whether the output was replaced or cleared and
 * exactly which messages appeared. The Button1 checks compare the Image1 canvas with
 * Button1Picture computed from the same loaded data, on both an SNES and a GBA image.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/widgets/canvas_view.h"
#include "tests/gui/gui_test.h"
#include "views/compress_view.h"

namespace ts::gui {

namespace {

// Shared expected message for the malformed-hex rows of the table.
const QString kOddDigits = "The text must represent 2-digit hexadecimal numbers!";

} // namespace

class CompressPageTest : public QObject {
    Q_OBJECT
  private slots:
    void decodesPastedStreams() {
        Window w;
        auto& m = *w.main;
        auto* zip = m.findChild<QPlainTextEdit*>("mZip");
        auto* raw = m.findChild<QPlainTextEdit*>("mRaw");
        QVERIFY(zip && raw);
        QCOMPARE(m.findChild<QPushButton*>("bLZSS")->text(), QString("LZSS Decompress"));
        QCOMPARE(m.findChild<QPushButton*>("bLZ77")->text(), QString("LZ77 Decompress"));
        QCOMPARE(m.findChild<QLabel*>("Label68")->text(), QString("Label68"));
        // Spaces, newlines and tabs between digits are ignored: the second row decodes the same
        // bytes as the first. A failing stream can still leave output next to its message, as in
        // the row that yields 600 zero digits before the unexpected end.
        const struct {
            const char* button;
            QString mZip;
            QString mRaw;
            QStringList messages;
        } cases[] = {
            {"bLZSS", "02 0300 07 414243", "414243", {}},
            {"bLZSS", "02\n03 00\n\t07 41\n42 43", "414243", {}},
            {"bLZSS", "03 00 07 41 42 43", "", {"Not valid LZSS compressed stream"}},
            {"bLZSS", "123", "", {kOddDigits}},
            {"bLZ77", "10 03 00 00 00 61 62 63", "616263", {}},
            {"bLZ77", "11 03 00 00 00 61 62 63", "616263", {"Not valid LZ77 stream"}},
            {"bLZ77", "1a", "", {kOddDigits}},
            {"bLZ77", "10 2C 01 00", QString(600, '0'), {"Unexpected end of encoded stream!"}},
        };
        for (const auto& c : cases) {
            // mRaw gets text that each case must replace or clear, so a button that left it alone
            // would fail the comparison.
            raw->setPlainText("previous");
            w.messages.clear();
            zip->setPlainText(c.mZip);
            QTest::mouseClick(m.findChild<QPushButton*>(c.button), Qt::LeftButton);
            QCOMPARE(raw->toPlainText(), c.mRaw);
            QCOMPARE(w.messages, c.messages);
        }
    }

    void button1PaintsTheTestMap() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto* picture = m.findChild<app::CanvasView*>("Image1");
        QVERIFY(picture);
        // The canvas stays empty until the button is clicked.
        QVERIFY(picture->Image().isNull());
        QTest::mouseClick(m.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        const auto expected = Button1Picture(m.Context().Data());
        QCOMPARE(picture->Image(), app::ToQImage(expected.canvas));
        QCOMPARE(picture->pos(), QPoint(0, 0));
        QCOMPARE(picture->size(), QSize(expected.canvas.width(), expected.canvas.height()));
        // Kept across repaints, behind the controls.
        m.ShowPage(m.findChild<QWidget*>("tsCompress"));
        picture->repaint();
        QCOMPARE(picture->Image(), app::ToQImage(expected.canvas));
        QCOMPARE(
            picture->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0),
            picture);
        // Every message Button1Picture produces reaches the window's message list; only the count
        // is compared.
        QCOMPARE(w.messages.size(), static_cast<qsizetype>(expected.messages.size()));

        // The tables of a GBA image hold nothing useful; the button still paints what it can.
        Window g;
        g.main->LoadROM(SampleImage("sample.gba"));
        QTest::mouseClick(g.main->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(g.main->findChild<app::CanvasView*>("Image1")->Image(),
                 app::ToQImage(Button1Picture(g.main->Context().Data()).canvas));
    }
};

TS_GUI_TEST(CompressPageTest);

} // namespace ts::gui

#include "compress_page_test.moc"
