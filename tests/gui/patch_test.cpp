/*
 * Tests applying patch files to a loaded image: a BPS patch that names itself in the title, status
 * label and recent files, comparison with the unpatched image, refusal of a patch whose source
 * does not match or of a file with no patch signature, applying anyway on request, and dropping a
 * file on the window. init clears the settings and makes sure the fixture files exist beside
 * sample.smc before each test; WritePatches writes them only once per process.
 */
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/compare/compare_controller.h"
#include "app/patch_controller.h"
#include "app/settings.h"
#include "tests/fixtures/patch_writer.h"
#include "tests/fixtures/planted.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

// A path in the same folder as sample.smc.
QString Beside(const QString& name) {
    return QFileInfo(SampleImage("sample.smc")).dir().filePath(name);
}

// mod.bps turns sample.smc into the planted changes; other.bps is made for the changed image.
void WritePatches() {
    // The static's initialiser runs on first call only. mod.bps turns the plain image into the
    // changed one; other.bps goes from changed back to plain, so sample.smc is not its source.
    // notes.ips holds five bytes of text.
    static const bool written = [] {
        const auto plain = fixtures::BuildSnesImage(false);
        const auto changed = fixtures::PlantSnesChanges(plain);
        fixtures::WriteFile(Beside("patched.smc").toStdString(), changed);
        fixtures::WriteFile(Beside("mod.bps").toStdString(), fixtures::WriteBps(plain, changed));
        fixtures::WriteFile(Beside("other.bps").toStdString(), fixtures::WriteBps(changed, plain));
        fixtures::WriteFile(Beside("notes.ips").toStdString(), {'n', 'o', 't', 'e', 's'});
        return true;
    }();
    Q_UNUSED(written);
}

// Selects each row whose data equals index, the last one winning; with none, the memo is returned
// as it stood.
QString WeaponMemo(app::TfmMain& m, int index) {
    auto* list = m.findChild<QListWidget*>("lbWeapon");
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->data(Qt::UserRole).toInt() == index) list->setCurrentRow(row);
    return m.findChild<QPlainTextEdit*>("Info")->toPlainText();
}

void Drop(app::TfmMain& m, const QString& path) {
    // Sends drag-enter then drop with the same file URL at the same point, as a real drag would.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m, &drop);
}

} // namespace

class PatchTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        ClearSettings();
        WritePatches();
    }

    void appliesNamesAndComparesWithTheUnpatchedImage() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(Beside("patched.smc"));
        const QString patchedMemo = WeaponMemo(m, 5);
        m.LoadROM(SampleImage("sample.smc"));
        const QString plainMemo = WeaponMemo(m, 5);
        QVERIFY(plainMemo != patchedMemo);
        auto* compareUnpatched = m.findChild<QAction*>("actCompareUnpatched");
        QVERIFY(!compareUnpatched->isEnabled());

        // Apply returns true on success and must add no messages.
        QVERIFY(m.Patches().Apply(Beside("mod.bps")));
        QCOMPARE(w.messages, QStringList());
        QCOMPARE(m.windowTitle(), QString("sample.smc + mod.bps — Tablescope"));
        QCOMPARE(WeaponMemo(m, 5), patchedMemo);
        auto* status = m.findChild<QLabel*>("lblPatch");
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QString("mod.bps: BPS, CRC32s match"));
        // A patched load is stored as one recent entry: the image's absolute path, a newline, then
        // the patch's.
        QCOMPARE(app::RecentFiles().first(),
                 QFileInfo(SampleImage("sample.smc")).absoluteFilePath() + "\n" +
                     QFileInfo(Beside("mod.bps")).absoluteFilePath());

        QVERIFY(compareUnpatched->isEnabled());
        compareUnpatched->trigger();
        QVERIFY(m.Compare().Comparing());
        QCOMPARE(m.windowTitle(),
                 QString("sample.smc + mod.bps compared with sample.smc — Tablescope"));
        // Selects weapon 5 so the change table lists its fields.
        WeaponMemo(m, 5);
        auto* table = m.findChild<QTableWidget*>("tblChanges");
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("attack_power"));
        QCOMPARE(table->item(0, 1)->text(), QString("99")); // this (patched) image
        QCOMPARE(table->item(0, 2)->text(), QString("18")); // the image on disk
        // Comparing ends before the next load.
        m.StopCompareAction()->trigger();

        // Opening an image forgets the patch; the recent pair opens both again.
        m.LoadROM(SampleImage("sample.smc"));
        QVERIFY(status->isHidden());
        QVERIFY(!compareUnpatched->isEnabled());
        QCOMPARE(WeaponMemo(m, 5), plainMemo);
        // The recent-file action for the pair is the one whose text ends with "  +  mod.bps".
        auto* pair = [&]() -> QAction* {
            for (auto* a : m.findChildren<QAction*>("actRecentFile"))
                if (a->text().endsWith("  +  mod.bps")) return a;
            return nullptr;
        }();
        QVERIFY(pair && pair->isEnabled());
        pair->trigger();
        QCOMPARE(m.windowTitle(), QString("sample.smc + mod.bps — Tablescope"));
        QCOMPARE(WeaponMemo(m, 5), patchedMemo);
    }

    void refusesInAMessageAndAppliesAnywayOnRequest() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        const QString title = m.windowTitle();
        const QString memo = WeaponMemo(m, 5);

        // A refused patch leaves title and weapon memo unchanged and opens a non-modal message
        // box.
        QVERIFY(!m.Patches().Apply(Beside("other.bps")));
        QCOMPARE(m.windowTitle(), title);
        QCOMPARE(WeaponMemo(m, 5), memo);
        auto* box = m.Patches().Refusal();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowModality(), Qt::NonModal);
        QVERIFY(box->informativeText().startsWith("source CRC32 does not match: expected "));
        auto* anyway = box->findChild<QPushButton*>("btnApplyAnyway");
        QVERIFY(anyway);
        QTest::mouseClick(anyway, Qt::LeftButton);
        QCOMPARE(m.windowTitle(), QString("sample.smc + other.bps — Tablescope"));
        QCOMPARE(m.findChild<QLabel*>("lblPatch")->text(),
                 QString("other.bps: BPS, CRC32s do not match (applied anyway)"));
        // Polls, up to QTRY's timeout, until the refusal box is gone.
        QTRY_VERIFY(!m.Patches().Refusal());

        // What is no patch at all has nothing to apply anyway; a dropped patch is applied.
        Drop(m, Beside("notes.ips"));
        QVERIFY(m.Patches().Refusal());
        QCOMPARE(m.Patches().Refusal()->informativeText(),
                 QString("not a patch: no IPS, UPS or BPS signature"));
        // A file that is no patch offers no apply-anyway button and changes nothing.
        QVERIFY(!m.Patches().Refusal()->findChild<QPushButton*>("btnApplyAnyway"));
        QCOMPARE(m.windowTitle(), QString("sample.smc + other.bps — Tablescope"));
        Drop(m, Beside("mod.bps"));
        QCOMPARE(m.windowTitle(), QString("sample.smc + mod.bps — Tablescope"));
        QCOMPARE(w.messages, QStringList());
    }
};

TS_GUI_TEST(PatchTest);

} // namespace ts::gui

#include "patch_test.moc"
