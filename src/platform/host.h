// The platform contract: every call the core makes to the window system, for
// every program; the way back from the core's public API (api/pek.h). The Qt windows implement it (qt/shell/qt_host.h for the game,
// qt/saver/scr_form.h for the saver), HeadlessHost (headless/) for tests and
// tools. The core holds one current host and one current high-score dialog
// and reaches the window system no other way.
#pragma once
#include <cstdint>
#include <string>

namespace pek {

class ScoreDialog;

// --- the host: cursor, repaint ---------------------------------------------------

class Host {
public:
    virtual ~Host() = default;

    // CaptureMouse: hide the cursor, confine it to the client area and move it
    // to the client centre. ReleaseMouse: remove the confinement, show it.
    virtual void CaptureCursor() = 0;
    virtual void ReleaseCursor() = 0;
    // RunDueTicks's input sample while captured: move the cursor back to the centre.
    virtual void CentreCursor() = 0;

    // Ask for one repaint of the whole client area (RunDueTicks, once per batch).
    virtual void Invalidate() = 0;
};

// The host and the dialog in use: installed by the core's start (with the
// rest of the program's state, program/state.h), null for the stand-ins.
struct PlatformState {
    Host* CurrentHost = nullptr;
    ScoreDialog* CurrentDialog = nullptr;
};
extern PlatformState Platform;

// The host the core talks to; never null (a host that does nothing until a
// program or test installs its own; SetHost(nullptr) puts that one back).
Host& CurrentHost();
void SetHost(Host* host);

// --- the high-score dialog: the modal name entry and a table shown ------------

// What the high-score dialog shows, every text in the current language
// (UTF-8): a table from the menu, or a name entry's table with the new row.
struct HighScoreView {
    int Table = -1;              // the table's number; -1 none
    std::string Caption;         // the dialog's window title
    std::string Title;           // the table's title
    std::string RankText[3];     // the rows' ranks
    std::string ScoreText[3];    // "12ﾋﾞｮｳ345" ("12.345 s")
    std::string Name[3];
    std::int32_t Score[3] = {};  // the scores as numbers
    bool HasReplay[3] = {};      // the row's run can be watched (never in a name entry)
    std::string ReplayText, ReplayTip;  // the replay buttons' caption and tooltip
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
