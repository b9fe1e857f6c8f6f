/*
 * Checks the --patch option and the patch-info command through Main, using one set of SNES files
 * on disk. SetUpTestSuite writes a plain image, a changed image and a copy with a copier header.
 * It also writes IPS, UPS and BPS patches from plain to changed, a reversed BPS, a BPS with one
 * damaged byte, a tiny BPS and a text file. Most tests run a command on plain.smc with a patch and
 * compare the output to the same command run on changed.smc. Expected record and byte counts come
 * from ReadPatch through InfoOf, not from constants.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "rom/patch.h"
#include "tests/fixtures/patch_writer.h"
#include "tests/fixtures/planted.h"
#include "tests/fixtures/synthetic_image.h"
#include "tests/unit/cli/run_capture.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;
namespace fx = fixtures;

// Reads the whole file and returns what ReadPatch parsed. value() throws when info is empty, so
// call this only on files that parse as patches.
PatchInfo InfoOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return ReadPatch(bytes).info.value();
}

class PatchCliTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // This fixed directory is shared by every test in the suite, and TearDownTestSuite removes
        // it.
        dir_ = fs::temp_directory_path() / "ts_cli_patch_test";
        fs::create_directories(dir_);
        const auto plain = fx::BuildSnesImage(false);
        const auto changed = fx::PlantSnesChanges(plain);
        // A second BPS for the same change, used to build a patch with a bad checksum.
        auto damaged = fx::WriteBps(plain, changed);
        // Flipping bit 0x10 of the last byte leaves the records and the source and target CRCs
        // intact, so the refusal test expects only the "patch CRC32" reason.
        damaged.back() ^= 0x10; // the patch's own CRC32
        // other.bps goes from changed to plain, so its source CRC32 cannot match plain.smc.
        // small.bps turns ABCD into ABCDDDD, which PatchInfo checks as source size 4, target size
        // 7 and 3 bytes written. Its metadata has a newline, which patch-info prints as a space.
        const std::pair<const char*, fx::Bytes> files[] = {
            {"plain.smc", plain},
            {"changed.smc", changed},
            {"headed.smc", fx::BuildSnesImage(true)},
            {"mod.ips", fx::WriteIps(plain, changed)},
            {"mod.ups", fx::WriteUps(plain, changed)},
            {"mod.bps", fx::WriteBps(plain, changed, "made by a test")},
            {"other.bps", fx::WriteBps(changed, plain)},
            {"damaged.bps", damaged},
            {"small.bps", fx::WriteBps({'A', 'B', 'C', 'D'}, {'A', 'B', 'C', 'D', 'D', 'D', 'D'},
                                       "line one\nline two")},
            {"text.txt", {'h', 'e', 'l', 'l', 'o'}},
        };
        // ASSERT in a static setup returns only from SetUpTestSuite, so a failed write leaves the
        // later files unwritten.
        for (const auto& [name, bytes] : files) ASSERT_TRUE(fx::WriteFile(Path(name), bytes));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }
    static inline fs::path dir_;
};

TEST_F(PatchCliTest, DiffWithAPatchPrintsWhatDiffOfTheFilesPrints) {
    // The reference output is a diff of the two image files read directly.
    const auto files = RunCaptured(Main, {"diff", Path("plain.smc"), Path("changed.smc")});
    ASSERT_EQ(files.status, kDone);
    ASSERT_FALSE(files.out.empty());
    // Each patch is run in several spellings, and every one must print exactly the reference diff:
    // one image with --patch, the same image twice with --patch, and, for UPS and BPS, the option
    // placed before the headed image.
    for (const char* patch : {"mod.ips", "mod.ups", "mod.bps"}) {
        std::vector<Args> runs = {
            {"diff", Path("plain.smc"), "--patch", Path(patch)},
            {"diff", Path("plain.smc"), Path("plain.smc"), "--patch", Path(patch)}};
        // UPS and BPS sources may lack the copier header; IPS offsets count it.
        if (patch != std::string("mod.ips"))
            runs.push_back({"diff", "--patch", Path(patch), Path("headed.smc")});
        for (const auto& args : runs) {
            const auto r = RunCaptured(Main, args);
            EXPECT_EQ(r.status, kDone) << patch << " " << args.back();
            EXPECT_EQ(r.err, "") << patch;
            // EXPECT_TRUE on == keeps the possibly long diff text out of the failure message. Only
            // the patch name and last argument are shown.
            EXPECT_TRUE(r.out == files.out) << patch << " " << args.back();
        }
    }
}

// Each command runs once on changed.smc and once on plain.smc with mod.bps. The patched output
// only has to start with the changed output, because a patched run may add lines; for example,
// info appends patch lines, as the next test shows.
TEST_F(PatchCliTest, EveryImageCommandWorksOnThePatchedImage) {
    const std::vector<Args> commands = {
        {"list", "monsters"}, {"show", "weapon", "5"}, {"show", "monster", "3"}, {"csv", "weapons"},
        {"find", "Zed"},      {"xref", "weapon", "2"}, {"info", "--regions"},
    };
    for (auto args : commands) {
        args.push_back(Path("changed.smc"));
        const auto changed = RunCaptured(Main, args);
        // The image path is replaced in place and the patch options are appended, so args[0] still
        // names the command in failure messages.
        args.back() = Path("plain.smc");
        args.insert(args.end(), {"--patch", Path("mod.bps")});
        const auto patched = RunCaptured(Main, args);
        EXPECT_EQ(patched.status, kDone) << args[0];
        EXPECT_EQ(patched.err, "") << args[0];
        EXPECT_TRUE(patched.out.starts_with(changed.out)) << args[0] << "\n" << patched.out;
    }
}

TEST_F(PatchCliTest, InfoIdentifiesThePatchedBytesAndNamesThePatch) {
    const auto changed = RunCaptured(Main, {"info", Path("changed.smc")}).out;
    // Builds the three lines info appends after the changed image's usual output: path, format and
    // checksum state, then the record count and bytes written from the parser.
    const auto expected = [&](const std::string& patch, const std::string& format,
                              const std::string& state) {
        const auto info = InfoOf(Path(patch));
        return "patch: " + Path(patch) + ", " + format + ", " + state + "\n" +
               "patch records: " + std::to_string(info.records) + "\n" +
               "patch bytes written: " + std::to_string(info.bytesWritten) + "\n";
    };
    const auto bps = RunCaptured(Main, {"info", Path("plain.smc"), "--patch", Path("mod.bps")});
    EXPECT_EQ(bps.out, changed + expected("mod.bps", "BPS", "CRC32s match"));
    const auto ips = RunCaptured(Main, {"info", Path("plain.smc"), "--patch", Path("mod.ips")});
    // IPS carries no checksums, so its state is "no CRC32s" rather than a match.
    EXPECT_EQ(ips.out, changed + expected("mod.ips", "IPS", "no CRC32s"));
    // The UPS source CRC32 matches headed.smc only once its 512-byte header is dropped. The
    // identification lines differ from changed.smc, so only the tail is compared exactly and the
    // header line is searched for separately.
    const auto headed = RunCaptured(Main, {"info", Path("headed.smc"), "--patch", Path("mod.ups")});
    EXPECT_TRUE(
        headed.out.ends_with(expected("mod.ups", "UPS", "CRC32s match without the copier header")))
        << headed.out;
    EXPECT_NE(headed.out.find("header: 512\n"), std::string::npos);
}

// Each refused patch must exit with kNotFound, print nothing on stdout, and write one stderr line:
// prefix, patch path, " to ", image path, reason. Reasons that go on to list CRC values are
// matched as prefixes only.
TEST_F(PatchCliTest, RefusedPatchesExitTwoWithTheReason) {
    const auto prefix = "tablescope-cli: cannot apply ";
    struct Case {
        std::string patch, reason;
    };
    const std::vector<Case> cases = {
        {"other.bps", "source CRC32 does not match: expected "},
        {"damaged.bps", "patch CRC32 does not match: expected "},
        {"text.txt", "not a patch: no IPS, UPS or BPS signature"},
    };
    for (const auto& c : cases) {
        const auto r = RunCaptured(Main, {"info", Path("plain.smc"), "--patch", Path(c.patch)});
        EXPECT_EQ(r.status, kNotFound) << c.patch;
        EXPECT_EQ(r.out, "") << c.patch;
        EXPECT_TRUE(r.err.starts_with(prefix + Path(c.patch) + " to " + Path("plain.smc") + ": " +
                                      c.reason))
            << r.err;
        // Exactly one newline means the whole refusal fits on a single line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // A missing patch file gives the same status but a bare "not found" message without the tool
    // prefix.
    const auto missing =
        RunCaptured(Main, {"list", "weapons", Path("plain.smc"), "--patch", Path("none.bps")});
    EXPECT_EQ(missing.status, kNotFound);
    EXPECT_EQ(missing.err, Path("none.bps") + " not found\n");
}

// With --ignore-checksums, the source CRC32 refusal becomes a warning on stderr, the run ends with
// kDone, and info's patch line records that the CRCs did not match.
TEST_F(PatchCliTest, IgnoringChecksumsWarnsAndApplies) {
    const auto r = RunCaptured(
        Main, {"info", Path("plain.smc"), "--patch", Path("other.bps"), "--ignore-checksums"});
    EXPECT_EQ(r.status, kDone);
    EXPECT_TRUE(r.err.starts_with("tablescope-cli: warning: source CRC32 does not match")) << r.err;
    EXPECT_TRUE(r.err.ends_with("; applied because of --ignore-checksums\n")) << r.err;
    EXPECT_NE(r.out.find(", BPS, CRC32s do not match (applied because of --ignore-checksums)\n"),
              std::string::npos)
        << r.out;
}

TEST_F(PatchCliTest, PatchOptionsAreUsageErrorsWhereTheyDoNotBelong) {
    // Each of these must be a usage error: --ignore-checksums without --patch, --patch without a
    // value, two --patch options, --patch on decompress, text and patch-info, and diff with a
    // single image and no patch.
    const std::vector<Args> wrong = {
        {"info", Path("plain.smc"), "--ignore-checksums"},
        {"info", Path("plain.smc"), "--patch"},
        {"info", Path("plain.smc"), "--patch", Path("mod.bps"), "--patch", Path("mod.ips")},
        {"decompress", "lzss", Path("text.txt"), "--patch", Path("mod.bps")},
        {"text", "snes2ansi", "00", "--patch", Path("mod.bps")},
        {"diff", Path("plain.smc")},
        {"patch-info", Path("mod.bps"), "--patch", Path("mod.bps")},
    };
    for (const auto& args : wrong)
        EXPECT_EQ(RunCaptured(Main, args).status, kUsage) << args[0] << " " << args.back();
}

// Sizes, bytes written and the source CRC follow from small.bps's own bytes. Patch size, records
// and the target and patch CRCs come from InfoOf.
TEST_F(PatchCliTest, PatchInfo) {
    const auto r = RunCaptured(Main, {"patch-info", Path("small.bps")});
    EXPECT_EQ(r.status, kDone);
    const auto info = InfoOf(Path("small.bps"));
    EXPECT_EQ(r.out, "format: BPS\n"
                     "patch size: " +
                         std::to_string(info.patchSize) +
                         "\n"
                         "records: " +
                         std::to_string(info.records) +
                         "\n"
                         "bytes written: 3\n"
                         "source size: 4\n"
                         "target size: 7\n"
                         "source crc32: " +
                         CrcHex(Crc32(std::vector<std::uint8_t>{'A', 'B', 'C', 'D'})) +
                         "\n"
                         "target crc32: " +
                         CrcHex(info.targetCrc) + "\npatch crc32: " + CrcHex(info.patchCrc) +
                         " (matches)\nmetadata: line one line two\n");

    // With an image operand, patch-info adds an "applies" line, and each pair gives a substring to
    // find. damaged.bps still ends with kDone here: patch-info reports a bad patch CRC as "(does
    // not match)" instead of refusing, as --patch does.
    const std::vector<std::pair<Args, std::string>> applies = {
        {{Path("mod.bps"), Path("plain.smc")}, "applies: yes\n"},
        {{Path("mod.bps"), Path("headed.smc")}, "applies: yes, without the copier header\n"},
        {{Path("mod.ips"), Path("headed.smc")}, "applies: yes\n"},
        {{Path("other.bps"), Path("plain.smc")}, "applies: no (source CRC32 does not match: "},
        {{Path("damaged.bps"), Path("plain.smc")}, "(does not match)\n"},
    };
    for (const auto& [args, line] : applies) {
        Args full = {"patch-info"};
        full.insert(full.end(), args.begin(), args.end());
        const auto a = RunCaptured(Main, full);
        EXPECT_EQ(a.status, kDone) << args[0];
        EXPECT_NE(a.out.find(line), std::string::npos) << a.out;
    }
    // IPS has no checksums, so no crc32 line appears at all.
    const auto ips = RunCaptured(Main, {"patch-info", Path("mod.ips")});
    EXPECT_TRUE(ips.out.starts_with("format: IPS\n")) << ips.out;
    EXPECT_EQ(ips.out.find("crc32"), std::string::npos);

    // A non-patch file fails with kNotFound, and the message names only the file, since no image
    // is involved.
    const auto text = RunCaptured(Main, {"patch-info", Path("text.txt")});
    EXPECT_EQ(text.status, kNotFound);
    EXPECT_EQ(text.err, "tablescope-cli: " + Path("text.txt") +
                            ": not a patch: no IPS, UPS or BPS signature\n");
}

} // namespace
} // namespace ts::cli
