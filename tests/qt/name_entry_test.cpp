// The high-score dialog: the modal name entry (the clock keeps ticking, the
// rows shift, the new row's edit is open and empty, every way of closing keeps
// the text) and the table shown from the menu, which gives way to an entry and
// closes when it loses activation. Both open on the game window, wherever it
// is; the names at rest are readable, long ones in full as a tooltip.
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include "game_fixture.h"
#include "score_tables.h"
#include "program/events.h"
#include "qt/scores/pek_hiscore.h"
#include "qt/shell/clock.h"
#include "scores/hiscore_dialog.h"
#include "text/sjis.h"

namespace {

using pek::HighScoreKind;
using pek::test::GameFixture;

// Formats the score with the table's unit and converts that text from Shift JIS to UTF-8, so it
// compares directly with what the dialog's score panels show.
QString ScoreCaption(HighScoreKind kind, qint32 score) {
    return QString::fromStdString(pek::SjisTextToUtf8(pek::ScoreText(pek::ScoreTableOf(kind).Unit, score)));
}

// Fills the three rows of the kind's table, in order, with the given scores and the names "first",
// "second" and "third". The names then show where each old row moved after an entry. Whatever the
// fixture's table held before is overwritten.
void SetTable(HighScoreKind kind, const std::array<qint32, 3>& scores) {
    const char* names[3] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) pek::TableOf(kind)[static_cast<std::size_t>(i)] = {scores[static_cast<std::size_t>(i)], names[i]};
}

class NameEntryTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a freshly started GameFixture and aborts if start-up fails. The fixture is
    // destroyed after the test, so no dialog or form outlives it.
    void init() { Game = std::make_unique<GameFixture>(); QVERIFY(Game->Start()->StartedUp()); }
    void cleanup() { Game.reset(); }
    void ticksRunWhileOpen();
    void rankAndShift_data();
    void rankAndShift();
    void everyCloseKeepsTheText_data();
    void everyCloseKeepsTheText();
    void shownTableGivesWayToTheEntry();
    void shownTableClosesWhenLeft();
    void opensOnTheGameWindow_data();
    void opensOnTheGameWindow();
    void namesAtRestReadable();
    void longNamesInFullAsTooltip_data();
    void longNamesInFullAsTooltip();

private:
    // The main form owns this one high-score dialog. Both the modal name entry and the table
    // opened from the menu use it, so tests can still inspect it after EnterHighScore has
    // returned.
    pek::TForm3* Dialog() { return Game->Form()->HighScoreDialog(); }
    std::unique_ptr<GameFixture> Game;
};

