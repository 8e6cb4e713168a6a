// Event hng, "ひとなげ": the person throw off a cliff. Its internals, shared by its
// rules (hng_rules.cpp), its screens (hng_screens.cpp), its export (hng.cpp)
// and its tests; the rest of the program knows the event only through HngEvent
// (hng.h).
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "base/int32.h"
#include "events/event.h"
#include "events/hng/hng.h"
#include "scores/hiscore.h"

namespace pek {

// Its scene ids: play P, title card P + 1, instructions P + 2, attract play.
enum : i32 { SceneHngPlay = 4, SceneHngTitleCard, SceneHngInstructions, SceneHngAttract = -3 };

// Its high-score table.
extern const ScoreTableInfo HngScoreTable;

struct HngStateRecord {
    // 0 waiting for the first frame, 1..47 attempt caption, 48 swinging and
    // walking, 49 aiming, 50 flight, 51 landing, 52 knock-out, 53 and above
    // the result; the title card's tick counter.
    i32 Phase = 0;
    // 0 live input, below 0 attract play (counting down), above 0 the
    // instructions' counter.
    i32 Mode = 0;
    i32 LinkIndex = 32;      // chain link of the reference point, 48 at most
    i32 LinkOffset = 0;      // position within it; beyond 31 on link 48 and in flight
    i32 Drop = 0;            // below the cliff top, down is positive
    i32 SwingAngle = 512;    // direction of the swing, 0..1023
    i32 SwingSpeed = 0;      // angle units per tick
    i32 ShownSpeed = 0;      // smoothed speed readout
    i32 LaunchAngle = 0;     // elevation set by holding the button, 0..250
    i32 PersonVX = 0, PersonVY = 0;  // the thrown person's velocity
    i32 PoseCounter = 0;     // tumbling pose in flight, 0..7
    i32 Distance = -544;     // of the reference point past the cliff edge
    i32 HeroFallX = -32768;  // -32768: the hero is not falling
    i32 HeroFallY = 0;
    i32 HeroFallVX = 0, HeroFallVY = 0;
    i32 RobotHold = 0;       // attract robot: ticks the button has been held
    i32 Zoom = 256;          // camera zoom, 256 = 1.0
    AttemptSeries Series;    // the attempt and what each one scored (in units)
};
extern HngStateRecord HngState;

constexpr i32 HngStartLink = 32;
constexpr i32 HngEdgeLink = 49;        // the cliff face starts here
constexpr i32 HngLastStandingLink = 48;
constexpr i32 HngFootLink = 80;        // joins the face to the ground below
constexpr i32 HngNotFalling = -32768;  // HeroFallX of a hero on the cliff
constexpr i32 HngFootDrop = 920;       // the person lands this far below the top
constexpr i32 HngHeroRestDrop = 980;   // the falling hero stops here
constexpr i32 HngTopSwing = 64;        // the swing never turns faster
constexpr i32 HngMostLaunchAngle = 250;
constexpr i32 HngMillimetresPerUnit = 13;

// Phases of an attempt.
constexpr i32 HngAiming = 49;
constexpr i32 HngFlight = 50;
constexpr i32 HngLanding = 51;
constexpr i32 HngKnockOut = 52;
constexpr i32 HngResult = 53;

// The event's name, on its title card, over its attract play and beside its points.
inline constexpr std::string_view HngName = Sj<"ﾋﾄﾅｹﾞ">;

// The swinging cries, the flight cries and the sounds of a landing.
extern const std::array<std::string_view, 8> HngSwingCries;
extern const std::array<std::string_view, 8> HngFlightCries;
extern const std::array<std::string_view, 8> HngLandingSounds;

// Rules.
void BuildCliff();
// The state at the start of an attempt: Attempt, its scores and a falling
// hero's place stay.
void ResetHngState(i32 mode);
void HngUpdate();
// The points of the challenge run for a best distance in millimetres.
i32 HngPoints(i32 millimetres);
// The text of an angle readout: degrees and "ﾄﾞ".
std::string AngleReadoutText(i32 angle);
// The values of a fresh attempt again once a saver clip's pre-roll has run.
void HngRestartClipAttempt();

// Screens.
void DrawHngWorld();
void HngTitleCardDraw();

}  // namespace pek
