// The three size commands, free resizing, and pek.cfg: what closing stores,
// what the next start restores, and the fallbacks for a file that is short,
// whose position lies off every screen or whose size no screen can show; the
// placement rules alone; damaged and unwritable files reported.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

#include "base/le32.h"
#include "game_fixture.h"
#include "score_tables.h"
#include "program/events.h"
#include "program/settings.h"
#include "qt/shell/placement.h"
#include "render/backbuffer.h"
#include "scores/hiscore.h"

namespace {

using pek::test::GameFixture;

QByteArray Record(qint32 left, qint32 top, qint32 width, qint32 height) {
    std::string bytes;
    for (qint32 v : {left, top, width, height}) pek::AppendLe32(bytes, v);
    return QByteArray::fromStdString(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers the next message box with OK, keeping its text in `messages`.
std::unique_ptr<pek::test::ModalWatch> AnswerMessageBox(QStringList& messages) {
    return std::make_unique<pek::test::ModalWatch>([&messages] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        messages << box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

class WindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void sizeCommands_data();
    void sizeCommands();
    void freeResizeIsStored();
    void restoresStoredPlacement();
    void fallsBackToDefaults_data();
    void fallsBackToDefaults();
    void storedSizeBeyondTheScreenIsBroughtDown();
    void titleBarOnSomeScreen_data();
    void titleBarOnSomeScreen();
    void clientSizeFitsTheScreen_data();
    void clientSizeFitsTheScreen();
    void oddWidthShowsNoStaleColumns();
    void unwritableFileIsReported();
    void damagedTableIsReportedOnce();
    void unreadableTableIsReportedAndLeftAlone();
};

void WindowSizeTest::sizeCommands_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QSize>("client");
    QTest::newRow("ｽﾓｰﾙ") << "N400x3001" << QSize(400, 300);
    QTest::newRow("ﾗｰｼﾞ") << "N800x6001" << QSize(800, 600);
    QTest::newRow("ﾉｰﾏﾙ") << "N640x4801" << QSize(640, 480);
}

void WindowSizeTest::sizeCommands() {
    QFETCH(QString, item);
    QFETCH(QSize, client);
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    // Start from a size that none of the commands gives.
    form->SetClientSize(500, 350);
    QTRY_COMPARE(form->View()->size(), QSize(500, 350));
    form->findChild<QAction*>(item)->trigger();
    QTRY_COMPARE(form->View()->size(), client);
    QCOMPARE(QSize(pek::Settings.ClientWidth, pek::Settings.ClientHeight), client);
    QCOMPARE(QSize(pek::BackBuffer.Width, pek::BackBuffer.Height), client);
    const QPoint at = form->pos();
    game.Stop();
    QCOMPARE(ReadFile(game.Path("pek.cfg")), Record(at.x(), at.y(), client.width(), client.height()));
}

void WindowSizeTest::freeResizeIsStored() {
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    // As if the border were dragged: the whole window grows, the client follows.
    const QSize frameExtra = form->size() - form->View()->size();
    form->resize(QSize(700, 500) + frameExtra);
    QTRY_COMPARE(form->View()->size(), QSize(700, 500));
    game.Stop();
    const QByteArray cfg = ReadFile(game.Path("pek.cfg"));
    QCOMPARE(cfg.size(), 16);
    QCOMPARE(cfg.mid(8), Record(0, 0, 700, 500).mid(8));
}

void WindowSizeTest::restoresStoredPlacement() {
    GameFixture game;
    WriteFile(game.Path("pek.cfg"), Record(90, 70, 400, 300));
    pek::TPek_Main_Form* form = game.Start();
    QTRY_COMPARE(form->View()->size(), QSize(400, 300));
    QCOMPARE(form->pos(), QPoint(90, 70));
    game.Stop();
    QCOMPARE(ReadFile(game.Path("pek.cfg")), Record(90, 70, 400, 300));
}

void WindowSizeTest::fallsBackToDefaults_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("client");
    QTest::newRow("no file") << QByteArray() << QPoint(20, 20) << QSize(640, 480);
    QTest::newRow("short file") << Record(90, 70, 400, 300).left(12) << QPoint(20, 20) << QSize(640, 480);
    QTest::newRow("position off every screen") << Record(-30000, 25000, 400, 300) << QPoint(20, 20)
                                               << QSize(400, 300);
    // Where 32-bit sums would wrap to a place on the screen.
    QTest::newRow("position at the int32 extremes") << Record(2147483647, -2147483648, 400, 300) << QPoint(20, 20)
                                                    << QSize(400, 300);
    QTest::newRow("position just below the int32 top") << Record(2147483600, 0, 400, 300) << QPoint(20, 20)
                                                       << QSize(400, 300);
}

void WindowSizeTest::fallsBackToDefaults() {
    QFETCH(QByteArray, stored);
    QFETCH(QPoint, position);
    QFETCH(QSize, client);
    GameFixture game;
    if (!stored.isNull()) WriteFile(game.Path("pek.cfg"), stored);
    pek::TPek_Main_Form* form = game.Start();
    QTRY_COMPARE(form->View()->size(), client);
    QCOMPARE(form->pos(), position);
    game.Stop();
    QCOMPARE(ReadFile(game.Path("pek.cfg")), Record(position.x(), position.y(), client.width(), client.height()));
}

// A size the file claims but no screen can show is brought down to the
// screen's available area, and that is what closing stores.
void WindowSizeTest::storedSizeBeyondTheScreenIsBroughtDown() {
    GameFixture game;
    WriteFile(game.Path("pek.cfg"), Record(20, 20, 16384, 16384));
    pek::TPek_Main_Form* form = game.Start();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(available.width() < 16384);
    const int bar = form->menuBar()->height();
    QTRY_VERIFY(form->View()->width() <= available.width());
    QVERIFY(form->View()->height() + bar <= available.height());
    QVERIFY(form->View()->width() > available.width() / 2);
    const QSize client = form->View()->size();
    game.Stop();
    QCOMPARE(ReadFile(game.Path("pek.cfg")).mid(8), Record(0, 0, client.width(), client.height()).mid(8));
}

void WindowSizeTest::titleBarOnSomeScreen_data() {
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("top");
    QTest::addColumn<int>("screen");
    // Two screens side by side: 1000 x 800 at the origin, 500 x 400 to its right.
    QTest::newRow("inside the first") << qint64(10) << qint64(10) << 0;
    QTest::newRow("on the second") << qint64(1200) << qint64(100) << 1;
    QTest::newRow("48 pixels of the bar still show") << qint64(-152) << qint64(0) << 0;
    QTest::newRow("47 pixels do not") << qint64(-153) << qint64(0) << -1;
    QTest::newRow("12 rows show") << qint64(10) << qint64(788) << 0;
    QTest::newRow("11 rows do not") << qint64(10) << qint64(789) << -1;
    QTest::newRow("below the second") << qint64(1200) << qint64(500) << -1;
    QTest::newRow("int32 extremes") << qint64(2147483647) << qint64(-2147483648LL) << -1;
    QTest::newRow("int32 minimum") << qint64(-2147483648LL) << qint64(-2147483648LL) << -1;
    QTest::newRow("int32 maximum") << qint64(2147483647) << qint64(2147483647) << -1;
}

void WindowSizeTest::titleBarOnSomeScreen() {
    QFETCH(qint64, left);
    QFETCH(qint64, top);
    QFETCH(int, screen);
    const QList<QRect> screens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 500, 400)};
    QCOMPARE(pek::ScreenShowingTitleBar(left, top, 200, screens), screen);
}

void WindowSizeTest::clientSizeFitsTheScreen_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("fit");
    // An available area of 1000 x 700 under a menu bar of 30.
    QTest::newRow("fits") << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("exactly the area") << QSize(1000, 670) << QSize(1000, 670);
    QTest::newRow("too wide") << QSize(1001, 480) << QSize(1000, 480);
    QTest::newRow("too tall") << QSize(640, 671) << QSize(640, 670);
    QTest::newRow("the largest size a file may hold") << QSize(16384, 16384) << QSize(1000, 670);
    QTest::newRow("below the minimum") << QSize(1, 1) << QSize(64, 48);
}

void WindowSizeTest::clientSizeFitsTheScreen() {
    QFETCH(QSize, stored);
    QFETCH(QSize, fit);
    QCOMPARE(pek::FitClientSize(stored, QRect(-50, 20, 1000, 700), 30, QSize(64, 48)), fit);
}

void WindowSizeTest::oddWidthShowsNoStaleColumns() {
    GameFixture game;
    pek::TPek_Main_Form* form = game.Start();
    form->SetClientSize(643, 200);
    QTRY_COMPARE(form->View()->size(), QSize(643, 200));
    QCOMPARE(pek::BackBuffer.Width, 640);
    form->View()->repaint();
    QCOMPARE(form->LastPresentPath(), pek::PresentPath::Direct);
    const QImage shown = form->View()->grab().toImage();
    QCOMPARE(shown.size(), QSize(643, 200));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 640; x < 643; ++x) QCOMPARE(shown.pixel(x, y), pek::RampArgb(0));
}