// A time of 500 beats the best kak time of 1000, so the entry asks for row 1. Inside the modal
// loop the test records what the open dialog looks like, waits for ticks, then types ABC and
// presses Enter. Afterwards the flag is cleared, the dialog is hidden, the name is stored and the
// row's edit is back at rest: disabled and read-only.
void NameEntryTest::ticksRunWhileOpen() {
    SetTable(HighScoreKind::Kak, {1000, 2000, 3000});
    // Starts at -1 so that a callback that never ran fails the tick check with a visible number.
    qint64 ticksWhileOpen = -1;
    bool flagWhileOpen = false, modal = false, editReady = false;
    pek::test::ModalWatch watch([&] {
        modal = QApplication::activeModalWidget() == Dialog();
        flagWhileOpen = pek::NameEntry.NameEntryOpen;
        QLineEdit* edit = Dialog()->Edit(1);
        // The platform activates the dialog after its loop has begun: the
        // focus may come a moment after this first look.
        const bool focused = QTest::qWaitFor([edit] { return edit->hasFocus(); }, 5000);
        editReady = edit->isEnabled() && !edit->isReadOnly() && edit->text().isEmpty() && focused;
        // The tick count is read only after the focus wait, so the three ticks are counted from a
        // dialog that is already fully open.
        const qint64 before = Game->Form()->Clock()->TicksRun();
        // Ticks go on inside the dialog's loop: wait (bounded) for three of them.
        (void)QTest::qWaitFor([&] { return Game->Form()->Clock()->TicksRun() - before >= 3; }, 10000);
        ticksWhileOpen = Game->Form()->Clock()->TicksRun() - before;
        QTest::keyClicks(edit, QStringLiteral("ABC"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    // EnterHighScore returns only once the dialog has closed, and it returns the rank that was
    // entered.
    QCOMPARE(pek::EnterHighScore(pek::ScoreTableOf(HighScoreKind::Kak), 500), 1);
    QVERIFY(modal);
    QVERIFY(flagWhileOpen);
    QVERIFY(editReady);
    QVERIFY2(ticksWhileOpen >= 3, qPrintable(QString::number(ticksWhileOpen)));
    QVERIFY(!pek::NameEntry.NameEntryOpen);
    QVERIFY(!Dialog()->isVisible());
    QCOMPARE(QString::fromStdString(pek::TableOf(HighScoreKind::Kak)[0].Name), QStringLiteral("ABC"));
    QVERIFY(!Dialog()->Edit(1)->isEnabled());
    QVERIFY(Dialog()->Edit(1)->isReadOnly());
}

// The kind is carried as an int and cast back in the test. In kak the lower score wins: 500 goes
// in front of 1000, and a tie ranks behind the existing entry. In tob the higher score wins: 6
// goes between 9 and 5, 5 moves to third and 2 drops out. A score equal to the last row does not
// rank (rank 0), and then the table stays as it was.
void NameEntryTest::rankAndShift_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QStringList>("namesAfter");
    const int kak = int(HighScoreKind::Kak), tob = int(HighScoreKind::Tob), hng = int(HighScoreKind::Hng);
    QTest::newRow("kak best time") << kak << QList<int>{1000, 2000, 3000} << 500 << 1 << QList<int>{500, 1000, 2000}
                                   << QStringList{"new", "first", "second"};
    QTest::newRow("kak equal to the best ranks second")
        << kak << QList<int>{1000, 2000, 3000} << 1000 << 2 << QList<int>{1000, 1000, 2000}
        << QStringList{"first", "new", "second"};
    QTest::newRow("kak equal to all three does not rank")
        << kak << QList<int>{1000, 1000, 1000} << 1000 << 0 << QList<int>{1000, 1000, 1000}
        << QStringList{"first", "second", "third"};
    QTest::newRow("tob more tiers") << tob << QList<int>{9, 5, 2} << 6 << 2 << QList<int>{9, 6, 5}
                                    << QStringList{"first", "new", "second"};
    QTest::newRow("tob equal to the third does not rank")
        << tob << QList<int>{9, 5, 2} << 2 << 0 << QList<int>{9, 5, 2} << QStringList{"first", "second", "third"};
    QTest::newRow("hng default does not rank") << hng << QList<int>{-99999, -99999, -99999} << -99999 << 0
                                               << QList<int>{-99999, -99999, -99999}
                                               << QStringList{"first", "second", "third"};
}

// The callback records the title, the three score panels and the three name edits as the open
// dialog shows them. It then types "new" into the edit of the ranked row. For rank 0 the dialog
// must never open, so opened stays false.
void NameEntryTest::rankAndShift() {
    QFETCH(int, kind);
    QFETCH(QList<int>, before);
    QFETCH(int, score);
    QFETCH(int, rank);
    QFETCH(QList<int>, after);
    QFETCH(QStringList, namesAfter);
    const auto k = static_cast<HighScoreKind>(kind);
    SetTable(k, {before[0], before[1], before[2]});
    bool opened = false;
    QStringList shownScores, shownNames;
    QString title;
    pek::test::ModalWatch watch([&] {
        opened = true;
        title = Dialog()->Panel(1)->text();
        // Panel(1) holds the title, and Panel(4 + row) holds the score of rows 1 to 3, which means
        // panels 5, 6 and 7.
        for (int row = 1; row <= 3; ++row) {
            shownScores << Dialog()->Panel(4 + row)->text();
            shownNames << Dialog()->Edit(row)->text();
        }
        QTest::keyClicks(Dialog()->Edit(rank), QStringLiteral("new"));
        QTest::keyClick(Dialog()->Edit(rank), Qt::Key_Return);
    });
    QCOMPARE(pek::EnterHighScore(pek::ScoreTableOf(k), score), rank);
    QCOMPARE(opened, rank != 0);
    QVERIFY(!Dialog()->isVisible());
    QVERIFY(!pek::NameEntry.NameEntryOpen);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pek::TableOf(k)[static_cast<std::size_t>(i)].Score, after[i]);
        names << QString::fromStdString(pek::TableOf(k)[static_cast<std::size_t>(i)].Name);
    }
    QCOMPARE(names, namesAfter);
    // The stored table has been checked for every case. What the dialog showed exists only when a
    // row ranked.
    if (rank == 0) return;
    // The dialog showed the shifted table with the new row's edit empty.
    QCOMPARE(title, QString::fromUtf8(pek::ScoreTableOf(k).Title));
    QStringList wantScores, wantNames = namesAfter;
    for (int i = 0; i < 3; ++i) wantScores << ScoreCaption(k, after[i]);
    // The new row's edit was shown empty while the other rows already showed the shifted names.
    // For the kak best time the shown names are "", "first" and "second".
    wantNames[rank - 1].clear();
    QCOMPARE(shownScores, wantScores);
    QCOMPARE(shownNames, wantNames);
}

// Each row closes the entry a different way: Enter, the close box, Escape, or another window
// taking the activation. The first row presses Enter with nothing typed, so an empty name must be
// stored.
void NameEntryTest::everyCloseKeepsTheText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter at once: empty name") << QString() << "enter";
    QTest::newRow("input method text, Enter") << QString::fromUtf8("ぺけたくん") << "enter";
    QTest::newRow("close box") << QStringLiteral("ABC") << "close";
    QTest::newRow("Escape") << QStringLiteral("XYZ") << "escape";
    QTest::newRow("losing activation") << QStringLiteral("Q") << "deactivate";
}

