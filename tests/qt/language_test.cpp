// The language of the windows: the English catalogue (complete, with the
// source's placeholders and Alt letters), the game window switched to English
// and back by its language menu (menus, keys, dialogs, help, messages), the
// choice kept in pek.lang across runs, and the saver's messages. Which
// language a system gives and the core's own words: tests/core/lang_test.cpp.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QXmlStreamReader>

#include <climits>

#include "game_fixture.h"
#include "qt/about/pek_ver.h"
#include "qt/saver/saver_messages.h"
#include "qt/scores/pek_hiscore.h"
#include "qt/shell/help_viewer.h"
#include "qt/shell/translations.h"
#include "loop/scenes.h"
#include "program/events.h"

namespace {

using pek::test::GameFixture;

// Language codes as the form reports them through Language() and as the test writes them into
// pek.lang.
const QString Ja = QStringLiteral("ja");
const QString En = QStringLiteral("en");

// One message of a .ts file.
struct Message {
    // Context is taken from the <name> element that precedes the message in the .ts file; Source
    // is the text to translate.
    QString Context, Source;
    QStringList Translations;  // one, or one per plural form
    QString Type;              // "unfinished", "vanished", "obsolete" or empty
};

// Streams the .ts XML and keeps the latest <name> text as the context for the messages after it.
// Each <message> starts a fresh Message and notes whether it is numerus. A plain message is stored
// when its <translation> is read. For a numerus message, <translation> only records the type, and
// the text comes from its <numerusform> children. An unreadable file or malformed XML ends the
// whole run through qFatal, not a single failed check.
QList<Message> ReadCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message m;
    // The flag lasts until the next <message>, so every numerusform and translation element in
    // between is read with it.
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const QStringView name = xml.name();
        if (name == u"name") context = xml.readElementText();
        else if (name == u"message") {
            // Starting from an empty Message stops the previous message's source and translations
            // from carrying over into this one.
            m = Message{context, {}, {}, {}};
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (name == u"source") m.Source = xml.readElementText();
        else if (name == u"translation") {
            m.Type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!numerus) {
                m.Translations << xml.readElementText();
                // The stored message is a copy, so nothing read after this point reaches it.
                messages << m;
            }
        } else if (name == u"numerusform") {
            m.Translations << xml.readElementText();
            // A numerus message with only one form is never stored, and any form past the second
            // is missing from the copy stored here.
            if (m.Translations.size() == 2) messages << m;  // English: singular and plural
        }
    }
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Collects each '%' followed by a digit as a two-character string, then sorts them, so a
// translation may reorder its arguments. For example, "%2 of %1" gives ["%1", "%2"]. Only one
// digit is taken, and repeats are kept, so a placeholder used twice in the source must also appear
// twice in the translation.
QStringList Placeholders(const QString& text) {
    QStringList found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('%') && text[i + 1].isDigit()) found << text.mid(i, 2);
    found.sort();
    return found;
}

// Returns the titles of the top-level menus in the order the menu bar shows them.
QStringList MenuBarTitles(pek::TPek_Main_Form* form) {
    QStringList titles;
    for (QAction* a : form->menuBar()->actions()) titles << a->menu()->title();
    return titles;
}

// Looks up an action by object name anywhere under the form; the result is null when no action has
// that name.
QAction* Item(pek::TPek_Main_Form* form, const char* name) {
    return form->findChild<QAction*>(QString::fromLatin1(name));
}

// WriteOnly truncates any existing file, so the new bytes replace its old content.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable file gives the "(missing)" marker instead of empty bytes, so a failed comparison
// shows why.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// QtTest runs each private slot as one test; every slot except two builds its own GameFixture.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueIsComplete();
    void saverMessages();
    void menuSwitchesTheWindow();
    void keysWorkInEnglish();
    void choiceOutlivesTheRun();
    void dialogsFollowTheLanguage();
    void helpFollowsTheLanguage();
    void helpDocumentsMatch();
    void startUpMessageInEnglish();
};

