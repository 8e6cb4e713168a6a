// The scene dispatcher: runs the current scene's update each tick (after the
// texts have aged) and its draw each frame (before the texts). Also the pause,
// the automatic pause when the window loses the player and the menu's start
// commands.
#include "loop/scenes.h"

#include "loop/input.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {

SceneState Scenes;

namespace {

const SceneTable EmptyTable{};
const SceneTable* ActiveTable = &EmptyTable;

// The event whose play, title card, instructions or attract play has this id.
const EventExport* EventOfScene(i32 id) {
    for (const EventExport* e : ActiveTable->Events)
        if (id == e->AttractId || (id >= e->PlayId && id <= e->PlayId + 2)) return e;
    return nullptr;
}

bool IsPlayOrAttract(const EventExport& e, i32 id) { return id == e.PlayId || id == e.AttractId; }

// Uncheck the pause item, set the challenge flag, start the scene.
void StartCommand(bool challenge, SceneRoutine start) {
    Scenes.Paused = false;
    Scenes.ChallengeMode = challenge;
    start();
}

}  // namespace

const SceneTable& ActiveSceneTable() { return *ActiveTable; }

const SceneTable* UseSceneTable(const SceneTable* table) {
    const SceneTable* previous = ActiveTable;
    ActiveTable = table ? table : &EmptyTable;
    return previous;
}

void ReturnToTitle() {
    if (ActiveTable->EnterTitle) ActiveTable->EnterTitle();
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
    const EventExport* e = EventOfScene(id);
    if (!e) return nullptr;
    if (IsPlayOrAttract(*e, id)) return e->Update;
    if (id == e->PlayId + 1) return e->TitleCardUpdate;
    return e->InstructionsUpdate;
}

SceneRoutine SceneDrawRoutine(i32 id) {
    if (id == SceneFinalResult) return ActiveTable->FinalResultDraw;
    const EventExport* e = EventOfScene(id);
    if (!e) return nullptr;  // the title and the pause draw nothing themselves
    if (IsPlayOrAttract(*e, id)) return e->Draw;
    if (id == e->PlayId + 1) return e->TitleCardDraw;
    return e->InstructionsDraw;
}

const EventExport* CurrentEvent() { return EventOfScene(Scenes.Scene); }

i32 CurrentEventPhase() {
    const EventExport* e = CurrentEvent();
    return e ? *e->Phase : 0;
}

int EventIndexOf(const EventExport& event) {
    const auto& events = ActiveTable->Events;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i] == &event) return static_cast<int>(i);
    return -1;
}

void StartAttractPlay(i32 counter) {
    const i32 count = static_cast<i32>(ActiveTable->Events.size());
    if (count == 0) return;
    const i32 remainder = counter % count;
    if (remainder < 0) return;  // only after the counter has wrapped
    ActiveTable->Events[static_cast<std::size_t>(remainder)]->StartAttract();
}

void UpdateScene() {
    AgeTexts();
    const i32 id = Scenes.Scene;
    if (const SceneRoutine update = SceneUpdateRoutine(id)) update();
    if (ActiveTable->AfterEventUpdate) {
        if (const EventExport* e = EventOfScene(id); e && IsPlayOrAttract(*e, id)) ActiveTable->AfterEventUpdate();
    }
}

void DrawScene() {
    if (const SceneRoutine draw = SceneDrawRoutine(Scenes.Scene)) draw();
    DrawTexts();
}

void PauseGame() {
    ReleaseMouse();
    ForgetActionButton();
    ClearTexts();
    Scenes.SavedScene = SetScene(ScenePaused);
    PostBanner("ﾎﾟｰｽﾞ"_sj, 200, 150, 64, BannerForever);
    PostBanner("ｴﾌ3ｦｵｽﾄﾂﾂﾞｹﾗﾚﾙ"_sj, 100, 300, 32, BannerForever);
}

void ResumeGame() {
    ClearTexts();
    SetScene(Scenes.SavedScene);
    if (Scenes.SavedScene > 0) CaptureMouse();
}

bool IsPaused() { return Scenes.Paused; }

void TogglePause() {
    if (Scenes.Paused) {
        ResumeGame();
        Scenes.Paused = false;
    } else {
        PauseGame();
        Scenes.Paused = true;
    }
}

void PauseWhenLeft() {
    ForgetActionButton();
    if (Scenes.Scene > 0 && !Scenes.Paused) {
        PauseGame();
        Scenes.Paused = true;
    }
}

void StartChallengeRun() {
    if (ActiveTable->Events.empty()) return;
    StartCommand(true, ActiveTable->Events.front()->StartTitleCard);
}

void StartEvent(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ActiveTable->Events.size()) return;
    StartCommand(false, ActiveTable->Events[static_cast<std::size_t>(index)]->StartPlay);
}

}  // namespace pek
