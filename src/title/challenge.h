// The challenge run's end: scene 16, the final result that lists the points
// of each event, adds them up and offers the total to the ttl table. The
// points and the hand-over from event to event are the loop's
// (loop/challenge.h); the scene table runs the final result after the last
// event.
#pragma once
#include "base/int32.h"
#include "scores/hiscore.h"

namespace pek {

struct FinalResultState {
    i32 Tick = 0;  // scene 16's tick counter
};
extern FinalResultState FinalResult;

// The challenge run's own table, "ttl.hsc".
extern const ScoreTableInfo TtlScoreTable;

// Scene 16: clears the texts, the counter to 0, the scene; the mouse stays captured.
void StartFinalResult();
// Per tick: the heading, a row every 16 ticks from 16 (each event's short
// name and points), the total and the ttl entry at 112; leaves on a press
// after 112 or by itself after 350, never while the name entry is open.
void FinalResultUpdate();
// The sum line from tick 96 to 350.
void FinalResultDraw();

}  // namespace pek
