// The About box: its fixed layout and texts, opened by ﾊﾞｰｼﾞｮﾝ情報 and closed
// by Ok or Enter while the game's clock keeps running behind it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game_fixture.h"
#include "qt/about/pek_ver.h"
#include "qt/shell/clock.h"

namespace {

using pek::test::GameFixture;

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function and every data row, so each row of closes
    // starts from a freshly started game; a failed start-up fails that row.
    void init() { Game = std::make_unique<GameFixture>(); QVERIFY(Game->Start()->StartedUp()); }
    void cleanup() { Game.reset(); }
    void layout();
    void closes_data();
    void closes();

private:
    std::unique_ptr<GameFixture> Game;
};

void AboutTest::layout() {
    pek::TVerForm* box = Game->Form()->VerForm();
    QCOMPARE(box->objectName(), QStringLiteral("VerForm"));
    QCOMPARE(box->windowTitle(), QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(box->size(), QSize(211, 116));
    // Equal minimum and maximum sizes mean the box cannot be resized.
    QCOMPARE(box->minimumSize(), box->maximumSize());  // fixed
    QCOMPARE(box->Image1->geometry(), QRect(8, 8, 32, 32));
    QVERIFY(!box->Image1->pixmap().isNull());
    struct Label {
        QLabel* Widget;
        QPoint At;
        int Pixels;
        bool Bold;
        const char* Text;  // null: any non-empty notice
    };
    // Each entry holds the expected position, pixel size and boldness; the third label's text is
    // only required to be non-empty.
    const Label labels[] = {{box->Label1, {56, 8}, 16, true, "ぺけたくんハイ!"},
                            {box->Label2, {104, 32}, 13, false, "Ver. 1.10"},
                            {box->Label3, {72, 56}, 13, false, nullptr}};
    for (const Label& l : labels) {
        QCOMPARE(l.Widget->pos(), l.At);
        QCOMPARE(l.Widget->font().pixelSize(), l.Pixels);
        QCOMPARE(l.Widget->font().bold(), l.Bold);
        if (l.Text) QCOMPARE(l.Widget->text(), QString::fromUtf8(l.Text));
        QVERIFY(!l.Widget->text().isEmpty());
        // The text fits inside the box.
        QVERIFY2(l.Widget->geometry().right() < box->width(), qPrintable(l.Widget->text()));
    }
    QCOMPARE(box->Button1->geometry(), QRect(128, 80, 73, 33));
    QCOMPARE(box->Button1->text(), QStringLiteral("Ok"));
    // As the default button, Button1 is what the Enter key presses, which the Enter row of closes
    // depends on.
    QVERIFY(box->Button1->isDefault());
}

void AboutTest::closes_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Ok button") << false;
    QTest::newRow("Enter key") << true;
}

void AboutTest::closes() {
    QFETCH(bool, byEnter);
    pek::TVerForm* box = Game->Form()->VerForm();
    const qint64 ticksBefore = Game->Form()->Clock()->TicksRun();
    // Starts at -1, so if the watch never runs, the check at the end fails.
    qint64 ticksWhileOpen = -1;
    bool wasModal = false;
    pek::test::ModalWatch watch([&] {
        wasModal = QApplication::activeModalWidget() == box;
        // The clock keeps running behind the box: wait (bounded) for three ticks.
        (void)QTest::qWaitFor([&] { return Game->Form()->Clock()->TicksRun() - ticksBefore >= 3; }, 10000);
        ticksWhileOpen = Game->Form()->Clock()->TicksRun() - ticksBefore;
        if (byEnter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(box->Button1, Qt::LeftButton);
    });
    // The checks below read values set inside the watch, so they rely on trigger returning only
    // after the box has closed.
    Game->Form()->findChild<QAction*>(QStringLiteral("About1"))->trigger();
    QVERIFY(wasModal);
    QVERIFY(!box->isVisible());
    QVERIFY2(ticksWhileOpen >= 3, qPrintable(QString::number(ticksWhileOpen)));
}

}  // namespace

// Returns a new AboutTest on the heap for a test runner to execute.
QObject* MakeAboutTest() { return new AboutTest; }

#include "about_test.moc"
