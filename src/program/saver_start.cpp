// The saver's scene table and start. Scene 0 runs the saver's title; an
// event's play and attract ids run the event's update with the fly camera's
// step after it, and its draw; the saver never enters the other ids.
#include "program/saver_start.h"

#include "events/event.h"
#include "program/events.h"
#include "saver/saver.h"

namespace pek {

constinit const SceneTable SaverScenes{
    .EnterTitle = SaverEnterTitle,
    .TitleUpdate = SaverTitleUpdate,
    .Events = GameEvents,
    .AfterEventUpdate = StepFlyCamera,
};

StartUpResult SaverStartUp(CoreStart start) {
    if (!start.FillDrawingTables) return {false, "no built-in drawing tables"};
    start.Scenes = &SaverScenes;
    const StartUpResult started = StartCore(start);
    if (!started.Ok) return started;
    EventClip.Active = true;
    SaverEnterTitle();
    return started;
}

}  // namespace pek