// Every source text has its English words, finished, with the source's
// placeholders and the source's Alt letter (none where the source has none).
void LanguageTest::catalogueIsComplete() {
    const QList<Message> messages = ReadCatalogue(QStringLiteral(PEK_SOURCE_DIR "/translations/pekgame_en.ts"));
    // Without this floor, an empty or truncated catalogue would pass, because the loop below would
    // check nothing.
    QVERIFY(messages.size() > 50);
    for (const Message& m : messages) {
        const QString what = m.Context + QLatin1Char(' ') + m.Source;
        // Any type marker fails the check, whether the message is unfinished, vanished or
        // obsolete.
        QVERIFY2(m.Type.isEmpty(), qPrintable(what + QStringLiteral(" is ") + m.Type));
        for (const QString& t : m.Translations) {
            QVERIFY2(!t.trimmed().isEmpty(), qPrintable(what + QStringLiteral(" has no translation")));
            // The lists are compared after sorting, so a translation needs the same placeholders
            // the same number of times, in any order.
            QVERIFY2(Placeholders(t) == Placeholders(m.Source), qPrintable(what + QStringLiteral(" -> ") + t));
            // mnemonic() gives Alt plus the letter after '&', or an empty sequence when there is
            // none. A source text without an Alt letter therefore needs a translation without one.
            QVERIFY2(QKeySequence::mnemonic(t) == QKeySequence::mnemonic(m.Source),
                     qPrintable(what + QStringLiteral(" -> ") + t + QStringLiteral(": another Alt letter")));
        }
    }
}

// Two invalid saver commands differ only in whether the id is missing or is "abc", so
// WindowIdMessage is exercised in both of its wordings.
void LanguageTest::saverMessages() {
    pek::api::SaverCommand missing;
    missing.Request = pek::api::SaverRequest::Invalid;
    missing.IdMissing = true;
    pek::api::SaverCommand notAnId = missing;
    notAnId.IdMissing = false;
    notAnId.BadId = "abc";
    struct Case {
        QString Got;
        const char* Japanese;
        const char* English;
    };
    // The cases are built by a lambda so that each call asks for the messages again. The second
    // loop then sees the texts in the language chosen in between, not the texts captured the first
    // time.
    const auto cases = [&] {
        return std::vector<Case>{
            {pek::SaverTitle(), "ぺけたくんハイ!すくりーんせーばー", "Peketakun Hi! screen saver"},
            {pek::SaverRefusal(pek::api::SaverRequest::Settings), "設定はサポートされていません",
             "Settings are not supported"},
            {pek::SaverRefusal(pek::api::SaverRequest::Password), "パスワードはサポートされていません",
             "Passwords are not supported"},
            {pek::WindowIdMessage(missing), "ウィンドウ番号がありません", "No window id given"},
            {pek::WindowIdMessage(notAnId), "「abc」はウィンドウ番号ではありません", "“abc” is not a window id"},
            {pek::NoWindowMessage(4194311), "ウィンドウ 4194311 がありません", "There is no window 4194311"},
        };
    };
    // Before any Use() call the messages are expected in Japanese.
    for (const Case& c : cases()) QCOMPARE(c.Got, QString::fromUtf8(c.Japanese));
    // A full-screen request gets no refusal text at all.
    QVERIFY(pek::SaverRefusal(pek::api::SaverRequest::FullScreen).isEmpty());
    pek::Translations texts;
    // The locale string goes through UseSystemLanguages, and its result is what gets applied, just
    // as a system's own setting would be.
    texts.Use(QString::fromStdString(pek::api::UseSystemLanguages({"en_US.UTF-8"})));
    for (const Case& c : cases()) QCOMPARE(c.Got, QString::fromUtf8(c.English));
    // Switches back to Japanese before the slot ends.
    texts.Use(QString::fromStdString(pek::api::UseSystemLanguages({"ja"})));
}

