// The vaulting box tests: the events' fixture, with the hero put at a chosen
// point of the run-up and carried through the jump and the springboard, and
// an attempt put into its closing phase (shared with the event table's tests).
#pragma once
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "events/event.h"
#include "events/tob/tob_local.h"
#include "scores/hiscore.h"
#include "title/title.h"

namespace pek {

constexpr i32 FullRub = 30 * 128;  // travel of a tick that gives power 30

// Puts the current attempt into its closing phase, one tick before `phase`.
inline void CloseAttemptAt(i32 phase, i32 attempt, i32 score) {
    TobState.Phase = phase - 1;
    TobState.Series.Attempt = attempt;
    TobState.Score = score;
    TobState.Height = 64;
    TobState.DriftSpeed = 0;
}

class TobFixture : public EventFixture {
protected:
    // Play, run-up under way: the hero at course position `position` with `speed`.
    void StartRunUpAt(i32 position, i32 speed) {
        TobEvent.StartPlay();
        TobState.Phase = RunningPhase;
        TobState.LinkIndex = position / 32;
        TobState.LinkOffset = position % 32;
        TobState.Speed = speed;
    }
    // A take-off at `speed` whose jump comes down at course position `landing`
    // (the take-off tick and 13 jump ticks, 14 ticks of `speed` each).
    void JumpToLandAt(i32 landing, i32 speed) {
        StartRunUpAt(landing - 14 * speed, speed);
        Tick(0, Button::Press);
        ASSERT_EQ(TobState.Phase, 49);
        Ticks(13);
    }
    // From a landing at the end of link 127 at full speed to the rise
    // (a throw of 11430).
    void ThrowHighest() {
        JumpToLandAt(32 * 128 - 1, 30);
        ASSERT_EQ(TobState.Phase, 50);
        Ticks(5);
        ASSERT_EQ(TobState.Phase, 55);
    }
    // Ticks until the Phase leaves `phase`; returns how many (at most `limit`).
    int TicksWhilePhase(i32 phase, int limit, i32 travel = 0) {
        int n = 0;
        while (TobState.Phase == phase && n < limit) {
            Tick(travel);
            ++n;
        }
        return n;
    }
};

}  // namespace pek
