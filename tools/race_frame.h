// A street race frame drawn by the core without a window, the way pekshot
// draws one: for the present's tests (tests/qt) and benchmarks (bench/qt),
// which need a real picture of strokes on the background.
#pragma once
#include "base/int32.h"

namespace pek {

// Starts the core (data files from the working folder) at the client size,
// starts a race, runs `ticks` ticks of hard rubbing with a press every 45
// ticks and paints one frame into BackBuffer. False when a data file is
// missing. Leaves the core's host unset.
bool DrawRaceFrame(i32 clientWidth, i32 clientHeight, i32 ticks, u32 seed = 2);

}  // namespace pek