// The language menu: English at once everywhere in the window, Japanese
// back as it was; the check mark on the choice.
void LanguageTest::menuSwitchesTheWindow() {
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    // Each later check needs a form that got through start-up, not one stopped by a start-up
    // message.
    QVERIFY(form->StartedUp());
    const QStringList japanese{"ｹﾞｰﾑ(&G)", "ﾊｲｽｺｱ(&S)", "ｵﾌﾟｼｮﾝ(&O)", "ﾍﾙﾌﾟ(&H)"};
    QCOMPARE(form->Language(), Ja);  // LANG=ja_JP.UTF-8
    QCOMPARE(MenuBarTitles(form), japanese);
    // With no saved choice, the system-language item carries the check mark.
    QVERIFY(Item(form, "LanguageSystem1")->isChecked());

    // trigger() runs the action at once, so the new language is in place on the next line.
    Item(form, "LanguageEn1")->trigger();
    QCOMPARE(form->Language(), En);
    QVERIFY(Item(form, "LanguageEn1")->isChecked());
    QCOMPARE(MenuBarTitles(form), (QStringList{"&Game", "High &scores", "&Options", "&Help"}));
    QCOMPARE(form->windowTitle(), QStringLiteral("Peketakun Hi!"));
    // K1 in the game menu and K3 in the high-score menu both name the same event, so both expect
    // "Street race".
    const std::pair<const char*, const char*> items[] = {
        {"KS1", "&Start challenge"}, {"P1", "&Pause"},          {"K1", "Street race"},
        {"K10", "Fire escape"},      {"Exit1", "E&xit"},        {"K12", "Challenge run"},
        {"K3", "Street race"},       {"K5", "Reset high scores"}, {"N400x3001", "Small (400x300)"},
        {"SearchforHelpOn1", "&Contents"}, {"About1", "&About"}, {"LanguageSystem1", "System language"},
        {"LanguageJa1", "日本語"},   {"LanguageEn1", "English"}};
    for (const auto& [name, text] : items) QCOMPARE(Item(form, name)->text(), QString::fromUtf8(text));
    // N3 and Language1 are submenus, so their titles are read from the QMenu rather than from an
    // action.
    QCOMPARE(form->findChild<QMenu*>(QStringLiteral("N3"))->title(), QStringLiteral("Window size"));
    QCOMPARE(form->findChild<QMenu*>(QStringLiteral("Language1"))->title(), QString::fromUtf8("Language (言語)"));

    Item(form, "LanguageJa1")->trigger();
    QCOMPARE(form->Language(), Ja);
    QCOMPARE(MenuBarTitles(form), japanese);
    QCOMPARE(form->windowTitle(), QString::fromUtf8("ぺけたくんハイ!"));
    QCOMPARE(Item(form, "K5")->text(), QString::fromUtf8("ﾊｲｽｺｱの初期化"));

    // The system's language again: Japanese here.
    Item(form, "LanguageEn1")->trigger();
    // Switching to English first makes this a real change. Japanese afterwards can only come from
    // the system language (LANG ja_JP), not from the earlier Japanese choice.
    Item(form, "LanguageSystem1")->trigger();
    QCOMPARE(form->Language(), Ja);
    QVERIFY(Item(form, "LanguageSystem1")->isChecked());
    QCOMPARE(MenuBarTitles(form), japanese);
}

