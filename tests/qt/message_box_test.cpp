// Message boxes: Qt's standard buttons in the language of the texts, Japanese
// when the distribution's catalogue is there (Qt's own English, silently, when
// not), and the reset question wide enough for its whole title beside the
// frame buttons.
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "game_fixture.h"
#include "qt/shell/translations.h"

namespace {

using pek::test::GameFixture;

QString ButtonText(QMessageBox::StandardButton which) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"), QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(which)->text().remove(QLatin1Char('&'));
}

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void missingCatalogueChangesNothing();
    void standardButtonsFollowTheLanguage();
    void resetQuestionShowsItsWholeTitle();
};

void MessageBoxTest::missingCatalogueChangesNothing() {
    const QString before = ButtonText(QMessageBox::Cancel);
    QTemporaryDir empty;
    pek::Translations texts(empty.path());
    // Without Qt's own catalogue its buttons keep their words.
    texts.Use(QStringLiteral("ja"));
    QVERIFY(!texts.QtTextsTranslated());
    QCOMPARE(texts.Current(), QStringLiteral("ja"));
    QCOMPARE(ButtonText(QMessageBox::Cancel), before);
}

void MessageBoxTest::standardButtonsFollowTheLanguage() {
    pek::Translations texts;
    texts.Use(QStringLiteral("ja"));
    if (!texts.QtTextsTranslated()) QSKIP("Qt's Japanese catalogue (qt6-translations-l10n) is not installed");
    QCOMPARE(ButtonText(QMessageBox::Ok), QStringLiteral("OK"));
    QCOMPARE(ButtonText(QMessageBox::Cancel), QString::fromUtf8("キャンセル"));
    // English: Qt's own words, and the Japanese catalogue is gone.
    texts.Use(QStringLiteral("en"));
    QCOMPARE(ButtonText(QMessageBox::Cancel), QStringLiteral("Cancel"));
    texts.Use(QStringLiteral("ja"));
    QCOMPARE(ButtonText(QMessageBox::Cancel), QString::fromUtf8("キャンセル"));
}

void MessageBoxTest::resetQuestionShowsItsWholeTitle() {
    GameFixture game;
    QVERIFY(game.Start()->StartedUp());
    int width = 0;
    QString title;
    pek::test::ModalWatch watch([&] {
        QWidget* box = QApplication::activeModalWidget();
        width = box->width();
        title = box->windowTitle();
        box->close();
    });
    game.Form()->findChild<QAction*>(QStringLiteral("K5"))->trigger();
    QVERIFY(watch.Ran());
    // Window managers draw the title bold and larger than the dialog's text,
    // beside an icon and up to three frame buttons (about 22 pixels each).
    QFont titleFont = QApplication::font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 22;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px wide, the title needs %2").arg(width).arg(needed)));
}

}  // namespace

QObject* MakeMessageBoxTest() { return new MessageBoxTest; }

#include "message_box_test.moc"
