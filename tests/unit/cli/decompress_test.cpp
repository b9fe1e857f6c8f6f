/*
 * Runs the decompress command on small files and checks its status, stdout and stderr. Each test
 * gets its own temporary folder. File writes bytes there and returns the path, which the cases
 * insert right after the format name. The cases cover raw and hex input, decoder messages, empty
 * streams, missing files and bad arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "cli/commands.h"

namespace ts::cli {
namespace {

namespace fs = std::filesystem;

// One run's return status and the text it wrote to each stream.
struct Run {
    int status;
    std::string out;
    std::string err;
};

// Both streams are captured before the command runs. Each GetCaptured call ends its capture, so
// what the command prints never reaches the test's own output.
Run Decompress(const Args& args) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = RunDecompress(args);
    std::string out = testing::internal::GetCapturedStdout();
    return {status, out, testing::internal::GetCapturedStderr()};
}

class DecompressCommand : public testing::Test {
  protected:
    // The folder name carries the process id and the test name. Tests never share files, and
    // TearDown removes only this test's folder.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ts_decompress_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode writes the content byte for byte, so the "\r\n" in the hex case reaches the
    // command unchanged.
    std::string File(const char* name, const std::string& content) const {
        const auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    fs::path dir_;
};

// Without --hex the file is read as raw bytes and decoded bytes go to stdout as they are. With
// --hex the file is hex text and the output is hex plus a newline. Decoder messages go to stderr
// while the status stays kDone, and output is still printed. For example, the short lz77 stream
// prints four bytes, two of them zero. Strings built with a length keep their embedded zero bytes.
TEST_F(DecompressCommand, PrintsDecodedBytesAndMessages) {
    const struct {
        const char* name;
        std::string content;
        Args options;
        std::string out;
        std::string err;
    } cases[] = {
        {"lzss",
         std::string("\x03\x00\x07"
                     "ABC",
                     6),
         {"lzss"},
         "ABC",
         ""},
        {"lzss", "02 0300 07\r\n414243", {"lzss", "--typed", "--hex"}, "414243\n", ""},
        {"lzss",
         "03 00 07 41 42 43",
         {"lzss", "--hex", "--typed"},
         "\n",
         "Not valid LZSS compressed stream\n"},
        {"lz77",
         std::string("\x10\x04\x00\x00\x00"
                     "ab",
                     7),
         {"lz77"},
         std::string("ab\0\0", 4),
         "Unexpected end of encoded stream!\n"},
        {"lz77",
         "11 03 00 00 00 61 62 63",
         {"lz77", "--hex"},
         "616263\n",
         "Not valid LZ77 stream\n"},
        {"odd",
         "123",
         {"lzss", "--hex"},
         "",
         "The text must represent 2-digit hexadecimal numbers!\n"},
        {"blank", " \n", {"lz77", "--hex"}, "", ""},
        // Rejected or empty streams, raw: nothing is written (nor handed to the C library).
        {"raw lzss",
         std::string("\x03\x00\x07"
                     "ABC",
                     6),
         {"lzss", "--typed"},
         "",
         "Not valid LZSS compressed stream\n"},
        {"nothing declared", std::string("\x10\x00\x00\x00", 4), {"lz77"}, "", ""},
        {"lzss nothing declared", std::string("\x00\x00", 2), {"lzss"}, "", ""},
        {"empty", "", {"lz77"}, "", ""},
    };
    // Inserting at position 1 keeps the case's options in their listed order after the file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        Args args = c.options;
        args.insert(args.begin() + 1, File(c.name, c.content));
        const auto r = Decompress(args);
        EXPECT_EQ(r.status, kDone);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

// A missing path and a directory are both not found, reported as the path followed by " not
// found".
TEST_F(DecompressCommand, MissingFileIsNotFound) {
    const auto path = (dir_ / "missing.bin").string();
    for (const auto& p : {path, dir_.string()}) {
        const auto r = Decompress({"lzss", p});
        EXPECT_EQ(r.status, kNotFound);
        EXPECT_EQ(r.err, p + " not found\n");
        EXPECT_EQ(r.out, "");
    }
}

// Usage errors: no arguments, no file, an unknown format, --typed with lz77, an unknown option and
// a second file. Each must mention "usage:" and print nothing on stdout.
TEST_F(DecompressCommand, BadArgumentsAreUsageErrors) {
    const auto file = File("s.bin", "x");
    const Args cases[] = {
        {},
        {"lzss"},
        {"zip", file},
        {"lz77", file, "--typed"},
        {"lzss", file, "--fast"},
        {"lzss", file, file},
    };
    for (const auto& args : cases) {
        const auto r = Decompress(args);
        EXPECT_EQ(r.status, kUsage);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace ts::cli
