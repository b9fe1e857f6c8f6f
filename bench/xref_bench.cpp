// Building the cross-reference and name indices against the load they follow, and one search
// keystroke against a plain case-insensitive scan of every name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "model/find.h"
#include "model/xref.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

const std::string& SamplePath(bool gba) {
    // Both images are written on the first call only; every later call returns the same paths.
    static const auto paths = [] {
        const auto dir = std::filesystem::temp_directory_path() / "ts_bench_xref";
        std::filesystem::create_directories(dir);
        std::array<std::string, 2> p{(dir / "sample.smc").string(), (dir / "sample.gba").string()};
        ts::fixtures::WriteFile(p[0], ts::fixtures::BuildSnesImage());
        ts::fixtures::WriteFile(p[1], ts::fixtures::BuildGbaImage());
        return p;
    }();
    return paths[gba ? 1 : 0];
}

const ts::GameData& Loaded(bool gba) {
    // Both images are loaded once and kept for the life of the process, so the index benchmarks
    // never time a load.
    static const auto loaded = [] {
        std::array<std::unique_ptr<ts::GameData>, 2> d;
        for (int k = 0; k < 2; ++k) {
            d[k] = std::make_unique<ts::GameData>();
            ts::LoadImageFile(SamplePath(k == 1), *d[k]);
        }
        return d;
    }();
    return *loaded[gba ? 1 : 0];
}

void LoadImage(benchmark::State& state, bool gba) {
    auto data = std::make_unique<ts::GameData>();
    // Loads into one GameData that is reused across iterations.
    for (auto _ : state) benchmark::DoNotOptimize(ts::LoadImageFile(SamplePath(gba), *data));
}

// The two indices the window builds after every load.
void BuildXref(benchmark::State& state, bool gba) {
    const auto& d = Loaded(gba);
    for (auto _ : state) {
        const ts::XrefIndex xref(d);
        // Reading EdgeCount keeps the construction from being optimised away.
        benchmark::DoNotOptimize(xref.EdgeCount());
    }
}

void BuildNames(benchmark::State& state, bool gba) {
    const auto& d = Loaded(gba);
    for (auto _ : state) {
        const ts::NameIndex names(d);
        benchmark::DoNotOptimize(names.size());
    }
}

// Each query is one letter longer than the one before, as when typing; argument 1 to 3 selects one
// through range - 1.
constexpr const char* kQueries[] = {"a", "as", "ash"};

// Every name of the find kinds, lower-cased and searched one by one.
void PlainNameScan(benchmark::State& state) {
    // Both the scan and the search run on the SNES sample, so their times compare.
    const auto& d = Loaded(false);
    std::string query = kQueries[state.range(0) - 1];
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const ts::Kind kind : ts::FindKinds())
            for (int i = 0; i < ts::RecordCount(d, kind); ++i) {
                std::string name = ts::RecordName(d, kind, i);
                // Each char is cast to unsigned char because tolower is undefined for negative
                // values other than EOF.
                std::ranges::transform(name, name.begin(), [](unsigned char c) {
                    return static_cast<char>(std::tolower(c));
                });
                // Empty names never count as a hit, even though the find of a query would succeed
                // on them.
                hits += !name.empty() && name.find(query) != std::string::npos;
            }
        benchmark::DoNotOptimize(hits);
    }
}

void SearchKeystroke(benchmark::State& state) {
    // The index is built outside the loop, so only the search is timed.
    const ts::NameIndex names(Loaded(false));
    const std::string query = kQueries[state.range(0) - 1];
    for (auto _ : state) benchmark::DoNotOptimize(names.Search(query, 50));
}

BENCHMARK_CAPTURE(LoadImage, snes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildXref, snes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildNames, snes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadImage, gba, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildXref, gba, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildNames, gba, true)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainNameScan)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchKeystroke)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace
