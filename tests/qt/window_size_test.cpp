// The three size commands, free resizing, and pek.cfg: what closing stores,
// what the next start restores, and the fallbacks for a file that is short
// or whose position lies off every screen.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "game_fixture.h"
#include "render/backbuffer.h"
#include "shell/settings.h"

namespace {

using pek::test::GameFixture;

QByteArray Record(qint32 left, qint32 top, qint32 width, qint32 height) {
    QByteArray bytes;
    for (qint32 v : {left, top, width, height})
        for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>((static_cast<quint32>(v) >> (8 * i)) & 0xFF));
    return bytes;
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

class WindowSizeTest : public QObject {
    Q_OBJECT
private slots:
    void sizeCommands_data();
    void sizeCommands();
    void freeResizeIsStored();
    void restoresStoredPlacement();
    void fallsBackToDefaults_data();
    void fallsBackToDefaults();
    void oddWidthShowsNoStaleColumns();
    void unwritableFileIsReported();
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
    // A folder where tob.hsc should go: that file cannot be written.
    QVERIFY(QDir(game.Path(QString())).mkdir(QStringLiteral("tob.hsc")));
    game.Start();
    QStringList messages;
    pek::test::ModalWatch watch([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        messages << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    game.Stop();
    QCOMPARE(messages, QStringList{QString::fromUtf8("ﾌｧｲﾙ tob.hsc に書き込めません")});
    for (const char* name : {"kak.hsc", "ook.hsc", "hng.hsc", "gfi.hsc", "ttl.hsc"})
        QCOMPARE(QFileInfo(game.Path(QString::fromLatin1(name))).size(), 780);
    QCOMPARE(QFileInfo(game.Path(QStringLiteral("pek.cfg"))).size(), 16);
}

}  // namespace

QObject* MakeWindowSizeTest() { return new WindowSizeTest; }

#include "window_size_test.moc"
