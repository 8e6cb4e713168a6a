// Entering a result into a table (rank test, shifting, asking the name through
// the host's modal dialog) and showing a table from the menu.
#pragma once
#include "scores/hiscore.h"
#include "shell/host.h"

namespace pek {

struct NameEntryState {
    bool NameEntryOpen = false;
};
extern NameEntryState NameEntry;

// Returns the rank 1..3 the score took, 0 when it did not rank.
int EnterHighScore(HighScoreKind kind, i32 score);
HighScoreView ViewOf(HighScoreKind kind);
void ShowHighScores(HighScoreKind kind);
// The menu's reset, after the player confirmed: all six tables in file order.
void ResetAllHighScores();

}  // namespace pek
