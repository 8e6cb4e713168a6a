// The present: every shown pixel is the ramp colour of its buffer pixel, the
// background-run converter gives exactly what the plain lookup gives (on real
// race frames at several window sizes, odd widths included), nothing outside
// the frame keeps stale memory, a surface that already shows the last frame
// gets only the tiles that changed and only inside the area being shown, a
// run of real race frames shown that way always shows the last one, a tile
// is shown once the areas shown hold it whole, logical areas map to device
// pixels and back at any ratio, and a widget's frame lands in the window's
// backing store at the widget's place.
#include <QBackingStore>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <random>
#include <vector>

#include "qt/shell/blit.h"
#include "race_frame.h"
#include "render/backbuffer.h"

namespace {

constexpr std::uint32_t Sentinel = 0xFFABCDEFu;

pek::ColourLookup DistinctLookup() {
    pek::ColourLookup lookup{};
    for (int i = 0; i < 256; ++i) lookup[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<unsigned>(i * 0x010203);
    return lookup;
}

// The lookup as the game always did it: each buffer pixel through the table,
// lookup[0] wherever the target reaches past the buffer.
std::vector<std::uint32_t> Reference(const pek::IndexedFrame& frame, const pek::ColourLookup& lookup, int width,
                                     int height) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, lookup[0]);
    for (int y = 0; y < std::min(height, frame.Height); ++y)
        for (int x = 0; x < std::min(width, frame.Width); ++x)
            out[static_cast<std::size_t>(y) * width + x] = lookup[frame.Bits[static_cast<std::size_t>(y) * frame.Width + x]];
    return out;
}

// PresentFrame into rows `pad` pixels longer than the target; the padding must
// keep the sentinel. Returns the target pixels, or fails the test.
std::vector<std::uint32_t> Present(const pek::IndexedFrame& frame, const pek::ColourLookup& lookup, int width,
                                   int height, int pad) {
    const int stride = width + pad;
    std::vector<std::uint32_t> memory(static_cast<std::size_t>(stride) * height, Sentinel);
    pek::PresentFrame(frame, lookup, {memory.data(), stride, width, height});
    std::vector<std::uint32_t> shown;
    for (int y = 0; y < height; ++y) {
        const auto row = memory.begin() + static_cast<std::ptrdiff_t>(y) * stride;
        shown.insert(shown.end(), row, row + width);
        for (int x = width; x < stride; ++x)
            if (row[x] != Sentinel) QTest::qFail("padding beyond the target's width was written", __FILE__, __LINE__);
    }
    return shown;
}

QString FirstDifference(const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want, int width) {
    for (std::size_t i = 0; i < want.size(); ++i)
        if (got[i] != want[i])
            return QStringLiteral("pixel (%1, %2) is %3, want %4")
                .arg(i % width).arg(i / width).arg(got[i], 8, 16).arg(want[i], 8, 16);
    return {};
}

// A child at an offset inside a window, showing a fixed frame the way the
// game's client area does.
class FrameView : public QWidget {
public:
    FrameView(QWidget* parent, pek::IndexedFrame frame, pek::ColourLookup lookup)
        : QWidget(parent), Frame_(frame), Lookup_(lookup) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    pek::PresentPath Path = pek::PresentPath::Spare;
    // The frame's pixels changed everywhere.
    void FrameChanged() {
        const int tilesWide = (Frame_.Width + 15) / 16, tilesHigh = (Frame_.Height + 15) / 16;
        pek::MarkStale(Shown_, std::vector<std::uint8_t>(static_cast<std::size_t>(tilesWide) * tilesHigh, 1),
                       tilesWide, Frame_.Width, Frame_.Height);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        Path = pek::PresentToWidget(*this, Frame_, Lookup_, Spare_, Shown_, event->region());
    }

private:
    pek::IndexedFrame Frame_;
    pek::ColourLookup Lookup_;
    QImage Spare_;
    pek::ShownFrame Shown_;
};

