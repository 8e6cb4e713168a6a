// The player: the recorded start, then per tick the recorded sample in place
// of the window's, the recorded frames drawn where they fell, the pauses left
// out, the name entries' ticks run without a dialog, and after the last step
// the result running out on its own before the title.
#include "base/random.h"
#include "loop/challenge.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "replay/player.h"
#include "replay/replay.h"

namespace pek {

namespace {

// Past the recorded steps the result is left this many ticks at most (a
// minute) to end by itself.
constexpr i32 ClosingLimit = 1818;

ReplayPlayerState& Player() { return Replays.Player; }

bool At(ReplayStepKind kind) {
    const ReplayPlayerState& p = Player();
    return p.Next < p.Steps.size() && p.Steps[p.Next].Kind == kind;
}

void DrawFrames(u32 count) {
    for (u32 i = 0; i < count; ++i) DrawFrame();
}

// The steps that came between two ticks: a pause (the frames before it, its
// clearing of the texts) and its resume (the texts cleared again, the
// generator where the game went on).
void ApplyPauses() {
    ReplayPlayerState& p = Player();
    while (p.Next < p.Steps.size()) {
        const ReplayStep& step = p.Steps[p.Next];
        if (step.Kind == ReplayStepKind::Pause) {
            DrawFrames(step.Frames);
            ClearTexts();
        } else if (step.Kind == ReplayStepKind::Resume) {
            ClearTexts();
            SeedRandom(step.Seed);
        } else {
            return;
        }
        ++p.Next;
        p.FramesDone = false;
    }
}

// The frames drawn before the next recorded tick, once.
void DrawFramesBeforeNextTick() {
    ApplyPauses();
    ReplayPlayerState& p = Player();
    if (!At(ReplayStepKind::Tick) || p.FramesDone) return;
    DrawFrames(p.Steps[p.Next].Frames);
    p.FramesDone = true;
}

}  // namespace

bool StartReplay(const ReplayRead& replay) {
    if (!replay.Ok()) return false;
    const ReplayRecord& record = replay.Record;
    const std::size_t events = ActiveSceneTable().Events.size();
    if (record.Start >= static_cast<i32>(events) || (record.Start == ReplayChallengeRun && events == 0) ||
        record.Points.size() > events)
        return false;
    Replays.Recorder = ReplayRecorderState{};  // a live run is given up
    ReplayPlayerState& p = Player();
    p = ReplayPlayerState{};
    p.Record = record;
    p.Steps = replay.Steps;
    p.Playing = true;
    Input.CursorLeftFree = true;
    ReleaseMouse();
    ForgetActionButton();
    for (std::size_t i = 0; i < record.Points.size(); ++i) Challenge.Points[i] = record.Points[i];
    SeedRandom(record.Seed);
    p.Starting = true;
    if (record.Start == ReplayChallengeRun)
        StartChallengeRun();
    else
        StartEvent(record.Start);
    p.Starting = false;
    PaintFrameHook = PlayFrame;
    return true;
}

bool ReplayPlaying() { return Player().Playing; }

long ReplayTicksPlayed() { return Player().TicksPlayed; }

bool ReplayRunOver() {
    const ReplayPlayerState& p = Player();
    if (!p.Playing || !p.Closing || Scenes.Scene == ScenePaused) return false;
    return Scenes.Scene != p.ClosingScene || p.ClosingTicks >= ClosingLimit;
}

void FinishReplay(ReplayEnd end, bool toTitle) {
    ReplayPlayerState& p = Player();
    if (!p.Playing) return;
    p.Playing = false;
    p.Closing = false;
    p.Steps.clear();
    p.HasEnded = true;
    p.LastEnd = end;
    PaintFrameHook = nullptr;
    Input.CursorLeftFree = false;
    ForgetActionButton();
    if (!toTitle) return;
    if (Scenes.Paused) {
        Scenes.Paused = false;
        ClearTexts();
    }
    ReturnToTitle();
}

void StopReplay() { FinishReplay(ReplayEnd::Stopped); }

void PlayTick() {
    ReplayPlayerState& p = Player();
    if (!p.Playing) return;
    const InputSample none{0, ActionUp, 0};
    if (Scenes.Scene == ScenePaused) {
        SetTickSample(none);
        return;
    }
    if (p.Closing) {
        if (ReplayRunOver()) {
            FinishReplay(ReplayEnd::Finished);
            return;
        }
        p.ClosingTicks += 1;
        SetTickSample(none);
        return;
    }
    DrawFramesBeforeNextTick();
    // A recorded tick never ran on the title: a replay that got there has
    // left its run.
    if (!At(ReplayStepKind::Tick) || Scenes.Scene == SceneTitle) {
        FinishReplay(ReplayEnd::Diverged);
        return;
    }
    SetTickSample(p.Steps[p.Next].Sample);
    ++p.Next;
    p.FramesDone = false;
    p.TicksPlayed += 1;
}

void PlayFrame() {
    const ReplayPlayerState& p = Player();
    if (!p.Playing || p.Closing || Scenes.Scene == ScenePaused) {
        DrawFrame();
        return;
    }
    DrawFramesBeforeNextTick();
}

void PlayCommand(SceneCommand command) {
    ReplayPlayerState& p = Player();
    // The replay's own pause: what it draws and clears meanwhile is put back.
    if (command == SceneCommand::Paused) {
        p.PauseSeed = Random.Seed;
        p.PauseTexts = TextQueues;
    } else if (command == SceneCommand::Resumed) {
        SeedRandom(p.PauseSeed);
        TextQueues = p.PauseTexts;
    }
}

int PlayEntry(const ScoreTableInfo& table, i32 score, EnterRoutine) {
    ReplayPlayerState& p = Player();
    if (!At(ReplayStepKind::EntryBegin) || p.Steps[p.Next].Table != table.Id ||
        p.Steps[p.Next].Score != score) {
        FinishReplay(ReplayEnd::Diverged);
        return 0;
    }
    ++p.Next;
    if (p.Next == p.Steps.size()) {
        // The entry the run ends at: the result runs out on its own.
        p.Closing = true;
        p.ClosingScene = Scenes.Scene;
        p.ClosingTicks = 0;
        return p.Record.Rank;
    }
    // The ticks that ran while the player typed a name.
    const bool wasOpen = NameEntry.NameEntryOpen;
    NameEntry.NameEntryOpen = true;
    while (p.Playing) {
        ApplyPauses();
        if (!At(ReplayStepKind::Tick)) break;
        RunTick();
    }
    NameEntry.NameEntryOpen = wasOpen;
    if (!p.Playing) return 0;
    if (!At(ReplayStepKind::EntryEnd)) {
        FinishReplay(ReplayEnd::Diverged);
        return 0;
    }
    const ReplayStep& end = p.Steps[p.Next++];
    p.FramesDone = false;
    DrawFrames(end.Frames);
    return end.Rank;
}

}  // namespace pek
