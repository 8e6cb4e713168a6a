// Frames put straight into X windows through shared memory, read back from a
// real X server (tests/e2e/qt_on_x.sh runs this class on a private Xvfb; on
// the offscreen platform it is skipped). The present on its own: what a put
// leaves in the window, in bands and in many puts in a row, and the windows
// and servers it refuses. The game window: whatever path its frames take,
// the window shows the back buffer through the ramp, also after a resize and
// after another window covered it. PEK_TEST_X_SHARES_NO_MEMORY=1 says the
// server cannot map the program's memory (it has no MIT-SHM, or it is reached
// over TCP as from another machine): the game then presents through its
// backing store.
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "qt/shell/blit.h"
#include "qt/shell/clock.h"
#include "qt/shell/x_connection.h"
#include "qt/shell/x_shm_present.h"
#include "render/backbuffer.h"

Q_DECLARE_METATYPE(std::vector<pek::PixelRect>)

namespace {

using pek::PixelRect;

bool ServerWithoutShm() { return qEnvironmentVariableIntValue("PEK_TEST_X_SHARES_NO_MEMORY") == 1; }

// A native window that nothing but the test draws into.
class ScreenWidget : public QWidget {
public:
    explicit ScreenWidget(QSize size) {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setFixedSize(size);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {}
};

// An 8-bit picture of `size` with strokes of several indices over background
// `background`, a different one for each `seed`.
struct TestFrame {
    std::vector<std::uint8_t> Bits;
    pek::IndexedFrame Frame;
};
TestFrame MakeFrame(QSize size, int seed, std::uint8_t background) {
    TestFrame f;
    f.Bits.resize(static_cast<std::size_t>(size.width()) * size.height(), background);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x + 2 * y + seed) % 11 < 3)
                f.Bits[static_cast<std::size_t>(y) * size.width() + x] =
                    static_cast<std::uint8_t>(1 + (x / 7 + y / 5 + seed) % 200);
    f.Frame = {f.Bits.data(), size.width(), size.height(), background};
    return f;
}

pek::ColourLookup TestLookup() {
    pek::ColourLookup lookup{};
    for (std::size_t i = 0; i < lookup.size(); ++i)
        lookup[i] = 0xFF000000u | static_cast<std::uint32_t>((i * 0x3B5D1Fu) & 0xFFFFFFu);
    return lookup;
}

// The pixel of `frame` at (x, y) through `lookup`, background past its edges.
std::uint32_t FramePixel(const pek::IndexedFrame& frame, const pek::ColourLookup& lookup, int x, int y) {
    const bool inside = x < frame.Width && y < frame.Height;
    return lookup[inside ? frame.Bits[static_cast<std::size_t>(y) * frame.Width + x] : frame.Background] & 0xFFFFFFu;
}

// The window's pixels as the X server holds them (32-bit 0x00RRGGBB words);
// a null image when the server does not give them.
QImage WindowImage(std::uint32_t window, QSize size) {
    xcb_connection_t* c = pek::XConnection();
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(size.width()),
                          static_cast<std::uint16_t>(size.height()), ~0u),
            nullptr),
        &std::free);
    const std::size_t bytes = static_cast<std::size_t>(size.width()) * size.height() * 4;
    if (!reply || static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < bytes) return {};
    QImage image(size, QImage::Format_RGB32);
    std::memcpy(image.bits(), xcb_get_image_data(reply.get()), bytes);
    return image;
}

// Where a window's size in device pixels is what the X server says.
QSize WindowSize(std::uint32_t window) {
    xcb_connection_t* c = pek::XConnection();
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    return g ? QSize(g->width, g->height) : QSize();
}

