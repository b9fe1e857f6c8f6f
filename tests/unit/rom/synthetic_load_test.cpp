/*
 * Loads synthetic SNES and GBA images built by the fixtures and checks that each name table,
 * counter and built-in table holds the fixture's value at each index the tests compare. Further
 * tests cover loading into a `GameData` that is already filled, damaged or short images, choosing
 * the loader by file extension, and opening image files from disk. SNES images are tried both with
 * and without a 512-byte copier header; both forms must give the same tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fx = fixtures;

// Takes an optional `GameData` that is already loaded, so a test can load one image over another.
// Without one, it makes a fresh one. Either way it returns ownership to the caller.
std::unique_ptr<GameData> LoadSnes(const std::vector<std::uint8_t>& image,
                                   std::unique_ptr<GameData> d = nullptr) {
    if (!d) d = std::make_unique<GameData>();
    LoadSNESROM(SpanImage(image), *d);
    return d;
}

// Same as `LoadSnes`, but runs the GBA loader. Passing the result of one loader into the other is
// how `SecondLoad` checks which tables each loader leaves alone.
std::unique_ptr<GameData> LoadGba(const std::vector<std::uint8_t>& image,
                                  std::unique_ptr<GameData> d = nullptr) {
    if (!d) d = std::make_unique<GameData>();
    LoadGBAROM(SpanImage(image), *d);
    return d;
}

// Pads with spaces up to `width`. `resize` also cuts off a longer string. SNES monster names are
// compared padded to 10 characters; GBA names are compared as they are.
std::string Padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

// Both passes must give identical names, so the optional 512-byte header must not shift any offset
// the loader reads.
TEST(SyntheticSnes, NamesOfEveryTable) {
    for (bool header : {false, true}) {
        const auto d = LoadSnes(fx::BuildSnesImage(header));
        for (int i = 0; i < 256; ++i) EXPECT_EQ(d->itemNames[i], fx::ItemName(i)) << i;
        // Only the listed action ranges are compared; the four excluded indices and the gaps
        // between ranges are not checked.
        for (int i = 0; i <= 254; ++i)
            if (i != 170 && i != 175 && i != 222 && i != 238) {
                EXPECT_EQ(d->actionNames[i], fx::ActionName(i)) << i;
            }
        for (int i = 256; i <= 352; ++i) EXPECT_EQ(d->actionNames[i], fx::ActionName(i)) << i;
        for (int i = 433; i <= 529; ++i) EXPECT_EQ(d->actionNames[i], fx::ActionName(i)) << i;
        for (int i = 0; i <= 96; ++i) EXPECT_EQ(d->abilityNames[i], fx::AbilityName(i)) << i;
        for (int i = 128; i <= 160; ++i) EXPECT_EQ(d->abilityNames[i], fx::AbilityName(i)) << i;
        for (int i = 0; i < 22; ++i) EXPECT_EQ(d->jobNames[i], fx::JobName(i)) << i;
        for (int i = 0; i <= 367; ++i) {
            EXPECT_EQ(d->monsterList[i].name, Padded(fx::MonsterName(i), 10)) << i;
            EXPECT_EQ(d->monsterList[i].id, i);
        }
        for (int i = 0; i < 64; ++i) EXPECT_EQ(d->specialAttackNames[i], fx::SpecialAttackName(i));
        for (int i = 0; i < 238; ++i) EXPECT_EQ(d->battleMessages[i], fx::BattleMessage(i));
        for (int i = 0; i < 46; ++i) EXPECT_EQ(d->propertyTexts[i], fx::PropertyText(i));
        for (int m = 0; m < 512; ++m) EXPECT_EQ(d->mapNames[m], fx::MapName(m)) << m;
        // `treasureLastIndex` is the index of the last treasure, so 249 means 250 entries.
        EXPECT_EQ(d->treasureLastIndex, 249);
        EXPECT_EQ(d->monsterAIScriptOffsets[0], 0);
        // `monsterAIScriptOffsets` has an end entry past the 368 monsters (0..367). The byte just
        // before that end offset must be 0xFF.
        EXPECT_EQ(d->monsterAIScriptBank[d->monsterAIScriptOffsets[368] - 1], 0xFF);
    }
}

TEST(SyntheticSnes, HeaderAndPlainLoadTheSameTables) {
    const auto a = LoadSnes(fx::BuildSnesImage(false));
    const auto b = LoadSnes(fx::BuildSnesImage(true));
    EXPECT_EQ(a->weaponTable, b->weaponTable);
    EXPECT_EQ(a->monsterTable, b->monsterTable);
    EXPECT_EQ(a->battleTable, b->battleTable);
    EXPECT_EQ(a->jobSpriteTiles, b->jobSpriteTiles);
    EXPECT_EQ(a->mapTileBlockOffsets, b->mapTileBlockOffsets);
}

TEST(SyntheticGba, NamesOfEveryTable) {
    const auto d = LoadGba(fx::BuildGbaImage());
    // Item 0 stays empty on a GBA load, since the loop below starts at 1. `SecondLoad` depends on
    // this to check that an earlier SNES name survives.
    EXPECT_EQ(d->itemNames[0], "");
    for (int i = 1; i < 260; ++i) EXPECT_EQ(d->itemNames[i], fx::ItemName(i)) << i;
    for (int i = 0; i < 530; ++i)
        if (i != 129 && i != 170 && i != 172 && i != 222 && i != 238 && i != 239) {
            EXPECT_EQ(d->actionNames[i], fx::ActionName(i)) << i;
        }
    for (int i = 0; i <= 82; ++i) EXPECT_EQ(d->abilityNames[i], fx::AbilityName(i)) << i;
    // GBA abilities 87..98 are named after actions: i = 87 gives `ActionName(516)` and i = 98
    // gives `ActionName(527)`.
    for (int i = 87; i <= 98; ++i) EXPECT_EQ(d->abilityNames[i], fx::ActionName(429 + i)) << i;
    for (int i = 128; i <= 166; ++i) EXPECT_EQ(d->abilityNames[i], fx::AbilityName(i)) << i;
    for (int i = 0; i < 26; ++i) EXPECT_EQ(d->jobNames[i], fx::JobName(i));
    for (int i = 0; i <= 494; ++i) {
        EXPECT_EQ(d->monsterList[i].name, fx::MonsterName(i)) << i;
        // Ids jump past a gap after 280: list index 281 holds id 512, and 494 holds id 725.
        // `BattlesNameMonstersOfTheList` reverses this by subtracting 231.
        EXPECT_EQ(d->monsterList[i].id, i <= 280 ? i : i + 231);
    }
    for (int i = 0; i < 238; ++i) EXPECT_EQ(d->battleMessages[i], fx::BattleMessage(i));
    for (int i = 1; i < 46; ++i) EXPECT_EQ(d->propertyTexts[i], fx::PropertyText(i));
    EXPECT_EQ(d->treasureLastIndex, 272);
    for (int i = 0; i < 96; ++i) EXPECT_EQ(d->abilityActionTable[i], d->actionTable[433 + i]);
}

TEST(SyntheticGba, BattlesNameMonstersOfTheList) {
    const auto d = LoadGba(fx::BuildGbaImage());
    bool sawHigh = false;
    // Each battle has 8 monster slots. Id 255 marks an empty slot. Ids above 511 map back to list
    // index `id - 231`. `sawHigh` makes sure the mapping is really used at least once.
    for (int i = 0; i < d->battleCount; ++i)
        for (int k = 0; k < 8; ++k) {
            const int id = d->battleTable[i][battle::field(k, battle::monsterId)];
            if (id == 255) continue;
            const int index = id > 511 ? id - 231 : id;
            ASSERT_LE(index, d->monsterCount);
            EXPECT_EQ(d->monsterList[index].id, id);
            sawHigh |= id > 511;
        }
    EXPECT_TRUE(sawHigh);
}

TEST(SecondLoad, KeepsWhatTheSecondLoaderDoesNotWrite) {
    const auto snes = fx::BuildSnesImage(false);
    const auto gba = fx::BuildGbaImage();
    auto d = LoadGba(gba);
    d = LoadSnes(snes, std::move(d));
    // The SNES load overwrites the count, but monsters past it keep the GBA names.
    EXPECT_EQ(d->monsterCount, 367);
    EXPECT_EQ(d->monsterList[494].name, fx::MonsterName(494)); // past the SNES count: GBA data
    EXPECT_EQ(d->itemNames[259], fx::ItemName(259));
    // Battle 600 lies beyond what the SNES load writes, so it still holds the GBA load's value.
    EXPECT_EQ(d->battleTable[600], LoadGba(gba)->battleTable[600]);
    d = LoadGba(gba, std::move(d));
    EXPECT_EQ(d->itemNames[0], fx::ItemName(0)); // entry 0 keeps the SNES name
    EXPECT_EQ(d->mapNames[7], fx::MapName(7));
    // This field of battle 5 keeps the SNES value after the GBA reload.
    EXPECT_EQ(d->battleTable[5][3], LoadSnes(snes)->battleTable[5][3]);
}

// Short, empty and foreign images load what lies at the offsets without reading outside.
TEST(DamagedImages, LoadWithoutReadingOutside) {
    const auto snes = fx::BuildSnesImage(false);
    const auto gba = fx::BuildGbaImage();
    // An empty image, a single byte, and images filled with one repeated value.
    std::vector<std::vector<std::uint8_t>> images = {{},
                                                     {0x42},
                                                     std::vector<std::uint8_t>(0x10000, 0xFF),
                                                     std::vector<std::uint8_t>(0x200001, 0x00)};
    for (std::size_t cut : {std::size_t{0x100200}, std::size_t{0x113100}, std::size_t{0x270100}})
        images.emplace_back(snes.begin(), snes.begin() + static_cast<std::ptrdiff_t>(cut));
    for (std::size_t cut : {std::size_t{0x141C00}, std::size_t{0x36DD60}, std::size_t{0x36FFFF}})
        images.emplace_back(gba.begin(), gba.begin() + static_cast<std::ptrdiff_t>(cut));
    std::vector<std::uint8_t> noise(0x400000);
    std::uint32_t s = 12345;
    // Seeded linear congruential generator. Each byte is the top 8 bits of the next state, so the
    // noise is the same on every run.
    for (auto& b : noise) s = s * 1664525u + 1013904223u, b = static_cast<std::uint8_t>(s >> 24);
    images.push_back(noise);
    // Both loaders run on each image into the same `GameData`, so the second loader also sees
    // tables the first one filled from bad data.
    for (const auto& image : images) {
        auto d = std::make_unique<GameData>();
        LoadSNESROM(SpanImage(image), *d);
        LoadGBAROM(SpanImage(image), *d);
        // Whatever the image holds, the treasure index stays between -1 and the treasure capacity
        // minus one.
        EXPECT_LE(d->treasureLastIndex, cap::treasures - 1);
        EXPECT_GE(d->treasureLastIndex, -1);
        // The text bank copied from a GBA image can never be larger than the image itself.
        EXPECT_LE(d->gbaTextBank.size(), image.size());
    }
}

TEST(ShortRead, LeavesTheRestOfATableAsItWas) {
    const auto snes = fx::BuildSnesImage(false);
    auto d = LoadSnes(snes);
    const auto before = d->monsterGraphicsData;
    // Cut inside the graphics data (the odd size means a copier header): the part past the cut
    // keeps the first load's bytes.
    std::vector<std::uint8_t> cut(512 + 0x150000 + 100, 0x5A);
    LoadSNESROM(SpanImage(cut), *d);
    // The 512-byte header plus 0x150000 bytes puts the cut 100 bytes into the graphics data. So
    // bytes 0..99 come from the filler value, and byte 100 onward keeps the first load.
    EXPECT_EQ(d->monsterGraphicsData[99], 0x5A);
    EXPECT_EQ(d->monsterGraphicsData[100], before[100]);
    EXPECT_EQ(d->monsterGraphicsData[200000], before[200000]);
}

TEST(LoaderChoice, ByExtensionOnly) {
    const struct {
        const char* path;
        bool gba;
    } cases[] = {{"game.gba", true},   {"GAME.GBA", true},      {"x/y.Gba", true},
                 {"game.smc", false},  {"game.sfc", false},     {"game.gba.bak", false},
                 {"game", false},      {"dir.gba/game", false}, {"dir.gba\\game", false},
                 {"c:game.gba", true}, {".gba", true},          {"game.gbax", false}};
    for (const auto& c : cases) EXPECT_EQ(IsGbaPath(c.path), c.gba) << c.path;
}

TEST(LoadImageFile, OpensReadOnlyAndReportsMissingFiles) {
    const auto dir = std::filesystem::temp_directory_path() / "ts_load_image_test";
    std::filesystem::create_directories(dir);
    const auto gbaPath = (dir / "x.GBA").string();
    ASSERT_TRUE(fx::WriteFile(gbaPath, fx::BuildGbaImage()));
    auto d = std::make_unique<GameData>();
    // The `.GBA` extension in upper case still selects the GBA loader.
    const auto ok = LoadImageFile(gbaPath, *d);
    EXPECT_EQ(ok.status, LoadStatus::Loaded);
    EXPECT_TRUE(ok.isGBA);
    EXPECT_EQ(d->monsterList[3].name, fx::MonsterName(3));

    const auto headed = (dir / "h.smc").string();
    ASSERT_TRUE(fx::WriteFile(headed, fx::BuildSnesImage(true)));
    const auto snes = LoadImageFile(headed, *d);
    EXPECT_FALSE(snes.isGBA);
    // An `.smc` file whose size carries a copier header reports the 512 header bytes.
    EXPECT_EQ(snes.header, 512);
    EXPECT_EQ(d->monsterCount, 367);

    EXPECT_EQ(LoadImageFile((dir / "missing.smc").string(), *d).status, LoadStatus::NotFound);
    // A directory is reported the same way as a missing file.
    EXPECT_EQ(LoadImageFile(dir.string(), *d).status, LoadStatus::NotFound);
    EXPECT_EQ(d->monsterCount, 367); // a failed open leaves the tables alone
    EXPECT_EQ(NotFoundMessage("/no/such.smc"), "/no/such.smc not found");
    std::filesystem::remove_all(dir);
}

// The picture-number tables are built into the code, not read from an image. The SNES table has
// 368 entries and the GBA table 495, one per monster index in each list.
TEST(PictureNumbers, BuiltInTables) {
    const auto snes = SnesMonsterPictureNumbers();
    const auto gba = GbaMonsterPictureNumbers();
    ASSERT_EQ(snes.size(), 368u);
    ASSERT_EQ(gba.size(), 495u);
    for (const auto& t : {snes, gba}) {
        // Both tables share their start: entries 0..119 hold i + 1, entry 120 is 56, and entries
        // 121..140 hold their own index.
        for (int i = 0; i < 120; ++i) EXPECT_EQ(t[i], i + 1);
        EXPECT_EQ(t[120], 56);
        for (int i = 121; i <= 140; ++i) EXPECT_EQ(t[i], i);
        for (auto v : t) EXPECT_TRUE(v >= 0 && v <= 328);
    }
    EXPECT_EQ((std::vector<int>(snes.end() - 5, snes.end())),
              (std::vector<int>{293, 293, 293, 293, 301}));
    EXPECT_EQ((std::vector<int>(gba.end() - 5, gba.end())),
              (std::vector<int>{299, 298, 300, 309, 319}));
}

} // namespace
} // namespace ts
