/*
 * Checks the field tables that describe each record kind, and the readers built on them, against
 * synthetic SNES and GBA images loaded once. Field layouts are tested bit by bit against record
 * bytes. Values read through ReadField are compared with the loaded tables and fixture records.
 * References are resolved by item-number range, and every record of every kind is serialized to
 * JSON. Kind words, record names with trailing padding removed, and ValidUtf8's handling of
 * invalid bytes are covered too.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "describe/battle_text.h"
#include "model/records.h"
#include "rom/loaders.h"
#include "tests/fixtures/records.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fx = fixtures;

// Pairs the loaded data with its platform flag; only the second image sets gba.
struct Loaded {
    std::unique_ptr<GameData> data = std::make_unique<GameData>();
    bool gba = false;
};

const Loaded& Image(bool gba) {
    static const auto images = [] {
        std::array<Loaded, 2> out;
        LoadSNESROM(SpanImage(fx::BuildSnesImage()), *out[0].data);
        LoadGBAROM(SpanImage(fx::BuildGbaImage()), *out[1].data);
        out[1].gba = true;
        return out;
    }();
    return images[gba ? 1 : 0];
}

// Accepts a lowercase first letter followed by lowercase letters, digits and underscores, with no
// trailing underscore: "learn_1_ability" passes, while "hp_", "_hp" and "Hp" fail.
bool SnakeCase(std::string_view s) {
    if (s.empty() || s[0] < 'a' || s[0] > 'z' || s.back() == '_') return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Every bit of every record byte belongs to exactly one field; names are unique snake_case.
TEST(Fields, CoverEveryBitOfEveryRecordOnce) {
    for (bool gba : {false, true}) {
        const auto& d = *Image(gba).data;
        for (Kind kind : AllKinds()) {
            SCOPED_TRACE(std::string(KindWord(kind)) + (gba ? " GBA" : " SNES"));
            ASSERT_GT(RecordCount(d, kind), 0);
            // Record 0's byte count serves as the record size for the coverage check.
            const auto bytes = RecordBytes(d, kind, 0, gba);
            std::vector<std::uint8_t> covered(bytes.size(), 0);
            std::set<std::string_view> names;
            // Offsets may repeat, because several masked fields can share a byte, but they must
            // never go down.
            int lastOffset = 0;
            for (const auto& f : Fields(kind, gba)) {
                EXPECT_TRUE(SnakeCase(f.name)) << f.name;
                EXPECT_TRUE(names.insert(f.name).second) << f.name;
                EXPECT_GE(f.offset, lastOffset) << f.name << ": fields in record order";
                lastOffset = f.offset;
                // A size of 0 means the field runs to the end of the record.
                const int size = f.size == 0 ? static_cast<int>(bytes.size()) - f.offset : f.size;
                ASSERT_LE(f.offset + size, static_cast<int>(bytes.size())) << f.name;
                for (int k = 0; k < size; ++k) {
                    // With no mask the field owns whole bytes. Otherwise byte k owns the mask's
                    // k-th byte, low byte first: a two-byte field with mask 0x0F00 claims nothing
                    // of its first byte and the low nibble of its second.
                    const std::uint8_t bits =
                        f.mask == 0 ? 0xFF : static_cast<std::uint8_t>(f.mask >> (8 * k));
                    auto& c = covered[static_cast<std::size_t>(f.offset + k)];
                    // Overlap is tested before the bits are added, so a bit claimed by two fields
                    // fails here.
                    EXPECT_EQ(c & bits, 0) << f.name << " overlaps at byte " << f.offset + k;
                    c |= bits;
                }
            }
            // Each byte must end with all eight bits claimed; any bit no field covers leaves the
            // byte below 0xFF.
            for (std::size_t at = 0; at < covered.size(); ++at)
                EXPECT_EQ(covered[at], 0xFF) << "byte " << at << " not wholly covered";
            EXPECT_EQ(FindField(kind, gba, "no_such_field"), nullptr);
        }
    }
}

// AllKinds yields kinds in find order, and ParseKind inverts KindWord. A plural or empty word
// parses to nothing.
TEST(Kinds, WordsRoundTripInFindOrder) {
    const std::vector<std::string_view> expected = {
        "weapon", "armour",        "item",       "action",   "ability", "job",   "monster",   "map",
        "battle", "monster_group", "world_zone", "treasure", "dungeon", "event", "background"};
    std::vector<std::string_view> words;
    for (Kind k : AllKinds()) {
        words.push_back(KindWord(k));
        EXPECT_EQ(ParseKind(KindWord(k)), k);
    }
    EXPECT_EQ(words, expected);
    EXPECT_FALSE(ParseKind("weapons"));
    EXPECT_FALSE(ParseKind(""));
}

// Values read through the fields equal what the pages show, on both platforms.
TEST(Fields, ValuesMatchTheRecords) {
    for (bool gba : {false, true}) {
        SCOPED_TRACE(gba ? "GBA" : "SNES");
        const auto& d = *Image(gba).data;
        // Records a failure when the field is absent but returns a default FieldValue, so the
        // checks after it still run.
        auto value = [&](Kind k, int i, std::string_view f) {
            auto v = ReadField(d, k, i, gba, f);
            EXPECT_TRUE(v) << f;
            return v.value_or(FieldValue{});
        };
        EXPECT_EQ(value(Kind::Weapon, 5, "attack_power").number, fx::WeaponRecord(5)[7]);
        EXPECT_EQ(value(Kind::Weapon, 5, "buy_price").number, d.buyPrices[5]);
        EXPECT_EQ(value(Kind::Armour, 7, "magic_defence").number, fx::ArmourRecord(7)[9]);
        const auto m = fx::MonsterRecord(3);
        // hp is the 16-bit little-endian value of bytes 8 and 9 of the fixture record.
        EXPECT_EQ(value(Kind::Monster, 3, "hp").number, m[8] + 256 * m[9]);
        EXPECT_EQ(value(Kind::Monster, 3, "level").number, d.monsterTable[3][31]);
        const auto drop = value(Kind::Monster, 3, "drop_common");
        EXPECT_EQ(drop.number, d.monsterItemTable[3][3]);
        ASSERT_TRUE(drop.reference);
        // A reference carries the target record's name, the same text RecordName gives.
        EXPECT_EQ(drop.reference->name, RecordName(d, drop.reference->kind, drop.reference->index));
        const auto learn = value(Kind::Job, 2, "learn_1_ability");
        ASSERT_TRUE(learn.reference);
        EXPECT_EQ(learn.reference->kind, Kind::Ability);
        // learn_1_ability points at the first entry of job 2's ability list.
        EXPECT_EQ(learn.reference->index, d.jobAbilityLists[2][0].ability);
        const auto& t = d.treasureTable[0];
        EXPECT_EQ(value(Kind::Treasure, 0, "content").text, TreasureText(d, t[3], t[4]));
        const auto ops = value(Kind::Monster, 1, "ai_script").ops;
        EXPECT_EQ(ops, MonsterAIOps(d, 1));
        EXPECT_FALSE(ops.empty());
        // An index past the weapon records and an unknown field name both read as no value.
        EXPECT_FALSE(ReadField(d, Kind::Weapon, 128, gba, "attack_power"));
        EXPECT_FALSE(ReadField(d, Kind::Weapon, 0, gba, "no_such_field"));
    }
}

// drop_common holds an item number that splits into kinds by range: 3 is weapon 3, 130 is armour 2
// (130 − 128), 224 is item 0 and 259 is item 35 (259 − 224). Numbers 260 and 0xFFFF resolve to no
// record.
TEST(Fields, ReferencesResolveByNumberRange) {
    const auto& d = *Image(false).data;
    const auto* drop = FindField(Kind::Monster, false, "drop_common");
    ASSERT_NE(drop, nullptr);
    struct Case {
        std::uint16_t item;
        std::optional<Kind> kind;
        int index;
    };
    for (const auto& c :
         {Case{3, Kind::Weapon, 3}, Case{130, Kind::Armour, 2}, Case{224, Kind::Item, 0},
          Case{259, Kind::Item, 35}, Case{260, std::nullopt, 0}, Case{0xFFFF, std::nullopt, 0}}) {
        // The record is only long enough to reach the field, zero elsewhere, with the item number
        // written low byte first; this ReadField overload reads from the given bytes.
        std::vector<std::uint8_t> record(static_cast<std::size_t>(drop->offset + 2), 0);
        record[static_cast<std::size_t>(drop->offset)] = static_cast<std::uint8_t>(c.item);
        record[static_cast<std::size_t>(drop->offset + 1)] = static_cast<std::uint8_t>(c.item >> 8);
        const auto v = ReadField(d, *drop, record);
        EXPECT_EQ(v.reference.has_value(), c.kind.has_value()) << c.item;
        if (v.reference && c.kind) {
            EXPECT_EQ(v.reference->kind, *c.kind) << c.item;
            EXPECT_EQ(v.reference->index, c.index) << c.item;
        }
    }
}

// For every record the JSON holds its index, the raw bytes as two hex digits each, and a key per
// field. dump() must not throw, and nlohmann::json throws there on strings that are not valid
// UTF-8.
TEST(RecordJson, EveryRecordSerializesWithEveryField) {
    for (bool gba : {false, true}) {
        const auto& d = *Image(gba).data;
        for (Kind kind : AllKinds())
            for (int i = 0; i < RecordCount(d, kind); ++i) {
                const auto j = RecordJson(d, kind, i, gba);
                ASSERT_TRUE(j.is_object()) << KindWord(kind) << " " << i;
                EXPECT_EQ(j["index"], i);
                EXPECT_EQ(j["raw"].get<std::string>().size(),
                          2 * RecordBytes(d, kind, i, gba).size());
                for (const auto& f : Fields(kind, gba)) ASSERT_TRUE(j.contains(f.name)) << f.name;
                EXPECT_NO_THROW((void)j.dump());
            }
    }
}

TEST(RecordJson, WeaponShape) {
    const auto& d = *Image(false).data;
    const auto j = RecordJson(d, Kind::Weapon, 5, false);
    EXPECT_EQ(j["name"], RecordName(d, Kind::Weapon, 5));
    EXPECT_EQ(j["attack_power"], fx::WeaponRecord(5)[7]);
    EXPECT_TRUE(j["weapon_type"].contains("text"));
    EXPECT_TRUE(j["attack_type"].is_array());
    const auto casts = j["item_casts"];
    EXPECT_EQ(casts["kind"], "action");
    // item_casts names an action whose index is the low seven bits of record byte 6.
    EXPECT_EQ(casts["index"], fx::WeaponRecord(5)[6] & 0x7F);
    std::string raw;
    // The expected raw text is uppercase hex, high nibble first.
    for (auto b : RecordBytes(d, Kind::Weapon, 5, false)) {
        static const char* hex = "0123456789ABCDEF";
        raw += hex[b >> 4];
        raw += hex[b & 15];
    }
    EXPECT_EQ(j["raw"], raw);
    // A negative index gives a null JSON value, and fields a kind lacks, such as ai_script for
    // weapons, are absent.
    EXPECT_TRUE(RecordJson(d, Kind::Weapon, -1, false).is_null());
    EXPECT_FALSE(j.contains("ai_script"));
}

TEST(RecordNames, TrimmedAndEmptyWithoutNames) {
    GameData d;
    d.itemNames[3] = "Dagger   ";
    d.itemNames[224] = "Potion";
    d.mapNames[4] = "Town ";
    d.treasureLastIndex = 0;
    // Treasure 0 lies on map 4 and holds item number 224, which is item 0.
    d.treasureTable[0] = {4, 1, 2, 0x40, 224};
    EXPECT_EQ(RecordName(d, Kind::Weapon, 3), "Dagger");
    EXPECT_EQ(RecordName(d, Kind::Item, 0), "Potion");
    // A treasure is named after its map, here "Town " with the trailing space removed.
    EXPECT_EQ(RecordName(d, Kind::Treasure, 0), "Town");
    EXPECT_EQ(RecordName(d, Kind::Battle, 0), "");
    EXPECT_EQ(RecordName(d, Kind::Weapon, 200), "");
    const auto content = ReadField(d, Kind::Treasure, 0, false, "content");
    ASSERT_TRUE(content && content->reference);
    EXPECT_EQ(content->reference->kind, Kind::Item);
    EXPECT_EQ(content->reference->name, "Potion");
}

// Valid UTF-8 passes through unchanged, embedded NUL included. A lone 0xE9, the overlong C0 80 and
// the surrogate encoding ED A0 80 are invalid, so each of their bytes becomes the code point of
// the same value, written as UTF-8.
TEST(ValidUtf8, KeepsUtf8AndMapsOtherBytesToLatin1) {
    struct Case {
        std::string in, out;
    };
    for (const auto& c :
         {Case{"Potion", "Potion"}, Case{"\u00B0C", "\u00B0C"}, Case{"\xE9t\xE9", "\u00E9t\u00E9"},
          Case{"\xC0\x80", "\u00C0\u0080"}, Case{"\xED\xA0\x80", "\u00ED\u00A0\u0080"},
          Case{std::string("a\0b", 3), std::string("a\0b", 3)}}) {
        EXPECT_EQ(ValidUtf8(c.in), c.out);
        EXPECT_NO_THROW((void)nlohmann::json(ValidUtf8(c.in)).dump());
    }
}

} // namespace
} // namespace ts
