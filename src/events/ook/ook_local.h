// Event ook, "おおおかさばき": the tug of war over a person in the middle. Its
// internals, shared by its rules (ook_rules.cpp), its screens
// (ook_screens.cpp), its export (ook.cpp) and its tests; the rest of the
// program knows the event only through OokEvent (ook.h).
#pragma once
#include <array>
#include <string_view>

#include "base/int32.h"
#include "events/event.h"
#include "events/ook/ook.h"
#include "scores/hiscore.h"

namespace pek {

// Its scene ids: play P, title card P + 1, instructions P + 2, attract play.
enum : i32 { SceneOokPlay = 10, SceneOokTitleCard, SceneOokInstructions, SceneOokAttract = -5 };

// Its high-score table.
extern const ScoreTableInfo OokScoreTable;

struct OokStateRecord {
    // 0 waiting for the first frame, 1..47 the caption, 48 the contest, 65 on
    // the result (counting up); the title card's tick counter.
    i32 Phase = 0;
    // 0 live input, below 0 attract play (counting down), above 0 the
    // instructions' counter.
    i32 Mode = 0;
    i32 LinkIndex = 512;     // chain link of the group's reference point
    i32 LinkOffset = 0;      // position within that link, both ways, normally -31..31
    i32 GroundOffset = 0;    // vertical offset of the ground; always 0
    i32 Pose = 23;           // man.ldt shape of the hero, 23..26
    i32 StepCount = 0;
    i32 StepDistance = 0;
    i32 Drive = 0;           // the hero's leaning speed, built up by rubbing
    i32 HeroBody = 0;        // displacement and skew of the hero's figure
    i32 HeroRope = 0;        // the hero's share of the rope
    i32 RivalRope = 0;       // the rival's share of the rope
    i32 RivalBody = 0;       // displacement and skew of the rival's figure
    i32 RivalDrive = 0;      // the rival's leaning speed
    i32 PullTimer = 0;       // ticks left of the hero's pull; 0 = leaning
    i32 RivalPullTimer = 0;  // ticks left of the rival's pull
    i32 ElapsedMs = 0;       // contest time, 33 per tick
    i32 Zoom = 128;          // camera zoom, 256 = 1.0
};
extern OokStateRecord OokState;

constexpr i32 OokStartLink = 512;
constexpr i32 OokMiddleX = 294;       // the person in the middle, with the rope and body values 0
constexpr i32 OokFinishQ = 14336;     // won when the progress measure falls below this
constexpr i32 OokResultPhase = 65;    // the Phase of the first result tick
constexpr i32 OokPullTicks = 16;
constexpr i32 OokRivalGrowthMs = 20000;  // the rival gains strength only before this

// The event's name, on its title card and over its attract play.
inline constexpr std::string_view OokName = Sj<"ｵｵｵｶｻﾊﾞｷ">;

// Rules.
// The field: scattered decorations, a clear area around the group, and in
// play only the finish mark.
enum class FinishMark { Without, With };
void BuildTugField(FinishMark mark);
void ResetOokState(i32 mode);
void OokUpdate();
// How far the group stands from the finish: 32 x LinkIndex + LinkOffset + HeroRope.
i32 OokProgress();
// The distance still to go in "ﾐﾘ": 13 x (Q - 14336), never below 0.
i32 OokRemaining(i32 q);
// The points of the challenge run for a contest time.
i32 OokPoints(i32 elapsedMs);

// Screens.
void DrawOokWorld();
void OokTitleCardDraw();

}  // namespace pek
