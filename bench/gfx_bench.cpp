// Decoding and painting, each against a plain copy or fill of the same size in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/compress.h"

namespace {

// A type 0x10 stream of `groups` groups, each a literal and a count-18 reference four times.
std::vector<std::uint8_t> MakeLZ77Stream(int groups) {
    const std::size_t length = static_cast<std::size_t>(groups) * 4 * 19;
    std::vector<std::uint8_t> s{0x10, static_cast<std::uint8_t>(length),
                                static_cast<std::uint8_t>(length >> 8),
                                static_cast<std::uint8_t>(length >> 16)};
    for (int g = 0; g < groups; ++g) {
        s.push_back(0x55);
        for (int k = 0; k < 4; ++k) {
            s.push_back(static_cast<std::uint8_t>(g * 7 + k));
            const int distance = 1 + (g * 4 + k) % 64;
            s.push_back(static_cast<std::uint8_t>(0xF0 | (distance - 1) >> 8));
            s.push_back(static_cast<std::uint8_t>(distance - 1));
        }
    }
    return s;
}

constexpr int kGroups = 1000;

void BM_LZ77Decode(benchmark::State& state) {
    const auto stream = MakeLZ77Stream(kGroups);
    for (auto _ : state) {
        auto r = ts::DecodeLZ77(stream);
        benchmark::DoNotOptimize(r.bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * kGroups * 4 * 19);
}
BENCHMARK(BM_LZ77Decode);

// Baseline: allocate and copy the same number of output bytes.
void BM_LZ77Baseline_Memcpy(benchmark::State& state) {
    const std::vector<std::uint8_t> source(kGroups * 4 * 19, 0x5A);
    for (auto _ : state) {
        std::vector<std::uint8_t> out(source.size());
        std::memcpy(out.data(), source.data(), source.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * kGroups * 4 * 19);
}
BENCHMARK(BM_LZ77Baseline_Memcpy);

} // namespace
