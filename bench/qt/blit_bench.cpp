// Frame presentation: the back buffer shown through the ramp. "Lookup" is the
// game's path (256-entry lookup into the persistent RGB32 image);
// "LookupAndDraw" adds the unscaled copy of that image into a window-sized
// surface, as the paint does; "Indexed8Draw" draws a Format_Indexed8 image
// with the ramp as colour table into the same surface, the direct way.
// Wall-clock time: Qt spreads the indexed draw over its thread pool.
// Run: build/pek_qt_bench (offscreen platform, no display needed).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <vector>

#include "qt/shell/blit.h"
#include "render/backbuffer.h"

namespace {

struct Frame {
    int Width, Height;
    std::vector<std::uint8_t> Bits;
    pek::ColourLookup Lookup{};
};

// A buffer with strokes of every colour, like a busy scene.
Frame MakeFrame(int width, int height) {
    Frame f{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height), {}};
    std::uint32_t seed = 12345;
    for (auto& b : f.Bits) {
        seed = seed * 134775813u + 1u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    pek::SetUpPalette();
    pek::BuildColourLookup(pek::BackBuffer.Ramp, f.Lookup);
    return f;
}

void Lookup(benchmark::State& state) {
    Frame f = MakeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage shown;
    pek::SizeShownImage(shown, f.Width, f.Height);
    for (auto _ : state) {
        pek::PresentPixels(f.Bits.data(), f.Width, f.Height, f.Lookup, shown);
        benchmark::DoNotOptimize(shown.constBits());
    }
    state.SetItemsProcessed(state.iterations() * f.Width * f.Height);
}

void LookupAndDraw(benchmark::State& state) {
    Frame f = MakeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage shown;
    pek::SizeShownImage(shown, f.Width, f.Height);
    QImage surface(f.Width, f.Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        pek::BuildColourLookup(pek::BackBuffer.Ramp, f.Lookup);
        pek::PresentPixels(f.Bits.data(), f.Width, f.Height, f.Lookup, shown);
        QPainter p(&surface);
        p.drawImage(0, 0, shown);
        p.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.SetItemsProcessed(state.iterations() * f.Width * f.Height);
}

void Indexed8Draw(benchmark::State& state) {
    Frame f = MakeFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage indexed(f.Bits.data(), f.Width, f.Height, f.Width, QImage::Format_Indexed8);
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) table[i] = f.Lookup[static_cast<std::size_t>(i)];
    QImage surface(f.Width, f.Height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        indexed.setColorTable(table);  // the ramp is set at every paint
        QPainter p(&surface);
        p.drawImage(0, 0, indexed);
        p.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
    state.SetItemsProcessed(state.iterations() * f.Width * f.Height);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({640, 480})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond)->UseRealTime();
}

BENCHMARK(Lookup)->Apply(Sizes);
BENCHMARK(LookupAndDraw)->Apply(Sizes);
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
