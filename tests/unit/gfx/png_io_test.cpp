/*
 * Tests PNG output and input against files in a fresh temporary folder per test. A Canvas written
 * with WritePng must come back unchanged, alpha included, through both ReadPng and ReadPngBytes.
 * Missing, non-PNG, cut, empty and folder inputs must give no value and, when asked, a non-empty
 * error; writing to a missing folder or writing an empty Canvas must fail.
 */
#include "gfx/png_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

namespace ts {
namespace {

namespace fs = std::filesystem;

class PngIo : public testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so concurrent runs and separate
        // tests do not share files; TearDown deletes it.
        dir_ = fs::temp_directory_path() /
               ("ts_png_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    static std::vector<std::uint8_t> Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

// Every channel differs, some pixels half or fully transparent.
Canvas SamplePicture() {
    Canvas c(5, 3);
    auto px = c.pixels();
    for (std::size_t i = 0; i < px.size(); ++i) {
        const auto v = static_cast<Pixel>(i);
        // Low byte v * 17, next v * 5 + 1, then 255 - v, and a top byte (alpha) of 0 for every
        // third pixel and 128 + v otherwise, so both full and partial transparency occur.
        px[i] = (v * 17) | (v * 5 + 1) << 8 | (255 - v) << 16 | (i % 3 == 0 ? 0u : 128u + v) << 24;
    }
    return c;
}

TEST_F(PngIo, WriteThenReadGivesTheSamePixels) {
    const Canvas picture = SamplePicture();
    std::string error;
    ASSERT_TRUE(WritePng(picture, Path("a.png"), &error)) << error;
    const auto back = ReadPng(Path("a.png"), &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->width(), 5);
    EXPECT_EQ(back->height(), 3);
    EXPECT_EQ(*back, picture);

    const auto fromMemory = ReadPngBytes(Slurp(Path("a.png")));
    ASSERT_TRUE(fromMemory.has_value());
    EXPECT_EQ(*fromMemory, picture);
}

TEST_F(PngIo, UnreadableInputGivesAnErrorValue) {
    std::ofstream(Path("text.png")) << "not a picture at all";
    ASSERT_TRUE(WritePng(SamplePicture(), Path("good.png")));
    auto bytes = Slurp(Path("good.png"));
    bytes.resize(bytes.size() / 2);
    std::ofstream(Path("cut.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    for (const char* name : {"missing.png", "text.png", "cut.png"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(ReadPng(Path(name), &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(ReadPng(Path(name)).has_value());
    }
    EXPECT_FALSE(ReadPngBytes(bytes).has_value());
    EXPECT_FALSE(ReadPngBytes({}).has_value());
    EXPECT_FALSE(ReadPng(dir_.string()).has_value()); // a folder
}

TEST_F(PngIo, UnwritableTargetGivesFalse) {
    std::string error;
    EXPECT_FALSE(WritePng(SamplePicture(), Path("no/such/folder/a.png"), &error));
    EXPECT_FALSE(error.empty());
    // An empty Canvas cannot be written; the call fails and leaves no file behind.
    EXPECT_FALSE(WritePng(Canvas(), Path("empty.png"), &error));
    EXPECT_FALSE(fs::exists(Path("empty.png")));
}

} // namespace
} // namespace ts
