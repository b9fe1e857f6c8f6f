/*
 * Tests the info, list, show, xref and render commands on synthetic images: SNES with and without
 * a header, and a GBA file whose extension has mixed case. The suite writes the images into a
 * shared temp folder. Call runs a command with stdout and stderr captured by GoogleTest. The tests
 * check exit status, exact output, range messages and ParseIndex's accepted forms. Expected
 * identification lines are rebuilt with the same identify functions the command uses, so only the
 * command's own framing of them is being tested.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/commands.h"
#include "rom/identify.h"
#include "tests/fixtures/synthetic_image.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

class CliTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / "ts_cli_test";
        fs::create_directories(dir_);
        ASSERT_TRUE(fixtures::WriteFile(Path("plain.smc"), fixtures::BuildSnesImage(false)));
        ASSERT_TRUE(fixtures::WriteFile(Path("headed.smc"), fixtures::BuildSnesImage(true)));
        // The ".Gba" extension has mixed case, yet info must still report the GBA platform and
        // table counts for it.
        ASSERT_TRUE(fixtures::WriteFile(Path("game.Gba"), fixtures::BuildGbaImage()));
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static std::string Path(const std::string& name) { return (dir_ / name).string(); }

    struct Run {
        int status;
        std::string out, err;
    };
    // Both streams are captured before the command runs and read right after, so anything it
    // prints ends up in the result and not in the test log.
    static Run Call(int (*command)(const Args&), const Args& args) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = command(args);
        auto out = testing::internal::GetCapturedStdout();
        return {status, out, testing::internal::GetCapturedStderr()};
    }

    static inline fs::path dir_;
};

TEST_F(CliTest, Info) {
    const struct {
        std::string image, want;
    } cases[] = {
        {"plain.smc", "platform: SNES\nheader: 0\nmonsters: 368\nbattles: 512\nmonster groups: "
                      "256\ntreasures: 250\n"},
        {"headed.smc", "platform: SNES\nheader: 512\nmonsters: 368\nbattles: 512\nmonster groups: "
                       "256\ntreasures: 250\n"},
        {"game.Gba", "platform: GBA\nheader: 0\nmonsters: 495\nbattles: 639\nmonster groups: "
                     "284\ntreasures: 273\n"},
    };
    for (const auto& c : cases) {
        const auto r = Call(RunInfo, {Path(c.image)});
        EXPECT_EQ(r.status, kDone);
        // The identification lines follow the table counts.
        const auto file = FileImage::Open(Path(c.image));
        ASSERT_TRUE(file);
        std::string identity;
        // The second argument is true only for the GBA file, chosen here by its extension. The
        // expected lines come from the image's own identification.
        for (const auto& line : IdentityLines(IdentifyImage(*file, c.image.ends_with("Gba"))))
            identity += line + "\n";
        EXPECT_EQ(r.out, c.want + identity);
        // The fixture's title and matching checksum must appear, and no warning may be printed for
        // a well-formed image.
        EXPECT_NE(r.out.find("\ntitle: QUORANDEL\n"), std::string::npos);
        EXPECT_NE(r.out.find("\nchecksum: matches ("), std::string::npos);
        EXPECT_EQ(r.out.find("warning"), std::string::npos);
    }
}

TEST_F(CliTest, InfoWarnsOfAnEmptyImage) {
    // An empty file still succeeds. It is read as SNES with header 0, reports size 0, no cartridge
    // header and empty title fields, and ends with the warning.
    ASSERT_TRUE(fixtures::WriteFile(Path("empty.smc"), {}));
    const auto r = Call(RunInfo, {Path("empty.smc")});
    EXPECT_EQ(r.status, kDone);
    EXPECT_TRUE(r.out.starts_with("platform: SNES\nheader: 0\n"));
    EXPECT_TRUE(r.out.ends_with("\nfile size: 0\ncrc32: 00000000\n"
                                "sha1: DA39A3EE5E6B4B0D3255BFEF95601890AFD80709\n"
                                "cartridge header: none\ntitle: \ncode: \nmaker: \nversion: \n"
                                "checksum: none\nwarning: the file is empty\n"))
        << r.out;
}

TEST_F(CliTest, ListLines) {
    auto r = Call(RunList, {"monsters", Path("headed.smc")});
    EXPECT_EQ(r.status, kDone);
    // On the SNES image each name is padded with spaces to 10 columns. For example, a 6-letter
    // name is followed by 4 spaces before the newline.
    EXPECT_TRUE(r.out.starts_with("0\t" + fixtures::MonsterName(0) +
                                  std::string(10 - fixtures::MonsterName(0).size(), ' ') + "\n"));
    r = Call(RunList, {"monsters", Path("game.Gba")});
    // On the GBA image the last monster, 494, is printed with no padding after its name.
    EXPECT_NE(r.out.find("\n494\t" + fixtures::MonsterName(494) + "\n"), std::string::npos);
    r = Call(RunList, {"weapons", Path("game.Gba")});
    // Weapon 0 has an empty name but still gets its line.
    EXPECT_TRUE(r.out.starts_with("0\t\n1\t" + fixtures::ItemName(1) + "\n"));
    r = Call(RunList, {"battles", Path("plain.smc")});
    // Battle lines give the index in decimal and hex, so the last one, 511, reads "511 (1FF)".
    EXPECT_TRUE(r.out.ends_with("511\t511 (1FF)\n"));
    // The remaining kinds only need to succeed on the plain SNES image.
    for (const char* kind : {"armours", "items", "actions", "abilities", "jobs", "backgrounds"})
        EXPECT_EQ(Call(RunList, {kind, Path("plain.smc")}).status, kDone) << kind;
}

// The singular words of show name the same lists.
TEST_F(CliTest, ListTakesTheSingularWords) {
    // Each singular word must print exactly what its plural prints, and nothing on stderr.
    const struct {
        const char *plural, *singular;
    } cases[] = {
        {"weapons", "weapon"},   {"armours", "armour"},    {"items", "item"},
        {"actions", "action"},   {"abilities", "ability"}, {"jobs", "job"},
        {"monsters", "monster"}, {"battles", "battle"},    {"backgrounds", "background"},
    };
    for (const auto& c : cases) {
        const auto plural = Call(RunList, {c.plural, Path("game.Gba")});
        const auto singular = Call(RunList, {c.singular, Path("game.Gba")});
        EXPECT_EQ(singular.status, kDone) << c.singular;
        EXPECT_FALSE(singular.out.empty()) << c.singular;
        EXPECT_EQ(singular.out, plural.out) << c.singular;
        EXPECT_EQ(singular.err, "") << c.singular;
    }
    // Rejected words: a prefix, the wrong case, names that list does not offer ("ai", "treasure"),
    // and an extra letter.
    for (const char* word : {"weapo", "Weapon", "ai", "treasure", "monsterss"})
        EXPECT_TRUE(Call(RunList, {word, Path("game.Gba")})
                        .err.starts_with("tablescope-cli: unknown list kind: " + std::string(word)))
            << word;
}

// An index outside its range is a usage error that tells the range.
TEST_F(CliTest, OutOfRangeTellsTheRange) {
    // An empty GBA file has no treasures, so even index 0 is out of range. The message then says
    // "there is none" instead of giving bounds.
    ASSERT_TRUE(fixtures::WriteFile(Path("empty.gba"), {}));
    const struct {
        int (*command)(const Args&);
        Args args;
        std::string err;
    } cases[] = {
        {RunShow,
         {"weapon", "128", Path("plain.smc")},
         "index for weapon out of range: 128 (valid: 0 to 127)"},
        {RunShow,
         {"monster", "0x170", Path("plain.smc")},
         "index for monster out of range: 0x170 (valid: 0 to 367)"},
        {RunShow,
         {"job", "26", Path("plain.smc"), "--json"},
         "index for job out of range: 26 (valid: 0 to 25)"},
        {RunShow,
         {"treasure", "0", Path("empty.gba")},
         "index for treasure out of range: 0 (there is none)"},
        {RunXref,
         {"ability", "167", Path("plain.smc")},
         "index for ability out of range: 167 (valid: 0 to 166)"},
        {RunRender,
         {"monster", "368", Path("plain.smc"), "-o", Path("no.png")},
         "index for monster out of range: 368 (valid: 0 to 367)"},
    };
    // The index is echoed as typed: the monster case quotes "0x170", while its bounds are still
    // given in decimal. The error line is followed at once by the usage text.
    for (const auto& c : cases) {
        const auto r = Call(c.command, c.args);
        EXPECT_EQ(r.status, kUsage) << c.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("tablescope-cli: " + c.err + "\nusage:\n")) << r.err;
    }
    // The out-of-range render case must not leave its output file behind.
    EXPECT_FALSE(fs::exists(Path("no.png")));
}

TEST_F(CliTest, Errors) {
    const struct {
        int (*command)(const Args&);
        Args args;
        int status;
    } cases[] = {
        {RunInfo, {}, kUsage},
        {RunInfo, {"a", "b"}, kUsage},
        {RunList, {"spells", "x.smc"}, kUsage},
        {RunList, {"weapons"}, kUsage},
        {RunInfo, {"/no/such/image.smc"}, kNotFound},
        {RunList, {"jobs", "/no/such/image.gba"}, kNotFound},
        {RunShow, {"nothing", "0", "x.smc"}, kUsage},
    };
    for (const auto& c : cases) {
        const auto r = Call(c.command, c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    // The not-found message quotes the path and has no program-name prefix.
    EXPECT_EQ(Call(RunInfo, {"/no/such/image.smc"}).err, "/no/such/image.smc not found\n");
}

// ParseIndex accepts decimal or 0x-prefixed hex digits. It rejects an empty string, a bare prefix,
// a sign, trailing or leading junk, a bad hex digit and a value that is too large.
TEST(ParseIndex, DecimalAndHex) {
    long long v = -1;
    EXPECT_TRUE(ParseIndex("42", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(ParseIndex("0x1F", v));
    EXPECT_EQ(v, 31);
    for (const char* bad : {"", "0x", "-1", "12a", "x12", "0x1G", "99999999999999"})
        EXPECT_FALSE(ParseIndex(bad, v)) << bad;
}

} // namespace
} // namespace ts::cli