void WindowSizeTest::unwritableFileIsReported() {
    GameFixture game;
    game.Start();
    // A folder where tob.hsc should go, made while the game runs: that file
    // cannot be written.
    QVERIFY(QDir(game.Path(QString())).mkdir(QStringLiteral("tob.hsc")));
    QStringList messages;
    const auto watch = AnswerMessageBox(messages);
    game.Stop();
    QCOMPARE(messages, QStringList{QString::fromUtf8("ﾌｧｲﾙ tob.hsc に書き込めません")});
    for (const char* name : {"kak.hsc", "ook.hsc", "hng.hsc", "gfi.hsc", "ttl.hsc"})
        QCOMPARE(QFileInfo(game.Path(QString::fromLatin1(name))).size(), 780);
    QCOMPARE(QFileInfo(game.Path(QStringLiteral("pek.cfg"))).size(), 16);
}

// A high-score file cut short keeps its whole records, is kept aside, and
// the player is told once, naming it, before the game runs.
void WindowSizeTest::damagedTableIsReportedOnce() {
    GameFixture game;
    QByteArray twoRecords(520, '\0');
    pek::WriteLe32(reinterpret_cast<unsigned char*>(twoRecords.data()), 12345);  // ms
    twoRecords[4] = 2;
    twoRecords[5] = 'A';
    twoRecords[6] = 'B';
    WriteFile(game.Path("kak.hsc"), twoRecords);
    QStringList messages;
    const auto watch = AnswerMessageBox(messages);
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    QCOMPARE(messages, QStringList{QString::fromUtf8("ﾌｧｲﾙ kak.hsc が壊れています (kak.hsc.damaged に残しました)")});
    QCOMPARE(ReadFile(game.Path("kak.hsc.damaged")), twoRecords);
    QCOMPARE(pek::TableOf(pek::HighScoreKind::Kak)[0].Score, 12345);
    QCOMPARE(pek::TableOf(pek::HighScoreKind::Kak)[0].Name, std::string("AB"));
    // Back in the file before the game runs: a crash from here on loses nothing.
    QCOMPARE(ReadFile(game.Path("kak.hsc")).left(520), twoRecords);
    game.Stop();
    const QByteArray saved = ReadFile(game.Path("kak.hsc"));
    QCOMPARE(saved.size(), 780);
    QCOMPARE(saved.left(520), twoRecords);
}

// A table that is there but cannot be read is said once, with the reason,
// and the save at the end neither writes over it nor complains about it.
void WindowSizeTest::unreadableTableIsReportedAndLeftAlone() {
    GameFixture game;
    QVERIFY(QFile::link(QStringLiteral("hng.hsc"), game.Path("hng.hsc")));  // a link to itself
    QStringList messages;
    const auto watch = AnswerMessageBox(messages);
    pek::TPek_Main_Form* form = game.Start();
    QVERIFY(form->StartedUp());
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].startsWith(QString::fromUtf8("ﾌｧｲﾙ hng.hsc を読めません (")), qUtf8Printable(messages[0]));
    messages.clear();
    game.Stop();
    QCOMPARE(messages, QStringList{});
    QVERIFY(QFileInfo(game.Path("hng.hsc")).isSymLink());
    QCOMPARE(QFileInfo(game.Path("kak.hsc")).size(), 780);
}

}  // namespace

QObject* MakeWindowSizeTest() { return new WindowSizeTest; }

#include "window_size_test.moc"
