// The high-score dialog as the core sees it: the modal name entry and the
// table shown from the menu. The game window implements it on Qt, HeadlessHost
// for tests and tools; EnterHighScore and ShowHighScores call it.
#pragma once
#include <string>

#include "scores/hiscore.h"

namespace pek {

// What the dialog shows: a title and three rows, all UTF-8; and the table and
// scores they come from, for a window that words them in another language.
struct HighScoreView {
    std::string Title;
    std::string ScoreText[3];
    std::string Name[3];
    HighScoreKind Kind = HighScoreKind::Kak;
    i32 Score[3] = {};
};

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
