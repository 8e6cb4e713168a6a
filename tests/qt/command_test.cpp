// The start commands, pause and resume with the ポーズ check mark, the
// automatic pause, and the key and mouse handlers of the client area.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "game_fixture.h"
#include "score_tables.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/game_start.h"
#include "qt/shell/clock.h"
#include "scores/hiscore.h"

namespace {

using pek::test::GameFixture;

// Stand-ins for the events' start routines: what they do to the shell (clear
// the texts, capture the cursor, set their scene) and nothing of their rules,
// so that these tests see the menu and the window, not the events.
pek::i32 PlayId(int event) { return pek::GameEvents[static_cast<std::size_t>(event)]->PlayId; }
template <int Event>
void StandInStartPlay() {
    pek::CaptureMouse();
    pek::SetScene(PlayId(Event));
}
template <int Event>
void StandInStartTitleCard() {
    pek::CaptureMouse();
    pek::SetScene(PlayId(Event) + 1);
}
void DoNothing() {}

// The game's table with the events' ids and the stand-in starts.
struct StandInTable {
    std::array<pek::EventExport, pek::EventCount> Events{};
    std::array<const pek::EventExport*, pek::EventCount> List{};
    pek::SceneTable Table{};

    StandInTable() {
        const pek::SceneRoutine plays[] = {StandInStartPlay<0>, StandInStartPlay<1>, StandInStartPlay<2>,
                                           StandInStartPlay<3>, StandInStartPlay<4>};
        const pek::SceneRoutine cards[] = {StandInStartTitleCard<0>, StandInStartTitleCard<1>,
                                           StandInStartTitleCard<2>, StandInStartTitleCard<3>,
                                           StandInStartTitleCard<4>};
        for (std::size_t e = 0; e < pek::EventCount; ++e) {
            pek::EventExport& r = Events[e];
            r = *pek::GameEvents[e];
            r.StartPlay = plays[e];
            r.StartTitleCard = cards[e];
            r.Update = r.Draw = r.TitleCardUpdate = r.TitleCardDraw = DoNothing;
            r.InstructionsUpdate = r.InstructionsDraw = DoNothing;
            List[e] = &r;
        }
        Table = pek::GameScenes;
        Table.Events = List;
    }
};

class CommandTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Game = std::make_unique<GameFixture>();
        QVERIFY(Game->Start()->StartedUp());
        pek::UseSceneTable(&StandIns.Table);
    }
    void cleanup() {
        Game.reset();
        pek::UseSceneTable(nullptr);
    }
    void startCommands_data();
    void startCommands();
    void pauseAndResumeTitle();
    void pauseAndResumePlay();
    void altKeyPausesOnlyAnEvent();
    void losingFocusPausesOnlyAnEvent();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void clockSleepsBetweenTicks();
    void actionButton();
    void shiftBurst();

private:
    QAction* Item(const char* name) { return Game->Form()->findChild<QAction*>(QString::fromLatin1(name)); }
    std::unique_ptr<GameFixture> Game;
    StandInTable StandIns;
};

void CommandTest::startCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("scene");
    QTest::addColumn<bool>("challenge");
    QTest::newRow("開始 F2") << int(Qt::Key_F2) << PlayId(pek::EventKak) + 1 << true;
    QTest::newRow("かけぬけろ F5") << int(Qt::Key_F5) << PlayId(pek::EventKak) << false;
    QTest::newRow("とびばこ F6") << int(Qt::Key_F6) << PlayId(pek::EventTob) << false;
    QTest::newRow("おおおか F7") << int(Qt::Key_F7) << PlayId(pek::EventOok) << false;
    QTest::newRow("ひとなげ F8") << int(Qt::Key_F8) << PlayId(pek::EventHng) << false;
    QTest::newRow("ふぁいやー F9") << int(Qt::Key_F9) << PlayId(pek::EventGfi) << false;
}

void CommandTest::startCommands() {
    QFETCH(int, key);
    QFETCH(int, scene);
    QFETCH(bool, challenge);
    // Given during a pause: the command starts at once and clears the mark.
    Item("P1")->trigger();
    QVERIFY(Item("P1")->isChecked());
    pek::Scenes.ChallengeMode = !challenge;
    QTest::keyClick(Game->Form()->View(), Qt::Key(key));
    QCOMPARE(pek::CurrentScene(), scene);
    QCOMPARE(pek::Scenes.ChallengeMode, challenge);
    QVERIFY(!Item("P1")->isChecked());
    QVERIFY(!pek::IsPaused());
    QVERIFY(pek::Input.Captured);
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
    QCOMPARE(pek::CurrentScene(), PlayId(pek::EventKak));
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

void CommandTest::resetAsksFirst_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("reset");
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("box closed") << "close" << false;
}