// In the gfi table the higher score wins, so 400 against 300, 200, 100 ranks first. Whatever way
// the dialog closes, EnterHighScore must return rank 1 and store exactly the text that was in the
// edit.
void NameEntryTest::everyCloseKeepsTheText() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    SetTable(HighScoreKind::Gfi, {300, 200, 100});
    pek::test::ModalWatch watch([&] {
        QLineEdit* edit = Dialog()->Edit(1);
        if (!typed.isEmpty()) {
            // Committed the way an input method delivers composed text.
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(edit, &commit);
        }
        if (how == "enter") QTest::keyClick(edit, Qt::Key_Return);
        if (how == "close") Dialog()->close();
        if (how == "escape") QTest::keyClick(edit, Qt::Key_Escape);
        if (how == "deactivate") {
            // Another window takes the activation away from the dialog.
            auto* other = new QWidget(Dialog(), Qt::Window);
            other->setAttribute(Qt::WA_DeleteOnClose);
            other->show();
            QApplication::setActiveWindow(other);
        }
    });
    QCOMPARE(pek::EnterHighScore(pek::ScoreTableOf(HighScoreKind::Gfi), 400), 1);
    QVERIFY(!Dialog()->isVisible());
    // The stored name is converted with NameToUtf8 before comparing, so the kana row compares as
    // text. The row that typed nothing expects an empty string.
    QCOMPARE(QString::fromStdString(pek::NameToUtf8(pek::TableOf(HighScoreKind::Gfi)[0].Name)), typed);
}

// Action K4 opens the tob table non-modally with disabled edits. A kak entry for 1500 falls
// between 1000 and 2000 and ranks 2. The same dialog must then turn modal, switch to the kak
// title, and close after Enter in Edit(2).
void NameEntryTest::shownTableGivesWayToTheEntry() {
    SetTable(HighScoreKind::Kak, {1000, 2000, 3000});
    Game->Form()->findChild<QAction*>(QStringLiteral("K4"))->trigger();  // the tob table
    QVERIFY(Dialog()->isVisible());
    QVERIFY(!Dialog()->isModal());
    QCOMPARE(Dialog()->Panel(1)->text(), QString::fromUtf8(pek::ScoreTableOf(HighScoreKind::Tob).Title));
    QVERIFY(!Dialog()->Edit(1)->isEnabled());
    bool modal = false;
    QString title;
    pek::test::ModalWatch watch([&] {
        modal = QApplication::activeModalWidget() == Dialog();
        title = Dialog()->Panel(1)->text();
        QTest::keyClick(Dialog()->Edit(2), Qt::Key_Return);
    });
    QCOMPARE(pek::EnterHighScore(pek::ScoreTableOf(HighScoreKind::Kak), 1500), 2);
    QVERIFY(modal);
    QCOMPARE(title, QString::fromUtf8(pek::ScoreTableOf(HighScoreKind::Kak).Title));
    QVERIFY(!Dialog()->isVisible());
}

