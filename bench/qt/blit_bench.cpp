// Frame presentation on a real street race frame (drawn by the core, headless)
// at three window sizes, and the game's client of 1280 x 800 at ratio 1 and on
// a screen scaled by 2 (2560 x 1600 device pixels); arguments: the client's
// logical width and height and the ratio in hundredths. Wall-clock time per
// frame:
//   Present       what every frame cost the game through the backing store:
//                 the surface (a window-sized 32-bit image) shows the frame
//                 before, and the tiles the new frame changed are marked
//                 stale and written through the lookup (two race frames in
//                 turn);
//   PresentPacked what every frame costs the game on X: the same tiles, as
//                 runs along tile rows, written one after the other into a
//                 staging area (x_shm_present.h);
//   PresentCold, PresentPackedCold
//                 the same with 64 MB of other memory run through between two
//                 frames, as the game's other work does: the caches and
//                 address translations of the target are cold at each frame;
//   PresentWhole  the lookup into the whole surface, as after a resize;
//   CopyFloor     a plain copy of a 32-bit picture of the same size, the least
//                 any presentation of a new frame can cost;
//   Indexed8Draw  drawing a Format_Indexed8 image with the ramp as colour
//                 table into the same surface, the direct Qt way (Qt spreads
//                 it over its thread pool, hence wall-clock time);
//   RepaintRegion the areas a frame asks Qt to repaint, in logical pixels,
//                 and the device pixels of those areas as the paint gets them
//                 (at ratio 1.25 they carry a margin and are united row by
//                 row).
// The presents and RepaintRegion also give the time per changed tile (per_tile).
// Run from build/ (it reads the drawing files there): ./pek_qt_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <vector>

#include "qt/shell/blit.h"
#include "race_frame.h"
#include "render/backbuffer.h"

namespace {

struct Frame {
    int Width = 0, Height = 0;  // the client's size in device pixels
    double Ratio = 1;
    std::vector<std::uint8_t> Bits;
    pek::IndexedFrame Indexed;
    pek::ColourLookup Lookup{};
    std::vector<std::uint8_t> Changed;  // the tiles changed since the frame before
    int TilesWide = 0;
};

// A race frame `ticks` in: the street, the hero and the texts on the background,
// in a client of width x height logical pixels at `ratio`.
Frame RaceFrame(int width, int height, double ratio, int ticks = 300) {
    if (!pek::DrawRaceFrame(width, height, ticks, 2, true, ratio)) {
        std::fputs("pek_qt_bench: run it from build/, where the drawing files (hira.ldt, ...) lie\n", stderr);
        std::exit(1);
    }
    Frame f{pek::DevicePixels(width, ratio), pek::DevicePixels(height, ratio), ratio, pek::BackBuffer.Bits, {}, {}, {},
            pek::BackBuffer.TilesWide};
    f.Indexed = pek::IndexedFrameOf(pek::api::LastFrame());
    f.Indexed.Bits = f.Bits.data();
    pek::BuildColourLookup(pek::api::LastFrame(), f.Lookup);
    pek::ChangedTiles(f.Changed);
    return f;
}

double RatioOf(const benchmark::State& state) { return static_cast<double>(state.range(2)) / 100; }

Frame FrameFor(const benchmark::State& state) {
    return RaceFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), RatioOf(state));
}

void Count(benchmark::State& state, const Frame& f) {
    state.SetItemsProcessed(state.iterations() * f.Width * f.Height);
}

// The tiles changed per frame, and the time per changed tile.
void CountTiles(benchmark::State& state, const std::vector<std::uint8_t>& changed) {
    const auto tiles = static_cast<double>(std::count(changed.begin(), changed.end(), 1));
    state.counters["changed"] = tiles / static_cast<double>(changed.size());
    state.counters["tiles"] = tiles;
    state.counters["per_tile"] =
        benchmark::Counter(tiles, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The tiles that change between race frames a and b, both ways.
std::vector<std::uint8_t> ChangedBetween(const Frame& a, const Frame& b) {
    std::vector<std::uint8_t> changed = b.Changed;
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i] |= a.Changed[i];
    return changed;
}

// Between two frames: other memory, as much as the caches of the build machine
// hold several times over, run through outside the timing.
void RunThroughOtherMemory(benchmark::State& state, std::vector<std::uint8_t>& other) {
    state.PauseTiming();
    for (std::size_t i = 0; i < other.size(); i += 64) other[i] = static_cast<std::uint8_t>(other[i] + 1);
    benchmark::DoNotOptimize(other.data());
    state.ResumeTiming();
}

std::vector<std::uint8_t> OtherMemory(bool cold) { return std::vector<std::uint8_t>(cold ? 64u << 20 : 0u, 1); }

void PresentThroughSurface(benchmark::State& state, bool cold) {
    const Frame a = FrameFor(state);
    const Frame b = RaceFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), a.Ratio, 301);
    QImage surface(a.Width, a.Height, QImage::Format_RGB32);
    const pek::PixelTarget target = pek::TargetIn(surface, surface.rect());
    const std::vector<pek::PixelRect> whole{{0, 0, a.Width, a.Height}};
    pek::ShownFrame shown;
    pek::PresentStale(a.Indexed, a.Lookup, target, 1, whole, shown);
    // Frame b changed these tiles from its frame before; going back from b
    // to a changes the same ones (both frames' strokes).
    const std::vector<std::uint8_t> changed = ChangedBetween(a, b);
    std::vector<std::uint8_t> other = OtherMemory(cold);
    bool odd = false;
    for (auto _ : state) {
        if (cold) RunThroughOtherMemory(state, other);
        const Frame* next = odd ? &a : &b;
        benchmark::DoNotOptimize(
            pek::MarkStale(shown, changed, b.TilesWide, next->Indexed.Width, next->Indexed.Height));
        pek::PresentStale(next->Indexed, a.Lookup, target, 1, whole, shown);
        odd = !odd;
        benchmark::DoNotOptimize(surface.constBits());
        benchmark::ClobberMemory();
    }
    CountTiles(state, changed);
    Count(state, a);
}

