#include <QTest>

#include "tests/gui/gui_test.h"

namespace ts::gui {

class RefreshTest : public QObject {
    Q_OBJECT
  private slots:
    // Steps run by their order number; one that fails is reported and the rest still run.
    void stepsRunInOrderAndAFailureDoesNotStopThem() {
        Window w;
        QStringList ran;
        w.main->AddRefreshStep(app::kRefreshTreasure, "late", [&] { ran << "late"; });
        w.main->AddRefreshStep(app::kRefreshMonsters, "failing", [&] {
            ran << "failing";
            throw std::runtime_error("picture missing");
        });
        w.main->AddRefreshStep(app::kRefreshMonsters, "same order", [&] { ran << "same order"; });
        w.main->LoadROM(SampleImage("sample.smc"));
        QCOMPARE(ran, (QStringList{"failing", "same order", "late"}));
        QCOMPARE(w.messages, QStringList{"failing: picture missing"});
    }
};

TS_GUI_TEST(RefreshTest);

} // namespace ts::gui

#include "refresh_test.moc"
