// The main window's menu MainMenu1: the whole command surface besides the
// mouse and Space. Built by the main window, which connects the commands.
#pragma once
#include <vector>

#include <QKeySequence>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace pek {

struct MainMenuItems {
    QMenu* File1 = nullptr;  // ｹﾞｰﾑ(&G)
    QAction* KS1 = nullptr;  // 開始(&S), F2
    QAction* P1 = nullptr;   // ﾎﾟｰｽﾞ(&P), F3, carries the check mark
    QAction* K1 = nullptr;   // かけぬけろ, F5
    QAction* K2 = nullptr;   // とびばこ, F6
    QAction* K6 = nullptr;   // おおおか, F7
    QAction* K8 = nullptr;   // ひとなげ, F8
    QAction* K10 = nullptr;  // ふぁいやー, F9
    QAction* Exit1 = nullptr;  // 終了(&X), F10
    QMenu* KH1 = nullptr;    // ﾊｲｽｺｱ(&S)
    QAction* K12 = nullptr;  // ぺけたくん (ttl)
    QAction* K3 = nullptr;   // かけぬけろ (kak)
    QAction* K4 = nullptr;   // とびばこ (tob)
    QAction* K7 = nullptr;   // おおおか (ook)
    QAction* K9 = nullptr;   // ひとなげ (hng)
    QAction* K11 = nullptr;  // ふぁいやー (gfi)
    QMenu* O1 = nullptr;     // ｵﾌﾟｼｮﾝ(&O)
    QAction* K5 = nullptr;   // ﾊｲｽｺｱの初期化
    QMenu* N3 = nullptr;     // ｳｲﾝﾄﾞｳｻｲｽﾞの設定
    QAction* N400x3001 = nullptr;
    QAction* N640x4801 = nullptr;
    QAction* N800x6001 = nullptr;
    QMenu* Language1 = nullptr;  // 言語 (Language): one choice of the group
    QActionGroup* Languages = nullptr;
    QAction* LanguageSystem1 = nullptr;    // the system's language (data: "")
    std::vector<QAction*> LanguageItems;   // one per language, data: its code
    QMenu* Help1 = nullptr;  // ﾍﾙﾌﾟ(&H)
    QAction* SearchforHelpOn1 = nullptr;  // 目次(&C), F1
    QAction* About1 = nullptr;            // ﾊﾞｰｼﾞｮﾝ情報(&A)
};

// Fills `bar` with the menu tree; every menu and action carries its item name
// as object name. The function keys work wherever the main window has focus.
// `languages` (codes, Japanese first) become the items of the language menu,
// "Language" + code ("LanguageJa1", "LanguageEn1"), each named in its own
// language. The captions are in the language installed now.
MainMenuItems BuildMainMenu(QMenuBar* bar, const QStringList& languages = {QStringLiteral("ja")});

// Sets every caption again in the language installed now (after
// QEvent::LanguageChange). The accelerators and function keys stay.
void RetranslateMainMenu(const MainMenuItems& items);

// The top-level captions, as a trace prints them: "ｹﾞｰﾑ(&G)|ﾊｲｽｺｱ(&S)|...".
QString MenuBarCaptions(const MainMenuItems& items);

}  // namespace pek
