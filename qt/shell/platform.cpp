// The platform choice for both programs' entries.
#include "qt/shell/platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace pek {

void PreferX11ForPointerCapture() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) return;  // no XWayland to run on
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

}  // namespace pek
