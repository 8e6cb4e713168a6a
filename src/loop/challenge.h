// The challenge run as the loop carries it: the points each event awarded
// and the hand-over from one event to the next. The menu's 開始 starts it
// (StartChallengeRun, loop/scenes.h), every event leaves through LeaveEvent,
// and the final result (title/challenge.h) adds the points up.
#pragma once
#include <array>

#include "base/int32.h"
#include "loop/event_export.h"

namespace pek {

// More than the program has: a test may run a table of its own.
constexpr int MaxEvents = 8;

struct ChallengeState {
    // ChallengePoints: one per event of the scene table, in its order; never cleared.
    std::array<i32, MaxEvents> Points{};
};
extern ChallengeState Challenge;

// The challenge run's points of `event`: stored and shown (its short name at
// (0, 428), the points ending at its PointsRightX, "ﾃﾝ" after them) in the
// run; nothing otherwise.
void AwardChallengePoints(const EventExport& event, i32 points);

// The step of the challenge run after `event`: the next event's title card,
// after the last one the final result; null for an event not in the table.
SceneRoutine ChallengeSuccessor(const EventExport& event);

// The end of `event`: in the challenge run its next step, otherwise (or where
// the table has none) the title.
void LeaveEvent(const EventExport& event);

}  // namespace pek
