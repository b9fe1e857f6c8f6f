/*
 * Tests CompareImages on synthetic SNES and GBA images built by the fixtures. Loaded holds an
 * image's bytes, the SpanImage reader over them and the GameData loaded through it. Side bundles
 * these with the platform flag and SNES header size into a CompareSide. Lines flattens a
 * Comparison into DiffLine text, record changes before region changes. The cases check that
 * planted edits give exactly the expected lines, identical data gives none, SNES against GBA
 * compares fields only, region covers fit their regions and each changed region byte is reported
 * once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "model/compare.h"
#include "rom/format.h"
#include "rom/loaders.h"
#include "rom/regions.h"
#include "tests/fixtures/planted.h"
#include "tests/fixtures/records.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fx = fixtures;
using Image = std::vector<std::uint8_t>;

struct Loaded {
    Image bytes;
    bool gba = false;
    std::unique_ptr<GameData> data = std::make_unique<GameData>();
    std::unique_ptr<SpanImage> reader;
    int header = 0;

    // The reader is made in the body from the member bytes, after the move, and the loaders fill
    // data through it.
    Loaded(Image b, bool isGba) : bytes(std::move(b)), gba(isGba) {
        reader = std::make_unique<SpanImage>(bytes);
        if (gba) {
            LoadGBAROM(*reader, *data);
        } else {
            // Only SNES images get a header size, taken from the image length; GBA keeps 0.
            header = SnesHeaderSize(bytes.size());
            LoadSNESROM(*reader, *data);
        }
    }
    CompareSide Side() const { return {data.get(), gba, header, reader.get()}; }
};

std::vector<std::string> Lines(const Comparison& c) {
    std::vector<std::string> out;
    for (const auto& r : c.records) out.push_back(DiffLine(r));
    for (const auto& r : c.regions) out.push_back(DiffLine(r));
    return out;
}

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string s;
    for (auto b : bytes) s += Format("%.2x", {b});
    return s;
}

TEST(Compare, PlantedChangesAreExactlyTheDiff) {
    const Image plain = fx::BuildSnesImage(false);
    const Image changed = fx::PlantSnesChanges(plain);
    const Loaded a(plain, false), b(changed, false);

    const auto lines = Lines(CompareImages(a.Side(), b.Side()));
    const auto script = fx::AIScript(fx::kPlantedScriptMonster);
    auto scriptB = script;
    // The planted AI edit flips the low bit of the script's second byte.
    scriptB[1] ^= 0x01;
    // Record lines are tab-separated kind, index, field, old value and new value; the region line
    // gives a name, an offset and a byte count.
    const std::vector<std::string> want = {
        "weapon\t5\tattack_power\t" + std::to_string(fx::WeaponRecord(5)[7]) + "\t99",
        "monster\t3\tname\t" + fx::MonsterName(3) + "\tZed",
        "monster\t3\thp\t" +
            std::to_string(fx::MonsterRecord(3)[8] | fx::MonsterRecord(3)[9] << 8) + "\t4321",
        "monster\t7\tai_script\t" + Hex(script) + "\t" + Hex(scriptB),
        "treasure\t3\tcontent\titem 3 " + fx::ItemName(224 + 3) + "\tweapon 2 " + fx::ItemName(2),
        "region\tmonster_palettes\t0xED064\t1",
    };
    EXPECT_EQ(lines, want);
}

TEST(Compare, SameImageHasNoDifferences) {
    const Image snes = fx::BuildSnesImage(false), gba = fx::BuildGbaImage();
    const struct {
        const char* what;
        Loaded a, b;
    } cases[] = {
        {"snes itself", {snes, false}, {snes, false}},
        {"snes with header against without", {fx::BuildSnesImage(true), false}, {snes, false}},
        {"gba itself", {gba, true}, {gba, true}},
    };
    for (const auto& c : cases) {
        const auto result = CompareImages(c.a.Side(), c.b.Side());
        EXPECT_EQ(Lines(result), std::vector<std::string>{}) << c.what;
    }
}

TEST(Compare, SnesAgainstGbaComparesFieldsOnly) {
    const Loaded snes(fx::BuildSnesImage(false), false), gba(fx::BuildGbaImage(), true);
    const auto result = CompareImages(snes.Side(), gba.Side());
    EXPECT_TRUE(result.regions.empty());
    int onlyInB = 0;
    for (const auto& c : result.records) {
        if (c.what == ChangeWhat::OnlyInB && c.kind == Kind::Monster) ++onlyInB;
        EXPECT_NE(c.what, ChangeWhat::OnlyInA) << DiffLine(c);
        // The SNES control actions have no GBA field, the GBA name text number no SNES field.
        if (c.field == "control_1") {
            EXPECT_EQ(c.b, "");
        }
        if (c.field == "name_text_low") {
            EXPECT_EQ(c.a, "");
        }
    }
    // 495 - 368 = 127 monsters exist only on the GBA side, and the loop checks that nothing exists
    // only on the SNES side.
    EXPECT_EQ(onlyInB, 495 - 368);
    // A Kind argument limits records to that kind and leaves no region lines.
    const auto only = CompareImages(snes.Side(), gba.Side(), Kind::Battle);
    ASSERT_FALSE(only.records.empty());
    for (const auto& c : only.records) EXPECT_EQ(c.kind, Kind::Battle);
    EXPECT_TRUE(only.regions.empty());
}

TEST(Compare, RegionCoversLieInTheirRegions) {
    for (const bool gba : {false, true}) {
        for (const auto& c : RegionCovers(gba)) {
            const auto regions = LoaderRegions(gba);
            const auto r = std::ranges::find(regions, c.region, &Region::name);
            ASSERT_NE(r, regions.end()) << c.region;
            // A stride of 0 marks a cover of the whole region with no record layout to check.
            if (c.stride == 0) continue;
            EXPECT_LE(c.start + std::uint64_t(c.stride) * c.count, r->length) << c.region;
            EXPECT_LT(c.used, std::uint64_t{1} << c.stride) << c.region;
        }
    }
}

// A byte changed anywhere in a region is reported once: as record fields or as a region line.
TEST(Compare, EveryRegionByteChangeIsReportedOnce) {
    for (const bool gba : {false, true}) {
        const Loaded base(gba ? fx::BuildGbaImage() : fx::BuildSnesImage(false), gba);
        for (const auto& r : FileRegions(*base.data, gba, 0)) {
            // whole is true when the region has a stride-0 cover.
            const bool whole = std::ranges::any_of(RegionCovers(gba), [&](const RegionCover& c) {
                return c.region == r.name && c.stride == 0;
            });
            // Flips the first byte and the middle byte of each region that lies inside the image.
            for (const std::uint64_t at : {r.offset, r.offset + r.length / 2}) {
                if (r.length == 0 || at >= base.bytes.size()) continue;
                Image bytes = base.bytes;
                bytes[at] ^= 0xFF;
                const Loaded changed(std::move(bytes), gba);
                const auto result = CompareImages(base.Side(), changed.Side());
                const auto where = std::string(r.name) + Format(" at 0x%x", {at});
                // A region line must be alone, one byte long and at the flipped offset; without
                // one, any region not covered whole must show the change as record fields.
                if (!result.regions.empty()) {
                    EXPECT_TRUE(result.records.empty())
                        << where << ": " << DiffLine(result.records[0]);
                    ASSERT_EQ(result.regions.size(), 1u) << where;
                    EXPECT_EQ(result.regions[0].offset, at) << where;
                    EXPECT_EQ(result.regions[0].bytes, 1u) << where;
                } else if (!whole) {
                    EXPECT_FALSE(result.records.empty()) << where << " is not reported";
                }
            }
        }
    }
}

} // namespace
} // namespace ts