void PresentPackedRuns(benchmark::State& state, bool cold) {
    const Frame a = FrameFor(state);
    const Frame b = RaceFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), a.Ratio, 301);
    const std::vector<std::uint8_t> changed = ChangedBetween(a, b);
    std::size_t pixels = 0;
    for (const pek::PixelRect& r : pek::TileRects(changed, b.TilesWide, a.Width, a.Height))
        pixels += static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height);
    std::vector<std::uint32_t> staging(pixels);
    std::vector<std::uint8_t> other = OtherMemory(cold);
    bool odd = false;
    for (auto _ : state) {
        if (cold) RunThroughOtherMemory(state, other);
        const Frame* next = odd ? &a : &b;
        std::uint32_t* out = staging.data();
        for (const pek::PixelRect& r :
             pek::TileRects(changed, b.TilesWide, next->Indexed.Width, next->Indexed.Height)) {
            pek::PresentAreaTo(next->Indexed, a.Lookup, r, out, r.Width);
            out += static_cast<std::ptrdiff_t>(r.Width) * r.Height;
        }
        odd = !odd;
        benchmark::DoNotOptimize(staging.data());
        benchmark::ClobberMemory();
    }
    CountTiles(state, changed);
    Count(state, a);
}

void Present(benchmark::State& state) { PresentThroughSurface(state, false); }
void PresentCold(benchmark::State& state) { PresentThroughSurface(state, true); }
void PresentPacked(benchmark::State& state) { PresentPackedRuns(state, false); }
void PresentPackedCold(benchmark::State& state) { PresentPackedRuns(state, true); }

void RepaintRegion(benchmark::State& state) {
    const Frame a = FrameFor(state);
    const Frame b = RaceFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), a.Ratio, 301);
    const std::vector<std::uint8_t> changed = ChangedBetween(a, b);
    pek::ShownFrame shown;
    // The client below a menu bar of 19 logical pixels.
    const pek::DeviceMapping mapping = pek::MappingAt(a.Ratio, QPointF(0, 19 * a.Ratio));
    for (auto _ : state) {
        const auto rects = pek::MarkStale(shown, changed, b.TilesWide, b.Indexed.Width, b.Indexed.Height);
        const QRegion asked = pek::LogicalRegionOf(rects, a.Ratio);
        benchmark::DoNotOptimize(pek::DeviceRectsOf(asked, mapping));
    }
    CountTiles(state, changed);
}

void PresentWhole(benchmark::State& state) {
    const Frame f = FrameFor(state);
    QImage surface(f.Width, f.Height, QImage::Format_RGB32);
    const pek::PixelTarget target = pek::TargetIn(surface, surface.rect());
    for (auto _ : state) {
        pek::PresentFrame(f.Indexed, f.Lookup, target);
        benchmark::DoNotOptimize(surface.constBits());
        benchmark::ClobberMemory();
    }
    Count(state, f);
}

void CopyFloor(benchmark::State& state) {
    const Frame f = FrameFor(state);
    QImage source(f.Width, f.Height, QImage::Format_RGB32);
    pek::PresentFrame(f.Indexed, f.Lookup, pek::TargetIn(source, source.rect()));
    QImage surface(f.Width, f.Height, QImage::Format_RGB32);
    const auto bytes = static_cast<std::size_t>(source.sizeInBytes());
    for (auto _ : state) {
        std::memcpy(surface.bits(), source.constBits(), bytes);
        benchmark::DoNotOptimize(surface.constBits());
        benchmark::ClobberMemory();
    }
    Count(state, f);
}

void Indexed8Draw(benchmark::State& state) {
    const Frame f = FrameFor(state);
    QImage indexed(f.Indexed.Bits, f.Indexed.Width, f.Indexed.Height, f.Indexed.Width, QImage::Format_Indexed8);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) table[i] = f.Lookup[static_cast<std::size_t>(i)];
    QImage surface(f.Width, f.Height, QImage::Format_RGB32);
    for (auto _ : state) {
        indexed.setColorTable(table);  // the ramp is set at every paint
        QPainter p(&surface);
        p.drawImage(0, 0, indexed);
        p.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
    Count(state, f);
}

// Client width, height (logical pixels) and ratio in hundredths.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({640, 480, 100})->Args({1920, 1080, 100})->Args({3840, 2160, 100})->Args({1280, 800, 100});
    b->Args({1280, 800, 200})->Unit(benchmark::kMicrosecond)->UseRealTime();
}

// The game's client at ratio 1 and 2 only: the cold runs take long.
void ScaledClient(benchmark::internal::Benchmark* b) {
    b->Args({1280, 800, 100})->Args({1280, 800, 200})->Unit(benchmark::kMicrosecond)->UseRealTime();
}

void RegionSizes(benchmark::internal::Benchmark* b) {
    b->Args({1280, 800, 100})->Args({1280, 800, 200})->Args({1280, 800, 125})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Present)->Apply(Sizes);
BENCHMARK(PresentPacked)->Apply(Sizes);
BENCHMARK(PresentCold)->Apply(ScaledClient);
BENCHMARK(PresentPackedCold)->Apply(ScaledClient);
BENCHMARK(PresentWhole)->Apply(Sizes);
BENCHMARK(CopyFloor)->Apply(Sizes);
BENCHMARK(Indexed8Draw)->Apply(Sizes);
BENCHMARK(RepaintRegion)->Apply(RegionSizes);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
