// peksaver's entry: the single-instance test (a full-screen saver running
// ends every other start silently), the command line, the refusals (in a
// message box only where someone can see it: a settings dialog's preview), and
// the saver window full screen, in a preview pane, in a screen-saver daemon's
// window or on the desktop; then the message loop until the window closes.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QMessageBox>

#include "qt/saver/saver_messages.h"
#include "qt/saver/scr_form.h"
#include "qt/saver/x11_window.h"
#include "qt/shell/fonts.h"
#include "qt/shell/instance.h"
#include "qt/shell/message_box.h"
#include "qt/shell/platform.h"
#include "qt/shell/signals.h"
#include "qt/shell/translations.h"

namespace {

// A message box with only an OK button, under the program's default title.
void ShowMessage(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("SaverMessage"));
    pek::FitTitle(box);
    box.exec();
}

// The window a preview or a daemon names must exist before anything is drawn into it.
bool HostWindowExists(std::uint32_t id) { return pek::X11WindowSize(id).has_value(); }

}  // namespace

int main(int argc, char** argv) {
    // Before any argument: a full-screen saver already running ends this start.
    pek::InstanceLock instance(QStringLiteral("TPek_Scr_Form1"));
    if (!instance.Acquire()) return 0;

    pek::PreferX11ForPointerCapture();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("peksaver"));
    pek::InstallJapaneseFonts();
    // The saver reads no files: its texts are built in. The language is the
    // system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    pek::Translations translations;
    translations.Use(QString::fromStdString(pek::api::UseSystemLanguages(pek::SystemLanguageNames())));

    const std::vector<std::string> args(argv + 1, argv + argc);
    const pek::api::SaverCommand command = pek::api::ParseSaverCommandLine(args, std::getenv("XSCREENSAVER_WINDOW"));
    pek::SaverPlacement placement = pek::SaverPlacement::FullScreen;
    switch (command.Request) {
        case pek::api::SaverRequest::Settings:
            instance.Release();
            ShowMessage(QMessageBox::Information, pek::SaverRefusal(command.Request));
            return 0;
        case pek::api::SaverRequest::Password:
            instance.Release();
            ShowMessage(QMessageBox::Information, pek::SaverRefusal(command.Request));
            return 0;
        case pek::api::SaverRequest::Invalid: {
            instance.Release();
            const QString message = pek::WindowIdMessage(command);
            std::fprintf(stderr, "peksaver: %s\n", qUtf8Printable(message));
            if (command.MayShowBox) ShowMessage(QMessageBox::Critical, message);
            return 1;
        }
        case pek::api::SaverRequest::Preview:
        case pek::api::SaverRequest::IntoWindow:
            // Not a full-screen saver: another start may still run full screen.
            instance.Release();
            if (!HostWindowExists(command.Window)) {
                const QString message = pek::NoWindowMessage(command.Window);
                std::fprintf(stderr, "peksaver: %s\n", qUtf8Printable(message));
                if (command.MayShowBox) ShowMessage(QMessageBox::Critical, message);
                return 1;
            }
            placement = pek::SaverPlacement::Child;
            break;
        case pek::api::SaverRequest::Root:
            instance.Release();
            placement = pek::SaverPlacement::Desktop;
            break;
        case pek::api::SaverRequest::FullScreen:
            break;
    }

    QApplication::setApplicationName(pek::SaverTitle());
    QApplication::setQuitOnLastWindowClosed(false);
    pek::TPek_Scr_Form1 form(placement, command.Window);
    // exit(0), not quit(): quit asks every window to close first, and the
    // window of a preview may already have gone with its pane.
    QObject::connect(&form, &pek::TPek_Scr_Form1::Closed, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    // SIGTERM (the daemon's way to end a saver), SIGINT and SIGHUP close it orderly.
    pek::HoldTerminationSignals();
    pek::RouteTerminationSignals([&form] { form.close(); });
    form.ShowSaver();
    const int status = app.exec();
    if (form.Stats().Enabled()) std::fputs(form.Stats().Report().c_str(), stderr);
    return status;
}
