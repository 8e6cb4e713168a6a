// GameFixture and the test program's entry, which runs the test class named
// on the command line (or all of them).
#include "game_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "shell/fonts.h"

namespace pek::test {

GameFixture::GameFixture() : OldCurrent_(QDir::currentPath()) {
    for (const char* name : {"hira.ldt", "man.ldt", "dlch.ldt"}) {
        const QString from = QDir(QStringLiteral(PEK_BUILD_DIR)).filePath(QString::fromLatin1(name));
        if (!QFile::copy(from, Dir_.filePath(QString::fromLatin1(name))))
            qFatal("cannot copy %s into the test folder", qPrintable(from));
    }
    QDir::setCurrent(Dir_.path());
}

GameFixture::~GameFixture() {
    Stop();
    QDir::setCurrent(OldCurrent_);
}

TPek_Main_Form* GameFixture::Start() {
    Form_ = std::make_unique<TPek_Main_Form>();
    if (Form_->StartedUp()) {
        Form_->show();
        if (!QTest::qWaitForWindowExposed(Form_.get())) qWarning("main window not exposed");
        Form_->View()->setFocus();
    }
    return Form_.get();
}

void GameFixture::Stop() {
    if (!Form_) return;
    Form_->close();
    Form_.reset();
}

void WhenModalOpens(std::function<void()> during) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, during = std::move(during)] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        during();
    });
    poll->start();
}

}  // namespace pek::test

// Test classes, one per file; each file defines a Make<Name>() below.
QObject* MakeBlitTest();
QObject* MakeMenuTest();
QObject* MakeCommandTest();
QObject* MakeAboutTest();
QObject* MakeWindowSizeTest();
QObject* MakeNameEntryTest();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    pek::InstallJapaneseFonts();
    const std::pair<const char*, QObject* (*)()> classes[] = {
        {"BlitTest", MakeBlitTest},         {"MenuTest", MakeMenuTest},
        {"CommandTest", MakeCommandTest},   {"AboutTest", MakeAboutTest},
        {"WindowSizeTest", MakeWindowSizeTest}, {"NameEntryTest", MakeNameEntryTest}};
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
