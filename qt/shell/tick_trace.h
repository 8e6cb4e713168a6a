// A debugging aid of pekgame: with PEK_TRACE set in the environment, one line
// per tick on stderr (scene, phase, input, capture). Installed by the program
// entry; off in normal use. The end-to-end tests read it.
#pragma once
#include <string>

namespace pek {

// Prints the core's line for every tick (api::TickTraceLine) when PEK_TRACE
// is set and not empty: call after the core's start, which clears the probe.
void InstallTickTraceFromEnvironment();

// PEK_TRACE is set and not empty.
bool TraceRequested();
// Prints `line` on stderr among the tick lines (the window's notes, such as
// the menu bar's captions after a change of language).
void TraceNote(const std::string& line);

}  // namespace pek
