// The scene dispatcher: runs the current scene's update each tick (after the
// texts have aged) and its draw each frame (before the texts). Also the pause,
// the automatic pause on losing the focus and the menu's start commands.
#include "shell/scenes.h"

#include "shell/input.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {

SceneState Scenes;

namespace {

const SceneTable* ActiveTable = &GameScenes;

// The event whose play, title card, instructions or attract play has this id.
const EventRoutines* EventOfScene(i32 id) {
    for (const EventRoutines& e : ActiveTable->Events)
        if (id == e.AttractId || (id >= e.PlayId && id <= e.PlayId + 2)) return &e;
    return nullptr;
}

// Uncheck the pause item, set the challenge flag, start the scene. A command
// whose start routine does not exist yet only does the first two steps.
void StartCommand(bool challenge, SceneRoutine start) {
    Scenes.Paused = false;
    Scenes.ChallengeMode = challenge;
    if (start) start();
}

}  // namespace

const SceneTable& ActiveSceneTable() { return *ActiveTable; }

const SceneTable* UseSceneTable(const SceneTable* table) {
    const SceneTable* previous = ActiveTable;
    ActiveTable = table ? table : &GameScenes;
    return previous;
}

i32 SetScene(i32 id) {
    const i32 previous = Scenes.Scene;
    Scenes.Scene = id;
    return previous;
}

i32 CurrentScene() { return Scenes.Scene; }

SceneRoutine SceneUpdateRoutine(i32 id) {
    if (id == SceneTitle) return ActiveTable->TitleUpdate;
    if (id == SceneFinalResult) return ActiveTable->FinalResultUpdate;
    const EventRoutines* e = EventOfScene(id);
    if (!e) return nullptr;
    if (id == e->PlayId || id == e->AttractId) return e->Update;
    if (id == e->PlayId + 1) return e->TitleCardUpdate;
    return e->InstructionsUpdate;
}

SceneRoutine SceneDrawRoutine(i32 id) {
    if (id == SceneFinalResult) return ActiveTable->FinalResultDraw;
    const EventRoutines* e = EventOfScene(id);
    if (!e) return nullptr;  // the title and the pause draw nothing themselves
    if (id == e->PlayId || id == e->AttractId) return e->Draw;
    if (id == e->PlayId + 1) return e->TitleCardDraw;
    return e->InstructionsDraw;
}

SceneRoutine AttractStarter(i32 remainder) {
    if (remainder < 0 || remainder >= EventCount) return nullptr;
    return ActiveTable->Events[remainder].StartAttract;
}

const EventRoutines* CurrentEvent() { return EventOfScene(Scenes.Scene); }

i32 CurrentEventPhase() {
    const EventRoutines* e = EventOfScene(Scenes.Scene);
    return e && e->Phase ? *e->Phase : 0;
}

void UpdateScene() {
    AgeTexts();
    if (const SceneRoutine update = SceneUpdateRoutine(Scenes.Scene)) update();
}

void DrawScene() {
    if (const SceneRoutine draw = SceneDrawRoutine(Scenes.Scene)) draw();
    DrawTexts();
}

void PauseGame() {
    ReleaseMouse();
    ClearTexts();
    // Already on the paused scene (a start command without a start routine
    // left it there): keep the scene to return to rather than saving -1.
    const i32 previous = SetScene(ScenePaused);
    if (previous != ScenePaused) Scenes.SavedScene = previous;
    PostBanner("ﾎﾟｰｽﾞ"_sj, 200, 150, 64, BannerForever);
    PostBanner("ｴﾌ3ｦｵｽﾄﾂﾂﾞｹﾗﾚﾙ"_sj, 100, 300, 32, BannerForever);
}

void ResumeGame() {
    ClearTexts();
    SetScene(Scenes.SavedScene);
    if (Scenes.SavedScene > 0) CaptureMouse();
}

bool IsPaused() { return Scenes.Paused; }

void P1Click() {
    if (Scenes.Paused) {
        ResumeGame();
        Scenes.Paused = false;
    } else {
        PauseGame();
        Scenes.Paused = true;
    }
}

void AppDeact() {
    if (Scenes.Scene > 0 && !Scenes.Paused) {
        PauseGame();
        Scenes.Paused = true;
    }
}

void KS1Click() { StartCommand(true, ActiveTable->Events[EventKak].StartTitleCard); }
void K1Click() { StartCommand(false, ActiveTable->Events[EventKak].StartPlay); }
void K2Click() { StartCommand(false, ActiveTable->Events[EventTob].StartPlay); }
void K6Click() { StartCommand(false, ActiveTable->Events[EventOok].StartPlay); }
void K8Click() { StartCommand(false, ActiveTable->Events[EventHng].StartPlay); }
void K10Click() { StartCommand(false, ActiveTable->Events[EventGfi].StartPlay); }

}  // namespace pek
