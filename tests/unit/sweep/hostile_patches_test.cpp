// Hostile and damaged patches: each is refused with a reason and nothing is applied; nothing may
// crash, hang or read outside a buffer (the asan preset runs this under ASan and UBSan), and no
// patch makes the program hold more than the result limit.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/commands.h"
#include "rom/patch.h"
#include "tests/fixtures/patch_writer.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts {
namespace {

namespace fx = fixtures;
using Bytes = std::vector<std::uint8_t>;

// A 4096-byte source whose bytes vary with the index, for example i = 8 gives 8*31 + 1 = 249.
Bytes Source() {
    Bytes b(4096);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 31 + i / 7);
    return b;
}

// Changes scattered bytes, adds a run, adds a copy from the target itself, and grows the file by 8
// bytes to 4104. Each patch format must therefore encode changes, runs, target copies and a size
// change.
Bytes Target() {
    auto t = Source();
    for (std::size_t i = 5; i < t.size(); i += 61) t[i] ^= 0xA5;
    for (std::size_t i = 1000; i < 1200; ++i) t[i] = 0x42;     // a run (IPS RLE)
    // Each byte copies one written 3 bytes earlier, including bytes this loop just wrote, so the
    // copy overlaps its own output.
    for (std::size_t i = 2000; i < 2100; ++i) t[i] = t[i - 3]; // a target copy
    t.insert(t.end(), {1, 2, 3, 4, 5, 6, 7, 8});
    return t;
}

struct Good {
    const char* name;
    Bytes patch;
};

// One valid patch per format, all from the same `Source()` to the same `Target()`.
std::vector<Good> GoodPatches() {
    const auto s = Source(), t = Target();
    return {{"ips", fx::WriteIps(s, t, {true, true})},
            {"ups", fx::WriteUps(s, t)},
            {"bps", fx::WriteBps(s, t, "meta")}};
}

// A patch counts as refused only if all three hold: it is not applied, it has a non-empty error,
// and it returns no bytes. This is checked both with and without ignoring checksums.
void ExpectRefused(const Bytes& patch, const Bytes& image, const std::string& what) {
    for (const bool ignore : {false, true}) {
        const auto r = ApplyPatch(patch, image, {ignore, 0});
        EXPECT_FALSE(r.applied) << what;
        EXPECT_FALSE(r.error.empty()) << what;
        EXPECT_TRUE(r.bytes.empty()) << what;
    }
}

TEST(HostilePatches, TruncatedAtEveryByte) {
    const auto source = Source();
    for (const auto& g : GoodPatches()) {
        ASSERT_TRUE(ApplyPatch(g.patch, source).applied) << g.name;
        // Every proper prefix is tried, from the empty patch up to the patch minus its last byte.
        for (std::size_t n = 0; n < g.patch.size(); ++n) {
            const Bytes cut(g.patch.begin(), g.patch.begin() + static_cast<std::ptrdiff_t>(n));
            const auto r = ApplyPatch(cut, source);
            // Ignoring the checksums, a cut UPS/BPS body may read as whole: only no harm.
            const auto ignored = ApplyPatch(cut, source, {true, 0});
            EXPECT_TRUE(ignored.applied || !ignored.error.empty());
            // An IPS patch cut right after EOF (before its truncation size) is a whole patch.
            const bool wholeIps = g.name == std::string("ips") && n + 3 == g.patch.size();
            EXPECT_EQ(r.applied, wholeIps) << g.name << " cut at " << n << ": " << r.error;
            if (!r.applied) {
                EXPECT_FALSE(r.error.empty());
            }
        }
    }
}

TEST(HostilePatches, EveryChecksumBitFlipped) {
    const auto source = Source();
    for (const auto& g : GoodPatches()) {
        if (g.name == std::string("ips")) continue;
        // UPS and BPS end in three 4-byte CRC32s, so the last 12 bytes cover all of them. Each of
        // their 96 bits is flipped in turn. Each flip must be reported as a CRC mismatch, yet
        // still apply when checksums are ignored.
        for (std::size_t at = g.patch.size() - 12; at < g.patch.size(); ++at)
            for (int bit = 0; bit < 8; ++bit) {
                auto p = g.patch;
                p[at] ^= static_cast<std::uint8_t>(1 << bit);
                const auto r = ApplyPatch(p, source);
                EXPECT_FALSE(r.applied) << g.name << " " << at << " " << bit;
                EXPECT_NE(r.error.find("CRC32 does not match: expected "), std::string::npos)
                    << r.error;
                EXPECT_TRUE(ApplyPatch(p, source, {true, 0}).applied);
            }
    }
}

