// The program's icon: the running hero on his ground line, drawn by the
// game's renderer at build time (tools/pekicon.cpp), the same files the
// icon theme gets. Used by the main window, the About box and the saver.
#pragma once
#include <QIcon>
#include <QPixmap>

namespace pek {

QPixmap PekIconPixmap(int size);
QIcon PekIcon();

}  // namespace pek
