// The tick trace: a line per tick on stderr through the core's tick probe.
#include "qt/shell/tick_trace.h"

#include <cstdio>

#include <QtGlobal>

#include "api/pek.h"

namespace pek {

namespace {

long TracedTicks = 0;

void PrintTickLine(void*) {
    const std::string line = api::TickTraceLine(++TracedTicks) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

bool TraceRequested() { return !qEnvironmentVariableIsEmpty("PEK_TRACE"); }

void TraceNote(const std::string& line) {
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

void InstallTickTraceFromEnvironment() {
    if (TraceRequested()) api::SetTickProbe(PrintTickLine, nullptr);
}

}  // namespace pek
