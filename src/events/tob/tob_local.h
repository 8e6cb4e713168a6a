// Event tob, "すーぱーとびばこ": the vaulting box that grows under the flying hero. Its
// internals, shared by its rules (tob_rules.cpp), its screens
// (tob_screens.cpp), its export (tob.cpp) and its tests; the rest of the
// program knows the event only through TobEvent (tob.h).
#pragma once
#include <array>

#include "base/int32.h"
#include "events/event.h"
#include "events/tob/tob.h"
#include "scores/hiscore.h"

namespace pek {

// Its scene ids: play P, title card P + 1, instructions P + 2, attract play.
enum : i32 { SceneTobPlay = 7, SceneTobTitleCard, SceneTobInstructions, SceneTobAttract = -4 };

// Its high-score table.
extern const ScoreTableInfo TobScoreTable;

constexpr i32 TobTierCount = 256;

struct TobStateRecord {
    // 0 waiting for the first frame, 1..47 attempt caption, 48 run-up, 49 jump,
    // 50..54 springboard, 55 rising, 56 last tier falling, 57 walking over the
    // top, 58..511 closing, 512..590 crashed; the title card's tick counter.
    i32 Phase = 0;
    // 0 live input, below 0 attract play (counting down), above 0 the
    // instructions' counter.
    i32 Mode = 0;
    i32 LinkIndex = 32;   // chain link under the hero
    i32 LinkOffset = 0;   // position within that link
    i32 Height = 0;       // above the ground line, up is positive
    // Run speed (units per tick) up to the springboard; after it the vertical
    // speed in 1/256 units per tick.
    i32 Speed = 0;
    i32 ShownSpeed = 0;   // smoothed speed readout
    i32 StepDistance = 0;
    i32 StepCount = 0;
    i32 Pose = 0;         // man.ldt shape of the hero
    i32 JumpSpeed = 0;    // the jump onto the springboard (kept by a reset)
    i32 DriftSpeed = 0;   // sideways after the landing (kept by a reset)
    i32 Zoom = 128;       // camera zoom, 256 = 1.0
    i32 TopTier = -1;     // highest tier of the stack, -1 none
    bool WasAbove = false;  // above the stack's top since the last tier fell
    // Height of each tier's anchor above the ground line; tier k rests at 64 x (k + 1).
    std::array<i32, TobTierCount> TierHeight{};
    i32 Score = 0;        // tiers of this attempt
    AttemptSeries Series;  // Attempt and AttemptScores (kept by a reset)
};
extern TobStateRecord TobState;

constexpr i32 TobSpringboardLink = 124;
constexpr i32 TobBoxLink = 128;
constexpr i32 TobSpeedCap = 30;

// The event's name, on its title card and over its attract play.
inline constexpr std::string_view TobName = Sj<"ｽｰﾊﾟｰﾄﾋﾞﾊﾞｺ">;

// The flapping cycle for a step counter: man.ldt shapes 10, 11, 12, 13, 13, 12, 11, 10.
i32 TobFlapPose(i32 count);

// Rules.
void BuildRunway();
// The state at the start of an attempt, with no score.
void ResetTobState(i32 mode);
void TobUpdate();
// The points of the challenge run for the best number of tiers.
i32 TobPoints(i32 best);
// The values of a fresh attempt again once a saver clip's pre-roll has run.
void TobRestartClipAttempt();

// Screens.
void DrawTobWorld();
void TobTitleCardDraw();

}  // namespace pek
