// The start commands, pause and resume with the ポーズ check mark, the
// automatic pause, and the key and mouse handlers of the client area.
#include <QAction>
#include <QApplication>
#include <QTest>

#include "game_fixture.h"
#include "shell/clock.h"
#include "shell/input.h"
#include "shell/scenes.h"

namespace {

using pek::test::GameFixture;

class CommandTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Game = std::make_unique<GameFixture>(); QVERIFY(Game->Start()->StartedUp()); }
    void cleanup() { Game.reset(); }
    void startCommands_data();
    void startCommands();
    void pauseAndResumeTitle();
    void pauseAndResumePlay();
    void altKeyPausesOnlyAnEvent();
    void losingFocusPausesOnlyAnEvent();
    void actionButton();
    void shiftBurst();

private:
    QAction* Item(const char* name) { return Game->Form()->findChild<QAction*>(QString::fromLatin1(name)); }
    std::unique_ptr<GameFixture> Game;
};

void CommandTest::startCommands_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("challenge");
    QTest::newRow("開始 F2") << "KS1" << int(pek::SceneKakTitleCard) << true;
    QTest::newRow("かけぬけろ F5") << "K1" << int(pek::SceneKakPlay) << false;
}

void CommandTest::startCommands() {
    QFETCH(QString, item);
    QFETCH(int, scene);
    QFETCH(bool, challenge);
    // Given during a pause: the command starts at once and clears the mark.
    Item("P1")->trigger();
    QVERIFY(Item("P1")->isChecked());
    pek::Scenes.ChallengeMode = !challenge;
    Game->Form()->findChild<QAction*>(item)->trigger();
    QCOMPARE(pek::CurrentScene(), scene);
    QCOMPARE(pek::Scenes.ChallengeMode, challenge);
    QVERIFY(!Item("P1")->isChecked());
    QVERIFY(!pek::IsPaused());
}

void CommandTest::pauseAndResumeTitle() {
    QCOMPARE(pek::CurrentScene(), int(pek::SceneTitle));
    Item("P1")->trigger();
    QVERIFY(Item("P1")->isChecked());
    QCOMPARE(pek::CurrentScene(), int(pek::ScenePaused));
    Item("P1")->trigger();
    QVERIFY(!Item("P1")->isChecked());
    QCOMPARE(pek::CurrentScene(), int(pek::SceneTitle));
    QVERIFY(!pek::Input.Captured);
    QVERIFY(Game->Form()->View()->cursor().shape() != Qt::BlankCursor);
}

void CommandTest::pauseAndResumePlay() {
    Item("K1")->trigger();
    QVERIFY(pek::Input.Captured);
    QCOMPARE(Game->Form()->View()->cursor().shape(), Qt::BlankCursor);
    QTest::keyClick(Game->Form()->View(), Qt::Key_F3);
    QVERIFY(Item("P1")->isChecked());
    QVERIFY(!pek::Input.Captured);
    QVERIFY(Game->Form()->View()->cursor().shape() != Qt::BlankCursor);
    QTest::keyClick(Game->Form()->View(), Qt::Key_F3);
    QVERIFY(!Item("P1")->isChecked());
    QCOMPARE(pek::CurrentScene(), int(pek::SceneKakPlay));
    QVERIFY(pek::Input.Captured);
}

