// Where the main window may stand and how large its client area may be: the
// stored position tested against the screens without overflow, a stored size
// brought down to what the screen can show, and the window sized around its
// client area. Used by TPek_Main_Form.
#pragma once
#include <QList>
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;

namespace pek {

// The index in `screens` of the first screen on which a window whose outer
// top-left is (left, top) and whose width is `width` shows enough of its
// title bar to be grabbed and moved; -1 when there is none. Any int32 values.
int ScreenShowingTitleBar(qint64 left, qint64 top, qint64 width, const QList<QRect>& screens);

// `client` brought down to fit the `available` area of a screen, with the
// menu bar's height above it, but not below `minimum`.
QSize FitClientSize(QSize client, const QRect& available, int menuBarHeight, QSize minimum);

// The height of `window`'s menu bar at the client width `width` (it may wrap
// into more rows on a narrow window).
int MenuBarHeight(const QMainWindow& window, int width);

// Sizes `window` so that its client area `client` gets width x height (no
// less than its minimum), the menu bar above it.
void SetClientSize(QMainWindow& window, QWidget& client, int width, int height);

// The stored client size brought down to fit the available area of the screen
// the stored place (left, top) lies on, or of the primary screen: a size no
// screen can show would cost seconds and gigabytes at every start.
QSize ClientSizeToShow(const QMainWindow& window, const QWidget& client, int left, int top, QSize stored);

// Moves `window` to (left, top), or to (defaultLeft, defaultTop) when no
// screen would show its title bar there.
void PlaceWindow(QMainWindow& window, int left, int top, int defaultLeft, int defaultTop);

}  // namespace pek
