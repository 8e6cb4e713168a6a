// The menu tree: every item in its place and order with its caption, its
// accelerator and its function key, and the ポーズ item checkable; the
// language menu with the system's language and each language the game has.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include "game_fixture.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "qt/shell/help_viewer.h"
#include "qt/shell/menu.h"

namespace {

using pek::test::GameFixture;

// One expected menu entry; the name is the action's object name, or the submenu's name when the
// entry opens a submenu.
struct Item {
    const char* Name;
    const char* Caption;  // "-" for a separator
    Qt::Key Key;          // 0 when the item has no function key
};

struct Submenu {
    const char* Name;
    const char* Caption;
    std::vector<Item> Items;
};

// The expected layout of every menu, in order. N3 and Language1 appear both as entries of O1 and
// as menus of their own, and each separator has its own object name (N1, N2 and so on). The static
// vector is built once and shared by every slot.
const std::vector<Submenu>& Tree() {
    static const std::vector<Submenu> tree = {
        {"File1", "ｹﾞｰﾑ(&G)",
         {{"KS1", "開始(&S)", Qt::Key_F2}, {"P1", "ﾎﾟｰｽﾞ(&P)", Qt::Key_F3}, {"N2", "-", Qt::Key(0)},
          {"K1", "かけぬけろ", Qt::Key_F5}, {"K2", "とびばこ", Qt::Key_F6}, {"K6", "おおおか", Qt::Key_F7},
          {"K8", "ひとなげ", Qt::Key_F8}, {"K10", "ふぁいやー", Qt::Key_F9}, {"N1", "-", Qt::Key(0)},
          {"Exit1", "終了(&X)", Qt::Key_F10}}},
        {"KH1", "ﾊｲｽｺｱ(&S)",
         {{"K12", "ぺけたくん", Qt::Key(0)}, {"N4", "-", Qt::Key(0)}, {"K3", "かけぬけろ", Qt::Key(0)},
          {"K4", "とびばこ", Qt::Key(0)}, {"K7", "おおおか", Qt::Key(0)}, {"K9", "ひとなげ", Qt::Key(0)},
          {"K11", "ふぁいやー", Qt::Key(0)}}},
        {"O1", "ｵﾌﾟｼｮﾝ(&O)",
         {{"K5", "ﾊｲｽｺｱの初期化", Qt::Key(0)}, {"N3", "ｳｲﾝﾄﾞｳｻｲｽﾞの設定", Qt::Key(0)},
          {"Language1", "言語 (Language)", Qt::Key(0)}}},
        {"N3", "ｳｲﾝﾄﾞｳｻｲｽﾞの設定",
         {{"N400x3001", "ｽﾓｰﾙ(400x300)", Qt::Key(0)}, {"N640x4801", "ﾉｰﾏﾙ(640x480)", Qt::Key(0)},
          {"N800x6001", "ﾗｰｼﾞ(800x600)", Qt::Key(0)}}},
        // Each language in its own name, whatever the menus are shown in.
        {"Language1", "言語 (Language)",
         {{"LanguageSystem1", "ｼｽﾃﾑに合わせる", Qt::Key(0)}, {"N6", "-", Qt::Key(0)},
          {"LanguageJa1", "日本語", Qt::Key(0)}, {"LanguageEn1", "English", Qt::Key(0)}}},
        {"Help1", "ﾍﾙﾌﾟ(&H)",
         {{"SearchforHelpOn1", "目次(&C)", Qt::Key_F1}, {"N5", "-", Qt::Key(0)},
          {"About1", "ﾊﾞｰｼﾞｮﾝ情報(&A)", Qt::Key(0)}}},
    };
    return tree;
}

// init() runs before each slot and cleanup() after it, so every slot begins with a freshly started
// game.
class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Game = std::make_unique<GameFixture>(); QVERIFY(Game->Start()->StartedUp()); }
    void cleanup() { Game.reset(); }
    void topLevelOrder();
    void itemsCaptionsAndKeys();
    void accelerators();
    void pauseItemIsCheckable();
    void functionKeysReachTheCommands();
    void startItemsFollowTheEventsInTheGame();
    void helpOpensTheContents();

private:
    std::unique_ptr<GameFixture> Game;
};

void MenuTest::topLevelOrder() {
    QStringList names;
    // Only the four top-level menus are in the bar; N3 and Language1 are reached through O1.
    for (QAction* a : Game->Form()->menuBar()->actions()) names << a->menu()->objectName();
    QCOMPARE(names, (QStringList{"File1", "KH1", "O1", "Help1"}));
}

void MenuTest::itemsCaptionsAndKeys() {
    for (const Submenu& sub : Tree()) {
        auto* menu = Game->Form()->findChild<QMenu*>(QString::fromLatin1(sub.Name));
        QVERIFY2(menu, sub.Name);
        QCOMPARE(menu->title(), QString::fromUtf8(sub.Caption));
        const QList<QAction*> actions = menu->actions();
        // The entry count must match exactly, so an extra or missing item fails before the entries
        // are compared one by one.
        QCOMPARE(actions.size(), static_cast<qsizetype>(sub.Items.size()));
        for (std::size_t i = 0; i < sub.Items.size(); ++i) {
            const Item& want = sub.Items[i];
            QAction* got = actions[static_cast<qsizetype>(i)];
            // A submenu's entry is identified by its QMenu's object name, not by the name of the
            // action that opens it.
            const QString gotName = got->menu() ? got->menu()->objectName() : got->objectName();
            QCOMPARE(gotName, QString::fromLatin1(want.Name));
            if (QByteArray(want.Caption) == "-") {
                QVERIFY2(got->isSeparator(), want.Name);
                continue;
            }
            QCOMPARE(got->text(), QString::fromUtf8(want.Caption));
            // A key of 0 requires an empty shortcut, so an item without a function key must have
            // no shortcut at all.
            QCOMPARE(got->shortcut(), want.Key ? QKeySequence(want.Key) : QKeySequence());
        }
    }
}

