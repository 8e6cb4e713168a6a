// Entering a result into a table (rank test, shifting, asking the name through
// the platform's modal dialog) and showing a table from the menu.
#pragma once
#include "platform/host.h"
#include "scores/hiscore.h"

namespace pek {

struct NameEntryState {
    bool NameEntryOpen = false;
};
extern NameEntryState NameEntry;

// Returns the rank 1..3 the score took, 0 when it did not rank.
int EnterHighScore(const ScoreTableInfo& table, i32 score);
// What EnterHighScore does without EntryHook: the rank test, the rows moved
// down, the name asked.
int EnterHighScoreRow(const ScoreTableInfo& table, i32 score);
// A replay's recorder or player (replay/) between the results and the tables:
// EnterHighScore calls it with its own work as `enter` and returns what it
// returns. The recorder marks the entry and lets it happen (and moves the
// replays kept with the rows); the player enters nothing. Null: no replays.
using EnterRoutine = int (*)(const ScoreTableInfo& table, i32 score);
extern int (*EntryHook)(const ScoreTableInfo& table, i32 score, EnterRoutine enter);
// The core side of the modal name entry for `row` (1..3): closes a shown
// table, shows `view` with that row holding scoreText (UTF-8) and an empty
// name, and returns the typed name (UTF-8). NameEntryOpen is set meanwhile.
std::string AskHighScoreName(HighScoreView view, int row, const std::string& scoreText);
// The table as the dialog shows it, in the current language; no row has a
// replay (the replays are kept above the tables, program/events.h).
HighScoreView ViewOf(const ScoreTableInfo& table);

}  // namespace pek
