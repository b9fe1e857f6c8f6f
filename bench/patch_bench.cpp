// Applying a BPS and an IPS patch of a 4 MiB image with a few thousand changes, against copying
// the image (the baseline: a new vector of the image's bytes, as a patch result is one).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "cli/commands.h"
#include "rom/patch.h"
#include "tests/fixtures/image_writer.h"
#include "tests/fixtures/patch_writer.h"
#include "tests/fixtures/planted.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

namespace fx = ts::fixtures;

struct Case {
    // The source image, and the same target encoded once as BPS and once as IPS.
    fx::Bytes source, bps, ips;
};

const Case& GetCase() {
    static const Case c = [] {
        Case k;
        // 4 << 20 is 4 MiB, 4194304 bytes, filled from a generator seeded with 17.
        k.source.resize(4 << 20);
        fx::ImageWriter w(k.source, 0);
        fx::Rng rng(17);
        rng.Fill(w, 0, k.source.size());
        auto target = k.source;
        fx::ImageWriter t(target, 0);
        // 3000 writes of 1 + Below(8) random bytes at random offsets below size - 8; writes can
        // overlap, so the number of changed bytes can be lower.
        for (int i = 0; i < 3000; ++i)
            rng.Fill(t, rng.Next() % (target.size() - 8),
                     1 + static_cast<std::size_t>(rng.Below(8)));
        k.bps = fx::WriteBps(k.source, target);
        k.ips = fx::WriteIps(k.source, target);
        return k;
    }();
    return c;
}

void CopyImage(benchmark::State& state) {
    const auto& c = GetCase();
    for (auto _ : state) {
        // The baseline: a new vector holding the image's bytes, built each iteration.
        std::vector<std::uint8_t> copy(c.source);
        benchmark::DoNotOptimize(copy.data());
    }
}

void ApplyBps(benchmark::State& state) {
    const auto& c = GetCase();
    for (auto _ : state) {
        const auto r = ts::ApplyPatch(c.bps, c.source);
        if (!r.applied) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.bytes.data());
    }
}

void ApplyIps(benchmark::State& state) {
    const auto& c = GetCase();
    for (auto _ : state) {
        const auto r = ts::ApplyPatch(c.ips, c.source);
        if (!r.applied) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.bytes.data());
    }
}

// What the two CRC32s of source and target cost on their own (part of ApplyBps).
void Crc32TwoImages(benchmark::State& state) {
    const auto& c = GetCase();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ts::Crc32(c.source));
        benchmark::DoNotOptimize(ts::Crc32(c.source));
    }
}

BENCHMARK(CopyImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyBps)->Unit(benchmark::kMicrosecond);
BENCHMARK(ApplyIps)->Unit(benchmark::kMicrosecond);
BENCHMARK(Crc32TwoImages)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// `info IMAGE --patch P` against `info` of the patched file, run in this process with stdout
// sent to /dev/null.
struct InfoFiles {
    std::string image, patch, patched;
};

const InfoFiles& GetInfoFiles() {
    static const InfoFiles f = [] {
        const auto dir = std::filesystem::temp_directory_path() / "ts_bench_patch";
        std::filesystem::create_directories(dir);
        InfoFiles k{(dir / "image.smc").string(), (dir / "mod.bps").string(),
                    (dir / "patched.smc").string()};
        // changed is saved as the patched file and is also the patch's target, so both info runs
        // end up with the same bytes.
        const auto plain = fx::BuildSnesImage(false);
        const auto changed = fx::PlantSnesChanges(plain);
        fx::WriteFile(k.image, plain);
        fx::WriteFile(k.patched, changed);
        fx::WriteFile(k.patch, fx::WriteBps(plain, changed));
        return k;
    }();
    return f;
}

void RunQuietly(benchmark::State& state, const ts::cli::Args& args) {
    // Standard output is sent to /dev/null only around each Main call and then restored from
    // saved, so the benchmark's own report still prints.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int saved = ::dup(1);
    for (auto _ : state) {
        // Flushing before each dup2 makes sure buffered output goes to the descriptor that was
        // current when it was written.
        std::fflush(stdout);
        ::dup2(null, 1);
        // Main runs inside this process; any result other than kDone marks the run as failed.
        if (ts::cli::Main(args) != ts::cli::kDone) state.SkipWithError("info failed");
        std::fflush(stdout);
        ::dup2(saved, 1);
    }
    ::close(saved), ::close(null);
}

void InfoOfPatchedFile(benchmark::State& state) {
    RunQuietly(state, {"info", GetInfoFiles().patched});
}

void InfoWithPatch(benchmark::State& state) {
    const auto& f = GetInfoFiles();
    RunQuietly(state, {"info", f.image, "--patch", f.patch});
}

BENCHMARK(InfoOfPatchedFile)->Unit(benchmark::kMillisecond);
BENCHMARK(InfoWithPatch)->Unit(benchmark::kMillisecond);

} // namespace
