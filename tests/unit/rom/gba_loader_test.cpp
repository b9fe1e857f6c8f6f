/*
 * Tests LoadGBAROM on an all-zero image of the fixture size, with bytes written at file offsets
 * through ImageWriter before loading. The tests check how the loader rearranges what it reads.
 * That covers the byte order inside weapon, armour, item and action records, battle slot
 * unpacking, sixteen-bit treasure ranges, text bank bounds, names from the bank, monster and
 * graphics tables and prices. The last test checks that tables the loader leaves unfilled keep
 * their earlier contents.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rom/loaders.h"
#include "tests/fixtures/image_writer.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

using fixtures::ImageWriter;

// A zero GBA image with bytes poked at file offsets.
struct GbaImage {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(fixtures::kGbaImageSize, 0);
    ImageWriter w{bytes, 0};

    std::unique_ptr<GameData> Load() const {
        auto d = std::make_unique<GameData>();
        LoadGBAROM(SpanImage(bytes), *d);
        return d;
    }
};

// File offset of the GBA text bank, as the bank-length and name tests use it.
constexpr std::size_t kBank = 0x36DD54;

TEST(GbaLoader, ReordersWeaponArmourAndItemRecords) {
    GbaImage img;
    for (int k = 0; k < 12; ++k) {
        img.w.U8(0x155810 + 12 + k, 0x10 + k);      // weapon 1
        img.w.U8(0x1468D0 + 12 * 95 + k, 0x20 + k); // armour 95
    }
    for (int k = 0; k < 8; ++k) img.w.U8(0x1496BC + 8 * 35 + k, 0x30 + k); // item 35
    const auto d = img.Load();
    // Each tag's low nibble is its source byte position, so the loaded weapon is source bytes 4,
    // 5, 7, 8, 6, 9–11 and then 0–3. Armour follows the same start, then puts 0–3 before 10–11.
    EXPECT_EQ(d->weaponTable[1],
              (std::array<std::uint8_t, 12>{0x14, 0x15, 0x17, 0x18, 0x16, 0x19, 0x1A, 0x1B, 0x10,
                                            0x11, 0x12, 0x13}));
    EXPECT_EQ(d->armourTable[95],
              (std::array<std::uint8_t, 12>{0x24, 0x25, 0x27, 0x28, 0x26, 0x29, 0x20, 0x21, 0x22,
                                            0x23, 0x2A, 0x2B}));
    // Items load as source bytes 4, 5, 7, 6, then 0–3.
    EXPECT_EQ(d->consumableItemTable[35],
              (std::array<std::uint8_t, 8>{0x34, 0x35, 0x37, 0x36, 0x30, 0x31, 0x32, 0x33}));
}

TEST(GbaLoader, SwappedActionRecordsSkipTwo) {
    GbaImage img;
    auto record = [&](std::size_t at, int tag) {
        for (int k = 0; k < 8; ++k) img.w.U8(at + k, tag * 16 + k);
    };
    record(0x149E7C + 8 * 255, 1);
    record(0x1498DC + 8 * 104, 2); // action 360
    record(0x1498DC + 8 * 105, 3); // skipped
    // Action 361 comes from record 107, not record 105.
    record(0x1498DC + 8 * 107, 4); // action 361
    record(0x1478D0 + 8 * 95, 5);  // action 528 and ability action 95
    record(0x1478D0 + 8 * 128, 6); // ability action 128 only
    const auto d = img.Load();
    auto swapped = [](int tag) {
        std::array<std::uint8_t, 8> r{};
        // Loaded byte k is source byte (k + 4) % 8, so the two four-byte halves trade places.
        for (int k = 0; k < 8; ++k) r[k] = static_cast<std::uint8_t>(tag * 16 + (k + 4) % 8);
        return r;
    };
    EXPECT_EQ(d->actionTable[255], swapped(1));
    EXPECT_EQ(d->actionTable[360], swapped(2));
    EXPECT_EQ(d->actionTable[361], swapped(4));
    EXPECT_EQ(d->actionTable[528], swapped(5));
    // Ability action 95 equals the record that became action 528.
    EXPECT_EQ(d->abilityActionTable[95], d->actionTable[528]);
    EXPECT_EQ(d->abilityActionTable[128], swapped(6));
}

TEST(GbaLoader, BattleBankAndSlots) {
    GbaImage img;
    const std::size_t r = 0x14FAA8 + 28 * 638;
    img.w.U8(r, 7);
    img.w.U8(r + 3, 0x80);
    img.w.U16(r + 4, 0x0010);
    img.w.U16(r + 6, 0x00FF); // first byte 0xFF: empty whatever follows
    img.w.U16(r + 8, 0x0102);
    img.w.U8(r + 20, 0b01000000);
    img.w.U8(r + 22, 0b00000011);
    img.w.U8(r + 23, 0x20);
    img.w.U8(0x15408C + 8 * 638, 0x34);
    const auto d = img.Load();
    const auto& b = d->battleTable[638];
    EXPECT_EQ(d->battleCount, 639);
    EXPECT_EQ(b[0], 7);
    EXPECT_EQ(b[4], 0x20);
    // Monster numbers load with 512 added, so 0x10 becomes 528 and 0x102 becomes 770, and the
    // empty slot loads as 255.
    EXPECT_EQ(b[battle::field(0, battle::monsterId)], 528);
    EXPECT_EQ(b[battle::field(1, battle::monsterId)], 255);
    EXPECT_EQ(b[battle::field(2, battle::monsterId)], 0x102 + 512);
    EXPECT_EQ(b[battle::field(0, battle::vis)], 1);
    EXPECT_EQ(b[battle::field(0, battle::palette)], 1);
    EXPECT_EQ(b[battle::field(7, battle::palette)], 3);
    EXPECT_EQ(b[battle::field(0, battle::x)], 3);
    EXPECT_EQ(b[battle::field(0, battle::y)], 4);
}

TEST(GbaLoader, TreasureSixteenBitRanges) {
    GbaImage img;
    const std::size_t t = 0x141BB8;
    img.w.U16(t + 0, 0), img.w.U16(t + 2, 1), img.w.U16(t + 4, 0), img.w.U16(t + 6, 2);
    for (int m = 4; m <= 546; ++m) img.w.U16(t + 2 * m, 2);
    // Bytes 0–2 of each eight-byte record land in columns 1–3, and bytes 4–5 form the
    // little-endian column 4; bytes 3, 6 and 7 are not kept.
    const std::uint8_t rec0[8] = {1, 2, 3, 0xEE, 0x34, 0x12, 0xEE, 0xEE};
    const std::uint8_t rec1[8] = {4, 5, 6, 0, 0x78, 0x56, 0, 0};
    img.w.Bytes(t + 0x448, rec0);
    img.w.Bytes(t + 0x448 + 8, rec1);
    const auto d = img.Load();
    // Column 0 holds the map number.
    ASSERT_EQ(d->treasureLastIndex, 2);
    EXPECT_EQ(d->treasureTable[0], (std::array{0, 1, 2, 3, 0x1234}));
    EXPECT_EQ(d->treasureTable[1], (std::array{2, 1, 2, 3, 0x1234})); // map 1 falls back: none
    EXPECT_EQ(d->treasureTable[2], (std::array{2, 4, 5, 6, 0x5678}));
}

TEST(GbaLoader, TreasureStopsAtCapacity) {
    GbaImage img;
    // Alternating range values fill more treasures than the table holds, and loading stops with
    // the last slot at cap::treasures − 1.
    for (int m = 0; m <= 546; ++m) img.w.U16(0x141BB8 + 2 * m, m % 2 == 0 ? 0 : 0xFFFF);
    const auto d = img.Load();
    EXPECT_EQ(d->treasureLastIndex, cap::treasures - 1);
    EXPECT_EQ(d->treasureTable[cap::treasures - 1][0], 0);
}

TEST(GbaLoader, TextBankLengthIsBoundedByTheFile) {
    GbaImage img;
    img.w.U32(0x36DD60, 0xFFFFFFF0); // far more than the file holds
    const auto d = img.Load();
    // The bank is clamped to the rest of the file, however large the stored length.
    EXPECT_EQ(d->gbaTextBank.size(), fixtures::kGbaImageSize - kBank);
    // A file that ends inside the length field gives an empty bank.
    std::vector<std::uint8_t> cut(img.bytes.begin(), img.bytes.begin() + 0x36DD58);
    GameData e;
    LoadGBAROM(SpanImage(cut), e);
    EXPECT_TRUE(e.gbaTextBank.empty());
    EXPECT_EQ(e.itemNames[1], "");
}

TEST(GbaLoader, NamesFromTheTextBank) {
    GbaImage img;
    // Texts: 3316 (item 1) = "Ax", 4863 (monster 0's name, text id 0) = "Ot", entry 3 = the length.
    const std::uint32_t count = 5000, textsAt = 4 * count;
    std::vector<std::uint8_t> bank(textsAt, 0);
    for (std::uint32_t n = 0; n < count; ++n)
        bank[4 * n] = static_cast<std::uint8_t>(textsAt & 0xFF),
                 bank[4 * n + 1] = static_cast<std::uint8_t>(textsAt >> 8);
    const std::uint8_t texts[] = {13, 44, 48, 13, 49, 2, 13};
    bank.insert(bank.end(), std::begin(texts), std::end(texts));
    auto point = [&](std::uint32_t n, std::uint32_t at) {
        for (int k = 0; k < 4; ++k) bank[4 * n + k] = static_cast<std::uint8_t>(at >> (8 * k));
    };
    point(3316, textsAt + 1);
    point(4863, textsAt + 4);
    point(3, static_cast<std::uint32_t>(bank.size()));
    img.w.Bytes(kBank, bank);
    const auto d = img.Load();
    EXPECT_EQ(d->itemNames[1], "Ax");
    EXPECT_EQ(d->monsterList[0].name, "Ot");
    EXPECT_EQ(d->monsterList[0].nameTextId, 0);
    EXPECT_EQ(d->itemNames[2], "");
    // Checks fixed names for four action numbers.
    EXPECT_EQ(d->actionNames[129], "Special");
    EXPECT_EQ(d->actionNames[172], "No-Damage Magic");
    EXPECT_EQ(d->actionNames[222], "Attack");
    EXPECT_EQ(d->actionNames[239], "END BATTLE");
}

TEST(GbaLoader, MonstersGraphicsBackgroundsPrices) {
    GbaImage img;
    // Monster 281 lives in the second buffer; its record byte 32 is the level.
    const std::size_t m = 0x14B2A8;
    img.w.U8(m, 42);
    img.w.U8(m + 31, 0x99); // dropped
    img.w.U8(m + 32, 17);
    // This write lands after the single-byte write to byte 31 and sets bytes 30–31, which the
    // loader reads as nameTextId 5.
    img.w.U16(m + 30, 5);
    // Indexed by the monster's id (512), stored low byte first.
    img.w.U16(0x146D44 + 4 * 512, 0x0203); // special of monster 281
    // tileOffset is the stored pointer minus 0x081C7E54.
    img.w.U32(0x130790 + 8 * 729, 0x081C7E54 + 0x100);
    img.w.U32(0x130790 + 8 * 729 + 4, 0x081C7E54 + 0x40);
    img.w.U32(0x145D40 + 4 * 729, 0x04030201);
    // Offsets are relative to the first word, with the second and third values landing in swapped
    // slots: 0x300 goes to slot 2 and 0x200 to slot 1.
    img.w.U32(0x1305F8, 0x1000), img.w.U32(0x1305F8 + 4, 0x1300), img.w.U32(0x1305F8 + 8, 0x1200);
    img.w.U8(0x1561D4 + 12 * 259 - 12, 0x40);
    img.w.U32(0x1561D4 + 12 * 258 + 4, 900);
    img.w.U32(0x1561D4 + 12 * 3 + 4, 901);
    const auto d = img.Load();
    EXPECT_EQ(d->monsterTable[281][0], 42);
    EXPECT_EQ(d->monsterTable[281][30], 5);
    EXPECT_EQ(d->monsterTable[281][31], 17);
    // Ids run 231 above the list index: 281 + 231 = 512 and 494 + 231 = 725.
    EXPECT_EQ(d->monsterList[281].id, 512);
    EXPECT_EQ(d->monsterList[281].nameTextId, 5);
    EXPECT_EQ(d->monsterList[494].id, 725);
    EXPECT_EQ(d->monsterSpecialTable[281], (std::array<std::uint8_t, 2>{0x03, 0x02}));
    const auto& g = d->monsterGraphicsInfo[729];
    EXPECT_EQ(g.tileOffset, 0x100);
    EXPECT_EQ(g.palette, 0x48);
    EXPECT_EQ((std::array{g.compress, g.complex, g.form, g.gbaExtra}),
              (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(d->gbaBackgroundOffsets[0], (std::array{0, 0x200, 0x300}));
    EXPECT_EQ(d->buyPrices[258], 900);
    EXPECT_EQ(d->sellPrices[258], 5);
    // Item 3's buy price is 901, and its sell price is half of that rounded down, 450.
    EXPECT_EQ(d->sellPrices[3], 450);
    EXPECT_EQ(d->monsterCount, 494);
    EXPECT_EQ(d->monsterGroupCount, 284);
}

// Values placed in SNES-only tables, and item name 0, are still there after a GBA load.
TEST(GbaLoader, LeavesSnesOnlyTablesAlone) {
    GbaImage img;
    auto d = std::make_unique<GameData>();
    d->monsterControlTable[5][0] = 77;
    d->mapNames[3] = "kept";
    d->battleTable[2][3] = 9;
    d->itemNames[0] = "SnesItem";
    LoadGBAROM(SpanImage(img.bytes), *d);
    EXPECT_EQ(d->monsterControlTable[5][0], 77);
    EXPECT_EQ(d->mapNames[3], "kept");
    EXPECT_EQ(d->battleTable[2][3], 9);
    EXPECT_EQ(d->itemNames[0], "SnesItem");
}

} // namespace
} // namespace ts