// Two frames of 40 x 20 on background 0 (tiles of 16: three columns, the
// last cut, and two rows, the last cut) that differ in three tiles, and a
// target 42 wide (two columns past the frame).
struct FramePair {
    static constexpr int W = 40, H = 20, TargetW = 42;
    std::vector<std::uint8_t> A = std::vector<std::uint8_t>(W * H, 0), B;
    std::vector<std::uint8_t> Changed = {1, 0, 1,   // tile (0, 0) and the cut (2, 0)
                                         0, 1, 0};  // (1, 1), in the cut last row
    FramePair() {
        for (int i = 0; i < W * H; i += 7) A[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        B = A;
        B[3] = 99;             // tile (0, 0)
        B[W + 39] = 98;        // tile (2, 0), the frame's last column
        B[17 * W + 20] = 0;    // tile (1, 1): a stroke pixel turned background
    }
    pek::IndexedFrame Frame(const std::vector<std::uint8_t>& bits, std::uint8_t background = 0) const {
        return {bits.data(), W, H, background};
    }
    static std::vector<pek::PixelRect> Whole() { return {{0, 0, TargetW, H}}; }
};

// A 42 x 20 surface that was shown frame A whole, then wiped to the sentinel
// to show what later presents write.
struct SurfaceShowingA {
    FramePair Pair;
    pek::ColourLookup Lookup = DistinctLookup();
    std::vector<std::uint32_t> Memory = std::vector<std::uint32_t>(FramePair::TargetW * FramePair::H);
    pek::PixelTarget Target{Memory.data(), FramePair::TargetW, FramePair::TargetW, FramePair::H};
    pek::ShownFrame Shown;
    int FirstPresentLeft = -1;
    SurfaceShowingA() {
        FirstPresentLeft = pek::PresentStale(Pair.Frame(Pair.A), Lookup, Target, 1, FramePair::Whole(), Shown);
        std::fill(Memory.begin(), Memory.end(), Sentinel);
    }
    // Frame B drawn: its changed tiles marked as the presenter does.
    std::vector<pek::PixelRect> MarkB() { return pek::MarkStale(Shown, Pair.Changed, 3, FramePair::W, FramePair::H); }
};

class BlitTest : public QObject {
    Q_OBJECT
private slots:
    void rampColours();
    void presentsEveryPixel_data();
    void presentsEveryPixel();
    void runsMatchPlainLookup_data();
    void runsMatchPlainLookup();
    void raceFramesMatchLookup_data();
    void raceFramesMatchLookup();
    void staleTilesOnlyAreWritten();
    void writesOnlyInsideTheShownArea();
    void wholeFrameWhenSurfaceChanges_data();
    void wholeFrameWhenSurfaceChanges();
    void raceFrameSequence_data();
    void raceFrameSequence();
    void tileShownAcrossSeveralRects();
    void logicalAndDevicePixels_data();
    void logicalAndDevicePixels();
    void landsInBackingStore();
};

void BlitTest::rampColours() {
    pek::SetUpPalette();
    pek::ColourLookup lookup{};
    pek::BuildColourLookup(pek::api::LastFrame(), lookup);
    // Ramp examples: navy at 0, (1,1,96), (128,128,175), white at 255.
    QCOMPARE(lookup[0], 0xFF000060u);
    QCOMPARE(lookup[1], 0xFF010160u);
    QCOMPARE(lookup[128], 0xFF8080AFu);
    QCOMPARE(lookup[255], 0xFFFFFFFFu);
}

void BlitTest::presentsEveryPixel_data() {
    QTest::addColumn<int>("bufferWidth");
    QTest::addColumn<int>("bufferHeight");
    QTest::addColumn<int>("shownWidth");
    QTest::addColumn<int>("shownHeight");
    QTest::addColumn<int>("pad");
    QTest::newRow("same size") << 8 << 3 << 8 << 3 << 0;
    QTest::newRow("width 7 cut to 4") << 4 << 3 << 7 << 3 << 0;
    QTest::newRow("width 643 cut to 640") << 640 << 2 << 643 << 2 << 0;
    QTest::newRow("buffer shorter than image") << 4 << 1 << 5 << 3 << 0;
    QTest::newRow("no buffer yet") << 0 << 0 << 6 << 2 << 0;
    QTest::newRow("buffer larger than image") << 12 << 4 << 9 << 2 << 0;
    QTest::newRow("rows longer than the target") << 36 << 3 << 38 << 3 << 10;
}

void BlitTest::presentsEveryPixel() {
    QFETCH(int, bufferWidth);
    QFETCH(int, bufferHeight);
    QFETCH(int, shownWidth);
    QFETCH(int, shownHeight);
    QFETCH(int, pad);
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(bufferWidth) * bufferHeight);
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(1 + (i * 37) % 255);
    const pek::IndexedFrame frame{bits.data(), bufferWidth, bufferHeight, 0};
    const pek::ColourLookup lookup = DistinctLookup();
    const auto shown = Present(frame, lookup, shownWidth, shownHeight, pad);
    const QString wrong = FirstDifference(shown, Reference(frame, lookup, shownWidth, shownHeight), shownWidth);
    if (!wrong.isEmpty()) QFAIL(qPrintable(wrong));
}

