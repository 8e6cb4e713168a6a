// The host: everything the core asks of the window system, and nothing more.
// The game and saver windows implement it on Qt; HeadlessHost (headless_host.h)
// implements it for tests and tools. The core holds one pointer to the current
// host (SetHost) and never talks to a window system any other way.
#pragma once
#include <cstdint>
#include <string>

namespace pek {

// What the high-score dialog shows: a title and three rows, all UTF-8.
struct HighScoreView {
    std::string Title;
    std::string ScoreText[3];
    std::string Name[3];
};

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds of a free-running clock; only differences are used and the
    // 32-bit wrap is harmless. Read by AppIdle once per call.
    virtual std::uint32_t TickCount() = 0;

    // CaptureMouse: hide the cursor, confine it to the client area and move it
    // to the client centre. ReleaseMouse: remove the confinement, show it.
    virtual void CaptureCursor() = 0;
    virtual void ReleaseCursor() = 0;
    // AppIdle's input sample while captured: move the cursor back to the centre.
    virtual void CentreCursor() = 0;

    // Ask for one repaint of the whole client area (AppIdle, once per batch).
    virtual void Invalidate() = 0;

    // An error message box with only an OK button (UTF-8 text); returns when closed.
    virtual void ShowMessage(const std::string& text) = 0;

    // The modal name entry of the high-score dialog for `row` (0..2) of `view`.
    // Runs a nested event loop in which the clock keeps ticking, and returns
    // the typed text (UTF-8, possibly empty) however the dialog was closed.
    virtual std::string AskName(const HighScoreView& view, int row) = 0;

    // Closes the dialog if it shows a table (before a name entry opens it).
    virtual void HideTable() = 0;

    // Shows a table without modality; it closes itself when it loses activation.
    virtual void ShowTable(const HighScoreView& view) = 0;

    // Closes the program's main window (orderly shutdown follows).
    virtual void CloseProgram() = 0;
};

// The host the core talks to; never null after SetHost.
Host& CurrentHost();
void SetHost(Host* host);

}  // namespace pek
