// The window on a real X server with a window manager: resizes are asynchronous there, and what
// does not fit is really cut off.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/main_window.h"
#include "app/widgets/canvas_view.h"
#include "tests/gui/gui_test.h"
#include "tests/gui/x11/real_input.h"

namespace ts::gui {

namespace {

constexpr int kSettle = 5000; // ms a window manager may take to apply a size

// The "Show/Hide Advanced" buttons and their pages.
const char* const kAdvancedButtons[] = {"bAdvanced",    "bAdvancedA",   "SpeedButton12",
                                        "SpeedButton6", "SpeedButton8", "SpeedButton10"};

QWidget* PageOf(const app::TfmMain& m, QWidget* w) {
    for (int i = 0; i < m.Pages()->count(); ++i)
        if (m.Page(i)->isAncestorOf(w)) return m.Page(i);
    return nullptr;
}

bool PanelsShown(const app::TfmMain& m) {
    for (const auto* panel : m.findChildren<QWidget*>(app::kAdvancedPanel))
        if (panel->isVisible()) return true;
    return false;
}

void ShowSettled(app::TfmMain& m) {
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QTRY_COMPARE_WITH_TIMEOUT(m.size(), m.InitialSize(), kSettle);
}

QString Describe(const QWidget* w) {
    return QString("%1 %2").arg(w->metaObject()->className(), w->objectName());
}

// Parts of a list, memo or spin box that Qt lays out itself.
bool Internal(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QPlainTextEdit*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// A picture in a scroll area of its own scrolls when it is larger than its view.
bool ScrolledPicture(const QWidget* w) {
    const auto* area = qobject_cast<const QScrollArea*>(
        w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
    return qobject_cast<const app::CanvasView*>(w) && area && area->widget() == w;
}

// Every shown widget of root that the window or one of its parents cuts off, with the part
// that shows.
QStringList CutOff(const QWidget* window, const QWidget* root) {
    QStringList cut;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || Internal(w) || ScrolledPicture(w) || w->width() <= 0 ||
            w->height() <= 0)
            continue;
        const QRect whole(w->mapTo(window, QPoint(0, 0)), w->size());
        QRect shown = whole;
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        shown &= window->rect();
        // A caption narrower or lower than its text is cut as well.
        const bool captioned = qobject_cast<const QLabel*>(w) ||
                               qobject_cast<const QAbstractButton*>(w) ||
                               qobject_cast<const QGroupBox*>(w);
        const QSize least = captioned ? w->minimumSizeHint() : QSize();
        if (shown != whole ||
            (least.isValid() && (w->width() < least.width() || w->height() < least.height())))
            cut << QString("%1: %2,%3 %4x%5 shows %6x%7, needs %8x%9")
                       .arg(Describe(w))
                       .arg(whole.x())
                       .arg(whole.y())
                       .arg(whole.width())
                       .arg(whole.height())
                       .arg(shown.width())
                       .arg(shown.height())
                       .arg(least.width())
                       .arg(least.height());
    }
    return cut;
}

// A memo whose lines are cut at its right edge, or a check list whose items are.
QStringList TextCutOff(const QWidget* root) {
    QStringList cut;
    for (const auto* memo : root->findChildren<QPlainTextEdit*>())
        if (memo->isVisible() && memo->horizontalScrollBar()->maximum() > 0)
            cut << Describe(memo) + " scrolls sideways";
    for (const auto* list : root->findChildren<QListWidget*>()) {
        if (!list->isVisible() || !list->objectName().startsWith("clb")) continue;
        for (int i = 0; i < list->count(); ++i)
            if (const QRect r = list->visualItemRect(list->item(i));
                !list->viewport()->rect().contains(r) ||
                r.width() < list->sizeHintForIndex(list->model()->index(i, 0)).width()) {
                cut << Describe(list) + " cuts " + list->item(i)->text();
                break;
            }
    }
    return cut;
}

// Saves a picture of the window when TS_SCREENSHOTS names a folder.
void Screenshot(app::TfmMain& m, const QString& name) {
    const QString dir = qEnvironmentVariable("TS_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    m.grab().save(dir + "/" + name + ".png");
}

// Shows the first entry of every browsing list, so memos and pictures hold content.
void ChooseFirstRecords(app::TfmMain& m) {
    for (const char* name : {"lbWeapon", "lbArmor", "lbItem", "lbMob", "lbMagic", "lbAbility",
                             "lbJob", "lbBattles", "lbBackground"}) {
        auto* list = m.findChild<QListWidget*>(name);
        QVERIFY2(list, name);
        list->setCurrentRow(std::min(list->count() - 1, 1));
    }
}

} // namespace

class WindowGeometryTest : public QObject {
    Q_OBJECT
  private slots:
    // Show/Hide Advanced shows and hides the panels inside the window: its size stays, and a
    // maximized window stays maximized.
    void advancedClicksKeepTheWindow() {
        Window w;
        auto& m = *w.main;
        m.LoadROM(SampleImage("sample.smc"));
        ShowSettled(m);
        Activate(&m);
        QVERIFY(PanelsShown(m));
        bool shown = true;
        for (const bool maximized : {false, true}) {
            if (maximized) {
                m.showMaximized();
                QTRY_VERIFY_WITH_TIMEOUT(m.isMaximized(), kSettle);
                QTest::qWait(200);
            }
            const QSize size = m.size();
            for (const char* name : kAdvancedButtons) {
                auto* button = m.findChild<QToolButton*>(name);
                m.ShowPage(PageOf(m, button));
                QTest::qWait(50);
                QVERIFY(RealClick(button));
                shown = !shown;
                QTRY_COMPARE_WITH_TIMEOUT(PanelsShown(m), shown, kSettle);
                QTest::qWait(100); // a late resize of the window manager would show here
                QCOMPARE(m.size(), size);
                QCOMPARE(m.isMaximized(), maximized);
                QCOMPARE(m.findChild<QToolButton*>("bAdvanced")->text(),
                         QString(shown ? "<" : ">"));
            }
        }
    }

