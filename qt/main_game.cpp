// pekgame's entry: single-instance test, application object, the main window
// (which creates the high-score dialog and the About box), the message loop.
#include <QApplication>

#include "qt/shell/fonts.h"
#include "qt/shell/icon.h"
#include "qt/shell/instance.h"
#include "qt/shell/pek_form.h"
#include "qt/shell/platform.h"
#include "qt/shell/signals.h"

int main(int argc, char** argv) {
    // A second copy ends at once, silently, before it opens any window.
    pek::InstanceLock instance(QStringLiteral("TPek_Main_Form"));
    if (!instance.Acquire()) return 0;

    pek::PreferX11ForPointerCapture();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pekgame"));
    QGuiApplication::setDesktopFileName(QStringLiteral("pekgame"));  // ties the window to pekgame.desktop
    QApplication::setWindowIcon(pek::PekIcon());
    pek::InstallJapaneseFonts();

    pek::TPek_Main_Form form;
    if (!form.StartedUp()) return 1;
    QObject::connect(&form, &pek::TPek_Main_Form::ShutDown, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    pek::RouteTerminationSignals([&form] { form.close(); });
    form.show();
    form.View()->setFocus();
    return app.exec();
}
