// The saver window on the offscreen platform: full screen it ends on a key, a
// click or the second mouse movement (never the first) and hides the cursor;
// on the desktop no input ends it; while it runs its clock cycles the saver's
// title and clips and its frames are drawn.
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "loop/scenes.h"
#include "qt/saver/scr_form.h"
#include "qt/shell/clock.h"
#include "render/backbuffer.h"

namespace {

using pek::SaverPlacement;
using pek::TPek_Scr_Form1;

void Move(QWidget* w, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
void Click(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}
void Key(QWidget* w) { QTest::keyClick(w, Qt::Key_A); }

class SaverWindowTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        Form.reset();
        pek::UseSceneTable(nullptr);
    }
    void closingRules_data();
    void closingRules();
    void runsTitlesAndClips();

private:
    std::unique_ptr<TPek_Scr_Form1> Form;
};

// What each input does: the number of events before the window closes (0:
// it never closes).
void SaverWindowTest::closingRules_data() {
    QTest::addColumn<int>("placement");
    QTest::addColumn<int>("input");  // 0 move, 1 click, 2 key
    QTest::addColumn<int>("closesAfter");
    const int full = static_cast<int>(SaverPlacement::FullScreen);
    const int desktop = static_cast<int>(SaverPlacement::Desktop);
    QTest::newRow("full screen, mouse moves") << full << 0 << 2;
    QTest::newRow("full screen, a click") << full << 1 << 1;
    QTest::newRow("full screen, a key") << full << 2 << 1;
    QTest::newRow("desktop, mouse moves") << desktop << 0 << 0;
    QTest::newRow("desktop, clicks") << desktop << 1 << 0;
    QTest::newRow("desktop, keys") << desktop << 2 << 0;
}

void SaverWindowTest::closingRules() {
    QFETCH(int, placement);
    QFETCH(int, input);
    QFETCH(int, closesAfter);
    Form = std::make_unique<TPek_Scr_Form1>(static_cast<SaverPlacement>(placement));
    const bool full = placement == static_cast<int>(SaverPlacement::FullScreen);
    QCOMPARE(Form->CloseOnKey, full);
    QCOMPARE(Form->CloseOnClick, full);
    QCOMPARE(Form->CloseOnMouseMove, full);
    QCOMPARE(Form->cursor().shape() == Qt::BlankCursor, full);
    Form->ShowSaver();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QSignalSpy closed(Form.get(), &TPek_Scr_Form1::Closed);
    for (int n = 1; n <= 4; ++n) {
        if (input == 0) Move(Form.get(), QPoint(10 * n, 10 * n));
        if (input == 1) Click(Form.get());
        if (input == 2) Key(Form.get());
        const bool shouldBeClosed = closesAfter != 0 && n >= closesAfter;
        QCOMPARE(closed.count() > 0, shouldBeClosed);
        if (shouldBeClosed) break;
    }
    if (closesAfter != 0) QVERIFY(!Form->isVisible());
}

void SaverWindowTest::runsTitlesAndClips() {
    Form = std::make_unique<TPek_Scr_Form1>(SaverPlacement::FullScreen);
    Form->ShowSaver();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    QCOMPARE(pek::CurrentScene(), pek::SceneTitle);
    QCOMPARE(pek::BackBuffer.Height, Form->height());
    // Within a minute of ticks a clip starts and the title comes back.
    QTRY_VERIFY_WITH_TIMEOUT(pek::CurrentScene() < 0, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(pek::CurrentScene() == pek::SceneTitle, 60000);
    QVERIFY(Form->Clock()->TicksRun() > 16);
}

}  // namespace

QObject* MakeSaverWindowTest() { return new SaverWindowTest; }

#include "saver_window_test.moc"
