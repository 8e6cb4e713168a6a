// The saver's scene table and start. Scene 0 runs the saver's title; an
// event's play and attract ids run the event's update with the fly camera's
// step after it, and its draw; the saver never enters the other ids.
#include "program/saver_start.h"

#include "events/event.h"
#include "program/events.h"
#include "program/game_start.h"
#include "saver/saver.h"

namespace pek {

constinit const SceneTable SaverScenes{
    .EnterTitle = SaverEnterTitle,
    .TitleUpdate = SaverTitleUpdate,
    .Events = GameEvents,
    .AfterEventUpdate = StepFlyCamera,
};

StartUpResult SaverStartUp(CoreStart start) {
    start.BuiltInDrawings = true;
    const StartUpResult started = StartCore(start, SaverScenes);
    if (!started.Ok) return started;
    Session = {.Started = true, .Game = false, .ReadOnly = true, .Folders = {}};
    EventClip.Active = true;
    SaverEnterTitle();
    return started;
}

}  // namespace pek
