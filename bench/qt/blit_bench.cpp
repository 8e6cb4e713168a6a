// Frame presentation on a real street race frame (drawn by the core, headless)
// at three window sizes, wall-clock time per frame:
//   Present       the game's path: the lookup straight into a window-sized
//                 32-bit surface, as the paint does into the backing store;
//   PresentChanges  the paint's usual case: the surface shows the previous
//                 frame, so only the 16-pixel blocks that changed are written
//                 (two consecutive race frames in turn);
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
};

// A race frame `ticks` in: the street, the hero and the texts on the background.
Frame RaceFrame(int width, int height, int ticks = 300) {
    if (!pek::DrawRaceFrame(width, height, ticks)) {
        std::fputs("pek_qt_bench: run it from build/, where hira.ldt, man.ldt and dlch.ldt lie\n", stderr);
        std::exit(1);
    }
    Frame f{width, height, pek::BackBuffer.Bits, {}, {}};
    f.Indexed = pek::BackBufferFrame();
    f.Indexed.Bits = f.Bits.data();
    pek::BuildColourLookup(pek::BackBuffer.Ramp, f.Lookup);
    return f;
}

Frame FrameFor(const benchmark::State& state) {
    return RaceFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void Count(benchmark::State& state, const Frame& f) {
    state.SetItemsProcessed(state.iterations() * f.Width * f.Height);
}

void Present(benchmark::State& state) {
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

void PresentChanges(benchmark::State& state) {
    const Frame a = FrameFor(state);
    const Frame b = RaceFrame(a.Width, a.Height, 301);
    QImage surface(a.Width, a.Height, QImage::Format_RGB32);
    const pek::PixelTarget target = pek::TargetIn(surface, surface.rect());
    pek::ShownFrame shown;
    pek::PresentChanges(a.Indexed, a.Lookup, target, 1, shown);
    bool odd = false;
    for (auto _ : state) {
        pek::PresentChanges(odd ? a.Indexed : b.Indexed, a.Lookup, target, 1, shown);
        odd = !odd;
        benchmark::DoNotOptimize(surface.constBits());
        benchmark::ClobberMemory();
    }
    Count(state, a);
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
BENCHMARK(PresentChanges)->Apply(Sizes);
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