// Puts a format signature before a raw body and adds checksums through `PutChecksums` with
// `Source()`. This way the malformed body, not a missing trailer, is what the parser meets.
Bytes Beat(const Bytes& magic, const Bytes& body) {
    Bytes out = magic;
    out.insert(out.end(), body.begin(), body.end());
    fx::PutChecksums(out, Source(), {});
    return out;
}

const Bytes kUps = {'U', 'P', 'S', '1'}, kBps = {'B', 'P', 'S', '1'};

// Encodes each value as a patch varint and then appends `tail` unchanged.
Bytes Varints(std::initializer_list<std::uint64_t> values, Bytes tail = {}) {
    Bytes out;
    for (auto v : values) fx::PutVarint(out, v);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

std::vector<std::pair<const char*, Bytes>> Hostile() {
    const std::uint64_t huge = std::uint64_t{1} << 40;
    // RLE records of 65535 bytes, over and over at the top of the IPS offsets.
    Bytes rle = {'P', 'A', 'T', 'C', 'H'};
    // Each record has offset 0xFFFFFF, size 0 (the IPS marker for a run), a count of 65535 and the
    // value 1. 6000 records ask for 393,210,000 written bytes in total.
    for (int i = 0; i < 6000; ++i) rle.insert(rle.end(), {0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 1});
    rle.insert(rle.end(), {'E', 'O', 'F'});
    Bytes endless = {'B', 'P', 'S', '1'};
    endless.insert(endless.end(), 40, 0x00); // a number without an end
    // Four bytes follow EOF, where only an optional 3-byte truncation size may stand.
    Bytes ipsJunk = {'P', 'A', 'T', 'C', 'H', 'E', 'O', 'F', 1, 2, 3, 4};
    return {
        {"ips rle flood", rle},
        {"ips junk after EOF", ipsJunk},
        {"ups source 2^40", Beat(kUps, Varints({huge, 16}))},
        {"ups target 2^40", Beat(kUps, Varints({4096, huge}))},
        {"bps target 2^40", Beat(kBps, Varints({4096, huge, 0}))},
        {"bps metadata 2^40", Beat(kBps, Varints({4096, 16, huge}))},
        {"bps action 2^40", Beat(kBps, Varints({4096, 16, 0, huge << 2 | 1}))},
        {"bps source copy before the start", Beat(kBps, Varints({4096, 16, 0, 15 << 2 | 2, 9}))},
        {"bps source copy far before", Beat(kBps, Varints({4096, 16, 0, 15 << 2 | 2, huge | 1}))},
        {"bps target copy before the start", Beat(kBps, Varints({4096, 16, 0, 0, 14 << 2 | 3, 5}))},
        {"bps target copy far ahead", Beat(kBps, Varints({4096, 16, 0, 0, 14 << 2 | 3, huge}))},
        {"bps endless number", endless},
        {"ups skip 2^40", Beat(kUps, Varints({4096, 4096, huge}, {1, 0}))},
        {"empty", {}},
        {"signature only", {'U', 'P', 'S', '1'}},
    };
}

TEST(HostilePatches, RefusedWithAReason) {
    const auto source = Source();
    for (const auto& [name, patch] : Hostile()) ExpectRefused(patch, source, name);
}

// Even with `--ignore-checksums`, each hostile patch makes the command return `cli::kNotFound` and
// print a message naming the patch and the image.
TEST(HostilePatches, CommandLineExitsTwoWithTheReason) {
    const auto dir = std::filesystem::temp_directory_path() / "ts_hostile_patches";
    std::filesystem::create_directories(dir);
    const auto image = (dir / "image.smc").string();
    ASSERT_TRUE(fx::WriteFile(image, Source()));
    for (const auto& [name, patch] : Hostile()) {
        // The same `.bps` name is reused for every patch, whatever its format.
        const auto path = (dir / "hostile.bps").string();
        ASSERT_TRUE(fx::WriteFile(path, patch));
        testing::internal::CaptureStderr();
        const int status = cli::Main({"info", image, "--patch", path, "--ignore-checksums"});
        const auto err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, cli::kNotFound) << name;
        EXPECT_TRUE(err.starts_with("tablescope-cli: cannot apply " + path + " to " + image + ": "))
            << name << ": " << err;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace ts
