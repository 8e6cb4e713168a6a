// A street race run and drawn by the core without a window, the way pekshot
// draws one: for the present's tests (tests/qt) and benchmarks (bench/qt),
// which need real pictures of strokes on the background and the tiles one
// frame changed from the one before.
#pragma once
#include "base/int32.h"
#include "headless/headless_host.h"

namespace pek {

class RaceRun {
public:
    // Starts the core (data files from the working folder) at the client size
    // (logical pixels, drawn at `ratio` device pixels each) and starts a race;
    // Ok() is false when a data file is missing.
    RaceRun(i32 clientWidth, i32 clientHeight, u32 seed = 2, double ratio = 1.0);
    ~RaceRun();  // leaves the core's host unset
    RaceRun(const RaceRun&) = delete;
    RaceRun& operator=(const RaceRun&) = delete;

    bool Ok() const { return Ok_; }
    // Runs ticks of hard rubbing, with a press every 45 ticks.
    void Tick(i32 ticks);
    // One frame into BackBuffer, as the host's paint has it drawn.
    void Paint();

private:
    HeadlessHost Host_;
    i32 Ticks_ = 0;
    bool Ok_ = false;
};

// A RaceRun of `ticks` ticks and its frame. With `afterFrameBefore`, the
// frame of the tick before is painted first, so that the back buffer's
// changed tiles are those of one frame to the next. False when a data file
// is missing.
bool DrawRaceFrame(i32 clientWidth, i32 clientHeight, i32 ticks, u32 seed = 2, bool afterFrameBefore = false,
                   double ratio = 1.0);

}  // namespace pek
