#include <gtest/gtest.h>

#include "views/navigation_history.h"

namespace ts {
namespace {

constexpr RecordKey kMonster{Kind::Monster, 40}, kBattle{Kind::Battle, 7},
    kZone{Kind::WorldZone, 100}, kItem{Kind::Item, 3};

TEST(NavigationHistory, BackAndForwardWalkTheVisits) {
    NavigationHistory h;
    EXPECT_FALSE(h.Back());
    EXPECT_FALSE(h.Forward());
    EXPECT_FALSE(h.Current());
    h.Visit(std::nullopt, kMonster); // by search, nothing shown before
    h.Visit(kMonster, kBattle);      // a link on the monster
    h.Visit(kBattle, kZone);
    EXPECT_EQ(h.size(), 3u);
    EXPECT_EQ(h.Back(), kBattle);
    EXPECT_EQ(h.Back(), kMonster);
    EXPECT_FALSE(h.Back());
    EXPECT_EQ(h.Current(), kMonster);
    EXPECT_EQ(h.Forward(), kBattle);
    EXPECT_EQ(h.Forward(), kZone);
    EXPECT_FALSE(h.Forward());
}

TEST(NavigationHistory, AVisitAfterGoingBackDropsWhatLayAhead) {
    NavigationHistory h;
    h.Visit(std::nullopt, kMonster);
    h.Visit(kMonster, kBattle);
    h.Back();
    // The user clicked around in a list (shown record: item) and then searched.
    h.Visit(kItem, kZone);
    EXPECT_FALSE(h.CanGoForward());
    EXPECT_EQ(h.Back(), kItem);
    EXPECT_EQ(h.Back(), kMonster);
    EXPECT_FALSE(h.CanGoBack());
    // Opening the record already current adds nothing.
    h.Visit(kMonster, kMonster);
    EXPECT_EQ(h.size(), 3u);
}

TEST(NavigationHistory, KeepsTheNewestEntries) {
    NavigationHistory h;
    for (int i = 0; i < static_cast<int>(NavigationHistory::kMaxEntries) + 20; ++i)
        h.Visit(std::nullopt, {Kind::Action, i});
    EXPECT_EQ(h.size(), NavigationHistory::kMaxEntries);
    EXPECT_EQ(h.Current(), (RecordKey{Kind::Action, 519}));
    while (h.CanGoBack()) h.Back();
    EXPECT_EQ(h.Current(), (RecordKey{Kind::Action, 20}));
    h.Clear();
    EXPECT_FALSE(h.Current());
}

} // namespace
} // namespace ts
