/*
 * Checks that PageView keeps one widget per name across its setters, and that Find returns null
 * for a name never set.
 */
#include <gtest/gtest.h>

#include "views/page_view.h"

namespace ts {
namespace {

TEST(PageView, WidgetsByName) {
    PageView v;
    v.Text("lAttack", " 12 ($0C)");
    v.Bits("gbTarget", 0x81);
    v.Checked("cbCantAvoid", true);
    v.Widget("lAttack").visible = false;
    // Widget reused the entry Text made for lAttack, so three names give three widgets.
    ASSERT_EQ(v.widgets.size(), 3u);
    const auto* attack = v.Find("lAttack");
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->text, " 12 ($0C)");
    EXPECT_EQ(attack->visible, false);
    EXPECT_FALSE(attack->checked.has_value());
    EXPECT_EQ(v.Find("gbTarget")->bits, 0x81);
    EXPECT_EQ(v.Find("nothing"), nullptr);
}

} // namespace
} // namespace ts