// In English the menus keep their Alt letters and the function keys their commands.
void LanguageTest::keysWorkInEnglish() {
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    Item(form, "LanguageEn1")->trigger();
    // The Alt letters for the English menu titles are G, S, O and H.
    const std::pair<const char*, Qt::Key> menus[] = {
        {"File1", Qt::Key_G}, {"KH1", Qt::Key_S}, {"O1", Qt::Key_O}, {"Help1", Qt::Key_H}};
    for (const auto& [name, key] : menus)
        QCOMPARE(QKeySequence::mnemonic(form->findChild<QMenu*>(QString::fromLatin1(name))->title()),
                 QKeySequence(Qt::ALT | key));
    // KS1 and the high-score menu both use S, but they sit in different menus, so the Alt keys do
    // not clash.
    const std::pair<const char*, Qt::Key> items[] = {{"KS1", Qt::Key_S}, {"P1", Qt::Key_P}, {"Exit1", Qt::Key_X},
                                                     {"SearchforHelpOn1", Qt::Key_C}, {"About1", Qt::Key_A}};
    for (const auto& [name, key] : items)
        QCOMPARE(QKeySequence::mnemonic(Item(form, name)->text()), QKeySequence(Qt::ALT | key));
    QTest::keyClick(form->View(), Qt::Key_F5);
    // F5 must still start the kak play scene after the captions have changed.
    QCOMPARE(pek::CurrentScene(), pek::GameEvents[pek::EventKak]->PlayId);
    QTest::keyClick(form->View(), Qt::Key_F3);
    // F3 toggles pause, which shows as the check mark on P1.
    QVERIFY(form->MenuItem(QStringLiteral("P1"))->isChecked());
    // The spy is connected before F10 is pressed so that it records the one ShutDown emission.
    QSignalSpy closed(form, &pek::TPek_Main_Form::ShutDown);
    QTest::keyClick(form->View(), Qt::Key_F10);
    QCOMPARE(closed.count(), 1);
}

// The choice is written when the window closes, beside pek.cfg, and the next
// start begins in it; the system's language removes it; a crashed save's
// left-over goes at the start.
void LanguageTest::choiceOutlivesTheRun() {
    GameFixture game;
    // What a crashed save left beside it goes at the start, as for pek.cfg.
    WriteFile(game.Path("pek.lang.tmp"), "ja\n");
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    // The left-over pek.lang.tmp is removed at start-up, and no pek.lang is created before any
    // choice is made.
    QVERIFY(!QFile::exists(game.Path("pek.lang.tmp")));
    QVERIFY(!QFile::exists(game.Path("pek.lang")));
    Item(form, "LanguageEn1")->trigger();
    QVERIFY(!QFile::exists(game.Path("pek.lang")));  // written at the end, as pek.cfg
    game.Stop();
    // The choice is saved as the language code followed by a newline.
    QCOMPARE(ReadFile(game.Path("pek.lang")), QByteArray("en\n"));
    // pek.cfg is written in the same stop, at 16 bytes.
    QCOMPARE(QFileInfo(game.Path("pek.cfg")).size(), 16);

    // Starting again in the same fixture directory reads the pek.lang saved by the previous run.
    form = game.Start();
    QCOMPARE(form->Language(), En);
    QVERIFY(Item(form, "LanguageEn1")->isChecked());
    QCOMPARE(MenuBarTitles(form).first(), QStringLiteral("&Game"));
    // Choosing the system language means no file is kept, so the stop below removes pek.lang.
    Item(form, "LanguageSystem1")->trigger();
    game.Stop();
    QVERIFY(!QFile::exists(game.Path("pek.lang")));

    // A run that never touched the menu writes no file.
    game.Start();
    game.Stop();
    QVERIFY(!QFile::exists(game.Path("pek.lang")));
}

