// MainMenu1: captions, accelerators and function keys of the game's menu.
#include "qt/shell/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace pek {

namespace {

QMenu* AddMenu(QWidget* parent, QMenuBar* bar, QMenu* into, const char* name, const char* caption) {
    QMenu* menu = new QMenu(QString::fromUtf8(caption), parent);
    menu->setObjectName(QString::fromLatin1(name));
    if (bar) bar->addMenu(menu);
    if (into) into->addMenu(menu);
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption, QKeySequence key = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    return action;
}

void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); }

}  // namespace

MainMenuItems BuildMainMenu(QMenuBar* bar) {
    bar->setObjectName(QStringLiteral("MainMenu1"));
    MainMenuItems m;
    m.File1 = AddMenu(bar, bar, nullptr, "File1", "ｹﾞｰﾑ(&G)");
    m.KS1 = AddItem(m.File1, "KS1", "開始(&S)", Qt::Key_F2);
    m.P1 = AddItem(m.File1, "P1", "ﾎﾟｰｽﾞ(&P)", Qt::Key_F3);
    m.P1->setCheckable(true);
    AddSeparator(m.File1, "N2");
    m.K1 = AddItem(m.File1, "K1", "かけぬけろ", Qt::Key_F5);
    m.K2 = AddItem(m.File1, "K2", "とびばこ", Qt::Key_F6);
    m.K6 = AddItem(m.File1, "K6", "おおおか", Qt::Key_F7);
    m.K8 = AddItem(m.File1, "K8", "ひとなげ", Qt::Key_F8);
    m.K10 = AddItem(m.File1, "K10", "ふぁいやー", Qt::Key_F9);
    AddSeparator(m.File1, "N1");
    m.Exit1 = AddItem(m.File1, "Exit1", "終了(&X)", Qt::Key_F10);

    m.KH1 = AddMenu(bar, bar, nullptr, "KH1", "ﾊｲｽｺｱ(&S)");
    m.K12 = AddItem(m.KH1, "K12", "ぺけたくん");
    AddSeparator(m.KH1, "N4");
    m.K3 = AddItem(m.KH1, "K3", "かけぬけろ");
    m.K4 = AddItem(m.KH1, "K4", "とびばこ");
    m.K7 = AddItem(m.KH1, "K7", "おおおか");
    m.K9 = AddItem(m.KH1, "K9", "ひとなげ");
    m.K11 = AddItem(m.KH1, "K11", "ふぁいやー");

    m.O1 = AddMenu(bar, bar, nullptr, "O1", "ｵﾌﾟｼｮﾝ(&O)");
    m.K5 = AddItem(m.O1, "K5", "ﾊｲｽｺｱの初期化");
    m.N3 = AddMenu(bar, nullptr, m.O1, "N3", "ｳｲﾝﾄﾞｳｻｲｽﾞの設定");
    m.N400x3001 = AddItem(m.N3, "N400x3001", "ｽﾓｰﾙ(400x300)");
    m.N640x4801 = AddItem(m.N3, "N640x4801", "ﾉｰﾏﾙ(640x480)");
    m.N800x6001 = AddItem(m.N3, "N800x6001", "ﾗｰｼﾞ(800x600)");

    m.Help1 = AddMenu(bar, bar, nullptr, "Help1", "ﾍﾙﾌﾟ(&H)");
    m.SearchforHelpOn1 = AddItem(m.Help1, "SearchforHelpOn1", "目次(&C)", Qt::Key_F1);
    AddSeparator(m.Help1, "N5");
    m.About1 = AddItem(m.Help1, "About1", "ﾊﾞｰｼﾞｮﾝ情報(&A)");
    return m;
}

}  // namespace pek
