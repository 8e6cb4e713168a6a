// Both programs on a scaled screen (run with QT_SCALE_FACTOR 2 and 1.25 on a
// 2560 x 1600 screen, and on two screens of scale 1 and 2): the back buffer
// has the client area's device pixels and the pen its weight against the
// picture, what the window shows is that buffer pixel for pixel, pek.cfg and
// the pointer stay in logical pixels, and a move to a screen of another
// scale redraws the picture at the new ratio.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>

#include "base/le32.h"
#include "game_fixture.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/settings.h"
#include "qt/saver/scr_form.h"
#include "qt/shell/clock.h"
#include "render/backbuffer.h"
#include "render/pen.h"

namespace {

using pek::test::GameFixture;

int Nearest(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// The back buffer as a client of `logical` size at `ratio` must have it: its
// device pixels (the width cut to a multiple of 4), the pen 4 x ratio wide.
QString BufferMismatch(QSize logical, double ratio) {
    const QSize want(Nearest(logical.width() * ratio) & ~3, Nearest(logical.height() * ratio));
    const QSize got(pek::BackBuffer.Width, pek::BackBuffer.Height);
    if (got != want)
        return QStringLiteral("back buffer %1 x %2, want %3 x %4 at ratio %5")
            .arg(got.width()).arg(got.height()).arg(want.width()).arg(want.height()).arg(ratio);
    if (pek::Pen.PenWidth != Nearest(4 * ratio))
        return QStringLiteral("pen %1 at ratio %2").arg(pek::Pen.PenWidth).arg(ratio);
    return {};
}

// The first pixel of `widget`'s own picture (a grab: device pixels) that is
// not the back buffer through the ramp, or an empty text.
QString GrabDiffers(QWidget* widget) {
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize device(Nearest(widget->width() * widget->devicePixelRatioF()),
                       Nearest(widget->height() * widget->devicePixelRatioF()));
    if (shown.size() != device)
        return QStringLiteral("grab of %1 x %2, want %3 x %4")
            .arg(shown.width()).arg(shown.height()).arg(device.width()).arg(device.height());
    return pek::test::FirstPixelNotBackBuffer(shown);
}

QByteArray ClientSizeRecord(qint32 width, qint32 height) {
    std::string bytes;
    for (qint32 v : {width, height}) pek::AppendLe32(bytes, v);
    return QByteArray::fromStdString(bytes);
}

class HiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void gameDrawsAtDevicePixels();
    void saverDrawsAtDevicePixels();
    void moveToAScreenOfAnotherScale();
};

void HiDpiTest::gameDrawsAtDevicePixels() {
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    form->SetClientSize(640, 480);
    QTRY_COMPARE(form->View()->size(), QSize(640, 480));
    const double ratio = form->View()->devicePixelRatioF();
    QCOMPARE(ratio, form->View()->screen()->devicePixelRatio());
    QCOMPARE(BufferMismatch(QSize(640, 480), ratio), QString());
    const int painted = form->Clock()->TicksRun();
    QTRY_VERIFY(form->Clock()->TicksRun() > painted + 5);
    QCOMPARE(form->LastPresentPath(), pek::PresentPath::Direct);

    // The pointer is where Qt puts it in logical pixels, and the centre its
    // travel is measured from is the logical client's.
    QMouseEvent move(QEvent::MouseMove, QPointF(350, 280), form->View()->mapToGlobal(QPointF(350, 280)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->View(), &move);
    QCOMPARE(pek::Input.MouseX - pek::Input.ClientWidth / 2, 30);
    QCOMPARE(pek::Input.MouseY - pek::Input.ClientHeight / 2, 40);

    form->Clock()->Stop();
    QTest::qWait(50);
    QCOMPARE(GrabDiffers(form->View()), QString());

    // pek.cfg keeps the logical size, which opens the same window again.
    form->SetClientSize(700, 500);
    QTRY_COMPARE(form->View()->size(), QSize(700, 500));
    QCOMPARE(BufferMismatch(QSize(700, 500), ratio), QString());
    game.Stop();
    QFile cfg(game.Path("pek.cfg"));
    QVERIFY(cfg.open(QIODevice::ReadOnly));
    QCOMPARE(cfg.readAll().mid(8), ClientSizeRecord(700, 500));
    cfg.close();
    form = game.Start();
    QTRY_COMPARE(form->View()->size(), QSize(700, 500));
    QCOMPARE(BufferMismatch(QSize(700, 500), ratio), QString());
}

void HiDpiTest::saverDrawsAtDevicePixels() {
    pek::TPek_Scr_Form1 form(pek::SaverPlacement::FullScreen);
    form.ShowSaver();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.size(), form.screen()->geometry().size());
    const double ratio = form.devicePixelRatioF();
    QCOMPARE(BufferMismatch(form.size(), ratio), QString());
    const int ticks = form.Clock()->TicksRun();
    QTRY_VERIFY(form.Clock()->TicksRun() > ticks + 5);
    form.Clock()->Stop();
    QTest::qWait(50);
    QCOMPARE(GrabDiffers(&form), QString());
    form.close();
    pek::UseSceneTable(nullptr);
}

// Needs two screens of different scale side by side (the offscreen
// platform's configuration file); skipped on one screen.
void HiDpiTest::moveToAScreenOfAnotherScale() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
        QSKIP("needs two screens of different scale");
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    form->SetClientSize(640, 480);
    form->move(screens[0]->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(form->View()->size(), QSize(640, 480));
    QTRY_COMPARE(form->View()->devicePixelRatioF(), screens[0]->devicePixelRatio());
    QCOMPARE(BufferMismatch(QSize(640, 480), screens[0]->devicePixelRatio()), QString());

    form->move(screens[1]->geometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(form->View()->devicePixelRatioF(), screens[1]->devicePixelRatio());
    QTRY_COMPARE(BufferMismatch(QSize(640, 480), screens[1]->devicePixelRatio()), QString());
    const int ticks = form->Clock()->TicksRun();
    QTRY_VERIFY(form->Clock()->TicksRun() > ticks + 5);
    form->Clock()->Stop();
    QTest::qWait(50);
    QCOMPARE(GrabDiffers(form->View()), QString());
    // The size stays logical.
    QCOMPARE(form->View()->size(), QSize(640, 480));
    QCOMPARE(QSize(pek::Settings.ClientWidth, pek::Settings.ClientHeight), QSize(640, 480));
    QCOMPARE(pek::Input.ClientWidth, 640);
}

}  // namespace

QObject* MakeHiDpiTest() { return new HiDpiTest; }

#include "hidpi_test.moc"
