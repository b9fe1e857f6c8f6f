// Replays fuzz inputs (files or folders of files) through a fuzz target without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Defined by the fuzz target this file is linked with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Reads the whole file in binary mode and hands it to the target as one input.
void Run(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p = argv[i];
        // Folders are read one level deep and only their regular files are replayed; arguments
        // that are neither a folder nor a regular file are skipped.
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) Run(e.path()), ++count;
        } else if (std::filesystem::is_regular_file(p)) {
            Run(p), ++count;
        }
    }
    // Reports how many inputs ran, so an empty or wrong path shows as zero.
    std::printf("replayed %d inputs\n", count);
    return 0;
}