// Each menu action opens its own table, with the right title and the first row's score caption.
// The dialog must first become the active window, then hide once the game form takes the
// activation back. This is checked for all six pairs in turn.
void NameEntryTest::shownTableClosesWhenLeft() {
    const std::pair<const char*, HighScoreKind> items[] = {
        {"K12", HighScoreKind::Ttl}, {"K3", HighScoreKind::Kak}, {"K4", HighScoreKind::Tob},
        {"K7", HighScoreKind::Ook},  {"K9", HighScoreKind::Hng}, {"K11", HighScoreKind::Gfi}};
    for (const auto& [item, kind] : items) {
        Game->Form()->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        QVERIFY(Dialog()->isVisible());
        QCOMPARE(Dialog()->Panel(1)->text(), QString::fromUtf8(pek::ScoreTableOf(kind).Title));
        QCOMPARE(Dialog()->Panel(5)->text(), ScoreCaption(kind, pek::TableOf(kind)[0].Score));
        QTRY_VERIFY(Dialog()->isActiveWindow());
        // The player clicks into the game window.
        QApplication::setActiveWindow(Game->Form());
        QTRY_VERIFY(!Dialog()->isVisible());
    }
}

void NameEntryTest::opensOnTheGameWindow_data() {
    QTest::addColumn<QString>("how");
    // In the corner case the dialog cannot fit at the wanted point, so only its staying on the
    // screen and over the picture is checked.
    QTest::addColumn<bool>("nearCorner");  // the game window near the screen's bottom-right
    QTest::newRow("table, window moved") << "table" << false;
    QTest::newRow("entry, window moved") << "entry" << false;
    QTest::newRow("table, window near the corner") << "table" << true;
    QTest::newRow("entry, window near the corner") << "entry" << true;
}

// The form is moved either to 90,60 or to 200 by 150 short of the bottom-right of the available
// area. The dialog is expected with its frame's top-left at view point 220,120 mapped to global
// coordinates. Off the corner that point must be met exactly; near the corner the frame need only
// lie inside the screen and overlap the view.
void NameEntryTest::opensOnTheGameWindow() {
    QFETCH(QString, how);
    QFETCH(bool, nearCorner);
    pek::TPek_Main_Form* form = Game->Form();
    const QRect screen = form->screen()->availableGeometry();
    form->move(nearCorner ? screen.bottomRight() - QPoint(200, 150) : QPoint(90, 60));
    // The move has reached the view once its global left edge is past 80, which holds for both
    // placements.
    QVERIFY(QTest::qWaitFor([&] { return form->View()->mapToGlobal(QPoint(0, 0)).x() > 80; }, 5000));
    const QPoint wanted = form->View()->mapToGlobal(QPoint(220, 120));
    QRect placed;
    if (how == "table") {
        SetTable(HighScoreKind::Kak, {1000, 2000, 3000});
        form->findChild<QAction*>(QStringLiteral("K3"))->trigger();
        placed = Dialog()->frameGeometry();
    } else {
        SetTable(HighScoreKind::Kak, {1000, 2000, 3000});
        pek::test::ModalWatch watch([&] {
            placed = Dialog()->frameGeometry();
            QTest::keyClick(Dialog()->Edit(1), Qt::Key_Return);
        });
        // The returned rank is not checked here: watch.Ran() proves the entry opened, and the
        // frame was read while it was open.
        pek::EnterHighScore(pek::ScoreTableOf(HighScoreKind::Kak), 500);
        QVERIFY(watch.Ran());
    }
    const QString where = QStringLiteral("at %1,%2, wanted %3,%4")
                              .arg(placed.x()).arg(placed.y()).arg(wanted.x()).arg(wanted.y());
    QVERIFY2(screen.contains(placed), qPrintable(where + QStringLiteral(" size %1x%2 screen %3x%4").arg(placed.width()).arg(placed.height()).arg(screen.width()).arg(screen.height())));
    if (!nearCorner) QVERIFY2(placed.topLeft() == wanted, qPrintable(where));
    // Kept on the screen, it still sits over the game's picture.
    QVERIFY2(placed.intersects(QRect(form->View()->mapToGlobal(QPoint(0, 0)), form->View()->size())), qPrintable(where));
}

