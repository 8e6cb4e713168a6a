// Choosing the window-system platform before the application object exists:
// on a Wayland session the programs run on XWayland, where the cursor can be
// warped and confined (Qt cannot warp the pointer on native Wayland).
#pragma once

namespace pek {

// Sets QT_QPA_PLATFORM=xcb on a Wayland session with XWayland, unless the
// user already chose a platform.
void PreferX11ForPointerCapture();

}  // namespace pek
