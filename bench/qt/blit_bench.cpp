// Frame presentation on a real street race frame (drawn by the core, headless)
// at three window sizes, wall-clock time per frame:
//   Present       what every frame costs the game: the surface (a window-sized
//                 32-bit image, as the backing store) shows the frame before,
//                 and the tiles the new frame changed are marked stale and
//                 written through the lookup (two consecutive race frames in
//                 turn);
//   PresentWhole  the lookup into the whole surface, as after a resize;
//   CopyFloor     a plain copy of a 32-bit picture of the same size, the least
//                 any presentation of a new frame can cost;
//   Indexed8Draw  drawing a Format_Indexed8 image with the ramp as colour
//                 table into the same surface, the direct Qt way (Qt spreads
//                 it over its thread pool, hence wall-clock time).
// Run from build/ (it reads the drawing files there): ./pek_qt_bench
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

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
    int Width = 0, Height = 0;  // the window's client size
    std::vector<std::uint8_t> Bits;
    pek::IndexedFrame Indexed;
    pek::ColourLookup Lookup{};
    std::vector<std::uint8_t> Changed;  // the tiles changed since the frame before
    int TilesWide = 0;
};

// A race frame `ticks` in: the street, the hero and the texts on the background.
Frame RaceFrame(int width, int height, int ticks = 300) {
    if (!pek::DrawRaceFrame(width, height, ticks, 2, true)) {
        std::fputs("pek_qt_bench: run it from build/, where hira.ldt, man.ldt and dlch.ldt lie\n", stderr);
        std::exit(1);
    }
    Frame f{width, height, pek::BackBuffer.Bits, {}, {}, {}, pek::BackBuffer.TilesWide};
    f.Indexed = pek::BackBufferFrame();
    f.Indexed.Bits = f.Bits.data();
    pek::BuildColourLookup(pek::BackBuffer.Ramp, f.Lookup);
    pek::ChangedTiles(f.Changed);
    return f;
}

Frame FrameFor(const benchmark::State& state) {
    return RaceFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void Count(benchmark::State& state, const Frame& f) {
    state.SetItemsProcessed(state.iterations() * f.Width * f.Height);
}

void Present(benchmark::State& state) {
    const Frame a = FrameFor(state);
    const Frame b = RaceFrame(a.Width, a.Height, 301);
    QImage surface(a.Width, a.Height, QImage::Format_RGB32);
    const pek::PixelTarget target = pek::TargetIn(surface, surface.rect());
    const std::vector<pek::PixelRect> whole{{0, 0, a.Width, a.Height}};
    pek::ShownFrame shown;
    pek::PresentStale(a.Indexed, a.Lookup, target, 1, whole, shown);
    // Frame b changed these tiles from its frame before; going back from b
    // to a changes the same ones (both frames' strokes).
    std::vector<std::uint8_t> changed = b.Changed;
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i] |= a.Changed[i];
    bool odd = false;
    for (auto _ : state) {
        const Frame* next = odd ? &a : &b;
        benchmark::DoNotOptimize(
            pek::MarkStale(shown, changed, b.TilesWide, next->Indexed.Width, next->Indexed.Height));
        pek::PresentStale(next->Indexed, a.Lookup, target, 1, whole, shown);
        odd = !odd;
        benchmark::DoNotOptimize(surface.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["changed"] = static_cast<double>(std::count(changed.begin(), changed.end(), 1)) / changed.size();
    Count(state, a);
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

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond)->UseRealTime();
}

BENCHMARK(Present)->Apply(Sizes);
BENCHMARK(PresentWhole)->Apply(Sizes);
BENCHMARK(CopyFloor)->Apply(Sizes);
BENCHMARK(Indexed8Draw)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
