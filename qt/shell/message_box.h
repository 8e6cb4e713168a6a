// The game's message boxes: the error box and the reset question, with a
// width that leaves their whole title readable in the window frame. Used by
// the main window and its host.
#pragma once
#include <QMessageBox>

namespace pek {

// Widens `box` so that the window manager's title bar can show its whole title
// beside the frame buttons, and leaves only the close button in the frame.
// Call once the box is fully set up.
void FitTitle(QMessageBox& box);

// The width FitTitle gives a box with this title, at least.
int TitleRoom(const QString& title);

}  // namespace pek
