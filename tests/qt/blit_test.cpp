// The present: every shown pixel is the ramp colour of its buffer pixel, the
// background-run converter gives exactly what the plain lookup gives (on real
// race frames at several window sizes, odd widths included), nothing outside
// the frame keeps stale memory, a surface that already shows the last frame
// gets only what changed, and a widget's frame lands in the window's backing
// store at the widget's place.
#include <QBackingStore>
#include <QTest>
#include <QWidget>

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

protected:
    void paintEvent(QPaintEvent*) override { Path = pek::PresentToWidget(*this, Frame_, Lookup_, Spare_, &Shown_); }

private:
    pek::IndexedFrame Frame_;
    pek::ColourLookup Lookup_;
    QImage Spare_;
    pek::ShownFrame Shown_;
};

// Two frames of 40 x 6 on background 0 that differ in a few pixels, and a
// target 42 wide (two columns past the frame).
struct FramePair {
    std::vector<std::uint8_t> A = std::vector<std::uint8_t>(40 * 6, 0), B;
    FramePair() {
        for (int i = 0; i < 40 * 6; i += 7) A[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        B = A;
        B[3] = 99;              // first block of row 0
        B[40 + 39] = 98;        // the tail of row 1 (pixels 32..39)
        B[5 * 40 + 20] = 0;     // a stroke pixel turned background
    }
    pek::IndexedFrame Frame(const std::vector<std::uint8_t>& bits, std::uint8_t background = 0) const {
        return {bits.data(), 40, 6, background};
    }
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
    void changesOnlyRewriteChangedBlocks();
    void wholeFrameWhenSurfaceChanges_data();
    void wholeFrameWhenSurfaceChanges();
    void raceFrameSequence_data();
    void raceFrameSequence();
    void landsInBackingStore();
};

void BlitTest::rampColours() {
    pek::SetUpPalette();
    pek::ColourLookup lookup{};
    pek::BuildColourLookup(pek::BackBuffer.Ramp, lookup);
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
    const pek::IndexedFrame frame = pek::BackBufferFrame();
    QCOMPARE(frame.Width, width & ~3);
    const auto strokes = std::count_if(pek::BackBuffer.Bits.begin(), pek::BackBuffer.Bits.end(),
                                       [&](std::uint8_t v) { return v != frame.Background; });
    QVERIFY2(strokes > 1000, "the race frame shows strokes");
    pek::ColourLookup lookup{};
    pek::BuildColourLookup(pek::BackBuffer.Ramp, lookup);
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

void BlitTest::changesOnlyRewriteChangedBlocks() {
    const FramePair f;
    const pek::ColourLookup lookup = DistinctLookup();
    std::vector<std::uint32_t> memory(42 * 6);
    const pek::PixelTarget target{memory.data(), 42, 42, 6};
    pek::ShownFrame shown;
    pek::PresentChanges(f.Frame(f.A), lookup, target, 1, shown);
    QCOMPARE(FirstDifference(memory, Reference(f.Frame(f.A), lookup, 42, 6), 42), QString());
    std::fill(memory.begin(), memory.end(), Sentinel);  // shows what the second frame writes
    pek::PresentChanges(f.Frame(f.B), lookup, target, 1, shown);
    const auto want = Reference(f.Frame(f.B), lookup, 42, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 42; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * 42 + x;
            // Whole 16-pixel blocks are compared; the tail (32..39) pixel by pixel.
            const int first = x < 32 ? x / 16 * 16 : x, last = x < 32 ? first + 15 : x;
            bool changed = false;
            for (int i = first; i <= last && i < 40; ++i)
                changed |= f.A[static_cast<std::size_t>(y * 40 + i)] != f.B[static_cast<std::size_t>(y * 40 + i)];
            const std::uint32_t expected = changed ? want[at] : Sentinel;
            if (memory[at] != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, want %4")
                                     .arg(x).arg(y).arg(memory[at], 8, 16).arg(expected, 8, 16)));
        }
}

// After frame A went to surface 1, frame B under a changed condition must be
// written whole (the memory is wiped in between to show it).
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
    pek::ColourLookup lookup = DistinctLookup();
    std::vector<std::uint32_t> memory(44 * 6);
    pek::ShownFrame shown;
    pek::PresentChanges(f.Frame(f.A), lookup, {memory.data(), 42, 42, 6}, 1, shown);
    std::fill(memory.begin(), memory.end(), Sentinel);
    for (auto& colour : lookup) colour += static_cast<std::uint32_t>(lookupShift);
    const pek::IndexedFrame b = f.Frame(f.B, static_cast<std::uint8_t>(background));
    pek::PresentChanges(b, lookup, {memory.data(), stride, 42, 6}, surface, shown);
    std::vector<std::uint32_t> got;
    for (int y = 0; y < 6; ++y) got.insert(got.end(), memory.begin() + y * stride, memory.begin() + y * stride + 42);
    auto want = Reference(b, lookup, 42, 6);
    for (int y = 0; y < 6; ++y)  // outside the frame: the background's colour
        for (int x = 40; x < 42; ++x) want[static_cast<std::size_t>(y) * 42 + x] = lookup[b.Background];
    QCOMPARE(FirstDifference(got, want, 42), QString());
}

// Consecutive race frames into one surface: it always shows the last one.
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
    for (int ticks : {300, 301, 302, 340}) {
        QVERIFY(pek::DrawRaceFrame(width, height, ticks));
        pek::ColourLookup lookup{};
        pek::BuildColourLookup(pek::BackBuffer.Ramp, lookup);
        const pek::IndexedFrame frame = pek::BackBufferFrame();
        pek::PresentChanges(frame, lookup, target, 1, shown);
        const QString wrong = FirstDifference(memory, Reference(frame, lookup, width, height), width);
        if (!wrong.isEmpty()) QFAIL(qPrintable(QStringLiteral("after %1 ticks: ").arg(ticks) + wrong));
    }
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
