/*
 * Tests the cross-reference index and the name index against a SNES image with references planted
 * at known records. XrefIndex, built once from that data, answers References, the records pointing
 * at a record, and RefersTo, the records a record points at. Results are flattened to "relation
 * kind index detail" strings, so a whole list, order included, is checked in one assertion.
 * NameIndex is tested for case-insensitive Find across kinds and ranked Search. Item-number
 * mapping and empty tables are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/find.h"
#include "model/xref.h"
#include "rom/loaders.h"
#include "tests/fixtures/planted_refs.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fx = fixtures;

// The image bytes are built and loaded inside the initializer; only the loaded GameData is kept.
const GameData& Planted() {
    static const auto d = [] {
        auto data = std::make_unique<GameData>();
        const auto image = fx::BuildPlantedSnesImage();
        LoadSNESROM(SpanImage(image), *data);
        return data;
    }();
    return *d;
}

const XrefIndex& PlantedIndex() {
    // Built on first use from Planted(), which is loaded before the index is constructed.
    static const XrefIndex index(Planted());
    return index;
}

// "relation kind index detail" per reference.
std::vector<std::string> Lines(const std::vector<Reference>& refs) {
    std::vector<std::string> out;
    for (const auto& r : refs) {
        std::string line = std::string(RelationWord(r.relation)) + " " +
                           std::string(KindWord(r.record.kind)) + " " +
                           std::to_string(r.record.index);
        // The detail is appended only when it has text, so "chest treasure 5" carries none.
        if (const auto detail = DetailText(r.detail); !detail.empty()) line += " " + detail;
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> ReferencesTo(Kind kind, int index) {
    return Lines(PlantedIndex().References({kind, index}));
}

// Each expected list fixes the order as well as the contents, and the unreferenced records at the
// end must give empty lists.
TEST(Xref, PlantedReferencesAreListedExactly) {
    using V = std::vector<std::string>;
    const struct {
        Kind kind;
        int index;
        V lines;
    } cases[] = {
        {Kind::Item,
         fx::kPlantedItem,
         {"drop monster 10 common", "drop monster 20 rare", "steal monster 10 common",
          "steal monster 10 rare", "chest treasure 5", "ai monster 30 condition"}},
        {Kind::Action,
         fx::kPlantedAction,
         {"chest treasure 6", "release monster 11", "control monster 12", "control monster 13",
          "ai monster 30 cast", "ai monster 30 condition", "ai monster 31 cast", "cast weapon 5",
          "cast item 7", "use weapon 4"}},
        {Kind::Monster,
         fx::kPlantedMonster,
         {"battle battle 7", "battle battle 9", "group monster_group 3 7", "zone world_zone 100 7",
          "dungeon dungeon 20 7", "event event 5 9", "box treasure 8 9"}},
        {Kind::Battle, 9, {"event event 5 uncommon", "box treasure 8 common"}},
        {Kind::Battle,
         7,
         {"group monster_group 3", "zone world_zone 100 3", "dungeon dungeon 20 3"}},
        {Kind::MonsterGroup, 3, {"zone world_zone 100", "dungeon dungeon 20"}},
        {Kind::Ability, fx::kPlantedAbility, {"job job 2 30", "job job 5 35"}},
        // Unreferenced records.
        {Kind::Item, 5, {}},
        {Kind::Monster, 41, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReferencesTo(c.kind, c.index), c.lines) << KindWord(c.kind) << " " << c.index;
}

// The two directions mirror each other: battle 7 names the planted monster, and that monster's
// References list holds "battle battle 7". Zero-filled slots still name record 0, as in "drop
// weapon 0 rare".
TEST(Xref, RefersToListsWhatARecordNames) {
    using V = std::vector<std::string>;
    const auto item = std::to_string(fx::kPlantedItem);
    const auto action = std::to_string(fx::kPlantedAction);
    const auto ability = std::to_string(fx::kPlantedAbility);
    const struct {
        Kind kind;
        int index;
        V lines;
    } cases[] = {
        {Kind::Monster,
         10,
         {"drop weapon 0 rare", "drop item " + item + " common", "steal item " + item + " common",
          "steal item " + item + " rare", "release action 0", "control action 0"}},
        {Kind::Monster,
         31,
         {"drop weapon 0 common", "drop weapon 0 rare", "steal weapon 0 common",
          "steal weapon 0 rare", "release action 0", "control action 0", "ai action 34 cast",
          "ai action 35 cast", "ai action " + action + " cast"}},
        {Kind::Battle, 7, {"battle monster " + std::to_string(fx::kPlantedMonster)}},
        {Kind::Treasure, 8, {"chest weapon 0", "box battle 0 uncommon", "box battle 9 common"}},
        {Kind::Job, 5, {"job ability 0 45", "job ability " + ability + " 35"}},
        {Kind::WorldZone, 100, {"zone monster_group 3"}},
        {Kind::Event, 5, {"event battle 0 common", "event battle 9 uncommon"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(PlantedIndex().RefersTo({c.kind, c.index})), c.lines)
            << KindWord(c.kind) << " " << c.index;
}

TEST(Xref, NamesAndItemNumbers) {
    const auto& d = Planted();
    EXPECT_EQ(RecordName(d, Kind::Monster, 10), fx::MonsterName(10));
    EXPECT_EQ(RecordName(d, Kind::Treasure, 5), fx::MapName(10)); // treasure k lies on map 2k
    EXPECT_EQ(RecordName(d, Kind::Dungeon, 20), fx::MapName(20));
    EXPECT_EQ(RecordName(d, Kind::Armour, 2), fx::ItemName(130));
    EXPECT_EQ(RecordName(d, Kind::Battle, 7), "");
    EXPECT_EQ(RecordName(d, Kind::Monster, RecordCount(d, Kind::Monster)), "");
    EXPECT_EQ(RecordName(d, Kind::Weapon, -1), "");
    // ItemRecord and ItemNumber round-trip at each range edge from 0 to 259; 260 and -1 have no
    // record.
    for (const int n : {0, 127, 128, 223, 224, 259}) {
        const auto key = ItemRecord(n);
        ASSERT_TRUE(key) << n;
        EXPECT_EQ(ItemNumber(*key), n);
    }
    EXPECT_FALSE(ItemRecord(260));
    EXPECT_FALSE(ItemRecord(-1));
}

// A default GameData with the monster and treasure counts set to -1, so those tables hold no
// records.
TEST(Xref, EmptyTablesReferToNothingOutsideThem) {
    const auto d = std::make_unique<GameData>();
    d->monsterCount = -1;
    d->treasureLastIndex = -1;
    const XrefIndex index(*d);
    // Zones, dungeons and events name group 0 and battle 0, which do not exist; a weapon byte 0
    // is usable as an item casting action 0.
    EXPECT_EQ(index.EdgeCount(), 128u);
    // All 128 edges point at action 0; none reach battle 0, and world zone 0 refers to nothing.
    EXPECT_EQ(index.References({Kind::Action, 0}).size(), 128u);
    EXPECT_TRUE(index.References({Kind::Battle, 0}).empty());
    EXPECT_TRUE(index.RefersTo({Kind::WorldZone, 0}).empty());
}

// Formats each match as "kind index name" so lists compare as strings.
std::vector<std::string> Found(const std::vector<NameMatch>& matches) {
    std::vector<std::string> out;
    for (const auto& m : matches)
        out.push_back(std::string(KindWord(m.kind)) + " " + std::to_string(m.index) + " " +
                      std::string(m.name));
    return out;
}

// Find matches without regard to case and returns kinds in find order. A newline, control bytes,
// invalid UTF-8 and a 100000-character query all miss, while an empty query matches every name in
// the index.
TEST(Find, AcrossKindsWithoutCase) {
    const NameIndex names(Planted());
    const auto ash = Found(names.Find("aSH"));
    EXPECT_EQ(ash, Found(names.Find("ash")));
    ASSERT_FALSE(ash.empty());
    EXPECT_EQ(ash.front(), "weapon 0 AshBlade");
    for (const auto* expected : {"armour 0 AshMail", "item 9 Ash", "item 21 Ash II",
                                 "monster 0 AshToad", "map 0 Ash Keep"})
        EXPECT_NE(std::ranges::find(ash, std::string(expected)), ash.end()) << expected;
    // Kinds in find order.
    const auto matches = names.Find("ash");
    for (std::size_t i = 1; i < matches.size(); ++i)
        EXPECT_LE(matches[i - 1].kind, matches[i].kind);

    for (const auto* miss : {"zzzz", "ash\n", "\x01", "\xff\xfe"})
        EXPECT_TRUE(names.Find(miss).empty()) << miss;
    EXPECT_TRUE(names.Find(std::string(100000, 'a')).empty());
    EXPECT_EQ(names.Find("").size(), names.size());
}

// Search ranks the exact match "Ash" first, then prefix matches, then substring matches, and the
// limit caps the count. Unlike Find, an empty query or a zero limit gives nothing.
TEST(Find, SearchPutsExactThenPrefixFirst) {
    const NameIndex names(Planted());
    const auto best = Found(names.Search("ASH", 4));
    EXPECT_EQ(best, (std::vector<std::string>{"item 9 Ash", "weapon 0 AshBlade",
                                              "weapon 16 AshSpear", "weapon 32 AshAxe"}));
    // A substring match ("Ash" inside a name) comes after every prefix match.
    const auto all = names.Search("ash", 100000);
    EXPECT_EQ(all.size(), names.Find("ash").size());
    bool substring = false;
    for (const auto& m : all) {
        const bool prefix = FoldCase(m.name).starts_with("ash");
        // Once a non-prefix match has been seen, no prefix match may follow it.
        EXPECT_FALSE(substring && prefix) << m.name;
        substring = substring || !prefix;
    }
    EXPECT_TRUE(names.Search("", 10).empty());
    EXPECT_TRUE(names.Search("ash", 0).empty());
}

} // namespace
} // namespace ts
