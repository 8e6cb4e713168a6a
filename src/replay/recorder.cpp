// The recorder: from a run's start command to the entry that ends it, each
// tick's sample as the scenes read it, the frames drawn between the ticks,
// the pauses and the name entries inside the run. Appending a few bytes per
// tick is all it costs.
#include "base/random.h"
#include "loop/challenge.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "replay/recorder.h"
#include "replay/replay.h"
#include "replay/store.h"

namespace pek {

namespace {

ReplayRecorderState& Recorder() { return Replays.Recorder; }

// Frames drawn since the last step recorded, and a new mark.
u32 FramesSinceMark() {
    ReplayRecorderState& r = Recorder();
    const u32 frames = Scenes.FramesDrawn - r.FramesMark;
    r.FramesMark = Scenes.FramesDrawn;
    return frames;
}

}  // namespace

bool Recording() { return Recorder().Active; }

void BeginRecording(int eventIndex) {
    ReplayRecorderState& r = Recorder();
    r = ReplayRecorderState{};
    r.Active = true;
    r.Record.Start = eventIndex;
    r.Record.Seed = Random.Seed;
    r.Record.ClientWidth = Input.ClientWidth;
    r.Record.ClientHeight = Input.ClientHeight;
    const std::size_t events = ActiveSceneTable().Events.size();
    r.Record.Points.assign(Challenge.Points.begin(),
                           Challenge.Points.begin() + static_cast<std::ptrdiff_t>(events < MaxEvents ? events : MaxEvents));
    r.FramesMark = Scenes.FramesDrawn;
}

void RecordTick() {
    ReplayRecorderState& r = Recorder();
    if (!r.Active) return;
    const i32 scene = Scenes.Scene;
    // A paused game's ticks are left out; the resume says where it went on.
    if (scene == ScenePaused) return;
    if (scene == SceneTitle) {
        // The run went back to the title without a result for a table.
        r = ReplayRecorderState{};
        return;
    }
    AppendTick(r.Record.Stream, ReadInput(), FramesSinceMark());
    r.Record.Ticks += 1;
}

void RecordPause() {
    ReplayRecorderState& r = Recorder();
    if (!r.Active || r.PauseOpen) return;
    AppendPause(r.Record.Stream, FramesSinceMark());
    r.PauseOpen = true;
}

void RecordResume() {
    ReplayRecorderState& r = Recorder();
    if (!r.Active || !r.PauseOpen) return;
    AppendResume(r.Record.Stream, Random.Seed);
    r.FramesMark = Scenes.FramesDrawn;
    r.PauseOpen = false;
}

int RecordEntry(const ScoreTableInfo& table, i32 score, EnterRoutine enter) {
    ReplayRecorderState& r = Recorder();
    if (!r.Active) {
        const int rank = enter(table, score);
        if (rank > 0) KeepReplayAtRow(table, rank, nullptr);
        return rank;
    }
    AppendEntryBegin(r.Record.Stream, table.Id, score);
    ReplayRecord kept = r.Record;
    kept.Table = table.Id;
    kept.Score = score;
    // A single event ends at its entry, the challenge run at the final
    // result's; the events' entries inside it are part of the run.
    const bool ends = !Scenes.ChallengeMode || Scenes.Scene == SceneFinalResult;
    // (A result inside a pause cannot be played back: no tick runs there.)
    const bool whole = !r.PauseOpen;
    if (ends || !whole) r = ReplayRecorderState{};
    // The name entry's ticks run in here and are recorded as they come.
    const int rank = enter(table, score);
    if (Recorder().Active) AppendEntryEnd(Recorder().Record.Stream, rank, FramesSinceMark());
    if (rank > 0) {
        kept.Rank = rank;
        KeepReplayAtRow(table, rank, whole ? &kept : nullptr);
    }
    return rank;
}

}  // namespace pek
