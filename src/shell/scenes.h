// The scene dispatcher: the scene id says what runs; every tick runs its update
// routine and every frame its draw routine. Also pause and resume, the automatic
// pause on losing the focus, and the menu's start commands.
#pragma once
#include "base/int32.h"

namespace pek {

struct StateTrace;

enum SceneId : i32 {
    SceneTitle = 0,
    ScenePaused = -1,
    SceneKakPlay = 1, SceneKakTitleCard = 2, SceneKakInstructions = 3,
    SceneHngPlay = 4, SceneHngTitleCard = 5, SceneHngInstructions = 6,
    SceneTobPlay = 7, SceneTobTitleCard = 8, SceneTobInstructions = 9,
    SceneOokPlay = 10, SceneOokTitleCard = 11, SceneOokInstructions = 12,
    SceneGfiPlay = 13, SceneGfiTitleCard = 14, SceneGfiInstructions = 15,
    SceneFinalResult = 16,
    SceneKakAttract = -2, SceneHngAttract = -3, SceneTobAttract = -4,
    SceneOokAttract = -5, SceneGfiAttract = -6,
};

struct SceneState {
    i32 Scene = SceneTitle;
    i32 SavedScene = 0;
    bool Paused = false;       // the pause menu item's check mark
    bool ChallengeMode = false;
};
extern SceneState Scenes;

// Stores the new id and returns the previous one; nothing else.
i32 SetScene(i32 id);
i32 CurrentScene();

void UpdateScene();  // one tick (the clock)
void DrawScene();    // one frame (the host's draw, after the clear)
// One frame into the back buffer: clear to ramp colour 0, then DrawScene().
void PaintFrame();

void PauseGame();
void ResumeGame();
bool IsPaused();  // the check mark of ポーズ

// Menu commands and hooks (the host window calls these).
void P1Click();   // ポーズ, F3
void AppDeact();  // the program lost the focus, or a key with only Alt held
void KS1Click();  // 開始, F2: the challenge run
void K1Click();   // かけぬけろ, F5
void K2Click();   // とびばこ, F6
void K6Click();   // おおおか, F7
void K8Click();   // ひとなげ, F8
void K10Click();  // ふぁいやー, F9

// The routines behind a scene id; null where an id has none.
using SceneRoutine = void (*)();
SceneRoutine SceneUpdateRoutine(i32 id);
SceneRoutine SceneDrawRoutine(i32 id);

// One event's scene ids and routines, as the dispatcher sees them: its play id
// P (title card P + 1, instructions P + 2), its attract id, its start routines,
// the update and draw of its three screens, and its Phase. A routine the event
// does not have yet is null.
struct EventRoutines {
    const char* Code = nullptr;  // "Kak", "Tob", ...
    i32 PlayId = 0;
    i32 AttractId = 0;
    // Null where the event does not have the routine yet.
    SceneRoutine StartPlay = nullptr, StartAttract = nullptr;
    SceneRoutine StartTitleCard = nullptr, StartInstructions = nullptr;
    SceneRoutine Update = nullptr, Draw = nullptr;  // play and attract play
    SceneRoutine TitleCardUpdate = nullptr, TitleCardDraw = nullptr;
    SceneRoutine InstructionsUpdate = nullptr, InstructionsDraw = nullptr;
    const i32* Phase = nullptr;  // the event's Phase
    // Writes the event's state record as "Name=value" pairs (events/event.h).
    void (*Trace)(StateTrace&) = nullptr;
};

// Indices into SceneTable::Events: the order of the challenge points and of the
// attract remainders.
enum EventIndex : int { EventKak = 0, EventTob, EventOok, EventHng, EventGfi, EventCount };

// Every routine the dispatcher can call. GameScenes (scene_table.cpp) is the
// game's; each event adds its routines to its entry there.
struct SceneTable {
    SceneRoutine TitleUpdate = nullptr;
    SceneRoutine FinalResultUpdate = nullptr, FinalResultDraw = nullptr, StartFinalResult = nullptr;
    EventRoutines Events[EventCount];  // kak, tob, ook, hng, gfi
};
extern const SceneTable GameScenes;

// The table in use (GameScenes unless replaced). UseSceneTable lets tests and
// tools run the dispatcher on routines of their own; null restores GameScenes.
// Returns the table that was in use.
const SceneTable& ActiveSceneTable();
const SceneTable* UseSceneTable(const SceneTable* table);

// The attract-play starter for AttractCounter mod 5 (0 kak, 1 tob, 2 ook,
// 3 hng, 4 gfi); null for an event that has none yet.
SceneRoutine AttractStarter(i32 remainder);

// The Phase of the event whose scene is current, 0 when no event runs.
i32 CurrentEventPhase();
// The event whose play, attract play, title card or instructions is current;
// null when no event runs.
const EventRoutines* CurrentEvent();

// Every start routine of the game by its name ("EnterTitle", "KakStartPlay",
// ...), for the headless frame tool and tests.
struct NamedStart {
    const char* Name;
    SceneRoutine Start;
};
const NamedStart* StartRoutines(int* count);

}  // namespace pek
