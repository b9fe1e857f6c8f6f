/*
 * Checks the one-line texts built for references, search matches and record headings. Each starts
 * with the kind and index, adds a trimmed name when the data holds one, and ends with any detail
 * in parentheses.
 */
#include <gtest/gtest.h>

#include <memory>

#include "views/reference_text.h"

namespace ts {
namespace {

TEST(ReferenceText, KindIndexNameAndDetail) {
    auto d = std::make_unique<GameData>();
    d->monsterCount = 20;
    // The trailing blanks are trimmed, so the text shows the name with no padding.
    d->monsterList[10].name = "DuskBat   ";
    d->itemNames[227] = "Herb";
    d->mapNames[3] = "Fen Keep";
    d->treasureLastIndex = 4;
    // Treasure 4 shows the name of map 3, the map its table row points at.
    d->treasureTable[4][0] = 3;
    const struct {
        Reference ref;
        const char* text;
    } cases[] = {
        {{Relation::Drop, {Kind::Monster, 10}, {DetailKind::Common}},
         "monster 10  DuskBat (common)"},
        {{Relation::Chest, {Kind::Treasure, 4}, {}}, "treasure 4  Fen Keep"},
        {{Relation::Job, {Kind::Job, 2}, {DetailKind::Abp, 30}}, "job 2 (30 ABP)"},
        {{Relation::Zone, {Kind::WorldZone, 100}, {DetailKind::Battle, 7}},
         "world_zone 100 (battle 7)"},
        {{Relation::Dungeon, {Kind::Dungeon, 20}, {DetailKind::Group, 3}}, "dungeon 20 (group 3)"},
        {{Relation::Ai, {Kind::Item, 3}, {DetailKind::Condition}}, "item 3  Herb (condition)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReferenceText(*d, c.ref), c.text);
    EXPECT_EQ(MatchText({Kind::Map, 3, "Fen Keep"}), "map 3  Fen Keep");
    // A battle has no name here, so the heading is the kind and index alone.
    EXPECT_EQ(RecordHeading(*d, {Kind::Battle, 7}), "battle 7");
}

// The panel's heading carries the number the memo shows as "Index:" where it differs.
TEST(ReferenceText, PanelHeadingNamesTheMemoIndex) {
    auto d = std::make_unique<GameData>();
    d->monsterCount = 20;
    // Monster 10's id of 241 differs from its index, so its heading adds "(id 241)". Monster 11's
    // id matches its index, so its heading adds nothing.
    d->monsterList[10] = {241, "DuskBat   "};
    d->monsterList[11] = {11, "Imp"};
    d->itemNames[227] = "Herb";
    const struct {
        RecordKey key;
        const char* text;
    } cases[] = {
        {{Kind::Item, 3}, "item 3 (item 227)  Herb"},
        {{Kind::Armour, 14}, "armour 14 (item 142)"},
        {{Kind::Monster, 10}, "monster 10 (id 241)  DuskBat"},
        {{Kind::Monster, 11}, "monster 11  Imp"},
        {{Kind::Battle, 7}, "battle 7"},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelHeading(*d, c.key), c.text);
}

} // namespace
} // namespace ts