// The high-score dialog, the About box and the reset question in English;
// an open table follows a change of language.
void LanguageTest::dialogsFollowTheLanguage() {
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    Item(form, "LanguageEn1")->trigger();

    Item(form, "K3")->trigger();  // the kak table, defaults
    // The accessor gives null when no high-score dialog has been made, hence the check for null
    // before testing isVisible.
    pek::TForm3* dialog = form->HighScoreDialogIfMade();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("High scores"));
    QCOMPARE(dialog->Panel(1)->text(), QStringLiteral("Dash up Dogenzaka"));
    QCOMPARE(dialog->Panel(2)->text(), QStringLiteral("1st"));
    QCOMPARE(dialog->Panel(3)->text(), QStringLiteral("2nd"));
    QCOMPARE(dialog->Panel(4)->text(), QStringLiteral("3rd"));
    // An empty table shows the default time, 99.999 seconds, in the English format.
    QCOMPARE(dialog->Panel(5)->text(), QStringLiteral("99.999 s"));
    QCOMPARE(dialog->Edit(1)->text(), QStringLiteral("---"));
    // The open table changes with the language; the names stay.
    Item(form, "LanguageJa1")->trigger();
    // QTRY_COMPARE keeps the event loop running until the title matches or the timeout passes, so
    // a retranslation that arrives through events is waited for.
    QTRY_COMPARE(dialog->windowTitle(), QString::fromUtf8("はいすこあ"));
    QCOMPARE(dialog->Panel(1)->text(), QString::fromUtf8("かけぬけろどうげんざか"));
    QCOMPARE(dialog->Panel(2)->text(), QString::fromUtf8("いちい"));
    QCOMPARE(dialog->Panel(5)->text(), QString::fromUtf8("99ﾋﾞｮｳ999"));
    QCOMPARE(dialog->Edit(1)->text(), QStringLiteral("---"));
    // The dialog is closed so that the modal check further down sees only the reset question.
    dialog->close();

    Item(form, "LanguageEn1")->trigger();
    pek::TVerForm* about = form->VerForm();
    QTRY_COMPARE(about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(about->Label1->text(), QStringLiteral("Peketakun Hi!"));
    QCOMPARE(about->Label2->text(), QStringLiteral("Ver. 1.10"));
    QCOMPARE(about->Button1->text(), QStringLiteral("OK"));
    // Every English label has to end inside the About box; a longer English text that widened a
    // label past the box would fail here.
    for (QLabel* label : {about->Label1, about->Label2, about->Label3})
        QVERIFY2(label->geometry().right() < about->width(), qPrintable(label->text()));

    QString text, title, cancel;
    // When the reset question opens, the callback records its text, its title and its Cancel
    // caption, then clicks Cancel so that trigger() below returns without confirming the reset.
    pek::test::ModalWatch watch([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        // The '&' is removed from the caption so the comparison does not depend on the button's
        // Alt letter.
        cancel = box->button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Cancel)->click();
    });
    Item(form, "K5")->trigger();
    // This proves a modal dialog actually appeared; otherwise the three strings would stay empty.
    QVERIFY(watch.Ran());
    QCOMPARE(text, QStringLiteral("The high scores will be reset."));
    QCOMPARE(title, QStringLiteral("Peketakun Hi!"));
    QCOMPARE(cancel, QStringLiteral("Cancel"));  // Qt's own English, not the Japanese catalogue
}

// F1 opens the help of the language in use; an open help follows a change.
void LanguageTest::helpFollowsTheLanguage() {
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    Item(form, "LanguageEn1")->trigger();
    QTest::keyClick(form->View(), Qt::Key_F1);
    pek::HelpViewer* help = form->Help();
    QVERIFY(help->isVisible());
    // F1 in English loads pek_en.html into the browser.
    QVERIFY(help->Browser()->source().toLocalFile().endsWith(QStringLiteral("/pek_en.html")));
    QTRY_COMPARE(help->windowTitle(), QStringLiteral("Peketakun Hi! Help"));
    const QString english = help->Browser()->toPlainText();
    for (const char* topic : {"Contents", "How to play", "Menus and keys", "Street race", "Super vaulting box",
                              "Judge Ooka's tug of war", "Person throw", "Backfire", "challenge run", "High scores",
                              "Language", "screen saver", "F10"})
        QVERIFY2(english.contains(QString::fromUtf8(topic)), topic);
    // Changing the language reloads the open help with the Japanese document, with no need to
    // press F1 again.
    Item(form, "LanguageJa1")->trigger();
    QVERIFY(help->Browser()->source().toLocalFile().endsWith(QStringLiteral("/pek.html")));
    QVERIFY(help->Browser()->toPlainText().contains(QString::fromUtf8("操作方法")));
    QTRY_COMPARE(help->windowTitle(), QString::fromUtf8("ぺけたくんハイ! ﾍﾙﾌﾟ"));
}

