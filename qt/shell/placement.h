// Where the main window may stand and how large its client area may be: the
// stored position tested against the screens without overflow, and a stored
// size brought down to what the screen can show. Used by TPek_Main_Form.
#pragma once
#include <QList>
#include <QRect>
#include <QSize>

namespace pek {

// The index in `screens` of the first screen on which a window whose outer
// top-left is (left, top) and whose width is `width` shows enough of its
// title bar to be grabbed and moved; -1 when there is none. Any int32 values.
int ScreenShowingTitleBar(qint64 left, qint64 top, qint64 width, const QList<QRect>& screens);

// `client` brought down to fit the `available` area of a screen, with the
// menu bar's height above it, but not below `minimum`.
QSize FitClientSize(QSize client, const QRect& available, int menuBarHeight, QSize minimum);

}  // namespace pek
