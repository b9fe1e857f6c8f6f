// Decoding and painting, each against a plain copy or fill of the same size in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/compress.h"
#include "gfx/draw.h"
#include "gfx/tiles.h"
#include "tests/fixtures/lz77_streams.h"

namespace {

// A type 0x10 stream of `groups` groups, each a literal and a count-18 reference four times.
std::vector<std::uint8_t> MakeLZ77Stream(int groups) {
    // Each group decodes to 4 x (1 literal + 18 copied) = 76 bytes, e.g. 1000 groups give 76000,
    // stored as three little-endian bytes after the type byte.
    const std::size_t length = static_cast<std::size_t>(groups) * 4 * 19;
    std::vector<std::uint8_t> s{0x10, static_cast<std::uint8_t>(length),
                                static_cast<std::uint8_t>(length >> 8),
                                static_cast<std::uint8_t>(length >> 16)};
    for (int g = 0; g < groups; ++g) {
        // 0x55 is binary 01010101, so reading from the high bit, the eight tokens that follow
        // alternate literal, reference, literal, reference.
        s.push_back(0x55);
        for (int k = 0; k < 4; ++k) {
            s.push_back(static_cast<std::uint8_t>(g * 7 + k));
            // Distances run 1 to 64 in turn, e.g. g 2, k 3 gives 1 + 11 % 64 = 12; the output is
            // already 19 x (4g + k) + 1 bytes long, so every reference points back into written
            // bytes.
            const int distance = 1 + (g * 4 + k) % 64;
            // High nibble 0xF gives count 15 + 3 = 18; distance - 1 is at most 63, so the low
            // nibble is 0 and the next byte holds all of it.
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
    // Counts decoded output bytes, 76000 per iteration, so throughput compares directly with the
    // memcpy baseline.
    state.SetBytesProcessed(state.iterations() * kGroups * 4 * 19);
}
BENCHMARK(BM_LZ77Decode);

// Baseline: allocate and copy the same number of output bytes.
void BM_LZ77Baseline_Memcpy(benchmark::State& state) {
    // Same size as the decoded stream, so both benchmarks move the same number of bytes.
    const std::vector<std::uint8_t> source(kGroups * 4 * 19, 0x5A);
    for (auto _ : state) {
        std::vector<std::uint8_t> out(source.size());
        std::memcpy(out.data(), source.data(), source.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * kGroups * 4 * 19);
}
BENCHMARK(BM_LZ77Baseline_Memcpy);

// About 1 MiB of text-like and tile-like data, encoded; the decoder against a plain
// byte-at-a-time decoder of the same streams.
constexpr std::size_t kSampleSize = 1 << 20;

const std::vector<std::uint8_t>& SampleStream(int kind) {
    // Both streams are encoded once, on the first call; index 0 is the text-like data and 1 the
    // tile-like data, as the label shows.
    static const std::vector<std::uint8_t> streams[] = {
        ts::fixtures::EncodeLZ77(ts::fixtures::TextLikeData(kSampleSize)),
        ts::fixtures::EncodeLZ77(ts::fixtures::TileLikeData(kSampleSize))};
    return streams[kind];
}

// Plain selects the fixture's byte-at-a-time decoder over the very same stream, so the two results
// differ only in the decoder.
template <bool Plain> void BM_LZ77Sample(benchmark::State& state) {
    const auto& stream = SampleStream(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto r =
            Plain ? ts::fixtures::DecodeLZ77Plain(stream, stream.size()) : ts::DecodeLZ77(stream);
        benchmark::DoNotOptimize(r.bytes.data());
    }
    // Counted as decoded bytes (kSampleSize), not as the smaller encoded stream size.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kSampleSize));
    state.SetLabel(state.range(0) == 0 ? "text" : "tiles");
}
BENCHMARK(BM_LZ77Sample<false>)->Name("BM_LZ77Decode_Sample")->DenseRange(0, 1);
BENCHMARK(BM_LZ77Sample<true>)->Name("BM_LZ77Baseline_PlainDecoder")->DenseRange(0, 1);

// Painting: a full 32 x 17 map of varied tiles and palette rows at zoom 1..3, against filling
// a canvas of the same size.
struct MapScene {
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(ts::kTilePixelBufferTiles * 64);
    std::vector<ts::Colour> colours = std::vector<ts::Colour>(96);
    std::vector<std::uint8_t> words = std::vector<std::uint8_t>(32 * 17 * 2);
    MapScene() {
        // Values cycle through 0..15, and the i / 64 term shifts the pattern by one step for each
        // block of 64 pixels.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i * 7 + i / 64) % 16;
        for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0x010203u * i;
        for (std::size_t i = 0; i < words.size() / 2; ++i) {
            // Low ten bits hold (i * 13) % 1001, at most 1000; bit 10 is set on odd i and i % 6
            // sits from bit 12 up, e.g. i 7 gives 91 | 1 << 10 | 1 << 12, stored low byte first.
            const unsigned w = (i * 13) % 1001 | (i % 2) << 10 | (i % 6) << 12;
            words[2 * i] = static_cast<std::uint8_t>(w);
            words[2 * i + 1] = static_cast<std::uint8_t>(w >> 8);
        }
    }
};

void BM_DrawTileMap(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    const MapScene scene;
    // 256 x 136 is the 32 x 17 map at 8 pixels per tile, scaled by zoom.
    ts::Canvas canvas(256 * zoom, 136 * zoom);
    for (auto _ : state) {
        ts::DrawTileMap(canvas, 0, 0, zoom, state.range(1) != 0, scene.pixels, scene.colours,
                        scene.words, 0xF0F0F0);
        benchmark::DoNotOptimize(canvas.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * canvas.width() * canvas.height());
}
// Six runs: each zoom from 1 to 3, with the second argument both 0 and 1.
BENCHMARK(BM_DrawTileMap)->ArgsProduct({{1, 2, 3}, {0, 1}});

void BM_DrawBaseline_Fill(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    ts::Canvas canvas(256 * zoom, 136 * zoom);
    ts::Pixel p = 0;
    for (auto _ : state) {
        // p changes every iteration, so each fill writes a new value across the whole canvas.
        canvas.fill(++p);
        benchmark::DoNotOptimize(canvas.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * canvas.width() * canvas.height());
}
BENCHMARK(BM_DrawBaseline_Fill)->DenseRange(1, 3);

// A sprite-sized grid partly off the canvas: the clipped path.
void BM_DrawTileGridClipped(benchmark::State& state) {
    const MapScene scene;
    ts::Canvas canvas(128, 128);
    for (auto _ : state) {
        // Starting at (-20, -20) puts the grid's top-left outside the 128 x 128 canvas, so drawing
        // must clip it.
        ts::DrawTileGrid(canvas, -20, -20, 16, 16, 2, true, scene.pixels, scene.colours, 0xF0F0F0);
        benchmark::DoNotOptimize(canvas.pixels().data());
    }
    // Items are the canvas's pixels, not the grid's, so the result stays comparable with the fill
    // baseline.
    state.SetItemsProcessed(state.iterations() * 128 * 128);
}
BENCHMARK(BM_DrawTileGridClipped);

} // namespace
