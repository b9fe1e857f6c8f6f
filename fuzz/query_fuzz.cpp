// Arbitrary SQL text given to the read-only executor over the sample image's database (built once
// per process). Nothing may crash, run past the time bound or create a file in the working
// folder (where a relative name would land).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string_view>

#include "export/query_db.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

namespace fs = std::filesystem;

struct Sample {
    std::unique_ptr<ts::GameData> data = std::make_unique<ts::GameData>();
    std::unique_ptr<ts::QueryDb> db;
    std::size_t files = Files();

    static std::size_t Files() {
        std::error_code ec;
        return static_cast<std::size_t>(std::distance(
            fs::directory_iterator(fs::current_path(), ec), fs::directory_iterator{}));
    }

    Sample() {
        ts::LoadGBAROM(ts::SpanImage(ts::fixtures::BuildGbaImage()), *data);
        std::string error;
        db = ts::QueryDb::Build(*data, true, error);
        if (!db) std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sample sample;
    const std::string_view sql(reinterpret_cast<const char*>(data), size);
    const auto start = std::chrono::steady_clock::now();
    sample.db->Run(sql, 0.25);
    // The bound is checked every thousand instructions; one step of a statement can take longer,
    // but never seconds.
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) std::abort();
    if (Sample::Files() != sample.files) std::abort();
    return 0;
}
