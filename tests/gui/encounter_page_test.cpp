/*
 * Exercises the encounters page of the main window. It covers the battle list and group bar sized
 * from the loaded image, battle text and pictures, and buttons that carry a battle or group number
 * in their tag property. It also covers world and dungeon maps, chests, events and battle music.
 * Expected memos and pictures are recomputed from the loaded data with the same view functions and
 * compared with what the widgets show. Temporary data folders let missing pictures and music files
 * be set up. FakeOutput replaces the media output and logs stop, source and play calls, so
 * BattleMusic's call order can be checked.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/pages/encounter_page.h"
#include "app/widgets/canvas_view.h"
#include "gfx/png_io.h"
#include "rom/format.h"
#include "tests/gui/gui_test.h"
#include "views/battle_view.h"
#include "views/world_view.h"

namespace ts::gui {

namespace {

// Joins memo lines with newlines, the form the plain text edit returns, so expected and shown text
// compare directly.
QString Joined(const Memo& memo) {
    QStringList lines;
    for (const auto& l : memo.Lines()) lines << QString::fromStdString(l);
    return lines.join('\n');
}

QString MemoText(const app::TfmMain& m, const char* name) {
    return m.findChild<QPlainTextEdit*>(name)->toPlainText();
}

QString LabelText(const app::TfmMain& m, const char* name) {
    return m.findChild<QLabel*>(name)->text();
}

QToolButton* Button(const app::TfmMain& m, const char* name) {
    return m.findChild<QToolButton*>(name);
}

// Buttons keep their target number in a dynamic property named tag. QVariant::toInt gives 0 when
// the property is missing.
int Tag(const QAbstractButton* b) {
    return b->property("tag").toInt();
}

QString Caption(int n) {
    return QString::fromStdString(NumberCaption(n));
}

// A media side that records what it is asked; a source in failOn fails at once.
struct FakeOutput : app::MusicOutput {
    QStringList* calls;
    QString failOn;
    void Stop() override { *calls << "stop"; }
    void SetSource(const QString& file) override {
        *calls << "source:" + file;
        // Only a non-empty file equal to failOn fails, and only when a failed callback is set. The
        // code 3 is what the tests later expect to see as the message.
        if (!file.isEmpty() && file == failOn && failed) failed(3);
    }
    void Play() override { *calls << "play"; }
};

} // namespace

class EncounterPageTest : public QObject {
    Q_OBJECT
  private slots:
    // The group bar is set to 7 before each load, which shows that every load resets it to 0 and
    // resizes both the list and the bar's range.
    void battleListAndGroupRangeFollowTheImage() {
        struct Case {
            const char* image;
            int lines;
            const char* last;
            int groupMax;
        };
        // The GBA image has 639 battles and groups 0 to 283. Both SNES images have 512 battles and
        // groups 0 to 255, so the copier header changes neither. Captions show the decimal number,
        // then three hex digits.
        const Case cases[] = {{"sample.smc", 512, "511 (1FF)", 255},
                              {"sample.gba", 639, "638 (27E)", 283},
                              {"headed.smc", 512, "511 (1FF)", 255}};
        Window w; // one window: each load replaces what the one before left
        auto& m = *w.main;
        auto* list = m.findChild<QListWidget*>("lbBattles");
        auto* bar = m.findChild<QScrollBar*>("sbMobGroup");
        for (const auto& c : cases) {
            bar->setValue(7);
            m.LoadROM(SampleImage(c.image));
            QCOMPARE(list->count(), c.lines);
            QCOMPARE(list->item(0)->text(), QString("  0 (000)"));
            QCOMPARE(list->item(c.lines - 1)->text(), QString(c.last));
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), c.groupMax);
            QCOMPARE(bar->value(), 0);
            QCOMPARE(LabelText(m, "lMobGroup"), QString("  0 ($00)"));
            const auto& g = m.Context().Data().monsterGroupTable[0];
            // The fourth encounter button shows and tags the fourth battle of group 0.
            QCOMPARE(Button(m, "bEncounter4")->text(), Caption(g[3]));
            QCOMPARE(Tag(Button(m, "bEncounter4")), int{g[3]});
        }
        QVERIFY(w.messages.isEmpty());
    }

    void selectingABattleShowsItsTextAndPicture() {
        QTemporaryDir dir;
        Window w;
        auto& m = *w.main;
        // The data folder is set before loading so the page reads from the empty temporary folder.
        m.Context().dataDir = dir.path().toStdString();
        for (const char* image : {"sample.smc", "sample.gba"}) {
            m.LoadROM(SampleImage(image));
            const auto& d = EditableData(m);
            const int battle = 37;
            m.findChild<QListWidget*>("lbBattles")->setCurrentRow(battle);
            Memo expected;
            QVERIFY(ShowBattleInfo(d, battle, expected));
            QCOMPARE(MemoText(m, "InfoE"), Joined(expected));
            // Battle 37 is headed as 37 in decimal, then 25 in hex.
            QVERIFY(MemoText(m, "InfoE").startsWith("Battle:           37 (25)"));
            const auto* picture = m.findChild<app::CanvasView*>("iBattle");
            QCOMPARE(picture->size(), QSize(480, 320));
            const auto canvas =
                ComposeBattlePicture(d, battle, m.Context().dataDir, SpriteFromImage(d, m.IsGBA()));
            QCOMPARE(picture->Image(), app::ToQImage(canvas));
        }
    }

    void battleButtonsSelectTheirBattle() {
        Window w;
        auto& m = *w.main;
        auto* list = m.findChild<QListWidget*>("lbBattles");
        // Before any image the buttons carry Tag -1 and select nothing.
        QTest::mouseClick(Button(m, "bEncounter1"), Qt::LeftButton);
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(MemoText(m, "InfoE").isEmpty());

        m.LoadROM(SampleImage("sample.smc"));
        const auto& d = EditableData(m);
        // Group 12 is captioned " 12 ($0C)". Each of its four buttons carries its battle as
        // caption and tag, and clicking it selects that row and heads the memo with that battle.
        m.findChild<QScrollBar*>("sbMobGroup")->setValue(12);
        QCOMPARE(LabelText(m, "lMobGroup"), QString(" 12 ($0C)"));
        for (int k = 0; k < 4; ++k) {
            auto* b = Button(m, QString("bEncounter%1").arg(k + 1).toUtf8().constData());
            const int battle = d.monsterGroupTable[12][k];
            QCOMPARE(b->text(), Caption(battle));
            QCOMPARE(Tag(b), battle);
            QCOMPARE(b->toolTip(), QString("Click to see the Battle"));
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(list->currentRow(), battle);
            QVERIFY(MemoText(m, "InfoE")
                        .startsWith(QString::fromStdString(
                            Format("Battle:           %d (%.2x)", {battle, battle}))));
        }
        // The same battle again still shows it; a battle past the list changes nothing.
        auto* first = Button(m, "bEncounter1");
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(list->currentRow(), int{d.monsterGroupTable[12][0]});
        const QString shown = MemoText(m, "InfoE");
        // Tags 512 and 65535 lie past the 512 SNES battles, and -1 is the tag used before any
        // image. None of them changes the row or the memo.
        for (int tag : {512, 65535, -1}) {
            first->setProperty("tag", tag);
            QTest::mouseClick(first, Qt::LeftButton);
            QCOMPARE(list->currentRow(), int{d.monsterGroupTable[12][0]});
            QCOMPARE(MemoText(m, "InfoE"), shown);
        }
    }

    void worldMapWithoutPictureShowsTheNote() {
        QTemporaryDir dir;
        Window w;
        auto& m = *w.main;
        m.Context().dataDir = dir.path().toStdString();
        m.LoadROM(SampleImage("sample.smc"));
        // The empty data folder has no world map picture, yet no dialog message appears and the
        // background list is still filled.
        QVERIFY(w.messages.isEmpty()); // the load went on to the treasure and background steps
        QCOMPARE(m.findChild<QListWidget*>("lbBackground")->count(), 34);
        auto* note = m.findChild<QLabel*>("lMapNote");
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(),
                 "World map picture missing: put Quorandel World1.png in the data folder " +
                     dir.path());
        QCOMPARE(w.messages, QStringList()); // said once, under the map
        auto* map = m.findChild<app::CanvasView*>("iMap");
        QCOMPARE(map->size(), QSize(400, 400));
        QCOMPARE(map->Image().size(), QSize(400, 400));
        QCOMPARE(map->Image().pixel(50, 20), qRgb(255, 255, 255));
        // Turning the grid on blackens the pixels at 50, 200 and 350 along row and column 20,
        // while pixel 20,20 stays white.
        QTest::mouseClick(m.findChild<QCheckBox*>("cbMapGrid"), Qt::LeftButton);
        for (int at : {50, 200, 350}) {
            QCOMPARE(map->Image().pixel(at, 20), qRgb(0, 0, 0));
            QCOMPARE(map->Image().pixel(20, at), qRgb(0, 0, 0));
        }
        QCOMPARE(map->Image().pixel(20, 20), qRgb(255, 255, 255));
        // The whole map image equals UpdateMapImage for world 0 with the grid on.
        QCOMPARE(map->Image(), app::ToQImage(UpdateMapImage(m.Context().dataDir, 0, true).picture));
    }

    void worldPictureFileAndAreaClicks() {
        QTemporaryDir dir;
        // World 2 is a plain red picture of another size; it is scaled into the square.
        QVERIFY(WritePng(Canvas(64, 32, OpaquePixel(0x0000FF)),
                         (dir.path() + "/Quorandel World2.png").toStdString()));
        Window w;
        auto& m = *w.main;
        m.Context().dataDir = dir.path().toStdString();
        m.LoadROM(SampleImage("sample.gba"));
        const auto& d = EditableData(m);
        auto* map = m.findChild<app::CanvasView*>("iMap");
        auto* bar = m.findChild<QScrollBar*>("sbMobGroup");
        const auto radio = [&](const char* group, const char* text) {
            for (auto* r : m.findChild<QWidget*>(group)->findChildren<QRadioButton*>())
                if (r->text() == text) return r;
            return static_cast<QRadioButton*>(nullptr);
        };
        QTest::mouseClick(radio("rgWorld", "World 2"), Qt::LeftButton);
        QVERIFY(m.findChild<QLabel*>("lMapNote")->isHidden());
        // 0x0000FF is read back as pure red, so OpaquePixel takes its value with red in the low
        // byte.
        QCOMPARE(map->Image().pixel(10, 390), qRgb(255, 0, 0));
        // Switching world leaves the group as it was.
        QCOMPARE(bar->value(), 0);

        QTest::mouseClick(radio("rgZone", "Water"), Qt::LeftButton);
        // A 400-pixel map split into 8 areas gives 50 pixels each, so the click at (399,0) selects
        // X 7, Y 0. The group index is 256 + Y*32 + X*4 + zone; Water is zone 3, giving 256 + 28 +
        // 3 = 287.
        QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(399, 0));
        QCOMPARE(LabelText(m, "lMapX"), QString("X = 7"));
        QCOMPARE(LabelText(m, "lMapY"), QString("Y = 0"));
        QCOMPARE(bar->value(), int{d.worldEncounterTable[287]});
        QCOMPARE(LabelText(m, "lMobGroup"), Caption(d.worldEncounterTable[287]));
        // A new zone selects that zone's group of the same area.
        QTest::mouseClick(radio("rgZone", "Forest"), Qt::LeftButton);
        // Forest is zone 1, which gives 256 + 28 + 1 for the same area.
        QCOMPARE(bar->value(), int{d.worldEncounterTable[256 + 7 * 4 + 1]});
        // A right click also selects: (120,260) gives X 2 and Y 5, so the index is 256 + 160 + 8 +
        // 1.
        QTest::mouseClick(map, Qt::RightButton, {}, QPoint(120, 260));
        QCOMPARE(LabelText(m, "lMapX"), QString("X = 2"));
        QCOMPARE(LabelText(m, "lMapY"), QString("Y = 5"));
        QCOMPARE(bar->value(), int{d.worldEncounterTable[256 + 5 * 32 + 2 * 4 + 1]});
    }

    void chestsDungeonsAndEvents() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        const auto& d = EditableData(m);
        auto* list = m.findChild<QListWidget*>("lbBattles");

        auto* treasure = m.findChild<QScrollBar*>("sbTreasure");
        QCOMPARE(treasure->maximum(), d.treasureLastIndex);
        QCOMPARE(MemoText(m, "InfoTr"), Joined(TreasureChange(d, 0).infoTr));
        // Chest 7 holds the monsters of box 3 (the image has no such chest of its own).
        const int box = 7;
        // The two chests set up here differ only in byte 3, 0xA3 against 0x43, and that alone
        // turns the box buttons on or off.
        EditableData(m).treasureTable[box][3] = 0xA3;
        treasure->setValue(box);
        const auto chest = TreasureChange(d, box);
        QCOMPARE(MemoText(m, "InfoTr"), Joined(chest.infoTr));
        QVERIFY(MemoText(m, "InfoTr").endsWith("Battle ID:  3 (03)"));
        auto* common = Button(m, "sbMobBoxCommon");
        QVERIFY(common->isEnabled());
        QCOMPARE(common->text(), QString::fromStdString((*chest.box)[0].caption));
        QCOMPARE(Button(m, "sbMobBoxUncommon")->text(),
                 QString::fromStdString((*chest.box)[1].caption));
        // The Common button selects the first battle of box 3 in the battle list.
        QTest::mouseClick(common, Qt::LeftButton);
        QCOMPARE(list->currentRow(), int{d.monsterInABoxTable[3][0]});
        // A chest without monsters disables the buttons; they keep their captions.
        EditableData(m).treasureTable[box + 1][3] = 0x43;
        treasure->setValue(box + 1);
        QVERIFY(!common->isEnabled());
        QCOMPARE(common->text(), Caption(d.monsterInABoxTable[3][0]));
        QVERIFY(!MemoText(m, "InfoTr").contains("Battle ID"));

        auto* map = m.findChild<QScrollBar*>("sbEncMap");
        // Dungeon maps run from 0 to 511 and events from 0 to 95.
        QCOMPARE(map->maximum(), 511);
        map->setValue(10);
        QCOMPARE(MemoText(m, "InfoDu"), Joined(DungeonMapChange(d, 10).infoDu));
        auto* group = Button(m, "bMobDungeon");
        QCOMPARE(Tag(group), int{d.dungeonEncounterTable[10]});
        // The dungeon button moves the group bar to its group rather than selecting a battle.
        QTest::mouseClick(group, Qt::LeftButton);
        QCOMPARE(m.findChild<QScrollBar*>("sbMobGroup")->value(), int{d.dungeonEncounterTable[10]});

        auto* event = m.findChild<QScrollBar*>("sbEncEvent");
        QCOMPARE(event->maximum(), 95);
        event->setValue(4);
        QCOMPARE(MemoText(m, "InfoEv"), Joined(MobEventChange(d, 4).infoEv));
        auto* uncommon = Button(m, "bMobEventUncommon");
        QCOMPARE(uncommon->text(), Caption(d.eventBattleTable[4][1]));
        QTest::mouseClick(uncommon, Qt::LeftButton);
        QCOMPARE(list->currentRow(), int{d.eventBattleTable[4][1]});
    }

    // A group number past the scroll bar's range is not shown as the last group instead.
    void groupsOutsideTheRangeAreNotShown() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        auto* page = m.findChild<app::EncounterPage*>("tsEncounters");
        auto* bar = m.findChild<QScrollBar*>("sbMobGroup");
        // Group 9 is set first, so the test can show that 256 (past 255 on SNES), 283 (the GBA
        // maximum) and -1 leave it at 9 instead of being clamped.
        page->SelectMobGroup(9);
        for (int group : {256, 283, -1}) {
            page->SelectMobGroup(group);
            QCOMPARE(bar->value(), 9);
            QCOMPARE(LabelText(m, "lMobGroup"), QString("  9 ($09)"));
        }
    }

    void musicStopsThenStartsTheChosenFile() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Music"));
        const QString file = dir.path() + "/Music/107 - The Battle.mp3";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not really music");
        f.close();
        Window w;
        auto& m = *w.main;
        m.Context().dataDir = dir.path().toStdString();
        QStringList calls;
        QString failOn;
        auto* page = m.findChild<app::EncounterPage*>("tsEncounters");
        // SetMusicOutput takes a factory for the output. failOn is still empty when it runs, so no
        // source fails here.
        page->SetMusicOutput([&] {
            auto out = std::make_unique<FakeOutput>();
            out->calls = &calls;
            out->failOn = failOn;
            return out;
        });
        m.LoadROM(SampleImage("sample.smc"));
        auto& d = EditableData(m);
        const int withFile = 20, withoutFile = 21;
        d.battleTable[withFile][3] = 0 << 3;    // "107 - The Battle.mp3"
        d.battleTable[withoutFile][3] = 1 << 3; // a file that is not there
        auto* list = m.findChild<QListWidget*>("lbBattles");
        auto* play = Button(m, "bBattleMusicPlay");
        // A battle whose music file is missing says so and cannot play.
        list->setCurrentRow(withoutFile);
        // A missing file disables the play button and explains why in its tooltip. Clicking the
        // disabled button reaches no output.
        QVERIFY(!play->isEnabled());
        QVERIFY(play->toolTip().startsWith("No music: "));
        QVERIFY(play->toolTip().endsWith(" is missing"));
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(calls.isEmpty());

        list->setCurrentRow(withFile);
        QVERIFY(play->isEnabled());
        QCOMPARE(play->toolTip(), QString("Play the music for selected battle"));
        QTest::mouseClick(play, Qt::LeftButton);
        // Each press runs stop, set source and play in that order, so two presses log the same
        // sequence twice, and Source keeps the file.
        QTest::mouseClick(play, Qt::LeftButton);
        const QStringList once{"stop", "source:" + file, "play"};
        QCOMPARE(calls, once + once);
        QCOMPARE(page->Music().Source(), file);
        QVERIFY(w.messages.isEmpty());
    }

    void aFailingFileIsReportedAndDropped() {
        QStringList calls, messages;
        FakeOutput* output = nullptr;
        // BattleMusic is built directly with a message callback and an output factory. output
        // keeps a raw pointer to the created FakeOutput, so a failure can later be raised from
        // outside.
        app::BattleMusic music([&](const QString& text) { messages << text; },
                               [&] {
                                   auto out = std::make_unique<FakeOutput>();
                                   out->calls = &calls;
                                   out->failOn = "bad.mp3";
                                   output = out.get();
                                   return out;
                               });
        // nullopt means no file, so nothing at all is asked of the output.
        music.Play(std::nullopt);
        QVERIFY(calls.isEmpty());
        music.Play("good.mp3");
        // bad.mp3 fails inside SetSource with code 3. The code becomes the message, and the music
        // then stops and sets an empty source, so Source ends empty.
        music.Play("bad.mp3");
        QCOMPARE(messages, QStringList{"3"});
        QCOMPARE(calls, (QStringList{"stop", "source:good.mp3", "play", "stop", "source:bad.mp3",
                                     "stop", "source:"}));
        QVERIFY(music.Source().isEmpty());
        // A failure reported later by the media side drops the file the same way.
        calls.clear();
        music.Play("good.mp3");
        // A failure reported later with code 5 gives the same stop and empty source.
        output->failed(5);
        QCOMPARE(messages, (QStringList{"3", "5"}));
        QCOMPARE(calls, (QStringList{"stop", "source:good.mp3", "play", "stop", "source:"}));
        QVERIFY(music.Source().isEmpty());
    }
};

TS_GUI_TEST(EncounterPageTest);

} // namespace ts::gui

#include "encounter_page_test.moc"
