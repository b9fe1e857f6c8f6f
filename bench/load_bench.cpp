// Loading an image from its file, against reading the same byte ranges raw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "rom/loaders.h"
#include "tests/fixtures/synthetic_image.h"

namespace {

using Range = std::pair<std::uint64_t, std::size_t>;

// Records the ranges a loader reads.
class RecordingImage final : public ts::ImageReader {
  public:
    // Passes every call through to inner, which must outlive this object, and logs each read as an
    // (offset, length) pair.
    explicit RecordingImage(const ts::ImageReader& inner) : inner_(inner) {}
    std::uint64_t size() const override { return inner_.size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> dest) const override {
        // Logged before the read, so the range is kept even when fewer bytes come back.
        ranges.emplace_back(offset, dest.size());
        return inner_.readAt(offset, dest);
    }
    // Mutable because readAt is const yet must append to the log.
    mutable std::vector<Range> ranges;

  private:
    const ts::ImageReader& inner_;
};

struct Sample {
    std::string path;
    std::vector<Range> ranges;
};

const Sample& GetSample(bool gba) {
    // On the first call both samples are written and each is loaded once through a RecordingImage,
    // so RawReads replays exactly the ranges its loader asked for.
    static const auto samples = [] {
        const auto dir = std::filesystem::temp_directory_path() / "ts_bench_samples";
        std::filesystem::create_directories(dir);
        std::array<Sample, 2> s{Sample{(dir / "sample.smc").string(), {}},
                                Sample{(dir / "sample.gba").string(), {}}};
        ts::fixtures::WriteFile(s[0].path, ts::fixtures::BuildSnesImage());
        ts::fixtures::WriteFile(s[1].path, ts::fixtures::BuildGbaImage());
        for (int k = 0; k < 2; ++k) {
            const auto file = ts::FileImage::Open(s[k].path);
            RecordingImage rec(*file);
            auto d = std::make_unique<ts::GameData>();
            // k 1 is the GBA sample and k 0 the SNES one; only the logged ranges are kept, and the
            // loaded data is thrown away.
            k == 1 ? ts::LoadGBAROM(rec, *d) : ts::LoadSNESROM(rec, *d);
            s[k].ranges = std::move(rec.ranges);
        }
        return s;
    }();
    return samples[gba ? 1 : 0];
}

void RawReads(benchmark::State& state, bool gba) {
    const auto& sample = GetSample(gba);
    // Starts at 1 MiB and only grows, to the largest logged range; first(length) reads exactly
    // that range.
    std::vector<std::uint8_t> buffer(1 << 20);
    for (auto _ : state) {
        // The file is opened inside the loop, so the open is timed on every iteration as well.
        const auto file = ts::FileImage::Open(sample.path);
        for (const auto& [offset, length] : sample.ranges) {
            if (buffer.size() < length) buffer.resize(length);
            file->readAt(offset, std::span(buffer).first(length));
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

void Load(benchmark::State& state, bool gba) {
    const auto& sample = GetSample(gba);
    auto data = std::make_unique<ts::GameData>(); // one instance for the program's life
    for (auto _ : state) {
        const auto outcome = ts::LoadImageFile(sample.path, *data);
        benchmark::DoNotOptimize(outcome);
    }
}

BENCHMARK_CAPTURE(RawReads, snes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, snes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RawReads, gba, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, gba, true)->Unit(benchmark::kMillisecond);

} // namespace