void CommandTest::altKeyPausesOnlyAnEvent() {
    using pek::test::SendKey;
    QWidget* view = Game->Form()->View();
    auto altAlone = [&] {
        SendKey(view, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
        SendKey(view, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    };
    altAlone();
    QVERIFY(!Item("P1")->isChecked());
    QCOMPARE(pek::CurrentScene(), int(pek::SceneTitle));
    Item("K1")->trigger();
    altAlone();
    QVERIFY(Item("P1")->isChecked());
    QCOMPARE(pek::CurrentScene(), int(pek::ScenePaused));
    // Ctrl+Alt is not "only Alt".
    Item("K1")->trigger();
    SendKey(view, QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier);
    SendKey(view, QEvent::KeyRelease, Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!Item("P1")->isChecked());
    // A letter with only Alt held pauses too.
    SendKey(view, QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier);
    QVERIFY(Item("P1")->isChecked());
}

void CommandTest::losingFocusPausesOnlyAnEvent() {
    // The window system reports that another program took the focus, then
    // that this one has it again (the offscreen platform has no other program).
    auto leaveAndComeBack = [&] {
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
    };
    leaveAndComeBack();
    QCOMPARE(pek::CurrentScene(), int(pek::SceneTitle));
    QVERIFY(!Item("P1")->isChecked());
    Item("K1")->trigger();
    leaveAndComeBack();
    QVERIFY(Item("P1")->isChecked());
    QCOMPARE(pek::CurrentScene(), int(pek::ScenePaused));
    QVERIFY(!pek::Input.Captured);
    // Coming back does not resume.
    QTest::qWait(100);
    QCOMPARE(pek::CurrentScene(), int(pek::ScenePaused));
}

void CommandTest::actionButton() {
    QWidget* view = Game->Form()->View();
    struct Step {
        const char* What;
        std::function<void()> Do;
        int Want;
    };
    const Step steps[] = {
        {"space down", [&] { QTest::keyPress(view, Qt::Key_Space); }, pek::ActionPressed},
        {"space up", [&] { QTest::keyRelease(view, Qt::Key_Space); }, pek::ActionUp},
        {"left button down", [&] { QTest::mousePress(view, Qt::LeftButton); }, pek::ActionPressed},
        {"left button up", [&] { QTest::mouseRelease(view, Qt::LeftButton); }, pek::ActionUp},
        {"right button down", [&] { QTest::mousePress(view, Qt::RightButton); }, pek::ActionPressed},
        {"space up while the button is held", [&] { QTest::keyRelease(view, Qt::Key_Space); }, pek::ActionUp},
        {"right button up", [&] { QTest::mouseRelease(view, Qt::RightButton); }, pek::ActionUp},
        {"space down again", [&] { QTest::keyPress(view, Qt::Key_Space); }, pek::ActionPressed},
        {"held (a tick saw it)", [&] { pek::Input.ActionButton = pek::ActionHeld; }, pek::ActionHeld},
        {"auto-repeat release is no release",
         [&] {
             QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
             QApplication::sendEvent(view, &repeat);
         },
         pek::ActionHeld},
        {"auto-repeat press is a new press",
         [&] {
             QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
             QApplication::sendEvent(view, &repeat);
         },
         pek::ActionPressed},
    };
    // Hold the clock still so that no tick moves 1 to 2 between the steps.
    Game->Form()->Clock()->Stop();
    for (const Step& step : steps) {
        step.Do();
        QVERIFY2(pek::Input.ActionButton == step.Want, step.What);
    }
}

void CommandTest::shiftBurst() {
    using pek::test::SendKey;
    QWidget* view = Game->Form()->View();
    Game->Form()->Clock()->Stop();
    pek::Input.ShiftBurst = 0;
    struct Step {
        const char* What;
        QEvent::Type Type;
        Qt::KeyboardModifiers Modifiers;  // as the window system reports them
        bool AutoRepeat;
        int Bursts;  // bursts added up to here
    };
    const Step steps[] = {
        {"Shift pressed", QEvent::KeyPress, Qt::NoModifier, false, 1},
        {"held: auto-repeat", QEvent::KeyPress, Qt::ShiftModifier, true, 1},
        {"released, reported with Shift", QEvent::KeyRelease, Qt::ShiftModifier, false, 1},
        {"pressed again", QEvent::KeyPress, Qt::NoModifier, false, 2},
        {"released", QEvent::KeyRelease, Qt::ShiftModifier, false, 2},
        {"pressed with Ctrl held", QEvent::KeyPress, Qt::ControlModifier, false, 2},
    };
    for (const Step& step : steps) {
        SendKey(view, step.Type, Qt::Key_Shift, step.Modifiers, step.AutoRepeat);
        QVERIFY2(pek::Input.ShiftBurst == step.Bursts * pek::ShiftBurstTravel, step.What);
    }
}

}  // namespace

QObject* MakeCommandTest() { return new CommandTest; }

#include "command_test.moc"