// Rows against a pixel-by-pixel expectation, with guard pixels after the row
// that neither converter may touch. Strokes at the edges of the 16-pixel
// blocks and in the tail after the last whole block.
void BlitTest::runsMatchPlainLookup_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("background");
    QTest::addColumn<QList<int>>("strokes");  // positions of non-background pixels; -1: every pixel
    QTest::newRow("empty row") << 0 << 0 << QList<int>{};
    QTest::newRow("all background, odd width") << 643 << 0 << QList<int>{};
    QTest::newRow("stroke at a block's last pixel") << 64 << 0 << QList<int>{15};
    QTest::newRow("stroke at a block's first pixel") << 64 << 0 << QList<int>{16};
    QTest::newRow("stroke in the tail") << 35 << 0 << QList<int>{33};
    QTest::newRow("row shorter than a block") << 9 << 0 << QList<int>{0, 8};
    QTest::newRow("strokes everywhere") << 100 << 0 << QList<int>{-1};
    QTest::newRow("background index 7") << 80 << 7 << QList<int>{3, 40};
}

void BlitTest::runsMatchPlainLookup() {
    QFETCH(int, width);
    QFETCH(int, background);
    QFETCH(QList<int>, strokes);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width), static_cast<std::uint8_t>(background));
    for (int at : strokes) {
        if (at >= 0) row[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(background + 200);
        else
            for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(x * 7 + 1);
    }
    const pek::ColourLookup lookup = DistinctLookup();
    std::vector<std::uint32_t> want(static_cast<std::size_t>(width) + 4, Sentinel);
    for (int x = 0; x < width; ++x) want[static_cast<std::size_t>(x)] = lookup[row[static_cast<std::size_t>(x)]];
    std::vector<std::uint32_t> runs(want.size(), Sentinel), plain(want.size(), Sentinel);
    pek::ConvertRowRuns(row.data(), width, lookup.data(), static_cast<std::uint8_t>(background), runs.data());
    pek::ConvertRowPlain(row.data(), width, lookup.data(), plain.data());
    QCOMPARE(FirstDifference(runs, want, width + 4), QString());
    QCOMPARE(FirstDifference(plain, want, width + 4), QString());
}

void BlitTest::raceFramesMatchLookup_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("640 x 480") << 640 << 480;
    QTest::newRow("643 x 481, odd width") << 643 << 481;
    QTest::newRow("322 x 241") << 322 << 241;
    QTest::newRow("1921 x 1080, odd width") << 1921 << 1080;
}

