// The present: every shown pixel is the ramp colour of its buffer pixel, the
// background-run converter gives exactly what the plain lookup gives (on real
// race frames at several window sizes, odd widths included), nothing outside
// the frame keeps stale memory, and a widget's frame lands in the window's
// backing store at the widget's place.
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
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        Path = pek::PresentToWidget(*this, Frame_, Lookup_, Spare_);
        ++Paints;
    }

private:
    pek::IndexedFrame Frame_;
    pek::ColourLookup Lookup_;
    QImage Spare_;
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
    const auto want = Reference(frame, lookup, 38, 20);
    const QImage placed = store->copy(7, 5, 38, 20).convertToFormat(QImage::Format_RGB32);
    const QImage grabbed = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QImage& image : {placed, grabbed}) {
        QCOMPARE(image.size(), QSize(38, 20));
        std::vector<std::uint32_t> got;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 38; ++x) got.push_back(image.pixel(x, y));
        QCOMPARE(FirstDifference(got, want, 38), QString());
    }
}

}  // namespace

QObject* MakeBlitTest() { return new BlitTest; }

#include "blit_test.moc"
