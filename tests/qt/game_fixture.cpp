// GameFixture and the test program's entry, which runs the test class named
// on the command line (or all of them).
#include "game_fixture.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "qt/shell/fonts.h"
#include "render/backbuffer.h"

namespace pek::test {

// Saves the old working folder before switching, so the destructor can restore it. Each data file
// must copy from the build folder, or qFatal ends the whole run. The working folder changes only
// after all the copies succeed.
GameFixture::GameFixture() : OldCurrent_(QDir::currentPath()) {
    for (const char* name : {"hira.ldt", "latin.ldt", "man.ldt", "dlch.ldt"}) {
        const QString from = QDir(QStringLiteral(PEK_BUILD_DIR)).filePath(QString::fromLatin1(name));
        if (!QFile::copy(from, Dir_.filePath(QString::fromLatin1(name))))
            qFatal("cannot copy %s into the test folder", qPrintable(from));
    }
    QDir::setCurrent(Dir_.path());
}

// Stop runs while the temporary folder is still current, so files written as the window closes,
// such as pek.cfg, land there and a test can read them through Path.
GameFixture::~GameFixture() {
    Stop();
    QDir::setCurrent(OldCurrent_);
}

// Returns the window even when startup failed, so callers can check StartedUp themselves. Focus
// goes to the view so key events sent by tests reach its handlers.
TPek_Main_Form* GameFixture::Start() {
    Form_ = std::make_unique<TPek_Main_Form>();
    if (Form_->StartedUp()) {
        Form_->show();
        if (!QTest::qWaitForWindowExposed(Form_.get())) qWarning("main window not exposed");
        Form_->View()->setFocus();
    }
    return Form_.get();
}

// Does nothing once the window is gone, so calling it before the destructor's own Stop is
// harmless.
void GameFixture::Stop() {
    if (!Form_) return;
    Form_->close();
    Form_.reset();
}

// The ownerless timer lives in Poll_ and dies with the watch, which ends the polling. It fires
// inside the dialog's own event loop. It stops before During_ runs, and Ran_ guards too, so a
// callback that spins events cannot run twice. A QMessageBox counts as a QDialog here.
ModalWatch::ModalWatch(std::function<void()> during) : Poll_(std::make_unique<QTimer>()), During_(std::move(during)) {
    Poll_->setInterval(10);
    QObject::connect(Poll_.get(), &QTimer::timeout, [this] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible() || Ran_) return;
        Ran_ = true;
        Poll_->stop();
        During_();
    });
    Poll_->start();
}

ModalWatch::~ModalWatch() = default;

// RGB32 makes each pixel comparable with a QRgb from RampArgb. Bits is read row by row with Width
// entries per row. For a buffer 640 wide, column 641 is checked against RemapTable[0].
QString FirstPixelNotBackBuffer(const QImage& shown) {
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < std::min(rgb.height(), BackBuffer.Height); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const int index = x < BackBuffer.Width ? BackBuffer.Bits[static_cast<std::size_t>(y) * BackBuffer.Width + x]
                                                   : BackBuffer.RemapTable[0];
            const QRgb want = RampArgb(index);
            if (rgb.pixel(x, y) != want)
                return QStringLiteral("pixel (%1, %2) is %3, want %4")
                    .arg(x).arg(y).arg(rgb.pixel(x, y), 8, 16).arg(want, 8, 16);
        }
    return {};
}

// Only space carries a text, " ", so handlers that read the event's text see it as they would for
// a real key.
void SendKey(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(to, &event);
}

}  // namespace pek::test

// Test classes, one per file; each file defines a Make<Name>() below.
QObject* MakeBlitTest();
QObject* MakeMenuTest();
QObject* MakeCommandTest();
QObject* MakeAboutTest();
QObject* MakeWindowSizeTest();
QObject* MakeNameEntryTest();
QObject* MakeOwnWindowTest();
QObject* MakeMessageBoxTest();
QObject* MakeFilePlacesTest();
QObject* MakeSaverWindowTest();
QObject* MakeFramesTest();
QObject* MakeHiDpiTest();
QObject* MakeLanguageTest();
QObject* MakeReplayDialogTest();
QObject* MakeScreenPresentTest();

// The platform is forced to offscreen unless the environment already asks for an offscreen variant
// or xcb. Fonts are installed once, before any test class runs.
int main(int argc, char** argv) {
    // Offscreen, with the screens of a configuration file where the test
    // names one (offscreen:configfile=...); xcb only where a test run gives
    // the program an X server of its own (tests/e2e/qt_on_x.sh).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.startsWith("offscreen") && platform != "xcb") qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    pek::InstallJapaneseFonts();
    const std::pair<const char*, QObject* (*)()> classes[] = {
        {"BlitTest", MakeBlitTest},         {"MenuTest", MakeMenuTest},
        {"CommandTest", MakeCommandTest},   {"AboutTest", MakeAboutTest},
        {"WindowSizeTest", MakeWindowSizeTest}, {"NameEntryTest", MakeNameEntryTest},
        {"OwnWindowTest", MakeOwnWindowTest},   {"MessageBoxTest", MakeMessageBoxTest},
        {"FilePlacesTest", MakeFilePlacesTest},
        {"SaverWindowTest", MakeSaverWindowTest}, {"FramesTest", MakeFramesTest},
        {"HiDpiTest", MakeHiDpiTest},           {"LanguageTest", MakeLanguageTest},
        {"ReplayDialogTest", MakeReplayDialogTest}, {"ScreenPresentTest", MakeScreenPresentTest}};
    // With "CommandTest -v2", only CommandTest runs, with the arguments {program, -v2}. The first
    // argument is always taken as a class name. Each class's failure count adds to the total, and
    // any failure makes the exit code 1.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int failed = 0;
    for (const auto& [name, make] : classes) {
        if (!only.isEmpty() && only != QLatin1String(name)) continue;
        std::unique_ptr<QObject> test(make());
        QStringList args{QString::fromLocal8Bit(argv[0])};
        for (int i = 2; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        failed += QTest::qExec(test.get(), args);
    }
    return failed == 0 ? 0 : 1;
}
