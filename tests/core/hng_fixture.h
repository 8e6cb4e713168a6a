// The person throw tests: the events' fixture with a play run to the swing,
// to the result of an attempt, and attempts finished with a chosen score.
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

class HngFixture : public EventFixture {
protected:
    // Through the caption of the current attempt to the first tick of the
    // swing (Phase 48, nothing walked yet).
    void RunCaption() {
        // The first frame starts the caption: after a start from the menu it
        // comes with the next tick, after the previous attempt it has come.
        if (HngState.Phase == 0) Tick();
        ASSERT_EQ(HngState.Phase, 1);
        Ticks(47);
        ASSERT_EQ(HngState.Phase, RunningPhase);
    }

    // F8, then the caption of the first attempt.
    void StartSwinging() {
        StartEvent(EventHng);
        ASSERT_EQ(CurrentScene(), SceneHngPlay);
        RunCaption();
    }

    // No press until the result has begun (Phase 53): a ring-out.
    void RunToResult() {
        for (int guard = 0; guard < 400 && HngState.Phase < HngResult; ++guard) Tick();
        ASSERT_EQ(HngState.Phase, HngResult);
    }

    // Ticks until the result's Phase reaches `phase`.
    void RunResultTo(i32 phase) {
        while (HngState.Phase < phase) Tick();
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
        RunToResult();
        HngState.Distance = units;
        RunResultTo(150);
        Tick(0, Button::Press);
    }

    // The current attempt from its first frame to the tick that makes the
    // result's Phase 150, scoring `units` past the edge.
    void ScoreAttempt(i32 units) {
        RunCaption();
        RunToResult();
        HngState.Distance = units;
        RunResultTo(150);
    }

    // A whole attempt that scores `units`, left with a press.
    void FinishAttempt(i32 units) {
        ScoreAttempt(units);
        Tick(0, Button::Press);
    }
};

}  // namespace pek
