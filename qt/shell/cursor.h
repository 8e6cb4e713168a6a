// Cursor capture of the game window: hide the cursor, confine it to the client
// area and warp it to the client centre. On X11 (and XWayland) a pointer grab
// with confine_to does the confinement; elsewhere only hiding and warping work.
#pragma once
#include <QPoint>

class QWidget;

namespace pek {

// The client centre of `view` in global coordinates, halves truncated.
QPoint ClientCentre(const QWidget* view);
// Confines the pointer to `view` (a native window) and hides the cursor.
void ConfinePointer(QWidget* view);
// Ends the confinement and shows the cursor again.
void FreePointer(QWidget* view);
// Puts the pointer on the client centre (`view` a native window on X11).
void WarpToCentre(const QWidget* view);

}  // namespace pek
