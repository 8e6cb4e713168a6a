// The player's steps, called through the hooks that replay.h installs.
#pragma once
#include "loop/scenes.h"
#include "scores/hiscore_dialog.h"

namespace pek {

void PlayTick();        // before each tick's update: the recorded sample
void PlayFrame();       // the host's frame: the recorded frames
void PlayCommand(SceneCommand command);  // pause and resume of the replay
// A result offered to a table: no row is touched; the recorded name entry's
// ticks run, and the recorded rank is the answer.
int PlayEntry(const ScoreTableInfo& table, i32 score, EnterRoutine enter);

}  // namespace pek
