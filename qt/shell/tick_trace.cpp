// The tick trace: a line per tick on stderr through the core's tick probe.
#include "qt/shell/tick_trace.h"

#include <cstdio>
#include <sstream>

#include <QtGlobal>

#include "loop/input.h"
#include "loop/scenes.h"
#include "loop/trace.h"

namespace pek {

std::string TickTraceLine(long tick) {
    const InputSample in = ReadInput();
    const i32 scene = CurrentScene();
    std::ostringstream line;
    line << "tick=" << tick << " scene=" << scene << " phase=" << CurrentEventPhase() << " travel=" << in.Travel
         << " keys=" << in.KeyTravel << " button=" << in.Button << " captured=" << (Input.Captured ? 1 : 0) << " paused=" << (IsPaused() ? 1 : 0);
    return line.str() + TraceRunningState();
}

bool TraceRequested() { return !qEnvironmentVariableIsEmpty("PEK_TRACE"); }

void TraceNote(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

void InstallTickTraceFromEnvironment() {
    if (!TraceRequested()) return;
    TickProbe = [tick = 0L]() mutable {
        const std::string line = TickTraceLine(++tick) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    };
}

}  // namespace pek
