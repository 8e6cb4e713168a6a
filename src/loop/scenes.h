// The scene dispatcher: the scene id says what runs; every tick runs its
// update routine and every frame its draw routine, from the scene table in
// use. Also the pause, the automatic pause when the window loses the player,
// and the menu's start commands. The clock (loop/input.h) runs the ticks; the
// host paints the frames.
#pragma once
#include <span>

#include "base/int32.h"
#include "loop/event_export.h"

namespace pek {

// The program's own scene ids; each event has its own (EventExport).
enum SceneId : i32 {
    SceneTitle = 0,
    ScenePaused = -1,
    SceneFinalResult = 16,
};

struct SceneTable;

struct SceneState {
    const SceneTable* Table = nullptr;  // the scene table in use; null: an empty one
    i32 Scene = SceneTitle;
    i32 SavedScene = 0;
    bool Paused = false;       // the pause menu item's check mark
    bool ChallengeMode = false;
    u32 FramesDrawn = 0;       // frames drawn since start-up (DrawFrame)
};
extern SceneState Scenes;

// Stores the new id and returns the previous one; nothing else.
i32 SetScene(i32 id);
i32 CurrentScene();

void UpdateScene();  // one tick (the clock)
void DrawScene();    // one frame (the host's draw, after the clear)
// One frame into the back buffer: clear to ramp colour 0, then DrawScene(),
// and FramesDrawn counts it.
void DrawFrame();
// The host's frame: DrawFrame, or PaintFrameHook where one is set (a replay
// draws its recorded frames where they fell between the ticks).
void PaintFrame();
extern void (*PaintFrameHook)();
// The client area has a new size (the window's resize) or is shown at another
// device pixel ratio (moved to a screen of another scale): width x height
// logical pixels for the input's centre, a back buffer of that size in device
// pixels at `ratio`, and the pen fitted to it.
void ResizeClient(i32 width, i32 height, double ratio = 1.0);

// Pause: the cursor freed, the action button forgotten, the texts cleared,
// the scene kept aside and the two pause banners up. Resume: the scene back.
void PauseGame();
void ResumeGame();
bool IsPaused();  // the check mark of ポーズ

// --- the menu's commands and the window's hooks ------------------------------

// ポーズ, F3: pauses a running scene or resumes the paused one.
void TogglePause();
// The window lost the player (another program or window took the focus, or a
// key came with only Alt held): a held action button is forgotten, and an
// event that runs is paused.
void PauseWhenLeft();
// 開始, F2: the challenge run, from the first event's title card.
void StartChallengeRun();
// F5 .. F9: the play of event `index` of the scene table (0 kak, 1 tob,
// 2 ook, 3 hng, 4 gfi); an index outside the table does nothing.
void StartEvent(int index);

// What the commands above tell a replay's recorder or player (replay/):
// a run with live input is about to start (event index, -1 for the
// challenge run) before its start routine draws anything; the game is about
// to pause; it has resumed. Null while neither is at work.
enum class SceneCommand { StartRun, Paused, Resumed };
extern void (*SceneCommandHook)(SceneCommand command, int eventIndex);

// --- the scene table --------------------------------------------------------------

// Every routine the dispatcher can call: the program's title (scene 0), its
// final result (scene 16; the saver has none) and its events in the order of
// the challenge run (program/events.h lists the five). An event's play and
// attract play run its Update and Draw, its title card and instructions their
// own; AfterEventUpdate runs after each update of a play or attract play (the
// saver's fly camera).
struct SceneTable {
    SceneRoutine EnterTitle = nullptr;
    SceneRoutine TitleUpdate = nullptr;
    SceneRoutine StartFinalResult = nullptr;
    SceneRoutine FinalResultUpdate = nullptr, FinalResultDraw = nullptr;
    std::span<const EventExport* const> Events{};
    SceneRoutine AfterEventUpdate = nullptr;
    // The challenge run's table (the game's); null: none.
    const ScoreTableInfo* ChallengeTable = nullptr;
};

// The table in use (Scenes.Table). The core's start puts the program's table
// in place; UseSceneTable lets tests run the dispatcher on routines of their
// own and returns the table that was in use (null: a table with nothing in
// it).
const SceneTable& ActiveSceneTable();
const SceneTable* UseSceneTable(const SceneTable* table);

// Scene 0 of the table in use: the game's title, or the saver's.
void ReturnToTitle();

// The routines behind a scene id; null where an id has none (the title and
// the pause draw nothing themselves).
SceneRoutine SceneUpdateRoutine(i32 id);
SceneRoutine SceneDrawRoutine(i32 id);

// The event whose play, attract play, title card or instructions is current;
// null when no event runs.
const EventExport* CurrentEvent();
// The Phase of that event, 0 when no event runs.
i32 CurrentEventPhase();
// Where `event` stands in the table in use, or -1.
int EventIndexOf(const EventExport& event);

// The attract play of the event that AttractCounter mod (events in the table)
// picks.
void StartAttractPlay(i32 counter);

}  // namespace pek
