/*
 * Checks, on both sample images, that every widget name the page views produce exists on the page
 * that applies them. For each image it builds weapon, armour, item, magic, job, text, background
 * and monster-sprite views for a few records. It asks app::MissingNames which names the page lacks
 * and fails with the image, page, record and those names. Background resets are checked for both
 * platforms.
 */
#include <memory>

#include <QTest>

#include "app/widgets/apply_view.h"
#include "tests/gui/gui_test.h"
#include "views/action_view.h"
#include "views/armour_view.h"
#include "views/background_view.h"
#include "views/item_view.h"
#include "views/job_view.h"
#include "views/sprite_view.h"
#include "views/text_tools.h"
#include "views/weapon_view.h"

namespace ts::gui {

class ApplyViewTest : public QObject {
    Q_OBJECT
  private slots:
    // Every name a page's views give is a widget of that page, on both platforms.
    void everyNameOfEveryPageViewResolves() {
        for (const char* image : {"sample.smc", "sample.gba"}) {
            Window w;
            auto& m = *w.main;
            m.LoadROM(SampleImage(image));
            const auto& d = EditableData(m);
            const auto page = [&m](const char* name) { return m.findChild<QWidget*>(name); };
            // QVERIFY2 inside the lambda returns from the lambda only, so later views are still
            // checked after a failure.
            const auto check = [image](const QWidget* on, const PageView& view, int record) {
                QVERIFY2(on, image);
                QVERIFY(!view.widgets.empty());
                const auto missing = app::MissingNames(on, view);
                QVERIFY2(missing.isEmpty(), qPrintable(QString("%1 %2 %3: %4")
                                                           .arg(image, on->objectName())
                                                           .arg(record)
                                                           .arg(missing.join(", "))));
            };
            auto buffers = std::make_unique<PictureBuffers>();
            auto rows = BuildSpritePaletteRows();
            // Modulo keeps records in range for the shorter tables: 95 % 36 = 23 for items, 95 %
            // 26 = 17 for jobs and 95 % 34 = 27 for backgrounds; text is read at r + 4.
            for (const int r : {0, 1, 35, 95}) {
                check(page("tsWeapons"), WeaponPageView(d, r), r);
                check(page("tsArmors"), ArmorPageView(d, r), r);
                check(page("tsItems"), ItemView(d, r % 36), r);
                check(page("tsMagic"), MagicView(d, r), r);
                check(page("tsJob"), JobView(d, r % 26).page, r);
                check(page("tsText"), ShowGbaText(d.gbaTextBank, r + 4), r);
                check(page("tsBackgrounds"),
                      lbBackgroundClick(d, r % 34, *buffers, m.IsGBA()).labels, r);
                check(page("pMobImage"),
                      m.IsGBA() ? ShowMonsterSpriteGBA(d, r, {}, *buffers, rows).labels
                                : ShowMonsterSpriteSNES(d, r, {}, *buffers, rows).labels,
                      r);
            }
            // The bool is passed as the record number, so messages show 0 for SNES and 1 for GBA.
            for (const bool gba : {false, true})
                check(page("tsBackgrounds"), BackgroundPageReset(gba), gba);
        }
    }
};

TS_GUI_TEST(ApplyViewTest);

} // namespace ts::gui

#include "apply_view_test.moc"