    void sizeAndPlaceComeBack() {
        QRect left;
        {
            Window w;
            auto& m = *w.main;
            ShowSettled(m);
            const QSize size = m.InitialSize() - QSize(40, 0);
            m.setGeometry(QRect(m.geometry().topLeft() + QPoint(-20, 10), size));
            QTRY_COMPARE_WITH_TIMEOUT(m.size(), size, kSettle);
            QTest::qWait(100);
            left = m.geometry();
            m.close();
        }
        app::TfmMain again; // reads what the first window left
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_COMPARE_WITH_TIMEOUT(again.size(), left.size(), kSettle);
        QTRY_COMPARE_WITH_TIMEOUT(again.geometry().topLeft(), left.topLeft(), kSettle);
    }

    void everyPageFitsAtTheDefaultSize() {
        Window w;
        auto& m = *w.main;
        for (const char* image : {"sample.smc", "sample.gba"}) {
            m.LoadROM(SampleImage(image));
            ShowSettled(m);
            ChooseFirstRecords(m);
            auto* tabs = m.Pages();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                auto* inner = m.Page(i)->findChild<QTabWidget*>();
                for (int k = 0; k < (inner ? inner->count() : 1); ++k) {
                    if (inner) inner->setCurrentIndex(k);
                    const QString page =
                        tabs->tabText(i) + (inner ? "-" + inner->tabText(k) : QString());
                    // The page may still be taking its size from texts set while it was hidden.
                    const auto cut = [&] { return CutOff(&m, m.Page(i)) + TextCutOff(m.Page(i)); };
                    QTRY_VERIFY2_WITH_TIMEOUT(cut().isEmpty(),
                                              qPrintable(page + ": " + cut().join("; ")), kSettle);
                    Screenshot(m, QString(image).replace('.', '-') + "-" + page);
                }
            }
            QVERIFY(CutOff(&m, tabs->tabBar()).isEmpty());
            // A large monster sprite scrolls beside its controls, never over them.
            auto* monsters = m.findChild<QWidget*>("tsMonsters");
            m.ShowPage(monsters);
            for (const int zoom : {5, 10}) {
                m.findChild<QScrollBar*>("sbMobZoom")->setValue(zoom);
                QTRY_VERIFY2_WITH_TIMEOUT(CutOff(&m, monsters).isEmpty(),
                                          qPrintable(CutOff(&m, monsters).join("; ")), kSettle);
                Screenshot(m, QString(image).replace('.', '-') + "-Monsters-zoom" +
                                  QString::number(zoom));
            }
            m.findChild<QScrollBar*>("sbMobZoom")->setValue(2);
        }
    }
};

TS_GUI_TEST(WindowGeometryTest);

} // namespace ts::gui

#include "window_geometry_test.moc"
