// The replay room's state and the hooks that put the recorder and the player
// between the loop and the tables.
#include "replay/replay.h"

#include "loop/input.h"
#include "loop/scenes.h"
#include "replay/player.h"
#include "replay/recorder.h"

namespace pek {

ReplayState Replays;

namespace {

void OnTick() {
    if (Replays.Player.Playing)
        PlayTick();
    else
        RecordTick();
}

void OnCommand(SceneCommand command, int eventIndex) {
    if (Replays.Player.Playing) {
        if (command != SceneCommand::StartRun) {
            PlayCommand(command);
            return;
        }
        if (Replays.Player.Starting) return;
        // The player starts a run of their own: the replay gives way.
        FinishReplay(ReplayEnd::Stopped, /*toTitle=*/false);
    }
    switch (command) {
        case SceneCommand::StartRun: BeginRecording(eventIndex); break;
        case SceneCommand::Paused: RecordPause(); break;
        case SceneCommand::Resumed: RecordResume(); break;
    }
}

int OnEntry(const ScoreTableInfo& table, i32 score, EnterRoutine enter) {
    return Replays.Player.Playing ? PlayEntry(table, score, enter) : RecordEntry(table, score, enter);
}

}  // namespace

void InstallReplayHooks() {
    BeforeTickHook = OnTick;
    SceneCommandHook = OnCommand;
    EntryHook = OnEntry;
}

void RemoveReplayHooks() {
    BeforeTickHook = nullptr;
    SceneCommandHook = nullptr;
    EntryHook = nullptr;
    PaintFrameHook = nullptr;
}

}  // namespace pek
