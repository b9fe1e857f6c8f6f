// The window driven as a person drives it: clicks on list rows and keys sent through the X
// server, several images in one session, two windows side by side.
#include <random>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/compare/compare_controller.h"
#include "app/main_window.h"
#include "app/pages/record_page.h"
#include "app/widgets/canvas_view.h"
#include "app/widgets/filter_list.h"
#include "app/widgets/record_search.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/gui/gui_test.h"
#include "tests/gui/x11/real_input.h"
#include "views/reference_text.h"

namespace ts::gui {

namespace {

constexpr int kSettle = 5000;

// The list a page browses (the one in its filter piece), or null.
QListWidget* RecordList(QWidget* page) {
    for (auto* list : page->findChildren<QListWidget*>())
        if (qobject_cast<app::FilterList*>(list->parentWidget())) return list;
    return nullptr;
}

// Everything a page shows, as text: memos, named labels, lists, buttons and pictures.
QStringList PageState(QWidget* page) {
    QStringList state;
    for (const auto* memo : page->findChildren<QPlainTextEdit*>())
        state << memo->objectName() + "=" + memo->toPlainText();
    for (const auto* label : page->findChildren<QLabel*>())
        if (!label->objectName().isEmpty() && !label->objectName().startsWith("qt_"))
            state << label->objectName() + "=" + label->text();
    for (const auto* list : page->findChildren<QListWidget*>()) {
        QStringList rows;
        for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
        state << list->objectName() + "=" + rows.join('|') + " @" +
                     QString::number(list->currentRow());
    }
    for (const auto* b : page->findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty())
            state << b->objectName() + "=" + b->text() + (b->isChecked() ? " down" : "") +
                         (b->isEnabled() ? "" : " disabled") + " " + b->toolTip();
    for (const auto* canvas : page->findChildren<app::CanvasView*>()) {
        const QImage& image = canvas->Image();
        const auto bits = QByteArrayView(image.constBits(), image.sizeInBytes());
        state << canvas->objectName() + "=" + QString::number(qHash(bits), 16) + " " +
                     QString::number(image.width()) + "x" + QString::number(image.height());
    }
    return state;
}

// The differences of two page states, for the failure message.
QString Differences(const QStringList& a, const QStringList& b) {
    QStringList out;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) out << x.left(160) + "\n    fresh: " + y.left(160);
        if (out.size() == 4) break;
    }
    return out.join("\n  ");
}

QString Heading(const app::TfmMain& m) {
    return m.findChild<QLabel*>("lReferences")->text();
}

// Clicks the row of every page that has a list, as a person would, and keeps each page's state.
QList<QStringList> VisitEveryPage(app::TfmMain& m, int row) {
    QList<QStringList> states;
    Activate(&m);
    for (int i = 0; i < m.Pages()->count(); ++i) {
        m.Pages()->setCurrentIndex(i);
        QTest::qWait(30);
        if (auto* list = RecordList(m.Page(i)); list && list->count() > row) {
            [&] {
                QVERIFY(ClickRow(list, row));
                QTRY_COMPARE_WITH_TIMEOUT(list->currentRow(), row, kSettle);
            }();
        }
        // A page that prepares its data off the window's thread has done so.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!PageState(m.Page(i)).join('\n').contains("Preparing…"),
                                     30000);
        }();
        states << PageState(m.Page(i));
    }
    return states;
}

std::vector<std::uint8_t> RandomBytes(std::size_t n) {
    std::mt19937 random(20261213);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

} // namespace

class JourneyTest : public QObject {
    Q_OBJECT
  private slots:
    // A click on a list row shows that record's references, on every page with a list.
    void aClickOnARowFillsTheReferences() {
        for (const char* image : {"sample.smc", "sample.gba"}) {
            Window w;
            auto& m = *w.main;
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            m.LoadROM(SampleImage(image));
            Activate(&m);
            for (int i = 0; i < m.Pages()->count(); ++i) {
                auto* list = RecordList(m.Page(i));
                if (!list) continue;
                m.Pages()->setCurrentIndex(i);
                for (const int row : {2, 5}) {
                    QVERIFY(ClickRow(list, row));
                    const auto* page = dynamic_cast<app::RecordPage*>(m.Page(i));
                    QVERIFY(page);
                    QTRY_VERIFY_WITH_TIMEOUT(page->ShownRecord().has_value(), kSettle);
                    const RecordKey key{page->ShownRecord()->kind,
                                        list->item(row)->data(Qt::UserRole).toInt()};
                    const QString want =
                        "References of " +
                        QString::fromStdString(PanelHeading(m.Context().Data(), key));
                    QTRY_COMPARE_WITH_TIMEOUT(Heading(m), want, kSettle);
                }
            }
        }
    }

