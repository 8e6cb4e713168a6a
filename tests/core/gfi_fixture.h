// The fire escape tests: the events' fixture, a run started and driven to
// the roof's edge, down to the mat and to a chosen moment on it.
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

class GfiFixture : public EventFixture {
protected:
    // Play started and its first frame drawn: the caption runs.
    void StartRun() {
        GfiStartPlay();
        Tick();
    }
    // Ticks until the hero has left the roof; returns the ticks taken.
    int RunOffTheRoof(i32 travel = 640) {
        int ticks = 0;
        while (GfiState.Phase < GfiAirPhase && ticks < 3000) {
            Tick(travel);
            ++ticks;
        }
        return ticks;
    }
    // Ticks without input until the hero lies on the mat; returns the ticks.
    int FallToTheMat() {
        int ticks = 0;
        while (GfiState.Phase == GfiAirPhase && ticks < 3000) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
    // A run down to its first landing on the mat.
    void LandOnTheMat() {
        StartRun();
        RunOffTheRoof();
        FallToTheMat();
        ASSERT_EQ(GfiState.Phase, GfiMatPhase);
    }
    // On the mat: waits until the tick in which FallSpeed becomes `fallSpeed`
    // and presses in it.
    void PressAt(i32 fallSpeed) {
        for (int guard = 0; guard < 100 && GfiState.FallSpeed - 4 != fallSpeed; ++guard) Tick();
        ASSERT_EQ(GfiState.Phase, GfiMatPhase);
        Tick(0, Button::Press);
    }
    // Never pressing on the mat, through the missed bounce to the result.
    void MissTheBounce() {
        for (int guard = 0; guard < 200 && GfiState.Phase < GfiResultPhase; ++guard) Tick();
        ASSERT_EQ(GfiState.Phase, GfiResultPhase);
    }
};

}  // namespace pek
