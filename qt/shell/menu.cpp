// MainMenu1: captions, accelerators and function keys of the game's menu. The
// captions are the Japanese source texts, shown through the installed
// catalogue (context "MainMenu"); each menu and item keeps its source text to
// be worded again when the language changes.
#include "qt/shell/menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

namespace pek {

namespace {

constexpr const char* Context = "MainMenu";
constexpr const char* SourceProperty = "pekSourceText";

QString Translated(const char* source) { return QCoreApplication::translate(Context, source); }

QMenu* AddMenu(QWidget* parent, QMenuBar* bar, QMenu* into, const char* name, const char* caption) {
    QMenu* menu = new QMenu(Translated(caption), parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setProperty(SourceProperty, QByteArray(caption));
    if (bar) bar->addMenu(menu);
    if (into) into->addMenu(menu);
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption, QKeySequence key = {}) {
    QAction* action = menu->addAction(Translated(caption));
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty(SourceProperty, QByteArray(caption));
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    return action;
}

void AddSeparator(QMenu* menu, const char* name) { menu->addSeparator()->setObjectName(QString::fromLatin1(name)); }

// A language's own name for itself: the same in every language, so that a
// player finds their language whatever the menu is shown in.
QString Autonym(const QString& code) {
    if (code == QLatin1String("ja")) return QString::fromUtf8("日本語");
    if (code == QLatin1String("en")) return QStringLiteral("English");
    const QString name = QLocale(code).nativeLanguageName();
    return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

QString LanguageItemName(const QString& code) {
    return QStringLiteral("Language") + code.left(1).toUpper() + code.mid(1) + QLatin1Char('1');
}

}  // namespace

MainMenuItems BuildMainMenu(QMenuBar* bar, const QStringList& languages) {
    bar->setObjectName(QStringLiteral("MainMenu1"));
    MainMenuItems m;
    m.File1 = AddMenu(bar, bar, nullptr, "File1", QT_TRANSLATE_NOOP("MainMenu", "ｹﾞｰﾑ(&G)"));
    m.KS1 = AddItem(m.File1, "KS1", QT_TRANSLATE_NOOP("MainMenu", "開始(&S)"), Qt::Key_F2);
    m.P1 = AddItem(m.File1, "P1", QT_TRANSLATE_NOOP("MainMenu", "ﾎﾟｰｽﾞ(&P)"), Qt::Key_F3);
    m.P1->setCheckable(true);
    AddSeparator(m.File1, "N2");
    m.K1 = AddItem(m.File1, "K1", QT_TRANSLATE_NOOP("MainMenu", "かけぬけろ"), Qt::Key_F5);
    m.K2 = AddItem(m.File1, "K2", QT_TRANSLATE_NOOP("MainMenu", "とびばこ"), Qt::Key_F6);
    m.K6 = AddItem(m.File1, "K6", QT_TRANSLATE_NOOP("MainMenu", "おおおか"), Qt::Key_F7);
    m.K8 = AddItem(m.File1, "K8", QT_TRANSLATE_NOOP("MainMenu", "ひとなげ"), Qt::Key_F8);
    m.K10 = AddItem(m.File1, "K10", QT_TRANSLATE_NOOP("MainMenu", "ふぁいやー"), Qt::Key_F9);
    AddSeparator(m.File1, "N1");
    m.Exit1 = AddItem(m.File1, "Exit1", QT_TRANSLATE_NOOP("MainMenu", "終了(&X)"), Qt::Key_F10);

    m.KH1 = AddMenu(bar, bar, nullptr, "KH1", QT_TRANSLATE_NOOP("MainMenu", "ﾊｲｽｺｱ(&S)"));
    m.K12 = AddItem(m.KH1, "K12", QT_TRANSLATE_NOOP("MainMenu", "ぺけたくん"));
    AddSeparator(m.KH1, "N4");
    m.K3 = AddItem(m.KH1, "K3", QT_TRANSLATE_NOOP("MainMenu", "かけぬけろ"));
    m.K4 = AddItem(m.KH1, "K4", QT_TRANSLATE_NOOP("MainMenu", "とびばこ"));
    m.K7 = AddItem(m.KH1, "K7", QT_TRANSLATE_NOOP("MainMenu", "おおおか"));
    m.K9 = AddItem(m.KH1, "K9", QT_TRANSLATE_NOOP("MainMenu", "ひとなげ"));
    m.K11 = AddItem(m.KH1, "K11", QT_TRANSLATE_NOOP("MainMenu", "ふぁいやー"));

    m.O1 = AddMenu(bar, bar, nullptr, "O1", QT_TRANSLATE_NOOP("MainMenu", "ｵﾌﾟｼｮﾝ(&O)"));
    m.K5 = AddItem(m.O1, "K5", QT_TRANSLATE_NOOP("MainMenu", "ﾊｲｽｺｱの初期化"));
    m.N3 = AddMenu(bar, nullptr, m.O1, "N3", QT_TRANSLATE_NOOP("MainMenu", "ｳｲﾝﾄﾞｳｻｲｽﾞの設定"));
    m.N400x3001 = AddItem(m.N3, "N400x3001", QT_TRANSLATE_NOOP("MainMenu", "ｽﾓｰﾙ(400x300)"));
    m.N640x4801 = AddItem(m.N3, "N640x4801", QT_TRANSLATE_NOOP("MainMenu", "ﾉｰﾏﾙ(640x480)"));
    m.N800x6001 = AddItem(m.N3, "N800x6001", QT_TRANSLATE_NOOP("MainMenu", "ﾗｰｼﾞ(800x600)"));
    // The language menu says "Language" in both languages, so that a player
    // who cannot read the other one still finds the way back.
    m.Language1 = AddMenu(bar, nullptr, m.O1, "Language1", QT_TRANSLATE_NOOP("MainMenu", "言語 (Language)"));
    m.Languages = new QActionGroup(m.Language1);
    m.Languages->setExclusive(true);
    m.LanguageSystem1 = AddItem(m.Language1, "LanguageSystem1", QT_TRANSLATE_NOOP("MainMenu", "ｼｽﾃﾑに合わせる"));
    m.LanguageSystem1->setData(QString());
    m.LanguageSystem1->setCheckable(true);
    m.Languages->addAction(m.LanguageSystem1);
    AddSeparator(m.Language1, "N6");
    for (const QString& code : languages) {
        QAction* item = m.Language1->addAction(Autonym(code));
        item->setObjectName(LanguageItemName(code));
        item->setData(code);
        item->setCheckable(true);
        m.Languages->addAction(item);
        m.LanguageItems.push_back(item);
    }

    m.Help1 = AddMenu(bar, bar, nullptr, "Help1", QT_TRANSLATE_NOOP("MainMenu", "ﾍﾙﾌﾟ(&H)"));
    m.SearchforHelpOn1 = AddItem(m.Help1, "SearchforHelpOn1", QT_TRANSLATE_NOOP("MainMenu", "目次(&C)"), Qt::Key_F1);
    AddSeparator(m.Help1, "N5");
    m.About1 = AddItem(m.Help1, "About1", QT_TRANSLATE_NOOP("MainMenu", "ﾊﾞｰｼﾞｮﾝ情報(&A)"));
    return m;
}

void RetranslateMainMenu(const MainMenuItems& items) {
    for (QMenu* menu : {items.File1, items.KH1, items.O1, items.N3, items.Language1, items.Help1}) {
        if (!menu) continue;
        menu->setTitle(Translated(menu->property(SourceProperty).toByteArray().constData()));
        for (QAction* action : menu->actions()) {
            const QByteArray source = action->property(SourceProperty).toByteArray();
            if (!source.isEmpty()) action->setText(Translated(source.constData()));
        }
    }
}

QString MenuBarCaptions(const MainMenuItems& items) {
    QStringList captions;
    for (QMenu* menu : {items.File1, items.KH1, items.O1, items.Help1}) captions << menu->title();
    return captions.join(QLatin1Char('|'));
}

}  // namespace pek
