/*
 * Tests the region tables the loaders read. Every name must be unique and in snake case, with
 * fixed-length totals per platform. File offsets must add an SNES copier header and take the GBA
 * text bank's length from loaded data, and a walk must refuse names out of order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "rom/loaders.h"
#include "rom/regions.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

// A lowercase first letter, then only lowercase letters, digits and underscores, with no trailing
// underscore.
bool SnakeCase(std::string_view s) {
    if (s.empty() || !(s[0] >= 'a' && s[0] <= 'z')) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return s.back() != '_';
}

TEST(Regions, NamesUniqueSnakeCaseAndReadTotals) {
    struct Case {
        bool gba;
        std::size_t count;
        std::uint64_t total; // bytes in the fixed-length reads
    };
    for (const auto& c : {Case{false, 64, 1047661}, Case{true, 43, 1067475}}) {
        std::set<std::string_view> names;
        std::uint64_t total = 0;
        for (const auto& r : LoaderRegions(c.gba)) {
            EXPECT_TRUE(SnakeCase(r.name)) << r.name;
            EXPECT_TRUE(names.insert(r.name).second) << r.name;
            total += r.length;
        }
        EXPECT_EQ(LoaderRegions(c.gba).size(), c.count) << c.gba;
        EXPECT_EQ(total, c.total) << c.gba;
    }
}

TEST(Regions, FileOffsetsCountTheHeaderAndTheLoadedTextBank) {
    auto d = std::make_unique<GameData>();
    // SNES offsets shift by the header size given; the GBA offsets below ignore it.
    const auto snes = FileRegions(*d, false, 512);
    EXPECT_EQ(snes.front().name, "item_names");
    EXPECT_EQ(snes.front().offset, 0x111380u + 512);

    const auto image = fixtures::BuildGbaImage();
    // text_bank's length comes from the loaded data, so the GBA image is loaded before FileRegions
    // is called.
    LoadGBAROM(SpanImage(image), *d);
    const auto gba = FileRegions(*d, true, 512);
    EXPECT_EQ(gba.front().offset, 0x155810u); // no header on GBA
    const auto bank =
        std::find_if(gba.begin(), gba.end(), [](const Region& r) { return r.name == "text_bank"; });
    ASSERT_NE(bank, gba.end());
    EXPECT_EQ(bank->length, d->gbaTextBank.size());
    EXPECT_GT(bank->length, 0u);
}

TEST(Regions, WalkRefusesARegionOutOfStep) {
    // Next must be given the names in table order; a name other than the next one throws
    // logic_error.
    RegionWalk w(SnesRegions());
    EXPECT_EQ(w.Next("item_names").offset, 0x111380u);
    EXPECT_THROW(w.Next("armour_table"), std::logic_error);
}

} // namespace
} // namespace ts
