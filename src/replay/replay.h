// Replays: every run played with live input is recorded (recorder), the run
// whose result enters a high-score table is kept with its row (store.h), and
// a kept or loaded replay plays back through the very loop that ran it
// (player). The core's loop and the tables reach this room only through
// their hooks (BeforeTickHook, SceneCommandHook, PaintFrameHook, EntryHook),
// which InstallReplayHooks puts in place.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "base/int32.h"
#include "replay/replay_file.h"
#include "scores/hiscore.h"
#include "text/texts.h"

namespace pek {

struct ReplayRecorderState {
    bool Active = false;
    ReplayRecord Record;
    u32 FramesMark = 0;  // Scenes.FramesDrawn when the last step was recorded
    bool PauseOpen = false;
};

enum class ReplayEnd { Finished, Stopped, Diverged };

struct ReplayPlayerState {
    bool Playing = false;
    bool Closing = false;   // past the recorded steps: the result runs out on its own
    bool Starting = false;  // inside the start command the player gives
    ReplayRecord Record;
    std::vector<ReplayStep> Steps;
    std::size_t Next = 0;
    bool FramesDone = false;  // the frames before Steps[Next] are drawn
    i32 ClosingScene = 0;
    i32 ClosingTicks = 0;
    long TicksPlayed = 0;     // recorded ticks run so far
    // The game paused the replay: what it set aside, put back on resuming.
    u32 PauseSeed = 0;
    TextQueueState PauseTexts{};
    bool HasEnded = false;    // a replay ran and ended since the start
    ReplayEnd LastEnd = ReplayEnd::Finished;
};

struct ReplayRow {
    bool OnDisk = false;    // its file lies beside the tables as it should
    bool InMemory = false;  // Bytes hold it (recorded or moved in this run)
    bool Changed = false;   // the file must be written or removed at the save
    std::string Bytes;
};

struct ReplayStoreState {
    std::array<std::array<ReplayRow, 3>, MaxScoreTables> Rows{};  // by table number
    std::array<std::string, MaxScoreTables> Names{};  // "kak" ..., by table number
    std::string Folder;
    bool ReadOnly = true;
    bool Loaded = false;
};

struct ReplayState {
    ReplayRecorderState Recorder;
    ReplayPlayerState Player;
    ReplayStoreState Store;
};
extern ReplayState Replays;

// Puts the recorder and the player between the loop and the tables.
void InstallReplayHooks();
// Takes them out again: the loop and the tables run without replays.
void RemoveReplayHooks();

// --- the recorder -------------------------------------------------------------

// True from a run's start command until its result was offered to the table
// that ends it (or it left for the title without one).
bool Recording();

// --- the player -----------------------------------------------------------------

// Starts a replay that ReadReplayBytes accepted, at once, in place of what
// runs: the recorded start with the recorded generator state, the cursor left
// free, the recorded frames drawn where they fell. False (nothing changed)
// when its start or points do not fit the scene table in use.
bool StartReplay(const ReplayRead& replay);
bool ReplayPlaying();
// Esc: the replay ends at the title.
void StopReplay();
// Past the recorded steps, the run's own scene has ended (or a minute went
// by): the replay is over. The clock's next tick ends it at the title; a tool
// that stops there asks after each tick.
bool ReplayRunOver();
// Ends the replay now; at the title unless `toTitle` is false.
void FinishReplay(ReplayEnd end, bool toTitle = true);
// Recorded ticks run so far.
long ReplayTicksPlayed();

}  // namespace pek
