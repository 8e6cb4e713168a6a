// The recorder's steps, called through the hooks that replay.h installs.
#pragma once
#include "scores/hiscore_dialog.h"

namespace pek {

// A run with live input starts: event index, or -1 for the challenge run.
void BeginRecording(int eventIndex);
void RecordTick();    // before each tick's update
void RecordPause();   // the game is about to pause
void RecordResume();  // it resumed
// A result offered to a table: marked, entered, and when it took a row, the
// run so far kept with that row.
int RecordEntry(const ScoreTableInfo& table, i32 score, EnterRoutine enter);

}  // namespace pek
