/*
 * Feeds the main window bad and unusual files: missing paths, a directory, an unreadable file, an
 * empty file and a 64 MiB image. It also checks that browsing never alters the image on disk.
 * Failures must be reported through the window's messages and leave any earlier image loaded.
 * BrowseEverything drives every list row and standalone scroll bar, so each page's display code
 * runs on whatever was loaded.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"

namespace ts::gui {

namespace {

// Selects every entry of every list and moves every scroll bar through its range.
void BrowseEverything(app::TfmMain& m) {
    for (auto* list : m.findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row) list->setCurrentRow(row);
    for (auto* bar : m.findChildren<QScrollBar*>()) {
        // Skips bars whose grandparent is a scroll area, the built-in scroll bars of list and
        // scroll views, so only standalone bars such as zoom and frame are driven.
        if (bar->parent() && qobject_cast<QAbstractScrollArea*>(bar->parent()->parent())) continue;
        // Steps by a fortieth of the range, at least 1: a 0 to 480 bar moves in steps of 12,
        // setting 41 values.
        for (int v = bar->minimum(); v <= bar->maximum();
             v += std::max(1, (bar->maximum() - bar->minimum()) / 40))
            bar->setValue(v);
    }
}

int ListCount(const app::TfmMain& m, const char* name) {
    return m.findChild<QListWidget*>(name)->count();
}

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT
  private slots:
    void failedOpensKeepThePreviousImage() {
        QTemporaryDir dir;
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.gba"));
        // The copy and removal leave a path that existed and is now gone.
        const QString vanished = dir.filePath("gone.smc");
        QFile::copy(SampleImage("sample.smc"), vanished);
        QFile::remove(vanished);
        // A directory, that deleted file and a never-created name containing a space must each
        // report "not found" and keep the GBA image with its 128 weapons.
        const QStringList paths = {dir.path(), vanished, dir.filePath("never there.gba")};
        for (const auto& path : paths) {
            w.messages.clear();
            m.LoadROM(path);
            QCOMPARE(w.messages, QStringList{path + " not found"});
            QVERIFY(m.IsGBA());
            QCOMPARE(ListCount(m, "lbWeapon"), 128);
        }
    }

    void unreadableFileIsReported() {
        // Root ignores permission bits, so the read would succeed; the test is skipped there.
        if (geteuid() == 0) QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath("locked.smc");
        QFile::copy(SampleImage("sample.smc"), path);
        // With only the owner-write bit the file exists but cannot be read, which is also reported
        // as not found and leaves no image loaded.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        Window w;
        w.main->LoadROM(path);
        QCOMPARE(w.messages, QStringList{path + " not found"});
        QVERIFY(!w.main->ROMLoaded());
    }

    void emptyFileIsRefusedAndHugeFilesLoadWhatTheyHold() {
        QTemporaryDir dir;
        const QString empty = dir.filePath("empty.smc"), huge = dir.filePath("huge.gba");
        QFile(empty).open(QIODevice::WriteOnly);
        {
            auto bytes = fixtures::BuildGbaImage();
            // The GBA image is padded with 0x5A to 64 MiB; the load must still read the data at
            // the front, such as weapon row 1's name.
            bytes.resize(64u << 20, 0x5A);
            QVERIFY(fixtures::WriteFile(huge.toStdString(), bytes));
        }
        Window w;
        auto& m = *w.main;
        // The empty file is refused, so nothing is loaded and the weapon list stays empty.
        m.LoadROM(empty);
        QVERIFY(!m.ROMLoaded());
        QCOMPARE(w.messages, QStringList{empty + " is empty: it holds no image"});
        QCOMPARE(ListCount(m, "lbWeapon"), 0);
        m.LoadROM(huge);
        QVERIFY(m.IsGBA());
        QCOMPARE(m.findChild<QListWidget*>("lbWeapon")->item(1)->text(),
                 QString::fromStdString(fixtures::ItemName(1)));
        BrowseEverything(m);
    }

    // The image is only ever read: its bytes and modification time survive a full browse.
    void browsingNeverWritesTheImage() {
        // For each sample, the file's bytes and modification time are captured before loading and
        // compared after a full browse.
        for (const char* name : {"sample.smc", "sample.gba"}) {
            const QString path = SampleImage(name);
            QFile before(path);
            QVERIFY(before.open(QIODevice::ReadOnly));
            const QByteArray bytes = before.readAll();
            before.close();
            const QDateTime modified = QFileInfo(path).lastModified();
            Window w;
            w.main->LoadROM(path);
            BrowseEverything(*w.main);
            QFile after(path);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), bytes);
            QCOMPARE(QFileInfo(path).lastModified(), modified);
        }
    }
};

TS_GUI_TEST(BadInputTest);

} // namespace ts::gui

#include "bad_input_test.moc"
