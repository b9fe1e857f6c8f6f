/*
 * Tests the SNES loader against a zeroed 3 MiB image with bytes written at chosen offsets,
 * checking how raw fields become GameData. Cases cover the copier-header size rule and the shift
 * it causes, prices, battle records and positions, treasure ranges, map tile offsets, packed map
 * record fields, map names, job ability lists, AI script offsets, monster graphics and fixed
 * names. SnesImage holds the bytes and a writer over them, and Load reads them into a fresh
 * GameData.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rom/loaders.h"
#include "tests/fixtures/image_writer.h"

namespace ts {
namespace {

using fixtures::ImageWriter;

// A zero SNES image with bytes poked at image offsets.
struct SnesImage {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(0x300000, 0);
    // Declared after bytes, so the vector already exists when the writer is built over it.
    ImageWriter w{bytes, 0};

    std::unique_ptr<GameData> Load() const {
        auto d = std::make_unique<GameData>();
        LoadSNESROM(SpanImage(bytes), *d);
        return d;
    }
};

TEST(SnesHeader, SizeRule) {
    const struct {
        std::uint64_t size;
        int header;
    } cases[] = {{2097152, 0}, {2097664, 512}, {0x300000, 0}, {0x300200, 512},
                 {0, 0},       {1, 512},       {32768, 0},    {32769, 512}};
    // In every case shown, a size that is a multiple of 32768 (zero included) has no header, and
    // any other size has 512.
    for (const auto& c : cases) EXPECT_EQ(SnesHeaderSize(c.size), c.header) << c.size;
}

TEST(SnesLoader, HeaderShiftsEveryOffset) {
    SnesImage plain;
    plain.w.U8(0x110000 + 7, 99); // weapon 0 attack
    plain.w.U8(0x200050, 0x20);   // monster 0 name "A"
    // The copy sits behind 512 bytes of 0xEE, which the 0x300200 size marks as a copier header.
    std::vector<std::uint8_t> headed(plain.bytes.size() + 512, 0xEE);
    std::copy(plain.bytes.begin(), plain.bytes.end(), headed.begin() + 512);
    GameData a, b;
    LoadSNESROM(SpanImage(plain.bytes), a);
    LoadSNESROM(SpanImage(headed), b);
    EXPECT_EQ(a.weaponTable[0][7], 99);
    EXPECT_EQ(b.weaponTable, a.weaponTable);
    EXPECT_EQ(b.monsterList[0].name, "A|||||||||"); // untrimmed: zero bytes show as bars
}

TEST(SnesLoader, Prices) {
    SnesImage img;
    // Each price is two bytes. The rows give buy as q times ten to the low five bits of p (5 × 10²
    // = 500, 7 × 10⁰ = 7, 2 × 10³ = 2000), sell as half of buy in the plain rows, and sell 0 when
    // p has bit 0x80.
    const struct {
        std::uint8_t p, q;
        std::int32_t buy, sell;
    } cases[] = {{0x02, 0x05, 500, 250},
                 {0x82, 0x05, 500, 0},
                 {0x42, 0x05, 500, 5},
                 {0x00, 0x07, 7, 3},
                 {0x1F, 0x01, -2147483647 - 1, 1073741824}, // 10^31 wraps in 32 bits
                 {0xC3, 0x02, 2000, 0}};
    for (int i = 0; i < 6; ++i)
        img.w.U8(0x112A00 + 2 * i, cases[i].p), img.w.U8(0x112A00 + 2 * i + 1, cases[i].q);
    const auto d = img.Load();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(d->buyPrices[i], cases[i].buy) << i;
        EXPECT_EQ(d->sellPrices[i], cases[i].sell) << i;
    }
}

TEST(SnesLoader, BattleRecordsAndPositions) {
    SnesImage img;
    // Bytes 0 to 2 and 14 to 15 land in the first five fields. Byte 3 holds visibility bits from
    // the top, so 0xA0 shows monsters 0 and 2, and r1's 0x01 shows monster 7.
    const std::uint8_t r0[16] = {1, 2, 3, 0xA0, 0x10,       0xFF,       3, 4,
                                 5, 6, 7, 8,    0b11100100, 0b00011011, 9, 0x20};
    const std::uint8_t r1[16] = {0, 0, 0, 0x01, 0x10, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
    img.w.Bytes(0x103000, r0);
    img.w.Bytes(0x103010, r1);
    img.w.U8(0x108900, 0x5A);
    img.w.U8(0x108900 + 8 + 7, 0xF1);
    img.w.U8(0x108900 + 4096, 0x77); // battle 512's bytes are never used
    const auto d = img.Load();
    const auto& b = d->battleTable[0];
    EXPECT_EQ(d->battleCount, 512);
    EXPECT_EQ((std::array{b[0], b[1], b[2], b[3], b[4]}), (std::array{1, 2, 3, 9, 0x20}));
    EXPECT_EQ(b[battle::field(0, battle::monsterId)], 0x110); // bank bit: 0x10 + 256
    EXPECT_EQ(b[battle::field(1, battle::monsterId)], 255);   // 0xFF stays empty
    EXPECT_EQ(b[battle::field(2, battle::monsterId)], 3 + 256);
    EXPECT_EQ(b[battle::field(0, battle::vis)], 1);
    EXPECT_EQ(b[battle::field(1, battle::vis)], 0);
    EXPECT_EQ(b[battle::field(2, battle::vis)], 1);
    // Bytes 12 and 13 hold two palette bits per monster from the high end: 0b11100100 gives 3, 2,
    // 1, 0 and 0b00011011 gives 0, 1, 2, 3.
    const int palettes[8] = {3, 2, 1, 0, 0, 1, 2, 3};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(b[battle::field(k, battle::palette)], palettes[k]) << k;
    // Positions take eight bytes per battle at 0x108900, with x in the high nibble and y in the
    // low: 0x5A gives 5 and 10, and 0xF1 for battle 1, monster 7 gives 15 and 1.
    EXPECT_EQ(b[battle::field(0, battle::x)], 5);
    EXPECT_EQ(b[battle::field(0, battle::y)], 10);
    EXPECT_EQ(d->battleTable[1][battle::field(0, battle::monsterId)], 0x10);
    EXPECT_EQ(d->battleTable[1][battle::field(7, battle::vis)], 1);
    EXPECT_EQ(d->battleTable[1][battle::field(7, battle::x)], 15);
    EXPECT_EQ(d->battleTable[1][battle::field(7, battle::y)], 1);
}

TEST(SnesLoader, TreasureRangesInMapOrder) {
    SnesImage img;
    // Map 0: records 0-1; map 1: none (equal bytes); map 2: none (falls back); map 3: record 1.
    const std::uint8_t index[] = {0, 2, 2, 1, 2, 2};
    img.w.Bytes(0x113000, index);
    for (int m = 6; m <= 512; ++m) img.w.U8(0x113000 + m, 2);
    const std::uint8_t records[] = {1, 2, 3, 4, 5, 6, 7, 8};
    img.w.Bytes(0x113210, records);
    // Each entry is the map number followed by the four record bytes.
    const auto d = img.Load();
    ASSERT_EQ(d->treasureLastIndex, 2);
    EXPECT_EQ(d->treasureTable[0], (std::array{0, 1, 2, 3, 4}));
    EXPECT_EQ(d->treasureTable[1], (std::array{0, 5, 6, 7, 8}));
    EXPECT_EQ(d->treasureTable[2], (std::array{3, 5, 6, 7, 8}));
}

TEST(SnesLoader, TreasureStopsAtCapacity) {
    SnesImage img;
    // Every map lists records 0-254: far more than the table holds, and past the buffer end.
    for (int m = 0; m <= 512; ++m) img.w.U8(0x113000 + m, m % 2 == 0 ? 0 : 255);
    const auto d = img.Load();
    // The table fills to its capacity and stops there rather than failing.
    EXPECT_EQ(d->treasureLastIndex, cap::treasures - 1);
    EXPECT_EQ(d->treasureTable[cap::treasures - 1][0], 2); // map 0: 255, map 2: 86 more
}

TEST(SnesLoader, EmptyTreasureGivesLastIndexMinusOne) {
    const auto d = SnesImage{}.Load();
    // An all-zero index lists no records, so the last index is -1 rather than 0.
    EXPECT_EQ(d->treasureLastIndex, -1);
}

TEST(SnesLoader, MapTileBlockOffsetsBecomeMonotonic) {
    SnesImage img;
    // Each 16-bit value below the one before adds another 0x10000: 0x10 after 0xFF00 becomes
    // 0x10010, 0x5 after 0x20 becomes 0x20005, and the zero after it becomes 0x30000.
    img.w.U16(0xB0000, 0xFF00);
    img.w.U16(0xB0002, 0x0010);
    img.w.U16(0xB0004, 0x0020);
    img.w.U16(0xB0006, 0x0005);
    const auto d = img.Load();
    EXPECT_EQ(d->mapTileBlockOffsets[0], 0xFF00);
    EXPECT_EQ(d->mapTileBlockOffsets[1], 0x10010);
    EXPECT_EQ(d->mapTileBlockOffsets[2], 0x10020);
    EXPECT_EQ(d->mapTileBlockOffsets[3], 0x20005);
    EXPECT_EQ(d->mapTileBlockOffsets[4], 0x30000); // zeros after a drop: one more bank
}

TEST(SnesLoader, MapRecordFields) {
    SnesImage img;
    const std::size_t r = 0xE9C00 + 26 * 3;
    img.w.U16(r, 0x1234);
    img.w.U8(r + 4, 0x44);
    img.w.U8(r + 8, 0x88);
    // 6-bit fields 1, 2, 3, 63 and 10-bit fields 5, 1023, 7.
    img.w.U8(r + 9, 0x81);
    img.w.U8(r + 10, 0x30);
    img.w.U8(r + 11, 0xFC);
    // Three 10-bit fields from the low end of a 32-bit value.
    img.w.U32(r + 12, 5u | 1023u << 10 | 7u << 20);
    img.w.U8(r + 22, 0x22);
    const auto d = img.Load();
    EXPECT_EQ(d->mapRecords[3],
              (std::array<std::int32_t, 11>{0x1234, 0x44, 0x88, 1, 2, 3, 63, 5, 1023, 7, 0x22}));
}

TEST(SnesLoader, MapNamesStayInsideTheNameBytes) {
    SnesImage img;
    // Name 0: "ABC"; name 1 ends before it starts; name 2: "C"; name 4 runs past the 2304 bytes.
    const std::uint16_t offsets[] = {0, 3, 2, 3, 2300, 60000};
    // Name n spans offsets[n] up to offsets[n + 1] within the 2304 name bytes at 0x270000. So name
    // 1 (3 to 2) is empty, and name 4 (2300 to 60000) is clipped to four bytes.
    for (int n = 0; n < 6; ++n) img.w.U16(0x107000 + 2 * n, offsets[n]);
    img.w.U8(0x270000, 0x20), img.w.U8(0x270001, 0x21), img.w.U8(0x270002, 0x22);
    for (int k = 2300; k < 2304; ++k) img.w.U8(0x270000 + k, 0x23);
    img.w.U8(0x270000 + 2304, 0x24); // beyond the name bytes: never part of a name
    const std::uint8_t nameIndex[] = {0, 1, 2, 4, 255};
    // Byte 2 of each 26-byte map record picks the map's name, so map 4 takes name 255.
    for (int m = 0; m < 5; ++m) img.w.U8(0xE9C00 + 26 * m + 2, nameIndex[m]);
    img.w.U16(0xE9C00, 3); // name 255 ends where map record 0 begins
    const auto d = img.Load();
    EXPECT_EQ(d->mapNames[0], "ABC");
    EXPECT_EQ(d->mapNames[1], "");
    EXPECT_EQ(d->mapNames[2], "C");
    EXPECT_EQ(d->mapNames[3], "DDDD");
    // Name 255 starts at the zeroed table's offset 0 and ends at 3, giving "ABC".
    EXPECT_EQ(d->mapNames[4], "ABC");
}

TEST(SnesLoader, JobAbilityListsAndTotals) {
    SnesImage img;
    // Counts are one byte per job at 0x1152EA. Entries are three bytes each (16-bit ABP, then the
    // ability byte), read one after another across jobs.
    img.w.U8(0x1152EA + 0, 2);
    img.w.U8(0x1152EA + 1, 8);
    img.w.U8(0x1152EA + 2, 12); // more than a block holds
    std::size_t q = 0x115300;
    auto entry = [&](unsigned abp, unsigned ability) {
        img.w.U16(q, abp), img.w.U8(q + 2, ability), q += 3;
    };
    entry(10, 1), entry(20, 2);
    for (int e = 0; e < 8; ++e) entry(100 + e, 10 + e);
    for (int e = 0; e < 12; ++e) entry(0x4000, 30 + e);
    entry(7, 99); // job 3 (count 0) never reads this
    img.w.U8(0x1152EA + 3, 1);
    const auto d = img.Load();
    EXPECT_EQ(d->jobAbilityLists[0][0].abp, 10);
    EXPECT_EQ(d->jobAbilityLists[0][1].ability, 2);
    // Slot 7's abp holds the 16-bit total of all the job's entries: 10 + 20 = 30 for job 0, while
    // 12 × 0x4000 wraps to 0 for job 2.
    EXPECT_EQ(d->jobAbilityLists[0][7].abp, 30);
    EXPECT_EQ(d->jobAbilityLists[1][6].ability, 16);
    EXPECT_EQ(d->jobAbilityLists[1][7].ability, 17); // eighth ability kept
    EXPECT_EQ(d->jobAbilityLists[1][7].abp, 8 * 100 + 28);
    EXPECT_EQ(d->jobAbilityLists[2][7].ability, 37); // only eight stored
    EXPECT_EQ(d->jobAbilityLists[2][7].abp, (12 * 0x4000) & 0xFFFF);
    EXPECT_EQ(d->jobAbilityLists[3][0].abp, 7); // the next job's list follows all twelve
    EXPECT_EQ(d->jobAbilityLists[3][0].ability, 99);
}

TEST(SnesLoader, JobAbilityCountsPastTheBufferReadZero) {
    SnesImage img;
    for (int j = 0; j < 22; ++j) img.w.U8(0x1152EA + j, 255);
    for (int k = 0; k < 300; ++k) img.w.U8(0x115300 + k, 1);
    const auto d = img.Load(); // runs under the sanitizers without a report
    // Job 0's first entry reads two 0x01 bytes. Job 5 starts 5 × 255 × 3 = 3825 bytes in, past the
    // 300 bytes written.
    EXPECT_EQ(d->jobAbilityLists[0][0].abp, 0x0101);
    EXPECT_EQ(d->jobAbilityLists[5][0].abp, 0);
}

TEST(SnesLoader, AIScriptOffsetsIncludeTheEnd) {
    SnesImage img;
    for (int k = 0; k <= 368; ++k) img.w.U16(0x109C00 + 2 * k, 0x9F00 + 10 * k);
    img.w.U16(0x109C00 + 2 * 369, 0x1111);
    const auto d = img.Load();
    // Offsets 0 to 368 are stored relative to the first (0x9F00), so entry k is 10 × k; entry
    // 369's 0x1111 is not read and stays 0.
    EXPECT_EQ(d->monsterAIScriptOffsets[0], 0);
    EXPECT_EQ(d->monsterAIScriptOffsets[367], 3670);
    EXPECT_EQ(d->monsterAIScriptOffsets[368], 3680);
    EXPECT_EQ(d->monsterAIScriptOffsets[369], 0);
}

TEST(SnesLoader, MonsterGraphicsInfoAndSpriteTiles) {
    SnesImage img;
    const std::uint8_t info[5] = {0x81, 0x23, 0xC2, 0x45, 0x07};
    // In monster 2's 5-byte record, 0x81 with 0x23 gives tile offset 0x123 plus a flag from the
    // top bit. 0xC2 with 0x45 gives palette 0x245 plus two flags above it, and the last byte gives
    // form 7.
    img.w.Bytes(0x14B180 + 5 * 2, info);
    // Tile 1, row 0: plane bits give pixel 0 = 1+2+4+8, pixel 7 = 1.
    img.w.U8(0x120000 + 32 + 0, 0x81);
    img.w.U8(0x120000 + 32 + 1, 0x80);
    img.w.U8(0x120000 + 32 + 16, 0x80);
    img.w.U8(0x120000 + 32 + 17, 0x80);
    const auto d = img.Load();
    const auto& g = d->monsterGraphicsInfo[2];
    EXPECT_EQ(g.tileOffset, 0x0123);
    EXPECT_EQ(g.compress, 1);
    EXPECT_EQ(g.complex, 1);
    EXPECT_EQ(g.shadow, 1);
    EXPECT_EQ(g.palette, 0x245);
    EXPECT_EQ(g.form, 7);
    EXPECT_EQ(d->jobSpriteTiles[1][0], 15);
    EXPECT_EQ(d->jobSpriteTiles[1][7], 1);
    EXPECT_EQ(d->jobSpriteTiles[1][1], 0);
}

TEST(SnesLoader, FixedNamesAndItemWidening) {
    SnesImage img;
    img.w.U8(0x105000 + 4 * 3 + 1, 0xF0); // steal common of monster 3
    // A byte is written inside a 12-byte entry of the table at 0x270F90, yet action 170 still
    // reads "Nothing".
    img.w.U8(0x270F90 + 12 * (170 - 87), 0x20);
    const auto d = img.Load();
    EXPECT_EQ(d->actionNames[170], "Nothing");
    EXPECT_EQ(d->actionNames[175], "Vanish");
    EXPECT_EQ(d->actionNames[222], "Fight");
    EXPECT_EQ(d->actionNames[238], "Hide");
    EXPECT_EQ(d->monsterItemTable[3][1], 0xF0);
    EXPECT_EQ(d->monsterPictureNumbers[120], 56);
    EXPECT_EQ(d->monsterCount, 367);
    EXPECT_EQ(d->monsterGroupCount, 256);
}

} // namespace
} // namespace ts
