// The door's traces, start names and replays from files: what the headless
// frame tool, the game's PEK_TRACE and a page that opens a replay need.
#include "api/pek.h"

#include <sstream>

#include "lang/language.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "loop/trace.h"
#include "program/events.h"
#include "program/game_start.h"
#include "replay/replay.h"
#include "replay/replay_file.h"
#include "replay/store.h"
#include "saver/saver.h"

namespace pek::api {

namespace {

// The recorded client size is copied even when the read failed, taken from whatever Record holds.
ReplayFileOutcome Outcome(const ReplayRead& replay) {
    ReplayFileOutcome outcome;
    outcome.Ok = replay.Ok();
    if (!outcome.Ok) {
        outcome.ProblemText = ReplayProblemText(replay);
        outcome.Problem = ReplayRefusal(replay);
    }
    outcome.ClientWidth = replay.Record.ClientWidth;
    outcome.ClientHeight = replay.Record.ClientHeight;
    return outcome;
}

ReplayFileOutcome Play(const ReplayRead& replay) {
    ReplayFileOutcome outcome = Outcome(replay);
    // A replay that reads fine can still be refused by StartReplay. It then gets a fixed English
    // ProblemText, while Problem uses the player's language.
    if (outcome.Ok && !StartReplay(replay)) {
        outcome.Ok = false;
        outcome.ProblemText = "the replay's start does not fit this game's events";
        outcome.Problem = ReplayRefusal(replay);
    }
    return outcome;
}

}  // namespace

std::string TraceOfState() {
    // A game session, or nothing started, uses the running trace. A saver instead joins the
    // current event's trace fields, when there is one, with the saver's own fields.
    if (Session.Game || !Session.Started) return TraceRunningState();
    StateTrace fields;
    if (const EventExport* event = CurrentEvent()) fields.Fields(event->Trace);
    fields.Fields(SaverTraceFields);
    return fields.Text;
}

std::string TickTraceLine(long tick) {
    // Reads the input at call time, so the travel and button values match the tick only before
    // that tick's input is spent.
    const InputSample in = ReadInput();
    std::ostringstream line;
    line << "tick=" << tick << " scene=" << CurrentScene() << " phase=" << CurrentEventPhase()
         << " travel=" << in.Travel << " keys=" << in.KeyTravel << " button=" << in.Button
         << " captured=" << (Input.Captured ? 1 : 0) << " paused=" << (IsPaused() ? 1 : 0);
    return line.str() + TraceRunningState();
}

// A null probe clears TickProbe. Otherwise the function and its context are captured by value in a
// lambda, so the context must stay valid as long as the probe is set.
void SetTickProbe(void (*probe)(void* context), void* context) {
    if (!probe) {
        TickProbe = nullptr;
        return;
    }
    TickProbe = [probe, context] { probe(context); };
}

std::vector<std::string> StartNames() {
    std::vector<std::string> names;
    for (const NamedStart& start : StartRoutines()) names.push_back(start.Name);
    return names;
}

bool RunStart(const std::string& name) {
    // An unknown name gives an empty routine and nothing runs.
    const SceneRoutine start = FindStartRoutine(name);
    if (!start) return false;
    start();
    return true;
}

ReplayFileOutcome PlayReplayFile(const std::string& path) { return Play(ReadReplayFile(path)); }

ReplayFileOutcome PlayReplayBytes(const std::string& bytes) { return Play(ReadReplayBytes(bytes)); }

ReplayFileOutcome PeekReplayFile(const std::string& path) { return Outcome(ReadReplayFile(path)); }

std::string StoredReplayBytes(int table, int row) {
    const ReplayRead replay = StoredReplay(table, row);
    // Both "no replay kept" and "a stored replay that does not read" give an empty string.
    return replay.Ok() ? ReplayFileBytes(replay.Record) : std::string();
}

// Both conditions are needed: a replay that is still playing, or one that ended another way,
// reports false.
bool ReplayDiverged() { return Replays.Player.HasEnded && Replays.Player.LastEnd == ReplayEnd::Diverged; }

}  // namespace pek::api
