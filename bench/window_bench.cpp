// Opening an image in the window until every page has shown it, against loading it with the
// loader the CLI uses; and closing the window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include <QApplication>
#include <QString>

#include "app/main_window.h"
#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

// One application for the process, without a display.
QApplication& App() {
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "tablescope-bench";
    static char* argv[] = {name, nullptr};
    // Set before the application is built, since it is initialised first on the first call;
    // offscreen lets the benchmarks run without a display.
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    (void)offscreen;
    // Built once; every window benchmark calls App() before it creates a window.
    static QApplication app(argc, argv);
    return app;
}

const std::string& SamplePath(bool gba) {
    static const auto paths = [] {
        const auto dir = std::filesystem::temp_directory_path() / "ts_bench_window";
        std::filesystem::create_directories(dir);
        std::array<std::string, 2> p{(dir / "sample.smc").string(), (dir / "sample.gba").string()};
        ts::fixtures::WriteFile(p[0], ts::fixtures::BuildSnesImage(false));
        ts::fixtures::WriteFile(p[1], ts::fixtures::BuildGbaImage());
        return p;
    }();
    return paths[gba ? 1 : 0];
}

void BM_CliLoad(benchmark::State& state) {
    const auto& path = SamplePath(state.range(0) != 0);
    for (auto _ : state) {
        // A fresh GameData each iteration, so allocating it is timed along with the load.
        auto data = std::make_unique<ts::GameData>();
        benchmark::DoNotOptimize(ts::LoadImageFile(path, *data));
    }
}

void BM_WindowOpen(benchmark::State& state) {
    App();
    const auto path = QString::fromStdString(SamplePath(state.range(0) != 0));
    // One window is shown once and reused; each iteration loads the image into it again.
    ts::app::TfmMain window;
    window.show();
    for (auto _ : state) {
        window.LoadROM(path);
        // Lets the work the load queued on the event loop run inside the timed iteration.
        QApplication::processEvents();
    }
}

void BM_WindowCloseAfterOpen(benchmark::State& state) {
    App();
    const auto path = QString::fromStdString(SamplePath(state.range(0) != 0));
    for (auto _ : state) {
        // Building the window, showing it and loading the image are left out of the timing; only
        // the close, the destruction and the events after them are timed.
        state.PauseTiming();
        auto window = std::make_unique<ts::app::TfmMain>();
        window->show();
        window->LoadROM(path);
        QApplication::processEvents();
        state.ResumeTiming();
        window->close();
        window.reset();
        QApplication::processEvents();
    }
}

} // namespace

// Argument 0 selects the SNES sample and 1 the GBA sample.
BENCHMARK(BM_CliLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowCloseAfterOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