void BlitTest::raceFramesMatchLookup() {
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY2(pek::DrawRaceFrame(width, height, 300), "the drawing files must lie in the working folder");
    const pek::IndexedFrame frame = pek::IndexedFrameOf(pek::api::LastFrame());
    QCOMPARE(frame.Width, width & ~3);
    const auto strokes = std::count_if(pek::BackBuffer.Bits.begin(), pek::BackBuffer.Bits.end(),
                                       [&](std::uint8_t v) { return v != frame.Background; });
    QVERIFY2(strokes > 1000, "the race frame shows strokes");
    pek::ColourLookup lookup{};
    pek::BuildColourLookup(pek::api::LastFrame(), lookup);
    const auto want = Reference(frame, lookup, width, height);
    for (int pad : {0, 3}) {
        const QString wrong = FirstDifference(Present(frame, lookup, width, height, pad), want, width);
        if (!wrong.isEmpty()) QFAIL(qPrintable(wrong));
    }
    std::vector<std::uint32_t> runs(static_cast<std::size_t>(frame.Width) * frame.Height);
    for (int y = 0; y < frame.Height; ++y)
        pek::ConvertRowRuns(frame.Bits + static_cast<std::size_t>(y) * frame.Width, frame.Width, lookup.data(),
                            frame.Background, runs.data() + static_cast<std::size_t>(y) * frame.Width);
    QCOMPARE(FirstDifference(runs, Reference(frame, lookup, frame.Width, frame.Height), frame.Width), QString());
}

// Frame A shown whole, then B with its changed tiles marked: B's present
// writes exactly those tiles (the memory is wiped in between to show it).
void BlitTest::staleTilesOnlyAreWritten() {
    SurfaceShowingA s;
    QCOMPARE(s.FirstPresentLeft, 0);
    const FramePair& f = s.Pair;
    const auto rects = s.MarkB();
    // Runs along tile rows, cut to the frame.
    QCOMPARE(rects.size(), std::size_t{3});
    const auto text = [](const pek::PixelRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.X).arg(r.Y).arg(r.Width).arg(r.Height);
    };
    QCOMPARE(text(rects[0]), QStringLiteral("0,0 16x16"));
    QCOMPARE(text(rects[1]), QStringLiteral("32,0 8x16"));
    QCOMPARE(text(rects[2]), QStringLiteral("16,16 16x4"));
    QCOMPARE(pek::PresentStale(f.Frame(f.B), s.Lookup, s.Target, 1, FramePair::Whole(), s.Shown), 0);
    const auto want = Reference(f.Frame(f.B), s.Lookup, FramePair::TargetW, FramePair::H);
    for (int y = 0; y < FramePair::H; ++y)
        for (int x = 0; x < FramePair::TargetW; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * FramePair::TargetW + x;
            const bool changed = f.Changed[static_cast<std::size_t>(y / 16 * 3 + x / 16)] != 0;
            const std::uint32_t expected = changed ? want[at] : Sentinel;
            if (s.Memory[at] != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, want %4")
                                     .arg(x).arg(y).arg(s.Memory[at], 8, 16).arg(expected, 8, 16)));
        }
}

// Only what lies inside the shown area is written; a stale tile that the
// area cuts stays stale until an area holds it whole.
void BlitTest::writesOnlyInsideTheShownArea() {
    SurfaceShowingA s;
    const FramePair& f = s.Pair;
    s.MarkB();
    // Two areas: the left half of tile (0, 0), and all of tile (2, 0).
    const std::vector<pek::PixelRect> clip{{0, 0, 8, 16}, {32, 0, 10, 16}};
    QCOMPARE(pek::PresentStale(f.Frame(f.B), s.Lookup, s.Target, 1, clip, s.Shown), 2);  // (0, 0), (1, 1)
    const auto want = Reference(f.Frame(f.B), s.Lookup, FramePair::TargetW, FramePair::H);
    for (int y = 0; y < FramePair::H; ++y)
        for (int x = 0; x < FramePair::TargetW; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * FramePair::TargetW + x;
            const bool inside = y < 16 && (x < 8 || x >= 32);
            QCOMPARE(s.Memory[at], inside ? want[at] : Sentinel);
        }
    const auto left = pek::StaleRects(s.Shown);
    QCOMPARE(left.size(), std::size_t{2});
    std::vector<pek::PixelRect> rest;
    for (const auto& r : left) rest.push_back(r);
    QCOMPARE(pek::PresentStale(f.Frame(f.B), s.Lookup, s.Target, 1, rest, s.Shown), 0);
    for (std::size_t i = 0; i < s.Memory.size(); ++i)
        if (s.Memory[i] != Sentinel) QCOMPARE(s.Memory[i], want[i]);
    // A surface that keeps nothing (id 0) gets all of the area every time and
    // never reports anything left.
    std::fill(s.Memory.begin(), s.Memory.end(), Sentinel);
    QCOMPARE(pek::PresentStale(f.Frame(f.B), s.Lookup, s.Target, 0, clip, s.Shown), 0);
    for (int y = 0; y < FramePair::H; ++y)
        for (int x = 0; x < FramePair::TargetW; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * FramePair::TargetW + x;
            const bool inside = y < 16 && (x < 8 || x >= 32);
            QCOMPARE(s.Memory[at], inside ? want[at] : Sentinel);
        }
}

