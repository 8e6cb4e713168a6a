// Event kak, "かけぬけろどうげんざか": the street race up a stepped slope. Its internals,
// shared by its rules (kak_rules.cpp), its screens (kak_screens.cpp), its
// export (kak.cpp) and its tests; the rest of the program knows the event only
// through KakEvent (kak.h).
#pragma once
#include <array>

#include "base/int32.h"
#include "events/event.h"
#include "events/kak/kak.h"
#include "scores/hiscore.h"

namespace pek {

// Its scene ids: play P, title card P + 1, instructions P + 2, attract play.
enum : i32 { SceneKakPlay = 1, SceneKakTitleCard, SceneKakInstructions, SceneKakAttract = -2 };

// Its high-score table.
extern const ScoreTableInfo KakScoreTable;

struct KakStateRecord {
    // 0 waiting for the first frame, 1..47 countdown, 48 running, below 0
    // after the goal (counting down from -1); the title card's tick counter.
    i32 Phase = 0;
    // 0 live input, below 0 attract play (counting down), above 0 the
    // instructions' counter.
    i32 Mode = 0;
    i32 LinkIndex = 32;   // chain link under the hero
    i32 LinkOffset = 0;   // position within that link, 0..31 (61 at most before the wrap)
    i32 Height = 0;       // above the street, up is positive
    i32 JumpSpeed = -32768;  // -32768: on the ground
    i32 Speed = 0;        // world units per tick, 0..30
    i32 ShownSpeed = 0;   // smoothed speed readout
    i32 StepDistance = 0;
    i32 StepCount = 0;
    i32 Pose = 0;         // man.ldt shape of the hero
    i32 Lean = 0;         // body angle relative to the street
    i32 Zoom = 128;       // camera zoom, 256 = 1.0
    i32 TimeMs = 0;       // race time
};
extern KakStateRecord KakState;

constexpr i32 KakStartLink = 32;
constexpr i32 KakGoalLink = 796;     // the goal is beyond this link
constexpr i32 KakRunOutLink = 896;   // the hero runs on after the goal up to here
constexpr i32 KakSpeedCap = 30;
constexpr i32 KakGround = -32768;    // JumpSpeed of a hero on the ground

// The event's name, on its title card and over its attract play.
inline constexpr std::string_view KakName = Sj<"ｶｹﾇｹﾛﾄﾞｳｹﾞﾝｻﾞｶ">;

// The running animation of the title card: man.ldt shape numbers.
constexpr std::array<i32, 16> RunCycle = {3, 4, 5, 4, 3, 4, 5, 6, 7, 0, 1, 0, 7, 0, 1, 2};

// Rules.
void BuildStreet();
void ResetKakState(i32 mode);
void KakUpdate();
// The points of the challenge run for a race time.
i32 KakPoints(i32 timeMs);

// Screens.
// The instructions' street: two steps over which the demonstration jumps and stumbles.
void BuildDemonstrationStreet();
void DrawKakWorld();
void KakTitleCardDraw();

}  // namespace pek
