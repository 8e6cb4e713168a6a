// The platform contract: every call the core makes to the window system, for
// both programs. The Qt windows implement it (qt/shell/qt_host.h for the game,
// qt/saver/scr_form.h for the saver), HeadlessHost (headless/) for tests and
// tools. The core holds one current host and one current high-score dialog
// and reaches the window system no other way.
#pragma once
#include <cstdint>
#include <string>

namespace pek {

// --- the host: clock, cursor, repaint ------------------------------------------

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds of a free-running clock; only differences are used and the
    // 32-bit wrap is harmless. Read by StartClock and by RunDueTicks once per call.
    virtual std::uint32_t TickCount() = 0;

    // CaptureMouse: hide the cursor, confine it to the client area and move it
    // to the client centre. ReleaseMouse: remove the confinement, show it.
    virtual void CaptureCursor() = 0;
    virtual void ReleaseCursor() = 0;
    // RunDueTicks's input sample while captured: move the cursor back to the centre.
    virtual void CentreCursor() = 0;

    // Ask for one repaint of the whole client area (RunDueTicks, once per batch).
    virtual void Invalidate() = 0;
};

// The host the core talks to; never null (a host that does nothing until a
// program or test installs its own; SetHost(nullptr) puts that one back).
Host& CurrentHost();
void SetHost(Host* host);

// --- the high-score dialog: the modal name entry and a table shown ------------

// How a table's scores read: "12ﾋﾞｮｳ345", "7ﾀﾞﾝ", "-99999ﾐﾘ", "4000ﾃﾝ".
enum class ScoreUnit { Time, Tiers, Millimetres, Points };

// What the dialog shows: a title and three rows, all UTF-8; and the scores
// with their unit, for a window that words them in another language (the
// title, the table's own, is the key to its translation).
struct HighScoreView {
    std::string Title;
    std::string ScoreText[3];
    std::string Name[3];
    ScoreUnit Unit = ScoreUnit::Points;
    std::int32_t Score[3] = {};
};

// Called by EnterHighScore and ShowHighScores (scores/hiscore_dialog.h).
class ScoreDialog {
public:
    virtual ~ScoreDialog() = default;

    // The modal name entry for `row` (0..2) of `view`. Runs a nested event loop
    // in which the clock keeps ticking, and returns the typed text (UTF-8,
    // possibly empty) however the dialog was closed.
    virtual std::string AskName(const HighScoreView& view, int row) = 0;

    // Closes the dialog if it shows a table (before a name entry opens it).
    virtual void HideTable() = 0;

    // Shows a table without modality; it closes itself when it loses activation.
    virtual void ShowTable(const HighScoreView& view) = 0;
};

// The dialog in use; never null (one that answers an empty name and shows
// nothing until a program or test installs its own; null puts that one back).
ScoreDialog& CurrentScoreDialog();
void SetScoreDialog(ScoreDialog* dialog);

}  // namespace pek
