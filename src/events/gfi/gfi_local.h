// Event gfi, "ぎゃくふぁいやー": the escape from a burning building, over the roof,
// down the wall and bouncing on the rescuers' mat. Its internals, shared by its
// rules (gfi_rules.cpp), its screens (gfi_screens.cpp), its export (gfi.cpp)
// and its tests; the rest of the program knows the event only through GfiEvent
// (gfi.h).
#pragma once
#include <string_view>

#include "base/int32.h"
#include "events/event.h"
#include "events/gfi/gfi.h"
#include "scores/hiscore.h"

namespace pek {

// Its scene ids: play P, title card P + 1, instructions P + 2, attract play.
enum : i32 { SceneGfiPlay = 13, SceneGfiTitleCard, SceneGfiInstructions, SceneGfiAttract = -6 };

// Its high-score table.
extern const ScoreTableInfo GfiScoreTable;

struct GfiStateRecord {
    // 0 waiting for the first frame, 1..47 caption, 48 roof run, 49 in the
    // air, 50 on the mat, 51 missed bounce and ambulance, 52 and above the
    // result; the title card's tick counter.
    i32 Phase = 0;
    // 0 live input, -1 attract play, above 0 the instructions' counter.
    i32 Mode = 0;
    i32 LinkIndex = 32;   // chain link under the hero on the roof
    i32 LinkOffset = 0;   // within that link; unbounded once off the roof
    i32 Drop = 0;         // depth below the roof, down is positive
    i32 Speed = 0;        // run speed on the roof, sideways drift x 4 in the air
    i32 ShownSpeed = 0;   // smoothed speed readout
    i32 Lean = 0;         // rotation of the running hero
    i32 Pose = 0;         // man.ldt shape of the hero
    i32 StepDistance = 0;
    i32 StepCount = 0;    // kept across starts
    i32 FallSpeed = 0;    // vertical speed, down is positive
    i32 ImpactSpeed = 0;  // FallSpeed at the last landing on the mat
    i32 MatSag = 0;       // how far the mat is pressed down
    i32 Distance = 0;     // horizontal distance in the air, world units; the score
    i32 AmbulanceX = -1024;
    i32 RescuerX = 0;     // offsets of the rescuers once knocked away
    i32 RescuerY = 0;
    i32 Zoom = 256;       // camera zoom, 256 = 1.0
};
extern GfiStateRecord GfiState;

// Phases of the run.
constexpr i32 GfiCaptionPhase = 1;
constexpr i32 GfiRoofPhase = RunningPhase;  // 48
constexpr i32 GfiAirPhase = 49;
constexpr i32 GfiMatPhase = 50;
constexpr i32 GfiAmbulancePhase = 51;
constexpr i32 GfiResultPhase = 52;
constexpr i32 GfiLastDrawnPhase = 1000;

constexpr i32 GfiStartLink = 32;
constexpr i32 GfiEdgeLink = 128;     // the roof's edge
constexpr i32 GfiMatDrop = 3920;     // Drop of the hero lying on the mat
constexpr i32 GfiMillimetresPerUnit = 13;

// The event's name, on its title card and over its attract play.
inline constexpr std::string_view GfiName = Sj<"ｷﾞｬｸﾌｱｲﾔｰ">;

// Rules.
void BuildBuilding();
void ResetGfiState(i32 mode);
void GfiUpdate();
// The points of the challenge run for a distance in world units.
i32 GfiPoints(i32 distance);
// The values of a fresh run again once a saver clip's pre-roll has run.
void GfiRestartClipAttempt();

// Screens.
void DrawGfiWorld();
void GfiTitleCardDraw();

}  // namespace pek