    // After image A, a failed open and image B, every page shows what a fresh window on B shows
    // when the same rows are clicked.
    void switchingImagesShowsWhatAFreshWindowShows() {
        QTemporaryDir dir;
        const QString empty = dir.filePath("empty.smc");
        QVERIFY(fixtures::WriteFile(empty.toStdString(), {}));
        const std::pair<const char*, const char*> journeys[] = {{"sample.smc", "sample.gba"},
                                                                {"sample.gba", "sample.smc"}};
        for (const auto& [from, to] : journeys) {
            QList<QStringList> switched;
            {
                Window first;
                auto& m = *first.main;
                m.show();
                QVERIFY(QTest::qWaitForWindowExposed(&m));
                m.LoadROM(SampleImage(from));
                VisitEveryPage(m, 7);
                m.LoadROM(empty);
                QCOMPARE(first.messages.size(), 1);
                m.LoadROM(SampleImage(to));
                switched = VisitEveryPage(m, 3);
            }
            Window fresh;
            auto& m = *fresh.main;
            m.show();
            QVERIFY(QTest::qWaitForWindowExposed(&m));
            m.LoadROM(SampleImage(to));
            const auto states = VisitEveryPage(m, 3);
            QCOMPARE(states.size(), switched.size());
            for (int i = 0; i < states.size(); ++i)
                QVERIFY2(switched[i] == states[i],
                         qPrintable(QString("%1 after %2: ").arg(m.Pages()->tabText(i), from) +
                                    Differences(switched[i], states[i])));
        }
    }

    // Whatever is shown, the window stays inside the screen.
    void theWindowStaysOnTheScreen() {
        QTemporaryDir dir;
        const QString random = dir.filePath("random.smc"), text = dir.filePath("notes.smc");
        QVERIFY(fixtures::WriteFile(random.toStdString(), RandomBytes(3000000)));
        const std::string words = "Not an image at all, only a few words of text.\n";
        QVERIFY(fixtures::WriteFile(text.toStdString(), {words.begin(), words.end()}));
        const QString longName =
            dir.filePath(QString("a modified image with a very long name ").repeated(5) + ".gba");
        QVERIFY(QFile::copy(SampleImage("sample.gba"), longName));

        Window w;
        auto& m = *w.main;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        const QRect screen = m.screen()->availableGeometry();
        const auto onScreen = [&](const QString& when) {
            QTest::qWait(100); // a growing window would have grown by now
            QVERIFY2(screen.contains(m.frameGeometry()),
                     qPrintable(when + ": " +
                                QString("%1,%2 %3x%4")
                                    .arg(m.frameGeometry().x())
                                    .arg(m.frameGeometry().y())
                                    .arg(m.frameGeometry().width())
                                    .arg(m.frameGeometry().height())));
        };
        for (const QString& image :
             {SampleImage("sample.smc"), random, text, SampleImage("sample.gba")}) {
            m.LoadROM(image);
            VisitEveryPage(m, 1);
            for (int i = 0; i < m.Pages()->count(); ++i) {
                m.Pages()->setCurrentIndex(i);
                onScreen(QFileInfo(image).fileName() + " " + m.Pages()->tabText(i));
            }
        }
        QVERIFY(m.Compare().CompareWith(longName));
        for (int i = 0; i < m.Pages()->count(); ++i) {
            m.Pages()->setCurrentIndex(i);
            onScreen("comparing, " + m.Pages()->tabText(i));
        }
    }

    // Down then Enter in the search opens the highlighted entry, not the best match.
    void searchOpensTheHighlightedEntry() {
        Window w;
        auto& m = *w.main;
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        m.LoadROM(SampleImage("sample.smc"));
        auto* search = m.findChild<app::RecordSearch*>("eSearch");
        QVERIFY(RealClick(search));
        QVERIFY(RealType("Blade"));
        QTRY_VERIFY_WITH_TIMEOUT(search->DropDown()->isVisible(), kSettle);
        QVERIFY(search->Matches().size() > 2);
        // The drop-down is as wide as its entries need, not as narrow as the field.
        QVERIFY(search->DropDown()->width() > search->width());
        const auto second = search->Matches()[1];
        QVERIFY(RealKeys({"Down", "Down", "Return"}));
        const auto* page = dynamic_cast<app::RecordPage*>(m.CurrentPage());
        QTRY_VERIFY_WITH_TIMEOUT(page && page->ShownRecord(), kSettle);
        QCOMPARE(page->ShownRecord()->kind, second.kind);
        QCOMPARE(page->ShownRecord()->index, second.index);
        // A search that finds nothing says so.
        QVERIFY(RealClick(search));
        QVERIFY(RealType("zzqqxx"));
        QTRY_VERIFY_WITH_TIMEOUT(search->DropDown()->isVisible(), kSettle);
        QVERIFY(search->Matches().empty());
        QCOMPARE(search->DropDown()->model()->index(0, 0).data().toString(),
                 QString("Nothing found for \u201czzqqxx\u201d"));
    }
};

TS_GUI_TEST(JourneyTest);

} // namespace ts::gui

#include "journey_test.moc"
