// The palette blit: every shown pixel is the ramp colour of its buffer pixel,
// and whatever lies outside the buffer (the columns cut off to a multiple of
// 4, rows below it) shows the background, never stale image memory.
#include <QTest>

#include "qt/shell/blit.h"
#include "render/backbuffer.h"

namespace {

class BlitTest : public QObject {
    Q_OBJECT
private slots:
    void rampColours();
    void presentsEveryPixel_data();
    void presentsEveryPixel();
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
    QTest::newRow("same size") << 8 << 3 << 8 << 3;
    QTest::newRow("width 7 cut to 4") << 4 << 3 << 7 << 3;
    QTest::newRow("width 643 cut to 640") << 640 << 2 << 643 << 2;
    QTest::newRow("buffer shorter than image") << 4 << 1 << 5 << 3;
    QTest::newRow("no buffer yet") << 0 << 0 << 6 << 2;
    QTest::newRow("buffer larger than image") << 12 << 4 << 9 << 2;
}

void BlitTest::presentsEveryPixel() {
    QFETCH(int, bufferWidth);
    QFETCH(int, bufferHeight);
    QFETCH(int, shownWidth);
    QFETCH(int, shownHeight);
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(bufferWidth) * bufferHeight);
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<std::uint8_t>(1 + (i * 37) % 255);
    pek::ColourLookup lookup{};
    for (int i = 0; i < 256; ++i) lookup[static_cast<std::size_t>(i)] = 0xFF000000u | static_cast<unsigned>(i * 0x010203);
    QImage shown;
    pek::SizeShownImage(shown, shownWidth, shownHeight);
    shown.fill(0xFFABCDEFu);  // stale content that must not survive
    pek::PresentPixels(bits.data(), bufferWidth, bufferHeight, lookup, shown);
    QCOMPARE(shown.format(), QImage::Format_RGB32);
    for (int y = 0; y < shownHeight; ++y)
        for (int x = 0; x < shownWidth; ++x) {
            const bool inside = x < bufferWidth && y < bufferHeight;
            const std::uint32_t want =
                inside ? lookup[bits[static_cast<std::size_t>(y) * bufferWidth + x]] : lookup[0];
            if (shown.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, want %4")
                                     .arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).arg(want, 8, 16)));
        }
}

}  // namespace

QObject* MakeBlitTest() { return new BlitTest; }

#include "blit_test.moc"
