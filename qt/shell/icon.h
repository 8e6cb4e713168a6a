// The program's icon, painted at run time: ぺけたくん's round head with the
// "peke" (×) on it, in the ramp's navy and white. Used by the main window,
// the About box and the saver.
#pragma once
#include <QIcon>
#include <QPixmap>

namespace pek {

QPixmap PekIconPixmap(int size);
QIcon PekIcon();

}  // namespace pek
