// RaceRun: pekshot's loop with a fixed input pattern in place of a script:
// each tick a mouse sample of 3000 pixels of travel.
#include "race_frame.h"

#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/game_start.h"

namespace pek {

// The headless host is installed before StartUpLoad so that the core uses it. Host_ serves as both
// host and dialog. When loading fails, no event or clock starts and Ok_ stays false.
RaceRun::RaceRun(i32 clientWidth, i32 clientHeight, u32 seed, double ratio) {
    UseHeadless(&Host_);
    CoreStart start;
    start.ClientWidth = clientWidth;
    start.ClientHeight = clientHeight;
    start.PixelRatio = ratio;
    start.Seed = seed;
    start.Host = &Host_;
    start.Dialog = &Host_;
    Ok_ = StartUpLoad(start).Ok;
    if (!Ok_) return;
    StartEvent(EventKak);
    // The clock starts at the host's time, which only Tick moves forward.
    StartClock(Host_.Now);
}

RaceRun::~RaceRun() { UseHeadless(nullptr); }

// Ticks_ keeps counting across calls. A press comes on each multiple of 45 and its release one
// tick later, for example at ticks 45 and 46. Each tick sets the mouse to WrapSub of the centre
// and 3000, moves the host's time forward by TickMs, and runs the core ticks that are due by then.
void RaceRun::Tick(i32 ticks) {
    for (i32 i = 0; i < ticks; ++i) {
        ++Ticks_;
        if (Ticks_ % 45 == 0) MouseButtonDown();
        if (Ticks_ % 45 == 1) MouseButtonUp();
        MouseMovedTo(WrapSub(Input.ClientWidth / 2, 3000), Input.ClientHeight / 2);
        Host_.Now += TickMs;
        RunDueTicks(Host_.Now);
    }
}

void RaceRun::Paint() { PaintFrame(); }

// For example, ticks 10 with afterFrameBefore runs 9 ticks, paints, runs 1 more, then paints
// again. With ticks 0, the plain path runs.
bool DrawRaceFrame(i32 clientWidth, i32 clientHeight, i32 ticks, u32 seed, bool afterFrameBefore, double ratio) {
    RaceRun run(clientWidth, clientHeight, seed, ratio);
    if (!run.Ok()) return false;
    if (afterFrameBefore && ticks > 0) {
        run.Tick(ticks - 1);
        run.Paint();
        run.Tick(1);
    } else {
        run.Tick(ticks);
    }
    run.Paint();
    return true;
}

}  // namespace pek
