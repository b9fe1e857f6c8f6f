#include <stdexcept>

#include <QListWidget>
#include <QTest>

#include "tests/gui/gui_test.h"

namespace ts::gui {

class RefreshTest : public QObject {
    Q_OBJECT
  private slots:
    // Steps run in the order they were connected; one that fails is reported and the rest
    // still run.
    void stepsRunInOrderAndAFailureDoesNotStopThem() {
        Window w;
        auto& events = w.main->Context().events;
        QStringList ran;
        QObject owner;
        events.OnImageLoaded(&owner, "failing", [&] {
            ran << "failing";
            throw std::runtime_error("picture missing");
        });
        events.OnImageLoaded(&owner, "next", [&] { ran << "next"; });
        events.OnImageLoaded(&owner, "last", [&] { ran << "last"; });
        w.main->LoadROM(SampleImage("sample.smc"));
        QCOMPARE(ran, (QStringList{"failing", "next", "last"}));
        QCOMPARE(w.messages, QStringList{"failing: picture missing"});
    }

    // The pages' own steps: every list is filled by one load, in the refresh order.
    void everyPageRefreshesOnALoad() {
        Window w;
        auto& m = *w.main;
        QStringList filled;
        const char* lists[] = {"lbWeapon", "lbArmor", "lbMob",     "lbMagic",     "lbAbility",
                               "lbJob",    "lbItem",  "lbBattles", "lbBackground"};
        for (const char* name : lists) {
            auto* list = m.findChild<QListWidget*>(name);
            QVERIFY2(list, name);
            QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, &m, [&filled, name] {
                if (filled.isEmpty() || filled.back() != name) filled << name;
            });
        }
        m.LoadROM(SampleImage("sample.smc"));
        QStringList expected;
        for (const char* name : lists) expected << name;
        QCOMPARE(filled, expected);
        QVERIFY(w.messages.isEmpty());
    }
};

TS_GUI_TEST(RefreshTest);

} // namespace ts::gui

#include "refresh_test.moc"