// Row 1 holds a wide name, "WWWWWW", and is shown at rest, disabled and read-only. The grab leaves
// out a 4-pixel border so the field's frame is not counted. The darkest remaining grey must be
// within 40 of the grey of the active text colour, so the resting text must not be drawn as faint
// disabled text.
void NameEntryTest::namesAtRestReadable() {
    SetTable(HighScoreKind::Kak, {1000, 2000, 3000});
    pek::TableOf(HighScoreKind::Kak)[0].Name = "WWWWWW";
    Game->Form()->findChild<QAction*>(QStringLiteral("K3"))->trigger();
    QLineEdit* edit = Dialog()->Edit(1);
    QVERIFY(!edit->isEnabled());
    QVERIFY(edit->isReadOnly());
    // The darkest pixel of the field is as dark as text in an ordinary field.
    const QColor normal = edit->palette().color(QPalette::Active, QPalette::Text);
    const QImage picture = edit->grab().toImage();
    int darkest = 255;
    for (int y = 4; y < picture.height() - 4; ++y)
        for (int x = 4; x < picture.width() - 4; ++x) darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    QVERIFY2(darkest <= qGray(normal.rgb()) + 40,
             qPrintable(QStringLiteral("darkest grey %1, text grey %2").arg(darkest).arg(qGray(normal.rgb()))));
}

void NameEntryTest::longNamesInFullAsTooltip_data() {
    QTest::addColumn<QString>("name");
    // When stored is false the name is typed into a kak entry for 500, which ranks 1.
    QTest::addColumn<bool>("stored");  // from the table file, or typed into the entry
    QTest::addColumn<bool>("tip");
    // Only the long names, 18 and 21 characters, expect a tooltip; the 3- and 2-character names
    // expect none.
    QTest::newRow("short, stored") << QStringLiteral("Pek") << true << false;
    QTest::newRow("long, stored") << QStringLiteral("WWWWWWWWWWWWWWWWWW") << true << true;
    QTest::newRow("long, typed") << QStringLiteral("PekPekPekPekPekPekPek") << false << true;
    QTest::newRow("short, typed") << QStringLiteral("Pe") << false << false;
}

void NameEntryTest::longNamesInFullAsTooltip() {
    QFETCH(QString, name);
    QFETCH(bool, stored);
    QFETCH(bool, tip);
    SetTable(HighScoreKind::Kak, {1000, 2000, 3000});
    if (stored) {
        pek::TableOf(HighScoreKind::Kak)[0].Name = name.toStdString();
    } else {
        pek::test::ModalWatch watch([&] {
            QTest::keyClicks(Dialog()->Edit(1), name);
            QTest::keyClick(Dialog()->Edit(1), Qt::Key_Return);
        });
        pek::EnterHighScore(pek::ScoreTableOf(HighScoreKind::Kak), 500);
        QVERIFY(watch.Ran());
    }
    // Action K3 opens the kak table, whose first edit must show the whole name. Its tooltip must
    // be the same name only when tip is set.
    Game->Form()->findChild<QAction*>(QStringLiteral("K3"))->trigger();
    QLineEdit* edit = Dialog()->Edit(1);
    QCOMPARE(edit->text(), name);
    QCOMPARE(edit->toolTip(), tip ? name : QString());
    // The tooltip shows although the field is disabled.
    QToolTip::hideText();
    // The tooltip event is sent straight to the disabled edit at 5,5. The name must appear as the
    // visible tooltip exactly when tip is set.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &help);
    QCOMPARE(QToolTip::isVisible() && QToolTip::text() == name, tip);
    QToolTip::hideText();
}

}  // namespace

// Returns a new test object with no parent, so the caller owns it and must delete it.
QObject* MakeNameEntryTest() { return new NameEntryTest; }

#include "name_entry_test.moc"