void MenuTest::accelerators() {
    const std::pair<const char*, Qt::Key> table[] = {{"File1", Qt::Key_G}, {"KH1", Qt::Key_S},
                                                     {"O1", Qt::Key_O},    {"Help1", Qt::Key_H}};
    for (const auto& [name, key] : table) {
        auto* menu = Game->Form()->findChild<QMenu*>(QString::fromLatin1(name));
        QCOMPARE(QKeySequence::mnemonic(menu->title()), QKeySequence(Qt::ALT | key));
    }
    const std::pair<const char*, Qt::Key> items[] = {{"KS1", Qt::Key_S}, {"P1", Qt::Key_P}, {"Exit1", Qt::Key_X},
                                                     {"SearchforHelpOn1", Qt::Key_C}, {"About1", Qt::Key_A}};
    for (const auto& [name, key] : items) {
        auto* action = Game->Form()->findChild<QAction*>(QString::fromLatin1(name));
        QCOMPARE(QKeySequence::mnemonic(action->text()), QKeySequence(Qt::ALT | key));
    }
}

// Pause is checkable and starts unchecked; Start is not checkable at all.
void MenuTest::pauseItemIsCheckable() {
    QVERIFY(Game->Form()->MenuItem(QStringLiteral("P1"))->isCheckable());
    QVERIFY(!Game->Form()->MenuItem(QStringLiteral("P1"))->isChecked());
    QVERIFY(!Game->Form()->MenuItem(QStringLiteral("KS1"))->isCheckable());
}

void MenuTest::functionKeysReachTheCommands() {
    // F3 pauses the title, F3 again resumes it; F10 closes the window.
    QTest::keyClick(Game->Form()->View(), Qt::Key_F3);
    QVERIFY(Game->Form()->MenuItem(QStringLiteral("P1"))->isChecked());
    QTest::keyClick(Game->Form()->View(), Qt::Key_F3);
    QVERIFY(!Game->Form()->MenuItem(QStringLiteral("P1"))->isChecked());
    QSignalSpy closed(Game->Form(), &pek::TPek_Main_Form::ShutDown);
    QTest::keyClick(Game->Form()->View(), Qt::Key_F10);
    QCOMPARE(closed.count(), 1);
    // Closing with F10 also writes pek.cfg.
    QVERIFY(QFile::exists(Game->Path("pek.cfg")));
}

void MenuTest::startItemsFollowTheEventsInTheGame() {
    // Each event's item starts the event at its place in the event table, the
    // events themselves running: F5 kak, F6 tob, F7 ook, F8 hng, F9 gfi.
    const auto item = [this](const char* name) { return Game->Form()->MenuItem(QString::fromLatin1(name)); };
    // The order of the entries follows GameEvents. For example, index 2 is K6 on F7, which must
    // reach GameEvents[2]->PlayId.
    const std::pair<QAction*, Qt::Key> plays[] = {{item("K1"), Qt::Key_F5},
                                                  {item("K2"), Qt::Key_F6},
                                                  {item("K6"), Qt::Key_F7},
                                                  {item("K8"), Qt::Key_F8},
                                                  {item("K10"), Qt::Key_F9}};
    for (std::size_t index = 0; index < std::size(plays); ++index) {
        const auto& [action, key] = plays[index];
        QVERIFY(action->isEnabled());
        QTest::keyClick(Game->Form()->View(), key);
        // A function key starts that single event's play scene, outside challenge mode.
        QCOMPARE(pek::CurrentScene(), pek::GameEvents[index]->PlayId);
        QVERIFY(!pek::Scenes.ChallengeMode);
        Game->Form()->MenuItem(QStringLiteral("KS1"))->trigger();
        // Start always moves to the scene after kak's play id and turns on challenge mode. The
        // next pass then presses its key from inside that challenge.
        QCOMPARE(pek::CurrentScene(), pek::GameEvents[pek::EventKak]->PlayId + 1);
        QVERIFY(pek::Scenes.ChallengeMode);
    }
}

void MenuTest::helpOpensTheContents() {
    QTest::keyClick(Game->Form()->View(), Qt::Key_F1);
    pek::HelpViewer* help = Game->Form()->Help();
    QVERIFY(help->isVisible());
    // In Japanese, F1 loads pek.html.
    QVERIFY(help->Browser()->source().toLocalFile().endsWith(QStringLiteral("/pek.html")));
    const QString text = help->Browser()->toPlainText();
    // The contents and the parts players look for.
    for (const char* topic : {"目次", "操作方法", "かけぬけろどうげんざか", "すーぱーとびばこ", "おおおかさばき",
                              "ひとなげ", "ぎゃくふぁいやー", "得点", "スクリーンセーバー"})
        QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
}

}  // namespace

// Returns a new test object, which the caller owns.
QObject* MakeMenuTest() { return new MenuTest; }

#include "menu_test.moc"
