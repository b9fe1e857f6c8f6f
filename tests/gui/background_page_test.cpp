/*
 * Exercises the background page: the placeholder frame before any image, GBA backgrounds painted
 * at several zooms and slider positions, and the note shown for SNES images. It also checks that
 * the chosen row survives a reload. Expected pictures and labels come from the view calls
 * lbBackgroundClick and PaintBackground with fresh PictureBuffers, so each comparison is
 * pixel-exact. The slider sbBackAnim is visible here only for background 31 and returns to 0 when
 * another is chosen.
 */
#include <memory>

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "app/pages/background_page.h"
#include "app/widgets/canvas_view.h"
#include "tests/gui/gui_test.h"
#include "views/background_view.h"

namespace ts::gui {

namespace {

QString LabelText(const app::TfmMain& m, const char* name) {
    return m.findChild<QLabel*>(name)->text();
}

} // namespace

class BackgroundPageTest : public QObject {
    Q_OBJECT
  private slots:
    void emptyFrameUntilABackgroundIsChosen() {
        Window w;
        auto& m = *w.main;
        const auto* picture = m.findChild<app::CanvasView*>("iBackground");
        // The empty frame is built from the canvas's button face colour, so it follows the
        // widget's palette.
        const auto initial = app::ToQImage(InitialBackgroundPicture(app::ButtonFace(picture)));
        QCOMPARE(picture->Image(), initial);
        // 512 by 272 is the 256 by 136 picture at the default zoom of 2.
        QCOMPARE(picture->size(), QSize(512, 272));
        QCOMPARE(LabelText(m, "lBackZoom"), QString("Zoom: 2x"));
        QVERIFY(m.findChild<QScrollBar*>("sbBackAnim")->isHidden());
        // Before an image, the zoom changes the label only.
        m.findChild<QScrollBar*>("sbBackZoom")->setValue(3);
        QCOMPARE(LabelText(m, "lBackZoom"), QString("Zoom: 3x"));
        QCOMPARE(picture->Image(), initial);
    }

    void backgroundsPaintAsTheViewsDo() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        const auto& d = EditableData(m);
        auto* list = m.findChild<QListWidget*>("lbBackground");
        auto* zoom = m.findChild<QScrollBar*>("sbBackZoom");
        auto* slide = m.findChild<QScrollBar*>("sbBackAnim");
        const auto* picture = m.findChild<app::CanvasView*>("iBackground");
        QCOMPARE(list->count(), 34);
        // Rows read as decimal in three columns, then hex in three digits: 33 is " 33 (021)".
        QCOMPARE(list->item(33)->text(), QString(" 33 (021)"));
        QCOMPARE(zoom->value(), 2);

        for (const int b : {3, 31}) {
            list->setCurrentRow(b);
            auto buffers = std::make_unique<PictureBuffers>();
            // The expected labels come from the view for the same background; only labels whose
            // text is set are compared.
            const auto chosen = lbBackgroundClick(d, b, *buffers);
            for (const auto& [name, state] : chosen.labels.widgets)
                if (state.text)
                    QCOMPARE(LabelText(m, name.c_str()), QString::fromStdString(*state.text));
            QVERIFY(LabelText(m, "lBackTileOff").startsWith("TileOffset: "));
            // Of backgrounds 3 and 31, only 31 shows the slider.
            QCOMPARE(slide->isHidden(), b != 31);
            // Zoom 2 comes last, so the slider checks below run at the zoom they paint with.
            for (const int z : {1, 3, 2}) {
                zoom->setValue(z);
                QCOMPARE(LabelText(m, "lBackZoom"), QString("Zoom: %1x").arg(z));
                const auto canvas = PaintBackground(d, b, z, slide->value(), *buffers);
                QVERIFY(canvas.has_value());
                QCOMPARE(picture->Image(), app::ToQImage(*canvas));
                // The canvas resizes to 256z by 136z, e.g. 768 by 408 at zoom 3.
                QCOMPARE(picture->size(), QSize(256 * z, 136 * z));
            }
        }
        // The slider moves the map start; the labels stay.
        const QString tiles = LabelText(m, "lBackTileNum");
        auto buffers = std::make_unique<PictureBuffers>();
        lbBackgroundClick(d, 31, *buffers);
        // Each slider position must repaint from that map start at zoom 2 while the tile-count
        // label stays put.
        for (const int at : {64, 480, 0}) {
            slide->setValue(at);
            QCOMPARE(picture->Image(), app::ToQImage(*PaintBackground(d, 31, 2, at, *buffers)));
            QCOMPARE(LabelText(m, "lBackTileNum"), tiles);
        }
        // Choosing background 0 hides the slider and resets it to 0.
        list->setCurrentRow(0);
        QVERIFY(slide->isHidden());
        QCOMPARE(slide->value(), 0);
    }

    // After a GBA image, an SNES image shows none of the GBA backgrounds and no message boxes.
    void snesImageShowsTheNoteAndDecodesNothing() {
        Window w;
        auto& m = *w.main;
        auto* list = m.findChild<QListWidget*>("lbBackground");
        const auto* picture = m.findChild<app::CanvasView*>("iBackground");
        const auto* note = m.findChild<QLabel*>("lBackNote");
        const auto frame = app::ToQImage(InitialBackgroundPicture(app::ButtonFace(picture)));
        QVERIFY(note->isHidden());
        m.LoadROM(SampleImage("sample.gba"));
        list->setCurrentRow(3);
        QVERIFY(picture->Image() != frame);
        // The SNES load puts the frame back and shows kBackgroundsGbaOnly; choosing rows and
        // zooming afterwards change nothing, leave the tile-offset label empty and report no
        // messages.
        m.LoadROM(SampleImage("sample.smc"));
        QCOMPARE(picture->Image(), frame);
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QString(kBackgroundsGbaOnly));
        for (const int b : {3, 31, 0}) {
            list->setCurrentRow(b);
            QCOMPARE(picture->Image(), frame);
            QCOMPARE(LabelText(m, "lBackTileOff"), QString());
            QVERIFY(m.findChild<QScrollBar*>("sbBackAnim")->isHidden());
        }
        m.findChild<QScrollBar*>("sbBackZoom")->setValue(3);
        QCOMPARE(picture->Image(), frame);
        QCOMPARE(w.messages, QStringList());
        // A GBA image again hides the note and paints.
        m.LoadROM(SampleImage("sample.gba"));
        QVERIFY(note->isHidden());
        list->setCurrentRow(3);
        QVERIFY(picture->Image() != frame);
    }

    void aSecondLoadReplacesTheList() {
        Window w;
        auto& m = *w.main;
        auto* list = m.findChild<QListWidget*>("lbBackground");
        m.LoadROM(SampleImage("sample.gba"));
        list->setCurrentRow(5);
        m.LoadROM(SampleImage("sample.smc"));
        // The SNES load relists all 34 rows, with row 0 as "  0 (000)".
        QCOMPARE(list->count(), 34);
        QCOMPARE(list->item(0)->text(), QString("  0 (000)"));
        QCOMPARE(list->currentRow(), 5); // the same background, in the new image
    }
};

TS_GUI_TEST(BackgroundPageTest);

} // namespace ts::gui

#include "background_page_test.moc"
