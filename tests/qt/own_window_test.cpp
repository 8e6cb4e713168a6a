// The game window and the program's other windows: any of them opening during
// an event pauses it and frees the pointer (the name entry excepted), closing
// them does not resume; after a lone Alt or a menu closed with Esc and the
// resume, Space and Shift reach the game, not the menu bar.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "game_fixture.h"
#include "score_tables.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "qt/about/pek_ver.h"
#include "qt/scores/pek_hiscore.h"
#include "qt/shell/clock.h"
#include "qt/shell/help_viewer.h"
#include "qt/shell/menu.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"

namespace {

using pek::test::GameFixture;
using pek::test::SendKey;

class OwnWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Game = std::make_unique<GameFixture>(); QVERIFY(Game->Start()->StartedUp()); }
    void cleanup() { Game.reset(); }
    void openingPausesOnlyAnEvent_data();
    void openingPausesOnlyAnEvent();
    void nameEntryKeepsTheRace();
    void gameHasTheKeysAfterTheMenuBar_data();
    void gameHasTheKeysAfterTheMenuBar();

private:
    QAction* Item(const char* name) { return Game->Form()->findChild<QAction*>(QString::fromLatin1(name)); }
    QWidget* View() { return Game->Form()->View(); }
    // Opens the named window of ours, runs `whileOpen` with it open, closes it.
    void OpenAndClose(const QString& window, const std::function<void()>& whileOpen);
    // Sends a key press and release to whatever has the keyboard focus, as the
    // window system would.
    void KeyToFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    std::unique_ptr<GameFixture> Game;
};

void OwnWindowTest::OpenAndClose(const QString& window, const std::function<void()>& whileOpen) {
    pek::TPek_Main_Form* form = Game->Form();
    if (window == "help") {
        QTest::keyClick(View(), Qt::Key_F1);
        QVERIFY(form->Help()->isVisible());
        whileOpen();
        form->Help()->close();
    } else if (window == "table") {
        Item("K3")->trigger();
        QVERIFY(form->HighScoreDialog()->isVisible());
        whileOpen();
        form->HighScoreDialog()->close();
    } else {  // the About box and the reset question are modal
        pek::test::ModalWatch watch([&] {
            whileOpen();
            QApplication::activeModalWidget()->close();
        });
        Item(window == "about" ? "About1" : "K5")->trigger();
        QVERIFY(watch.Ran());
    }
}

void OwnWindowTest::openingPausesOnlyAnEvent_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("inRace");
    for (const char* window : {"help", "about", "table", "reset"}) {
        QTest::addRow("%s during a race", window) << QString::fromLatin1(window) << true;
        QTest::addRow("%s on the title", window) << QString::fromLatin1(window) << false;
    }
}

void OwnWindowTest::openingPausesOnlyAnEvent() {
    QFETCH(QString, window);
    QFETCH(bool, inRace);
    if (inRace) {
        QTest::keyClick(View(), Qt::Key_F5);
        QVERIFY(pek::Input.Captured);
    }
    const int before = pek::CurrentScene();
    bool paused = false, marked = false, held = true, hidden = true;
    OpenAndClose(window, [&] {
        paused = pek::CurrentScene() == pek::ScenePaused;
        marked = Item("P1")->isChecked();
        held = pek::Input.Captured;
        hidden = View()->cursor().shape() == Qt::BlankCursor;
    });
    QCOMPARE(paused, inRace);
    QCOMPARE(marked, inRace);
    QVERIFY(!held);
    QVERIFY(!hidden);
    if (!inRace) {
        QCOMPARE(pek::CurrentScene(), before);
        return;
    }
    // Closed again, it stays paused until the pause command resumes.
    Game->Form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Game->Form()));
    QTest::qWait(100);
    QCOMPARE(pek::CurrentScene(), int(pek::ScenePaused));
    QTest::keyClick(View(), Qt::Key_F3);
    QCOMPARE(pek::CurrentScene(), before);
    QVERIFY(pek::Input.Captured);
}

void OwnWindowTest::nameEntryKeepsTheRace() {
    // The name entry belongs to the race's end: the result goes on behind it.
    QTest::keyClick(View(), Qt::Key_F5);
    for (pek::HighScoreEntry& entry : pek::TableOf(pek::HighScoreKind::Kak)) entry = {99999, ""};
    bool paused = true, held = false;
    int scene = 0;
    pek::test::ModalWatch watch([&] {
        paused = pek::IsPaused();
        held = pek::Input.Captured;
        scene = pek::CurrentScene();
        QTest::keyClick(Game->Form()->HighScoreDialog()->Edit(1), Qt::Key_Return);
    });
    pek::EnterHighScore(pek::ScoreTableOf(pek::HighScoreKind::Kak), 500);
    QVERIFY(watch.Ran());
    QVERIFY(!paused);
    QVERIFY(held);
    QCOMPARE(scene, pek::GameEvents[pek::EventKak]->PlayId);
}

void OwnWindowTest::KeyToFocus(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to) to = QApplication::focusWidget();
    QVERIFY(to);
    QTest::keyPress(to, Qt::Key(key), modifiers);
    to = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    QTest::keyRelease(to, Qt::Key(key), modifiers);
}

void OwnWindowTest::gameHasTheKeysAfterTheMenuBar_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("lone Alt, F3") << "alt";
    QTest::newRow("menu opened, closed with Esc, F3") << "menu";
}

void OwnWindowTest::gameHasTheKeysAfterTheMenuBar() {
    QFETCH(QString, how);
    QMenuBar* bar = Game->Form()->menuBar();
    QTest::keyClick(View(), Qt::Key_F5);
    Game->Form()->Clock()->Stop();  // no tick moves the button state between the steps
    if (how == "alt") {
        // Through the shortcut map, as the window system delivers it: the
        // menu bar watches for a lone Alt there.
        QTest::sendKeyEvent(QTest::Press, View(), Qt::Key_Alt, QString(), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, View(), Qt::Key_Alt, QString(), Qt::AltModifier);
    } else {
        QTest::keyClick(View(), Qt::Key_F3);
        bar->setActiveAction(Game->Form()->Menu().Submenu(QStringLiteral("File1"))->menuAction());
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
        KeyToFocus(Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
    }
    QVERIFY(pek::IsPaused());
    // The menu bar has the keyboard now, as it should while paused.
    QCOMPARE(QApplication::focusWidget(), bar);
    KeyToFocus(Qt::Key_F3);
    QVERIFY(!pek::IsPaused());
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(pek::Input.ActionButton, int(pek::ActionPressed));
    QVERIFY(!QApplication::activePopupWidget());
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
    pek::Input.ShiftBurst = 0;
    SendKey(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    QCOMPARE(pek::Input.ShiftBurst, pek::ShiftBurstTravel);
    SendKey(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
}

}  // namespace

QObject* MakeOwnWindowTest() { return new OwnWindowTest; }

#include "own_window_test.moc"
