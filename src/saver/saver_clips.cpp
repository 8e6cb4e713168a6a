// The saver's clips: a few seconds of one event's attract play, started at a
// random moment by a silent pre-roll and seen through a camera that flies in
// from a random distance and direction. The event's own rules and drawing run
// them (with the kit's clip hooks, events/event.h); the saver's title starts
// them, and the dispatcher runs their updates with the fly camera's step
// after each (the saver's scene table).
#include "events/event.h"
#include "saver/saver.h"

namespace pek {

namespace {

// One T of the fly camera: a quarter to three quarters of ScenePeriod.
i32 FlyTicks() { return (32 + RandInt(64)) * EventClip.ScenePeriod / 128; }

// The fly camera, its random numbers drawn in this order: the zoom, its
// time, the two offsets, then the time of each offset.
void DrawFlyCamera() {
    FlyCamera& f = EventClip.Fly;
    f.Zoom = 16384 + RandInt(98304);
    f.ZoomStep = SafeDiv(63356 - f.Zoom, FlyTicks());
    f.OffsetX = 32768 - RandInt(65536);
    f.OffsetY = 32768 - RandInt(65536);
    f.StepX = SafeDiv(WrapNeg(f.OffsetX), FlyTicks());
    f.StepY = SafeDiv(WrapNeg(f.OffsetY), FlyTicks());
}

}  // namespace

void StartClip(const EventExport& event) {
    event.BeginClip();
    // The pre-roll: the play runs silently, its end checks included; a cut or
    // fixed end in it enters the title, and the pre-roll goes on regardless.
    const i32 k = event.PreRoll.Base + RandInt(event.PreRoll.Range);
    for (i32 i = 0; i < k; ++i) {
        event.Update();
        StepFlyCamera();
    }
    DrawFlyCamera();
    *event.Mode = -1;  // the countdown starts afresh for the visible part
    if (event.RestartClipAttempt) event.RestartClipAttempt();
    EventWorld.FadeLevel = 255;
    SetScene(event.AttractId);
}

}  // namespace pek
