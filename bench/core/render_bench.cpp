// Renderer speed: single DrawLine calls of several shapes, and whole frames of
// jittered strokes through the camera at two window sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "render/backbuffer.h"
#include "render/line.h"
#include "render/pen.h"

namespace pek {
namespace {

struct Segment {
    i32 X0, Y0, X1, Y1;
};

const Segment Segments[] = {
    {100, 100, 120, 108},  // short shallow
    {10, 240, 630, 300},   // long shallow
    {100, 100, 108, 120},  // short steep
    {320, 5, 330, 475},    // long steep
    {600, 20, 40, 460},    // long diagonal, leftwards
};

void BM_DrawLine(benchmark::State& state) {
    SetUpPalette();
    CreateBackBuffer(640, 480);
    const Segment& s = Segments[state.range(0)];
    const i32 width = static_cast<i32>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawLine(s.X0, s.Y0, s.X1, s.Y1, width, 255));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawLine)
    ->ArgNames({"segment", "width"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 4}});

// A frame: clear to colour 0, then 100 polylines of 20 strokes each in world
// coordinates spread over the logical screen (with a little beyond its edges).
void BM_Frame(benchmark::State& state) {
    SetUpPalette();
    CreateBackBuffer(static_cast<i32>(state.range(0)), static_cast<i32>(state.range(1)));
    SetCamera(-20, -20, 256);
    SeedRandom(1);
    std::vector<Segment> polylines;  // start point, then a step per stroke
    for (int p = 0; p < 100; ++p)
        polylines.push_back({RandInt(680), RandInt(520), RandInt(41) - 20, RandInt(41) - 20});
    for (auto _ : state) {
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), BackBuffer.RemapTable[0]);
        for (const Segment& p : polylines) {
            i32 x = p.X0, y = p.Y0;
            MoveTo(x, y);
            for (int k = 0; k < 20; ++k) {
                x += p.X1 + (k & 3) * 3;
                y += p.Y1 - (k & 1) * 5;
                LineTo(x, y);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Frame)->ArgNames({"w", "h"})->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pek