// The first pixel of `shown` that is not `want(x, y)` (0x00RRGGBB).
template <typename Want>
QString FirstDifference(const QImage& shown, Want want) {
    if (shown.isNull()) return QStringLiteral("no pixels from the server");
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const std::uint32_t is = shown.pixel(x, y) & 0xFFFFFFu, should = want(x, y);
            if (is != should)
                return QStringLiteral("pixel (%1, %2) is %3, want %4").arg(x).arg(y).arg(is, 6, 16).arg(should, 6, 16);
        }
    return {};
}

// The game's client area, as the X server holds it, against the back buffer.
QString GameWindowWrong(QWidget* view) {
    const auto window = static_cast<std::uint32_t>(view->winId());
    const QSize size = WindowSize(window);
    if (std::abs(size.height() - pek::BackBuffer.Height) > 1 ||
        std::abs((size.width() & ~3) - pek::BackBuffer.Width) > 4)
        return QStringLiteral("back buffer %1 x %2 in a window of %3 x %4")
            .arg(pek::BackBuffer.Width)
            .arg(pek::BackBuffer.Height)
            .arg(size.width())
            .arg(size.height());
    const QImage shown = WindowImage(window, QSize(size.width(), std::min(size.height(), pek::BackBuffer.Height)));
    if (shown.isNull()) return QStringLiteral("no pixels from the server");
    return pek::test::FirstPixelNotBackBuffer(shown);
}

// Lets the game run `ms`, stops its clock, and lets the last frame arrive.
void RunFrames(pek::TPek_Main_Form* form, int ms) {
    form->Clock()->Start();
    QTest::qWait(ms);
    form->Clock()->Stop();
    QTest::qWait(150);
}

class ScreenPresentTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void putShowsTheFrame_data();
    void putShowsTheFrame();
    void manyPutsInARow();
    void refusesWhatItCannotWrite();
    void gameWindowShowsTheFrame();
};

void ScreenPresentTest::init() {
    if (!pek::XConnection()) QSKIP("needs an X server (tests/e2e/qt_on_x.sh)");
}

void ScreenPresentTest::putShowsTheFrame_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("stagingLimit");
    QTest::addColumn<std::vector<PixelRect>>("rects");
    QTest::newRow("tile runs") << QSize(300, 200) << QSize(300, 200) << (4 << 20)
                               << std::vector<PixelRect>{
                                      {16, 0, 48, 16}, {0, 16, 16, 16}, {272, 16, 28, 16}, {32, 192, 64, 8}};
    QTest::newRow("the window in bands of 16 KB")
        << QSize(300, 200) << QSize(300, 200) << (16 << 10) << std::vector<PixelRect>{{0, 0, 300, 200}};
    QTest::newRow("rows longer than a staging area")
        << QSize(300, 40) << QSize(300, 40) << 256 << std::vector<PixelRect>{{10, 3, 290, 30}};
    QTest::newRow("a frame smaller than the window")
        << QSize(300, 200) << QSize(203, 150) << (4 << 20) << std::vector<PixelRect>{{0, 0, 300, 200}};
    QTest::newRow("rectangles cut to the window")
        << QSize(300, 200) << QSize(300, 200) << (4 << 20)
        << std::vector<PixelRect>{{-20, -10, 100, 50}, {250, 150, 100, 100}, {310, 0, 20, 20}};
}

// A whole first frame, then a second one in `rects`: the window shows the
// second inside them and the first elsewhere.
void ScreenPresentTest::putShowsTheFrame() {
    QFETCH(QSize, window);
    QFETCH(QSize, frame);
    QFETCH(int, stagingLimit);
    QFETCH(std::vector<PixelRect>, rects);
    if (ServerWithoutShm()) QSKIP("the server cannot map our memory");
    ScreenWidget widget(window);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const auto id = static_cast<std::uint32_t>(widget.winId());
    auto present = pek::XShmPresent::Open(pek::XConnection(), id, static_cast<std::size_t>(stagingLimit));
    QVERIFY(present);
    const pek::ColourLookup lookup = TestLookup();
    const TestFrame first = MakeFrame(window, 0, 0), second = MakeFrame(frame, 5, 9);
    QVERIFY(
        present->Put(first.Frame, lookup, {{0, 0, window.width(), window.height()}}, window.width(), window.height()));
    QVERIFY(present->Put(second.Frame, lookup, rects, window.width(), window.height()));
    const auto inRects = [&](int x, int y) {
        return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
            return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
        });
    };
    QCOMPARE(FirstDifference(WindowImage(id, window),
                             [&](int x, int y) {
                                 return inRects(x, y) ? FramePixel(second.Frame, lookup, x, y)
                                                      : FramePixel(first.Frame, lookup, x, y);
                             }),
             QString());
}

