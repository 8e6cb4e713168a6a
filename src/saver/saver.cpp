// The saver's start and scene table. Scene 0 runs the saver's title; an
// event's play id and attract id both run its clip, as the saver's tick and
// paint dispatch them; every other id runs and draws nothing. An event's
// StartAttract entry is its clip start, which the title picks at random.
#include "saver/saver.h"

#include "events/event.h"
#include "events/gfi/gfi.h"
#include "events/hng/hng.h"
#include "events/kak/kak.h"
#include "events/ook/ook.h"
#include "events/tob/tob.h"
#include "saver/saver_clips.h"
#include "shell/scenes.h"

namespace pek {

constinit const SceneTable SaverScenes{
    .TitleUpdate = SaverTitleUpdate,
    .Events = {
        {.Code = "Kak", .PlayId = SceneKakPlay, .AttractId = SceneKakAttract,
         .StartAttract = SaverStartKak, .Update = SaverKakUpdate, .Draw = KakDraw, .Phase = &KakState.Phase, .Trace = KakTrace},
        {.Code = "Tob", .PlayId = SceneTobPlay, .AttractId = SceneTobAttract,
         .StartAttract = SaverStartTob, .Update = SaverTobUpdate, .Draw = TobDraw, .Phase = &TobState.Phase, .Trace = TobTrace},
        {.Code = "Ook", .PlayId = SceneOokPlay, .AttractId = SceneOokAttract,
         .StartAttract = SaverStartOok, .Update = SaverOokUpdate, .Draw = OokDraw, .Phase = &OokState.Phase, .Trace = OokTrace},
        {.Code = "Hng", .PlayId = SceneHngPlay, .AttractId = SceneHngAttract,
         .StartAttract = SaverStartHng, .Update = SaverHngUpdate, .Draw = HngDraw, .Phase = &HngState.Phase, .Trace = HngTrace},
        {.Code = "Gfi", .PlayId = SceneGfiPlay, .AttractId = SceneGfiAttract,
         .StartAttract = SaverStartGfi, .Update = SaverGfiUpdate, .Draw = GfiDraw, .Phase = &GfiState.Phase, .Trace = GfiTrace},
    },
};

StartUpResult SaverStartUp(const CoreStart& start) {
    if (!start.FillDrawingTables) return {false, "no built-in drawing tables"};
    const StartUpResult started = StartCore(start);
    if (!started.Ok) return started;
    EventClip.Active = true;
    EventClip.End = SaverEnterTitle;
    UseSceneTable(&SaverScenes);
    SaverEnterTitle();
    return started;
}

void SaverTrace(StateTrace& t) {
    const FlyCamera& f = EventClip.Fly;
    t.Field("SaverTitleTick", Saver.SaverTitleTick);
    t.Field("ScenePeriod", EventClip.ScenePeriod);
    t.Field("FlyZoom", f.Zoom);
    t.Field("FlyZoomStep", f.ZoomStep);
    t.Field("FlyOffsetX", f.OffsetX);
    t.Field("FlyOffsetY", f.OffsetY);
    t.Field("FlyStepX", f.StepX);
    t.Field("FlyStepY", f.StepY);
}

}  // namespace pek