void CommandTest::resetAsksFirst() {
    QFETCH(QString, answer);
    QFETCH(bool, reset);
    for (const pek::HighScoreKind kind : pek::HighScoreFileOrder)
        pek::TableOf(kind)[0] = {static_cast<pek::i32>(pek::ScoreTableOf(kind).LowerIsBetter ? 5 : 77777), "champion"};
    QString text;
    bool warning = false, okAndCancel = false;
    pek::test::ModalWatch watch([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        warning = box->icon() == QMessageBox::Warning;
        okAndCancel = box->standardButtons() == (QMessageBox::Ok | QMessageBox::Cancel);
        if (answer == "ok") box->button(QMessageBox::Ok)->click();
        if (answer == "cancel") box->button(QMessageBox::Cancel)->click();
        if (answer == "close") box->close();
    });
    Item("K5")->trigger();
    QVERIFY(watch.Ran());
    QCOMPARE(text, QString::fromUtf8("ﾊｲｽｺｱを初期化します"));
    QVERIFY(warning);
    QVERIFY(okAndCancel);
    for (const pek::HighScoreKind kind : pek::HighScoreFileOrder) {
        const pek::HighScoreEntry& best = pek::TableOf(kind)[0];
        QCOMPARE(best.Name == "champion", !reset);
        if (reset) QCOMPARE(best.Score, pek::ScoreTableOf(kind).DefaultScore);
    }
}

void CommandTest::clockSleepsBetweenTicks() {
    // The clock wakes for the tick boundaries, not continuously: a timer that
    // fires a little early costs one extra call before its tick, no more.
    pek::FrameClock* clock = Game->Form()->Clock();
    const qint64 calls0 = clock->IdleCalls(), ticks0 = clock->TicksRun();
    // However long a busy machine takes for them, count the calls of 10 ticks.
    QVERIFY(QTest::qWaitFor([&] { return clock->TicksRun() - ticks0 >= 10; }, 20000));
    const qint64 calls = clock->IdleCalls() - calls0, ticks = clock->TicksRun() - ticks0;
    QVERIFY2(calls <= 2 * ticks + 2, qPrintable(QStringLiteral("%1 idle calls for %2 ticks").arg(calls).arg(ticks)));
}

void CommandTest::actionButton() {
    QWidget* view = Game->Form()->View();
    struct Step {
        const char* What;
        std::function<void()> Do;
        int Want;
        bool Pending;  // released before a tick saw the press: the next tick sees it pressed
    };
    const auto tick = [&] {
        // Let the clock run until a tick has seen the button (the title does
        // not read it), then hold it still again.
        pek::FrameClock* clock = Game->Form()->Clock();
        const qint64 before = clock->TicksRun();
        clock->Start();
        (void)QTest::qWaitFor([&] { return clock->TicksRun() > before; }, 10000);
        clock->Stop();
    };
    const Step steps[] = {
        {"space down", [&] { QTest::keyPress(view, Qt::Key_Space); }, pek::ActionPressed, false},
        {"space up before a tick", [&] { QTest::keyRelease(view, Qt::Key_Space); }, pek::ActionPressed, true},
        {"left button down", [&] { QTest::mousePress(view, Qt::LeftButton); }, pek::ActionPressed, false},
        {"left button up before a tick", [&] { QTest::mouseRelease(view, Qt::LeftButton); }, pek::ActionPressed, true},
        {"a tick saw the press", tick, pek::ActionUp, false},
        {"right button down", [&] { QTest::mousePress(view, Qt::RightButton); }, pek::ActionPressed, false},
        {"held (a tick saw it)", tick, pek::ActionHeld, false},
        {"space up while the button is held", [&] { QTest::keyRelease(view, Qt::Key_Space); }, pek::ActionUp, false},
        {"right button up", [&] { QTest::mouseRelease(view, Qt::RightButton); }, pek::ActionUp, false},
        {"space down again", [&] { QTest::keyPress(view, Qt::Key_Space); }, pek::ActionPressed, false},
        {"held again", tick, pek::ActionHeld, false},
        {"auto-repeat release is no release",
         [&] {
             QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
             QApplication::sendEvent(view, &repeat);
         },
         pek::ActionHeld, false},
        {"auto-repeat press is a new press",
         [&] {
             QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
             QApplication::sendEvent(view, &repeat);
         },
         pek::ActionPressed, false},
    };
    // Hold the clock still so that no tick moves 1 to 2 between the steps.
    Game->Form()->Clock()->Stop();
    for (const Step& step : steps) {
        step.Do();
        QVERIFY2(pek::Input.ActionButton == step.Want, step.What);
        QVERIFY2(pek::Input.ReleasePending == step.Pending, step.What);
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
    // Window systems report a modifier key's own flag either as it was before
    // the event (X11) or as it is after it; both must give the same bursts.
    const Step steps[] = {
        {"pressed (state before)", QEvent::KeyPress, Qt::NoModifier, false, 1},
        {"held: auto-repeat", QEvent::KeyPress, Qt::ShiftModifier, true, 1},
        {"released (state before)", QEvent::KeyRelease, Qt::ShiftModifier, false, 1},
        {"pressed again (state after)", QEvent::KeyPress, Qt::ShiftModifier, false, 2},
        {"released (state after)", QEvent::KeyRelease, Qt::NoModifier, false, 2},
        {"pressed a third time", QEvent::KeyPress, Qt::NoModifier, false, 3},
        {"released", QEvent::KeyRelease, Qt::ShiftModifier, false, 3},
        {"pressed with Ctrl held", QEvent::KeyPress, Qt::ControlModifier, false, 3},
    };
    for (const Step& step : steps) {
        SendKey(view, step.Type, Qt::Key_Shift, step.Modifiers, step.AutoRepeat);
        QVERIFY2(pek::Input.ShiftBurst == step.Bursts * pek::ShiftBurstTravel, step.What);
    }
}

}  // namespace

QObject* MakeCommandTest() { return new CommandTest; }

#include "command_test.moc"
