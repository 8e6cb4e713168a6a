// The street race tests: the events' fixture, a press as a bool, a level
// street and a race run to the goal (shared with the event table's tests).
#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "base/random.h"
#include "event_fixture.h"
#include "events/event.h"
#include "events/kak/kak_local.h"
#include "headless/headless_host.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/shapes.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// From a fresh race to the goal, rubbing hard all the way; returns the
// number of running ticks (those that counted time).
inline int RunToGoal(EventFixture& f) {
    f.Tick();  // the first frame starts the countdown
    int running = 0;
    for (int guard = 0; guard < 2000 && KakState.Phase >= 0; ++guard) {
        const i32 before = KakState.TimeMs;
        f.Tick(30 * 128);
        if (KakState.TimeMs != before) ++running;
    }
    return running;
}

class KakFixture : public EventFixture {
protected:
    // One tick with the button freshly pressed or up.
    void Tick(i32 travel = 0, bool press = false) { EventFixture::Tick(travel, press ? Button::Press : Button::Up); }

    // A street without slope or shapes.
    static void LevelStreet() { LevelCourse(); }
};

}  // namespace pek
