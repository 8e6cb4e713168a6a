// The scene dispatcher: runs the current scene's update each tick (after the
// texts have aged) and its draw each frame (before the texts). Also the pause,
// the automatic pause when the window loses the player and the menu's start
// commands.
#include "loop/scenes.h"

#include "loop/input.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {

// Holds the scene id, the saved id, the pause check mark, the challenge flag and the table pointer
// that every dispatcher routine below reads and writes.
SceneState Scenes;
void (*SceneCommandHook)(SceneCommand, int) = nullptr;

namespace {

// Used when Scenes.Table is null, so ActiveSceneTable can always return a reference; its Events
// span is empty, so every lookup through it finds nothing.
const SceneTable EmptyTable{};

// The event whose play, title card, instructions or attract play has this id.
const EventExport* EventOfScene(i32 id) {
    // Linear search, first match wins: an event claims its AttractId and the three ids PlayId
    // (play), PlayId + 1 (title card) and PlayId + 2 (instructions). With PlayId 3, ids 3, 4 and 5
    // all give that event; ids no event claims give null.
    for (const EventExport* e : ActiveSceneTable().Events)
        if (id == e->AttractId || (id >= e->PlayId && id <= e->PlayId + 2)) return e;
    return nullptr;
}

bool IsPlayOrAttract(const EventExport& e, i32 id) { return id == e.PlayId || id == e.AttractId; }

// Uncheck the pause item, set the challenge flag, start the scene.
void StartCommand(bool challenge, int eventIndex, SceneRoutine start) {
    // The hook hears the command before the flags change and before the start routine runs.
    if (SceneCommandHook) SceneCommandHook(SceneCommand::StartRun, eventIndex);
    Scenes.Paused = false;
    Scenes.ChallengeMode = challenge;
    start();
}

}  // namespace

const SceneTable& ActiveSceneTable() { return Scenes.Table ? *Scenes.Table : EmptyTable; }

// The previous table is read through ActiveSceneTable, so with none set this returns &EmptyTable
// rather than null; putting that back behaves the same as null.
const SceneTable* UseSceneTable(const SceneTable* table) {
    const SceneTable* previous = &ActiveSceneTable();
    Scenes.Table = table;
    return previous;
}

void ReturnToTitle() {
    if (ActiveSceneTable().EnterTitle) ActiveSceneTable().EnterTitle();
}

i32 SetScene(i32 id) {
    const i32 previous = Scenes.Scene;
    Scenes.Scene = id;
    return previous;
}

i32 CurrentScene() { return Scenes.Scene; }

// The title and final result are checked before the events. Otherwise the offset from the event's
// PlayId picks the routine: 0 or the attract id gives Update, 1 the title card, and anything else
// (PlayId + 2) the instructions.
SceneRoutine SceneUpdateRoutine(i32 id) {
    if (id == SceneTitle) return ActiveSceneTable().TitleUpdate;
    if (id == SceneFinalResult) return ActiveSceneTable().FinalResultUpdate;
    const EventExport* e = EventOfScene(id);
    if (!e) return nullptr;
    if (IsPlayOrAttract(*e, id)) return e->Update;
    if (id == e->PlayId + 1) return e->TitleCardUpdate;
    return e->InstructionsUpdate;
}

// With no title check here, scene 0 gets null unless some event claims it.
SceneRoutine SceneDrawRoutine(i32 id) {
    if (id == SceneFinalResult) return ActiveSceneTable().FinalResultDraw;
    const EventExport* e = EventOfScene(id);
    if (!e) return nullptr;  // the title and the pause draw nothing themselves
    if (IsPlayOrAttract(*e, id)) return e->Draw;
    if (id == e->PlayId + 1) return e->TitleCardDraw;
    return e->InstructionsDraw;
}

const EventExport* CurrentEvent() { return EventOfScene(Scenes.Scene); }

i32 CurrentEventPhase() {
    const EventExport* e = CurrentEvent();
    // Dereferences the event's Phase pointer, so every event in the table needs one.
    return e ? *e->Phase : 0;
}

int EventIndexOf(const EventExport& event) {
    const auto& events = ActiveSceneTable().Events;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i] == &event) return static_cast<int>(i);
    return -1;
}

void StartAttractPlay(i32 counter) {
    const i32 count = static_cast<i32>(ActiveSceneTable().Events.size());
    if (count == 0) return;
    // The remainder takes the counter's sign: with 5 events, counter 7 picks index 2, while
    // counter -3 gives -3 and starts nothing.
    const i32 remainder = counter % count;
    if (remainder < 0) return;  // only after the counter has wrapped
    ActiveSceneTable().Events[static_cast<std::size_t>(remainder)]->StartAttract();
}

void UpdateScene() {
    AgeTexts();
    // The id is read before the update, so AfterEventUpdate follows the scene the tick began in,
    // even if the update switches scenes.
    const i32 id = Scenes.Scene;
    if (const SceneRoutine update = SceneUpdateRoutine(id)) update();
    if (ActiveSceneTable().AfterEventUpdate) {
        if (const EventExport* e = EventOfScene(id); e && IsPlayOrAttract(*e, id)) ActiveSceneTable().AfterEventUpdate();
    }
}

void DrawScene() {
    if (const SceneRoutine draw = SceneDrawRoutine(Scenes.Scene)) draw();
    // Texts are drawn after the scene so they lie on top of it.
    DrawTexts();
}

// PauseGame leaves Scenes.Paused alone; TogglePause and PauseWhenLeft set it.
void PauseGame() {
    if (SceneCommandHook) SceneCommandHook(SceneCommand::Paused, -1);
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
    // Only positive ids (events, final result) take the cursor back; the title (0) leaves it free.
    if (Scenes.SavedScene > 0) CaptureMouse();
    if (SceneCommandHook) SceneCommandHook(SceneCommand::Resumed, -1);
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
    // Positive scenes only: the title and the pause scene (-1) are never paused again, while the
    // held button is forgotten in every case.
    if (Scenes.Scene > 0 && !Scenes.Paused) {
        PauseGame();
        Scenes.Paused = true;
    }
}

void StartChallengeRun() {
    if (ActiveSceneTable().Events.empty()) return;
    StartCommand(true, -1, ActiveSceneTable().Events.front()->StartTitleCard);
}

void StartEvent(int index) {
    // The negative check comes before the cast, so a negative index cannot become a huge size_t.
    if (index < 0 || static_cast<std::size_t>(index) >= ActiveSceneTable().Events.size()) return;
    StartCommand(false, index, ActiveSceneTable().Events[static_cast<std::size_t>(index)]->StartPlay);
}

}  // namespace pek
