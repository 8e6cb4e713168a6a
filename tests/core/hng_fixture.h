// The person throw tests: the events' fixture with a play run to the swing,
// to the result of an attempt, and attempts finished with a chosen score
// (those shared with the event table's tests).
#pragma once
#include <gtest/gtest.h>

#include "event_fixture.h"
#include "events/event.h"
#include "events/hng/hng_local.h"
#include "loop/scenes.h"
#include "render/angles.h"
#include "render/chain.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// Through the caption of the current attempt to the first tick of the swing
// (Phase 48, nothing walked yet).
inline void RunCaption(EventFixture& f) {
    // The first frame starts the caption: after a start from the menu it
    // comes with the next tick, after the previous attempt it has come.
    if (HngState.Phase == 0) f.Tick();
    ASSERT_EQ(HngState.Phase, 1);
    f.Ticks(47);
    ASSERT_EQ(HngState.Phase, RunningPhase);
}

// No press until the result has begun (Phase 53): a ring-out.
inline void RunToResult(EventFixture& f) {
    for (int guard = 0; guard < 400 && HngState.Phase < HngResult; ++guard) f.Tick();
    ASSERT_EQ(HngState.Phase, HngResult);
}

// Ticks until the result's Phase reaches `phase`.
inline void RunResultTo(EventFixture& f, i32 phase) {
    while (HngState.Phase < phase) f.Tick();
}

// The current attempt from its first frame to the tick that makes the
// result's Phase 150, scoring `units` past the edge.
inline void ScoreAttempt(EventFixture& f, i32 units) {
    RunCaption(f);
    RunToResult(f);
    HngState.Distance = units;
    RunResultTo(f, 150);
}

// A whole attempt that scores `units`, left with a press.
inline void FinishAttempt(EventFixture& f, i32 units) {
    ScoreAttempt(f, units);
    f.Tick(0, Button::Press);
}

class HngFixture : public EventFixture {
protected:
    // F8, then the caption of the first attempt.
    void StartSwinging() {
        StartEvent(EventHng);
        ASSERT_EQ(CurrentScene(), SceneHngPlay);
        RunCaption(*this);
    }

    // A banner of `text` standing at (x, y), among others of the same text.
    static bool HasBannerAt(std::string_view text, i32 x, i32 y) {
        for (const Banner& b : TextQueues.Banners)
            if (b.Life > 0 && b.Text == text && b.X == x && b.Y == y) return true;
        return false;
    }

    // From the swing of the current attempt through the result, scoring
    // `units`, left with a press.
    void FinishSwing(i32 units) {
        RunToResult(*this);
        HngState.Distance = units;
        RunResultTo(*this, 150);
        Tick(0, Button::Press);
    }
};

}  // namespace pek
