// The saver's clips: a few seconds of one event's attract play, started at a
// random moment by a silent pre-roll and seen through a camera that flies in
// from a random distance and direction. The event's own rules and drawing run
// them (with the kit's clip hooks, events/event.h); the saver's title starts
// them and the dispatcher runs their updates from the saver's scene table.
#include "events/event.h"
#include "events/gfi/gfi.h"
#include "events/hng/hng.h"
#include "events/kak/kak.h"
#include "events/ook/ook.h"
#include "events/tob/tob.h"
#include "saver/saver.h"
#include "saver/saver_clips.h"
#include "shell/scenes.h"

namespace pek {

namespace {

// What a clip start needs of one event.
struct ClipEvent {
    SceneRoutine Begin;          // the event's clip start (course, reset, running phase)
    SceneRoutine Update;         // the clip update
    i32* Mode;
    i32 PreRollBase, PreRollRange;  // k = base + RandInt(range)
    SceneRoutine RestartAttempt;    // the values of a fresh attempt; may be null
    i32 Scene;
};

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

void StartClip(const ClipEvent& e) {
    e.Begin();
    // The pre-roll: the play runs silently, its end checks included; a cut or
    // fixed end in it enters the title, and the pre-roll goes on regardless.
    const i32 k = e.PreRollBase + RandInt(e.PreRollRange);
    for (i32 i = 0; i < k; ++i) e.Update();
    DrawFlyCamera();
    *e.Mode = -1;  // the countdown starts afresh for the visible part
    if (e.RestartAttempt) e.RestartAttempt();
    EventWorld.FadeLevel = 255;
    SetScene(e.Scene);
}

}  // namespace

void SaverKakUpdate() {
    KakUpdate();
    StepFlyCamera();
}
void SaverTobUpdate() {
    TobUpdate();
    StepFlyCamera();
}
void SaverOokUpdate() {
    OokUpdate();
    StepFlyCamera();
}
void SaverHngUpdate() {
    HngUpdate();
    StepFlyCamera();
}
void SaverGfiUpdate() {
    GfiUpdate();
    StepFlyCamera();
}

void SaverStartKak() {
    StartClip({KakBeginClip, SaverKakUpdate, &KakState.Mode, 1, 256, nullptr, SceneKakAttract});
}
void SaverStartTob() {
    StartClip({TobBeginClip, SaverTobUpdate, &TobState.Mode, 81, 100, TobRestartClipAttempt, SceneTobAttract});
}
void SaverStartOok() {
    StartClip({OokBeginClip, SaverOokUpdate, &OokState.Mode, 1, 128, nullptr, SceneOokAttract});
}
void SaverStartHng() {
    StartClip({HngBeginClip, SaverHngUpdate, &HngState.Mode, 61, 120, HngRestartClipAttempt, SceneHngAttract});
}
void SaverStartGfi() {
    StartClip({GfiBeginClip, SaverGfiUpdate, &GfiState.Mode, 41, 160, GfiRestartClipAttempt, SceneGfiAttract});
}

}  // namespace pek
