// The game's frames in its window: each is drawn after the clock's ticks and
// only the tiles it changed are repainted, yet the client area always shows
// the last frame whole; the same after a resize. Also run on screens scaled
// by 2 and 1.25 (QT_SCALE_FACTOR): the frame is then the client area's device
// pixels, written one to one into the backing store.
#include <QBackingStore>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "game_fixture.h"
#include "qt/shell/clock.h"
#include "render/backbuffer.h"

namespace {

using pek::test::GameFixture;

// Keeps the regions of the paint events a widget gets.
class PaintRegions : public QObject {
public:
    explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }
    std::vector<QRegion> Regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// Device pixels of a logical edge at the view's ratio, to the nearest (the
// rounding of Qt's painting).
int DevicePixel(double logical, double ratio) { return static_cast<int>(std::floor(logical * ratio + 0.5)); }

// The first pixel where the client area's part of the backing store is not
// the back buffer through the ramp (the columns past the buffer's cut width
// in ramp colour 0), or an empty text. The client area is found in device
// pixels; the back buffer must have its size, give or take the pixel by
// which the client's place rounds at a fractional ratio.
QString FirstWrongPixel(QWidget* view) {
    auto* store = dynamic_cast<QImage*>(view->window()->backingStore()->paintDevice());
    if (!store) return QStringLiteral("no backing store image");
    const double ratio = view->devicePixelRatioF();
    const QPoint at = view->mapTo(view->window(), QPoint(0, 0));
    const QPoint from(DevicePixel(at.x(), ratio), DevicePixel(at.y(), ratio));
    const QSize size(DevicePixel(at.x() + view->width(), ratio) - from.x(),
                     DevicePixel(at.y() + view->height(), ratio) - from.y());
    const int slack = ratio == std::floor(ratio) ? 0 : 1;
    if (std::abs(pek::BackBuffer.Height - size.height()) > slack ||
        std::abs(pek::BackBuffer.Width - (size.width() & ~3)) > slack + 3)
        return QStringLiteral("back buffer %1 x %2 for a client of %3 x %4 device pixels")
            .arg(pek::BackBuffer.Width).arg(pek::BackBuffer.Height).arg(size.width()).arg(size.height());
    return pek::test::FirstPixelNotBackBuffer(store->copy(QRect(from, size)));
}

// Stops the clock once the next frames have been painted, and lets the
// last frame's paint happen.
void SettleFrames(pek::TPek_Main_Form* form, PaintRegions& paints, std::size_t frames) {
    const std::size_t until = paints.Regions.size() + frames;
    QTRY_VERIFY_WITH_TIMEOUT(paints.Regions.size() >= until, 10000);
    form->Clock()->Stop();
    QTest::qWait(100);
}

class FramesTest : public QObject {
    Q_OBJECT
private slots:
    void repaintsOnlyWhatChanged_data();
    void repaintsOnlyWhatChanged();
};

void FramesTest::repaintsOnlyWhatChanged_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("640 x 480") << QSize(640, 480);
    QTest::newRow("643 x 301, odd width") << QSize(643, 301);
}

void FramesTest::repaintsOnlyWhatChanged() {
    QFETCH(QSize, client);
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    form->SetClientSize(client.width(), client.height());
    QTRY_COMPARE(form->View()->size(), client);
    PaintRegions paints(form->View());
    SettleFrames(form, paints, 20);
    QCOMPARE(form->LastPresentPath(), pek::PresentPath::Direct);
    QCOMPARE(FirstWrongPixel(form->View()), QString());
    // The title's frames repaint tiles of 16 device pixels (8 logical ones at
    // ratio 2; at 1.25 a little more than a tile), far less than the area.
    const double ratio = form->View()->devicePixelRatioF();
    const int grid = ratio == 1 ? 16 : ratio == 2 ? 8 : 1;
    const QRegion whole(form->View()->rect());
    int partial = 0;
    for (const QRegion& region : paints.Regions) {
        if (region == whole) continue;
        ++partial;
        for (const QRect& r : region) {
            QCOMPARE(r.x() % grid, 0);
            QCOMPARE(r.y() % grid, 0);
        }
        qint64 area = 0;
        for (const QRect& r : region) area += qint64{r.width()} * r.height();
        QVERIFY2(area < qint64{client.width()} * client.height() / 2, qPrintable(QString::number(area)));
    }
    QVERIFY(partial >= 15);
    // Once the frames stop, so do the paints: no part of the area is left
    // asking for a repaint that never shows it whole.
    const std::size_t settled = paints.Regions.size();
    QTest::qWait(300);
    QCOMPARE(paints.Regions.size(), settled);
    // A resize remakes the buffer and the whole area is shown anew.
    form->Clock()->Start();
    form->SetClientSize(client.width() - 37, client.height() + 21);
    QTRY_COMPARE(form->View()->size(), QSize(client.width() - 37, client.height() + 21));
    SettleFrames(form, paints, 5);
    QCOMPARE(FirstWrongPixel(form->View()), QString());
}

}  // namespace

QObject* MakeFramesTest() { return new FramesTest; }

#include "frames_test.moc"
