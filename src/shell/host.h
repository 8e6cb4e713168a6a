// The host: the few platform calls the core makes, for both programs. The Qt
// windows implement it, HeadlessHost (headless/) implements it for tests and
// tools. The core holds one pointer to the current host (SetHost) and reaches
// the window system no other way; the high-score dialog has its own interface
// (scores/score_dialog.h).
#pragma once
#include <cstdint>

namespace pek {

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds of a free-running clock; only differences are used and the
    // 32-bit wrap is harmless. Read by StartClock and by AppIdle once per call.
    virtual std::uint32_t TickCount() = 0;

    // CaptureMouse: hide the cursor, confine it to the client area and move it
    // to the client centre. ReleaseMouse: remove the confinement, show it.
    virtual void CaptureCursor() = 0;
    virtual void ReleaseCursor() = 0;
    // AppIdle's input sample while captured: move the cursor back to the centre.
    virtual void CentreCursor() = 0;

    // Ask for one repaint of the whole client area (AppIdle, once per batch).
    virtual void Invalidate() = 0;
};

// The host the core talks to; never null (a host that does nothing until a
// program or test installs its own; SetHost(nullptr) puts that one back).
Host& CurrentHost();
void SetHost(Host* host);

}  // namespace pek