// Puts faster than the server's reports come back (no event is handled in
// between): each waits for its staging area to be read, and the window ends
// with the last frame.
void ScreenPresentTest::manyPutsInARow() {
    if (ServerWithoutShm()) QSKIP("the server cannot map our memory");
    const QSize window(256, 160);
    ScreenWidget widget(window);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const auto id = static_cast<std::uint32_t>(widget.winId());
    auto present = pek::XShmPresent::Open(pek::XConnection(), id, 64 << 10);
    QVERIFY(present);
    const pek::ColourLookup lookup = TestLookup();
    std::vector<TestFrame> frames;
    for (int seed = 0; seed < 12; ++seed) frames.push_back(MakeFrame(window, seed, static_cast<std::uint8_t>(seed)));
    for (const TestFrame& f : frames)
        QVERIFY(
            present->Put(f.Frame, lookup, {{0, 0, window.width(), window.height()}}, window.width(), window.height()));
    QCOMPARE(FirstDifference(WindowImage(id, window),
                             [&](int x, int y) { return FramePixel(frames.back().Frame, lookup, x, y); }),
             QString());
}

// A window without pixels of its own, no connection, and a server without
// shared memory: no present, so the caller keeps to its backing store.
void ScreenPresentTest::refusesWhatItCannotWrite() {
    xcb_connection_t* c = pek::XConnection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::uint32_t inputOnly = xcb_generate_id(c);
    xcb_create_window(c, 0, inputOnly, screen->root, 0, 0, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      0, nullptr);
    QVERIFY(!pek::XShmPresent::Open(c, inputOnly));
    xcb_destroy_window(c, inputOnly);
    QVERIFY(!pek::XShmPresent::Open(nullptr, screen->root));
    ScreenWidget widget(QSize(64, 64));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const bool opened = pek::XShmPresent::Open(c, static_cast<std::uint32_t>(widget.winId())) != nullptr;
    QCOMPARE(opened, !ServerWithoutShm());
}

void ScreenPresentTest::gameWindowShowsTheFrame() {
    pek::test::GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->SetClientSize(320, 200);
    QTRY_COMPARE(form->View()->size(), QSize(320, 200));
    RunFrames(form, 800);
    QCOMPARE(form->LastPresentPath(), ServerWithoutShm() ? pek::PresentPath::Direct : pek::PresentPath::Screen);
    QCOMPARE(GameWindowWrong(form->View()), QString());
    // A new size: a new back buffer, shown whole.
    form->SetClientSize(297, 181);
    QTRY_COMPARE(form->View()->size(), QSize(297, 181));
    RunFrames(form, 400);
    QCOMPARE(GameWindowWrong(form->View()), QString());
    // Covered by another window and uncovered: the client area is shown again.
    QWidget cover;
    cover.setWindowFlags(Qt::X11BypassWindowManagerHint);
    cover.setGeometry(QRect(form->View()->mapToGlobal(QPoint(0, 0)), QSize(200, 120)));
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::red));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QTest::qWait(100);
    cover.hide();
    QTest::qWait(300);
    QCOMPARE(GameWindowWrong(form->View()), QString());
}

}  // namespace

QObject* MakeScreenPresentTest() { return new ScreenPresentTest; }

#include "screen_present_test.moc"