// The two help documents cover the same ground: the same sections, in the
// same order, and each lists the same keys.
void LanguageTest::helpDocumentsMatch() {
    // Collects every lowercase name="..." anchor in document order, then every function key that
    // stands alone in a <td> cell. Equal lists therefore mean the same sections in the same order
    // and the same keys in the same order.
    const auto anchors = [](const QString& file) {
        const QString html = QString::fromUtf8(ReadFile(QStringLiteral(PEK_BUILD_DIR "/") + file));
        QStringList found;
        for (const auto& m : QRegularExpression(QStringLiteral("name=\"([a-z]+)\"")).globalMatch(html))
            found << m.captured(1);
        for (const auto& m : QRegularExpression(QStringLiteral("<td>(F[0-9]+)</td>")).globalMatch(html))
            found << m.captured(1);
        return found;
    };
    const QStringList japanese = anchors(QStringLiteral("pek.html"));
    // An unreadable document reads as "(missing)" and yields no matches, so two missing files
    // would compare equal. These checks require real content.
    QVERIFY(japanese.contains(QStringLiteral("hiscore")));
    QVERIFY(japanese.contains(QStringLiteral("F10")));
    QCOMPARE(anchors(QStringLiteral("pek_en.html")), japanese);
}

// The message for a drawing file that stops the start in each language,
// worded from what the core reports: missing, damaged, not to be read.
void LanguageTest::startUpMessageInEnglish() {
    struct Case {
        void (*Spoil)(const QString& path);
        const char* Japanese;
        const char* English;
    };
    // The drawing file is spoiled in three ways: removed, filled with 700 zero bytes, or replaced
    // by a directory.
    const Case cases[] = {
        {[](const QString& path) { QFile::remove(path); }, "ﾌｧｲﾙ man.ldt が見つかりません", "File man.ldt not found"},
        {[](const QString& path) { WriteFile(path, QByteArray(700, '\0')); }, "ﾌｧｲﾙ man.ldt が壊れています",
         "The file man.ldt is damaged"},
        {[](const QString& path) {
             QFile::remove(path);
             QDir().mkdir(path);
         },
         "ﾌｧｲﾙ man.ldt を読めません (通常のﾌｧｲﾙではありません)", "Cannot read the file man.ldt (not a regular file)"},
    };
    for (const Case& c : cases) {
        // An empty choice writes no pek.lang, so the expected language comes from the system
        // (Japanese here); En writes "en" with no newline.
        for (const auto& [choice, want] : {std::pair{QString(), QString::fromUtf8(c.Japanese)},
                                           std::pair{En, QString::fromUtf8(c.English)}}) {
            GameFixture game;
            // The file is spoiled after the fixture exists and before Start(), so start-up meets
            // the broken file.
            c.Spoil(game.Path("man.ldt"));
            if (!choice.isEmpty()) WriteFile(game.Path("pek.lang"), choice.toLatin1());
            QString shown;
            // The callback captures the text of the start-up message box and clicks OK, so that
            // Start() can return.
            pek::test::ModalWatch watch([&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                shown = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            pek::TPek_Main_Form* form = game.Start();
            QVERIFY(!form->StartedUp());
            // The message the form keeps must match the one the box showed.
            QCOMPARE(form->StartUpMessage(), want);
            QCOMPARE(shown, want);
        }
    }
}

}  // namespace

// Returns a new test object, which the caller owns.
QObject* MakeLanguageTest() { return new LanguageTest; }

#include "language_test.moc"