// After frame A went to surface 1, frame B under a changed condition must be
// written whole, though no tile was marked (the memory is wiped in between).
void BlitTest::wholeFrameWhenSurfaceChanges_data() {
    QTest::addColumn<quint64>("surface");
    QTest::addColumn<int>("stride");
    QTest::addColumn<int>("lookupShift");
    QTest::addColumn<int>("background");
    QTest::newRow("another surface") << quint64(2) << 42 << 0 << 0;
    QTest::newRow("surface unknown (0)") << quint64(0) << 42 << 0 << 0;
    QTest::newRow("other row stride") << quint64(1) << 44 << 0 << 0;
    QTest::newRow("other lookup") << quint64(1) << 42 << 1 << 0;
    QTest::newRow("other background index") << quint64(1) << 42 << 0 << 7;
}

void BlitTest::wholeFrameWhenSurfaceChanges() {
    QFETCH(quint64, surface);
    QFETCH(int, stride);
    QFETCH(int, lookupShift);
    QFETCH(int, background);
    const FramePair f;
    constexpr int H = FramePair::H, W = FramePair::TargetW;
    pek::ColourLookup lookup = DistinctLookup();
    std::vector<std::uint32_t> memory(44 * H);
    pek::ShownFrame shown;
    pek::PresentStale(f.Frame(f.A), lookup, {memory.data(), W, W, H}, 1, FramePair::Whole(), shown);
    std::fill(memory.begin(), memory.end(), Sentinel);
    for (auto& colour : lookup) colour += static_cast<std::uint32_t>(lookupShift);
    const pek::IndexedFrame b = f.Frame(f.B, static_cast<std::uint8_t>(background));
    QCOMPARE(pek::PresentStale(b, lookup, {memory.data(), stride, W, H}, surface, FramePair::Whole(), shown), 0);
    std::vector<std::uint32_t> got;
    for (int y = 0; y < H; ++y) got.insert(got.end(), memory.begin() + y * stride, memory.begin() + y * stride + W);
    auto want = Reference(b, lookup, W, H);
    for (int y = 0; y < H; ++y)  // outside the frame: the background's colour
        for (int x = FramePair::W; x < W; ++x) want[static_cast<std::size_t>(y) * W + x] = lookup[b.Background];
    QCOMPARE(FirstDifference(got, want, W), QString());
}

// A race run by the core, shown as the window does it: after each frame its
// changed tiles are marked and exactly the areas MarkStale returns are
// presented. The surface must always show the last frame, also after steps
// of several ticks (no frame drawn in between).
void BlitTest::raceFrameSequence_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("643 x 481, odd width") << 643 << 481;
    QTest::newRow("1921 x 1080, odd width") << 1921 << 1080;
}

void BlitTest::raceFrameSequence() {
    QFETCH(int, width);
    QFETCH(int, height);
    std::vector<std::uint32_t> memory(static_cast<std::size_t>(width) * height, Sentinel);
    const pek::PixelTarget target{memory.data(), width, width, height};
    pek::ShownFrame shown;
    pek::RaceRun run(width, height);
    QVERIFY2(run.Ok(), "the drawing files must lie in the working folder");
    std::vector<pek::PixelRect> area{{0, 0, width, height}};  // the first frame: all of it
    double changedShare = 0;
    int frames = 0;
    for (int step : {0, 300, 1, 1, 2, 37, 1, 1}) {
        run.Tick(step);
        run.Paint();
        std::vector<std::uint8_t> changed;
        pek::ChangedTiles(changed);
        pek::ColourLookup lookup{};
        pek::BuildColourLookup(pek::api::LastFrame(), lookup);
        const pek::IndexedFrame frame = pek::IndexedFrameOf(pek::api::LastFrame());
        const auto rects = pek::MarkStale(shown, changed, pek::BackBuffer.TilesWide, frame.Width, frame.Height);
        if (frames > 0) area = rects;
        QCOMPARE(pek::PresentStale(frame, lookup, target, 1, area, shown), 0);
        const QString wrong = FirstDifference(memory, Reference(frame, lookup, width, height), width);
        if (!wrong.isEmpty()) QFAIL(qPrintable(QStringLiteral("after step %1: ").arg(step) + wrong));
        if (frames++ > 1)
            changedShare += static_cast<double>(std::count(changed.begin(), changed.end(), 1)) / changed.size();
    }
    // The race's strokes cover a small part of the window: the reason for all this.
    QVERIFY2(changedShare / (frames - 2) < 0.4, qPrintable(QString::number(changedShare / (frames - 2))));
}

