// The icon files that pekicon draws from the figure data at build time,
// embedded as resources (:/icons/pekgame-SIZE.png).
#include "qt/shell/icon.h"

#include <QFile>

namespace pek {

QIcon PekIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/pekgame-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

QPixmap PekIconPixmap(int size) { return PekIcon().pixmap(size, size); }

}  // namespace pek
