// The replays in the high-score dialog: a リプレイ button on the rows that
// have one (none while a name is asked); the button plays the run in the game
// window with the cursor free until Esc brings back the title; a replay that
// cannot be read is refused with a message that says why.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "game_fixture.h"
#include "score_tables.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "qt/scores/pek_hiscore.h"
#include "replay/replay.h"
#include "replay/store.h"
#include "scores/hiscore_dialog.h"

namespace {

using pek::HighScoreKind;
using pek::test::GameFixture;

// Shorthand for the kak table's info, which ShowHighScores, EnterHighScoreRow and KeepReplayAtRow
// all take.
const pek::ScoreTableInfo& Kak() { return pek::ScoreTableOf(HighScoreKind::Kak); }

// A replay of a street race that idles for a while before its result: long
// enough to be stopped while it plays.
pek::ReplayRecord IdleRace() {
    // Fixed start event, seed, table, score and rank. One zero point is kept for each game event.
    // The stream holds 3000 ticks appended one at a time with ActionUp and nothing else, so the
    // race idles; Ticks must match that count. The stream ends with the entry for the table and
    // score.
    pek::ReplayRecord r;
    r.Start = pek::EventKak;
    r.Seed = 1234;
    r.Table = static_cast<pek::i32>(HighScoreKind::Kak);
    r.Score = 30000;
    r.Rank = 1;
    r.Points.assign(pek::GameEvents.size(), 0);
    for (int i = 0; i < 3000; ++i) pek::AppendTick(r.Stream, {0, pek::ActionUp, 0}, 1);
    r.Ticks = 3000;
    pek::AppendEntryBegin(r.Stream, r.Table, r.Score);
    return r;
}

// Puts `bytes` as the replay of row `row` of the kak table.
void KeepBytes(int row, const std::string& bytes) {
    // Rows are numbered from 1 here but stored from 0. The bytes are kept in memory exactly as
    // given, so damaged data also reaches the dialog.
    pek::ReplayRow& r = pek::Replays.Store.Rows[static_cast<std::size_t>(HighScoreKind::Kak)][static_cast<std::size_t>(row - 1)];
    r.InMemory = true;
    r.Bytes = bytes;
}

class ReplayDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Game = std::make_unique<GameFixture>(); QVERIFY(Game->Start()->StartedUp()); }
    void cleanup() { Game.reset(); }
    void buttonsOnTheRowsWithAReplay();
    void playsInTheWindowUntilEsc();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();

private:
    pek::TForm3* Dialog() { return Game->Form()->HighScoreDialog(); }
    std::unique_ptr<GameFixture> Game;
};

// Only row 2 has bytes, so only its button shows, and it must lie inside the dialog. While a name
// is asked for row 1, no button may show. Once the entry has closed, the dialog width is 305, the
// width without the replay column.
void ReplayDialogTest::buttonsOnTheRowsWithAReplay() {
    KeepBytes(2, pek::ReplayFileBytes(IdleRace()));
    pek::ShowHighScores(Kak());
    QVERIFY(Dialog()->isVisible());
    QVERIFY(!Dialog()->ReplayButton(1)->isVisible());
    QVERIFY(Dialog()->ReplayButton(2)->isVisible());
    QVERIFY(!Dialog()->ReplayButton(3)->isVisible());
    QCOMPARE(Dialog()->ReplayButton(2)->text(), QStringLiteral("リプレイ"));
    QVERIFY2(Dialog()->rect().contains(Dialog()->ReplayButton(2)->geometry()), "the column is there");

    bool anyWhileAsking = true;
    pek::test::ModalWatch watch([&] {
        anyWhileAsking = false;
        for (int row = 1; row <= 3; ++row) anyWhileAsking |= Dialog()->ReplayButton(row)->isVisible();
        QTest::keyClick(Dialog()->Edit(1), Qt::Key_Return);
    });
    pek::EnterHighScoreRow(Kak(), 1);
    QVERIFY(watch.Ran());
    QVERIFY(!anyWhileAsking);
    QCOMPARE(Dialog()->width(), 305);  // no column without a button
}

void ReplayDialogTest::playsInTheWindowUntilEsc() {
    // Row 1 is first cleared with a null record and then given the idle race. The best score is
    // read before playing, so it can be checked that a replay scoring 30000 leaves the table
    // alone.
    pek::KeepReplayAtRow(Kak(), 1, nullptr);
    const pek::ReplayRecord race = IdleRace();
    pek::KeepReplayAtRow(Kak(), 1, &race);
    const pek::i32 best = pek::TableOf(HighScoreKind::Kak)[0].Score;
    pek::ShowHighScores(Kak());
    QVERIFY(Dialog()->ReplayButton(1)->isVisible());
    // The click hides the dialog and starts the race in the kak play scene with the pointer not
    // captured. At least three ticks must play within 10 s, and the pointer must still be free.
    // Esc then stops the replay and returns to the title.
    QTest::mouseClick(Dialog()->ReplayButton(1), Qt::LeftButton);
    QVERIFY(!Dialog()->isVisible());
    QVERIFY(pek::ReplayPlaying());
    QCOMPARE(pek::CurrentScene(), pek::GameEvents[pek::EventKak]->PlayId);
    QVERIFY(!pek::Input.Captured);
    const long before = pek::ReplayTicksPlayed();
    QVERIFY(QTest::qWaitFor([&] { return pek::ReplayTicksPlayed() >= before + 3; }, 10000));
    QVERIFY(!pek::Input.Captured);

    pek::test::SendKey(Game->Form()->View(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(!pek::ReplayPlaying());
    QCOMPARE(pek::CurrentScene(), pek::SceneTitle);
    QCOMPARE(pek::TableOf(HighScoreKind::Kak)[0].Score, best);
}

void ReplayDialogTest::refusesWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // Every case starts from a correct file: the first half of it, a foreign header, or a copy
    // with the byte at offset 8 set to 2. The message shown must contain the given reason.
    const std::string whole = pek::ReplayFileBytes(IdleRace());
    std::string newer = whole;
    newer[8] = 2;
    QTest::newRow("cut short") << QByteArray::fromStdString(whole.substr(0, whole.size() / 2))
                               << QStringLiteral("途中で切れています");
    QTest::newRow("foreign") << QByteArray("GIF89a and more") << QStringLiteral("リプレイのファイルではありません");
    QTest::newRow("newer") << QByteArray::fromStdString(newer) << QStringLiteral("ファイルの版 2");
}

// The callback stops early if the modal widget is not a message box, which leaves shown empty so
// the contains check fails. Accepting the box closes it. After a refusal no replay plays and the
// title scene stays.
void ReplayDialogTest::refusesWhatItCannotRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    KeepBytes(1, bytes.toStdString());
    pek::ShowHighScores(Kak());
    QString shown;
    pek::test::ModalWatch watch([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = box->text();
        box->accept();
    });
    QTest::mouseClick(Dialog()->ReplayButton(1), Qt::LeftButton);
    QVERIFY(watch.Ran());
    QVERIFY2(shown.contains(reason), qPrintable(shown));
    QVERIFY(!pek::ReplayPlaying());
    QCOMPARE(pek::CurrentScene(), pek::SceneTitle);
}

}  // namespace

// Returns a new test object with no parent, so the caller owns it and must delete it.
QObject* MakeReplayDialogTest() { return new ReplayDialogTest; }

#include "replay_dialog_test.moc"
