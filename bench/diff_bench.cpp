// Comparing two GBA images (one with a few hundred planted changes), against loading both.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/compare.h"
#include "rom/loaders.h"
#include "tests/fixtures/planted.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

// Count of changes planted into the variant image; Diff reports how many record and region lines
// the comparison turns them into.
constexpr int kPlanted = 300;

const std::array<std::string, 2>& Paths() {
    // Both images are written on the first call only, into one shared temp folder; every later
    // call returns the same two paths.
    static const auto paths = [] {
        const auto dir = std::filesystem::temp_directory_path() / "ts_bench_diff";
        std::filesystem::create_directories(dir);
        const std::array<std::string, 2> p{(dir / "sample.gba").string(),
                                           (dir / "variant.gba").string()};
        const auto image = ts::fixtures::BuildGbaImage();
        ts::fixtures::WriteFile(p[0], image);
        ts::fixtures::WriteFile(p[1], ts::fixtures::PlantGbaChanges(image, kPlanted));
        return p;
    }();
    return paths;
}

void LoadBoth(benchmark::State& state) {
    const auto& paths = Paths();
    // Each GameData is heap-allocated once and reused, so every iteration loads into an instance
    // that already exists.
    auto a = std::make_unique<ts::GameData>(), b = std::make_unique<ts::GameData>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ts::LoadImageFile(paths[0], *a));
        benchmark::DoNotOptimize(ts::LoadImageFile(paths[1], *b));
    }
}

// What `tablescope-cli diff` does: both loads, the comparison and the output lines.
void Diff(benchmark::State& state) {
    const auto& paths = Paths();
    auto a = std::make_unique<ts::GameData>(), b = std::make_unique<ts::GameData>();
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto outA = ts::LoadImageFile(paths[0], *a), outB = ts::LoadImageFile(paths[1], *b);
        // The comparison also needs the raw files, opened again each iteration, next to each
        // side's loaded data and header.
        const auto fileA = ts::FileImage::Open(paths[0]), fileB = ts::FileImage::Open(paths[1]);
        const auto result = ts::CompareImages({a.get(), outA.isGBA, outA.header, fileA.get()},
                                              {b.get(), outB.isGBA, outB.header, fileB.get()});
        std::string text;
        for (const auto& c : result.records) text += ts::DiffLine(c) + "\n";
        for (const auto& r : result.regions) text += ts::DiffLine(r) + "\n";
        benchmark::DoNotOptimize(text.data());
        // Each iteration compares the same two files, and the counter reports the line count of
        // the last one.
        lines = result.records.size() + result.regions.size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(LoadBoth)->Unit(benchmark::kMillisecond);
BENCHMARK(Diff)->Unit(benchmark::kMillisecond);

} // namespace
