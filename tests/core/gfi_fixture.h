// The fire escape tests: the events' fixture, a run started and driven to
// the roof's edge, down to the mat, to a chosen moment on it and to the
// result (shared with the event table's tests).
#pragma once
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "events/event.h"
#include "events/gfi/gfi_local.h"
#include "loop/scenes.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// Play started and its first frame drawn: the caption runs.
inline void StartRun(EventFixture& f) {
    GfiEvent.StartPlay();
    f.Tick();
}
// Ticks until the hero has left the roof; returns the ticks taken.
inline int RunOffTheRoof(EventFixture& f, i32 travel = 640) {
    int ticks = 0;
    while (GfiState.Phase < GfiAirPhase && ticks < 3000) {
        f.Tick(travel);
        ++ticks;
    }
    return ticks;
}
// Ticks without input until the hero lies on the mat; returns the ticks.
inline int FallToTheMat(EventFixture& f) {
    int ticks = 0;
    while (GfiState.Phase == GfiAirPhase && ticks < 3000) {
        f.Tick();
        ++ticks;
    }
    return ticks;
}
// A run down to its first landing on the mat.
inline void LandOnTheMat(EventFixture& f) {
    StartRun(f);
    RunOffTheRoof(f);
    FallToTheMat(f);
    ASSERT_EQ(GfiState.Phase, GfiMatPhase);
}
// On the mat: waits until the tick in which FallSpeed becomes `fallSpeed`
// and presses in it.
inline void PressAt(EventFixture& f, i32 fallSpeed) {
    for (int guard = 0; guard < 100 && GfiState.FallSpeed - 4 != fallSpeed; ++guard) f.Tick();
    ASSERT_EQ(GfiState.Phase, GfiMatPhase);
    f.Tick(0, Button::Press);
}
// Never pressing on the mat, through the missed bounce to the result.
inline void MissTheBounce(EventFixture& f) {
    for (int guard = 0; guard < 200 && GfiState.Phase < GfiResultPhase; ++guard) f.Tick();
    ASSERT_EQ(GfiState.Phase, GfiResultPhase);
}
// A run with one best bounce, ending in a missed one; returns at phase 52.
inline void FinishRun(EventFixture& f) {
    LandOnTheMat(f);
    PressAt(f, 2);
    FallToTheMat(f);
    MissTheBounce(f);
}

class GfiFixture : public EventFixture {};

}  // namespace pek
