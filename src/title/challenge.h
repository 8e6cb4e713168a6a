// The challenge run: the points each event awards, and scene 16, the final
// result that lists them, adds them up and offers the total to the ttl table.
// The events write the points; the scene table runs the final result.
#pragma once
#include <array>
#include <string_view>

#include "base/int32.h"
#include "text/sjis.h"

namespace pek {

struct ChallengeState {
    std::array<i32, 5> Points{};  // ChallengePoints: kak, tob, ook, hng, gfi; never cleared
    i32 FinalResultTick = 0;      // scene 16's tick counter
};
extern ChallengeState Challenge;

// The short names on the final result, in the order of the points.
extern const std::array<std::string_view, 5> ChallengeEventNames;

// What the menu's 開始 does: the pause mark cleared, the run's flag set, the
// first event's title card.
void StartChallenge();

// Scene 16: clears the texts, the counter to 0, the scene; the mouse stays captured.
void StartFinalResult();
// Per tick: the heading, a row every 16 ticks from 16, the total and the ttl
// entry at 112; leaves on a press after 112 or by itself after 350, never
// while the name entry is open.
void FinalResultUpdate();
// The sum line from tick 96 to 350.
void FinalResultDraw();

}  // namespace pek
