// A debugging aid of pekgame: with PEK_TRACE set in the environment, one line
// per tick on stderr (scene, phase, input, capture). Installed by the program
// entry; off in normal use. The end-to-end tests read it.
#pragma once
#include <string>

namespace pek {

// The line for the tick that just ran, without the line end:
// "tick=N scene=ID phase=P travel=T button=B captured=0|1 paused=0|1", then
// the running event's state record and the challenge run's flag and points
// as Name=value pairs, as in pekshot's trace.
std::string TickTraceLine(long tick);

// Prints TickTraceLine after every tick when PEK_TRACE is set and not empty.
void InstallTickTraceFromEnvironment();

// PEK_TRACE is set and not empty.
bool TraceRequested();
// Prints `line` on stderr among the tick lines (the window's notes, such as
// the menu bar's captions after a change of language).
void TraceNote(const std::string& line);

}  // namespace pek