// At a fractional ratio the area Qt asks for comes in bands whose device
// edges need not fall on a tile's: a tile held whole by two of them is shown.
void BlitTest::tileShownAcrossSeveralRects() {
    SurfaceShowingA s;
    const FramePair& f = s.Pair;
    s.MarkB();
    const std::vector<pek::PixelRect> bands{{0, 0, 16, 7}, {0, 7, 10, 9}, {10, 7, 6, 9}};
    QCOMPARE(pek::PresentStale(f.Frame(f.B), s.Lookup, s.Target, 1, bands, s.Shown), 2);  // (2, 0), (1, 1)
    const auto left = pek::StaleRects(s.Shown);
    QCOMPARE(left.size(), std::size_t{2});
    QCOMPARE(left[0].X, 32);
    const auto want = Reference(f.Frame(f.B), s.Lookup, FramePair::TargetW, FramePair::H);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * FramePair::TargetW + x;
            QCOMPARE(s.Memory[at], want[at]);
        }
}

// The widget's logical pixels and the frame's device pixels. The device
// rectangles of a region tile it without gap or overlap wherever the widget
// lies; the logical region asked for a set of tiles, turned back into device
// pixels, holds every tile whole (exactly at ratios 1 and 2).
void BlitTest::logicalAndDevicePixels_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("offsetY");  // device pixels
    QTest::newRow("1") << 1.0 << 19.0;
    QTest::newRow("2") << 2.0 << 38.0;
    QTest::newRow("1.25, a quarter pixel down") << 1.25 << 23.75;
    QTest::newRow("1.5, half a pixel down") << 1.5 << 28.5;
    QTest::newRow("1.75") << 1.75 << 33.25;
    QTest::newRow("3") << 3.0 << 57.0;
}

