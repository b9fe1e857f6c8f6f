// The full export of the GBA sample against loading that image: JSON and SQLite together (target:
// at most 10x the load), the pictures (per picture) and all formats.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "export/export.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

namespace fs = std::filesystem;

// The sample image path, the export folder and the data loaded from that image, shared by every
// benchmark here.
struct GbaSample {
    fs::path image, out;
    std::unique_ptr<ts::GameData> data = std::make_unique<ts::GameData>();
};

const GbaSample& Sample() {
    static const GbaSample s = [] {
        GbaSample g;
        // The process id in the folder name keeps runs that overlap from writing into each other's
        // files.
        const auto dir =
            fs::temp_directory_path() / ("ts_bench_export_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        g.image = dir / "sample.gba";
        g.out = dir / "out";
        ts::fixtures::WriteFile(g.image.string(), ts::fixtures::BuildGbaImage());
        // Loaded once here, so the export benchmark times only the export and never the load.
        ts::LoadImageFile(g.image.string(), *g.data);
        return g;
    }();
    return s;
}

void BM_ExportBaseline_LoadGbaSample(benchmark::State& state) {
    const auto& s = Sample();
    // The baseline loads into its own GameData, leaving the sample's shared data untouched.
    auto data = std::make_unique<ts::GameData>();
    for (auto _ : state) benchmark::DoNotOptimize(ts::LoadImageFile(s.image.string(), *data));
}

void BM_ExportGbaSample(benchmark::State& state) {
    const auto& s = Sample();
    // The argument is a bit mask of formats, e.g. kExportJson | kExportSqlite writes both in one
    // export call.
    const auto formats = static_cast<unsigned>(state.range(0));
    std::size_t files = 0;
    for (auto _ : state) {
        state.PauseTiming(); // into a fresh folder, as a first export
        fs::remove_all(s.out);
        state.ResumeTiming();
        const auto r = ts::ExportImage(*s.data, true, s.out, formats);
        if (r.status != ts::ExportStatus::Done) state.SkipWithError(r.error.c_str());
        // files keeps the last iteration's count; for a PNG-only run, the inverted
        // iteration-invariant rate built from it gives the time per written file.
        files = r.files.size();
    }
    // Pictures: time per file written.
    if (formats == ts::kExportPng)
        state.counters["per_picture"] = benchmark::Counter(
            static_cast<double>(files),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(std::to_string(files) + " files");
}

BENCHMARK(BM_ExportBaseline_LoadGbaSample)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportGbaSample)
    ->Arg(ts::kExportJson | ts::kExportSqlite)
    ->Arg(ts::kExportJson)
    ->Arg(ts::kExportSqlite)
    ->Arg(ts::kExportPng)
    ->Arg(ts::kExportAll)
    ->Unit(benchmark::kMillisecond);

} // namespace
