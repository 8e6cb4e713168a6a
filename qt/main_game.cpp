// pekgame's entry: single-instance test, application object, the main window
// (which creates the high-score dialog and the About box), the game
// controllers, the message loop.
#include <cstdio>

#include <QApplication>

#include "qt/shell/fonts.h"
#include "qt/shell/frame_stats.h"
#include "qt/shell/icon.h"
#include "qt/shell/instance.h"
#include "qt/shell/pek_form.h"
#include "qt/shell/platform.h"
#include "qt/shell/signals.h"
#if PEK_GAME_CONTROLLERS
#include "qt/pad/game_controllers.h"
#endif

int main(int argc, char** argv) {
    pek::MarkProgramStart();
    // A second copy ends at once, silently, before it opens any window.
    pek::InstanceLock instance(QStringLiteral("TPek_Main_Form"));
    if (!instance.Acquire()) return 0;

    pek::PreferX11ForPointerCapture();
    QApplication app(argc, argv);
    // From here a termination signal waits for the main window, which saves
    // whatever start-up loaded, even with a start-up message open.
    pek::HoldTerminationSignals();
    QApplication::setApplicationName(QStringLiteral("pekgame"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pekgame"));  // ties the window to pekgame.desktop
    QApplication::setWindowIcon(pek::PekIcon());
    pek::InstallJapaneseFonts();

    // The main window chooses the language of the texts, its own and Qt's.
    pek::TPek_Main_Form form;
    if (!form.StartedUp()) return 1;
    if (form.EndedAtStartUp()) return 0;
    QObject::connect(&form, &pek::TPek_Main_Form::ShutDown, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
#if PEK_GAME_CONTROLLERS
    // Controllers are read only while the game window has the player.
    pek::GameControllers controllers;
    form.SetInputPoll([&controllers](bool playerHere) { controllers.Poll(playerHere); });
#endif
    form.show();
    form.View()->setFocus();
    const int status = app.exec();
    if (form.Stats().Enabled()) {
        std::fputs(form.Stats().Report().c_str(), stderr);
        const pek::PresentPath path = form.LastPresentPath();
        std::fputs(path == pek::PresentPath::Screen   ? "  present to the window through shared memory\n"
                   : path == pek::PresentPath::Direct ? "  present straight into the backing store\n"
                                                      : "  present through a spare image\n",
                   stderr);
    }
    return status;
}