void BlitTest::logicalAndDevicePixels() {
    QFETCH(double, ratio);
    QFETCH(double, offsetY);
    const pek::DeviceMapping mapping = pek::MappingAt(ratio, QPointF(0, offsetY));
    const QSize logical(643, 301);
    const QSize device = pek::DeviceSize(logical, mapping);
    QVERIFY(std::abs(device.width() - logical.width() * ratio) <= 1);
    QVERIFY(std::abs(device.height() - logical.height() * ratio) <= 1);
    // Bands of a region side by side: every device pixel once.
    QRegion region;
    for (int y = 0; y < logical.height(); y += 13) region += QRect(0, y, 100 + y, 13) & QRect(QPoint(), logical);
    std::vector<int> count(static_cast<std::size_t>(device.width()) * device.height());
    for (const pek::PixelRect& r : pek::DeviceRectsOf(region, mapping))
        for (int y = r.Y; y < r.Y + r.Height; ++y)
            for (int x = r.X; x < r.X + r.Width; ++x) ++count[static_cast<std::size_t>(y) * device.width() + x];
    // Logical pixel l holds the device pixels from floor(l r + offset + 1/2) on.
    const auto logicalOf = [ratio](int devicePixel, double offset) {
        return static_cast<int>(std::ceil((devicePixel + 0.5 - offset) / ratio)) - 1;
    };
    for (int y = 0; y < device.height(); ++y) {
        const int logicalY = logicalOf(y + mapping.Origin.y(), offsetY);
        for (int x = 0; x < device.width(); ++x) {
            const int logicalX = logicalOf(x, 0);
            const int want = region.contains(QPoint(logicalX, logicalY)) ? 1 : 0;
            if (count[static_cast<std::size_t>(y) * device.width() + x] != want)
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is painted %3 times, want %4")
                                     .arg(x).arg(y).arg(count[static_cast<std::size_t>(y) * device.width() + x])
                                     .arg(want)));
        }
    }
    // Changed tiles of a frame: runs along tile rows, as MarkStale gives them.
    pek::ShownFrame shown;
    const int tilesWide = (device.width() + 15) / 16, tilesHigh = (device.height() + 15) / 16;
    std::vector<std::uint8_t> changed(static_cast<std::size_t>(tilesWide) * tilesHigh);
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i] = (i * 7) % 5 < 2 ? 1 : 0;
    const auto rects = pek::MarkStale(shown, changed, tilesWide, device.width(), device.height());
    const QRegion asked = pek::LogicalRegionOf(rects, ratio);
    QRegion shownPixels;
    for (const pek::PixelRect& r : pek::DeviceRectsOf(asked, mapping)) shownPixels += QRect(r.X, r.Y, r.Width, r.Height);
    qint64 tileArea = 0;
    for (const pek::PixelRect& r : rects) {
        QVERIFY2(shownPixels.contains(QRect(r.X, r.Y, r.Width, r.Height)),
                 qPrintable(QStringLiteral("tile run %1,%2 %3x%4").arg(r.X).arg(r.Y).arg(r.Width).arg(r.Height)));
        tileArea += qint64{r.Width} * r.Height;
    }
    qint64 shownArea = 0;
    for (const QRect& r : shownPixels) shownArea += qint64{r.width()} * r.height();
    if (ratio == 1 || ratio == 2) QCOMPARE(shownArea, tileArea);
    else QVERIFY2(shownArea < tileArea * 2, qPrintable(QStringLiteral("%1 for %2").arg(shownArea).arg(tileArea)));
}

void BlitTest::landsInBackingStore() {
    std::vector<std::uint8_t> bits(36 * 20);
    std::mt19937 random(5);
    for (auto& b : bits) b = random() % 4 == 0 ? static_cast<std::uint8_t>(random()) : 0;
    const pek::IndexedFrame frame{bits.data(), 36, 20, 0};
    const pek::ColourLookup lookup = DistinctLookup();
    QWidget window;
    window.resize(60, 40);
    FrameView view(&window, frame, lookup);
    view.setGeometry(7, 5, 38, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    view.repaint();
    QCOMPARE(view.Path, pek::PresentPath::Direct);
    auto* store = dynamic_cast<QImage*>(window.backingStore()->paintDevice());
    QVERIFY(store);
    auto shownAt = [store](int x, int y) {
        const QImage image = store->copy(x, y, 38, 20).convertToFormat(QImage::Format_RGB32);
        std::vector<std::uint32_t> got;
        for (int row = 0; row < image.height(); ++row)
            for (int column = 0; column < image.width(); ++column) got.push_back(image.pixel(column, row));
        return got;
    };
    QCOMPARE(FirstDifference(shownAt(7, 5), Reference(frame, lookup, 38, 20), 38), QString());
    // The next frame, with a few pixels changed, replaces the shown one.
    for (int i = 0; i < 36 * 20; i += 11) bits[static_cast<std::size_t>(i)] ^= 0x55;
    view.FrameChanged();
    view.repaint();
    QCOMPARE(view.Path, pek::PresentPath::Direct);
    const auto want = Reference(frame, lookup, 38, 20);
    QCOMPARE(FirstDifference(shownAt(7, 5), want, 38), QString());
    // A grab paints into an image of its own and gets the whole frame.
    QImage grabbed = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grabbed.size(), QSize(38, 20));
    std::vector<std::uint32_t> got;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 38; ++x) got.push_back(grabbed.pixel(x, y));
    QCOMPARE(FirstDifference(got, want, 38), QString());
}

}  // namespace

QObject* MakeBlitTest() { return new BlitTest; }

#include "blit_test.moc"
