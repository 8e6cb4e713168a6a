// DrawRaceFrame: pekshot's loop with a fixed input pattern in place of a
// script: each tick a mouse sample of 3000 pixels of travel.
#include "race_frame.h"

#include "events/kak/kak.h"
#include "game/game_startup.h"
#include "headless/headless_host.h"
#include "shell/input.h"
#include "shell/scenes.h"

namespace pek {

bool DrawRaceFrame(i32 clientWidth, i32 clientHeight, i32 ticks, u32 seed) {
    HeadlessHost host;
    UseHeadless(&host);
    CoreStart start;
    start.ClientWidth = clientWidth;
    start.ClientHeight = clientHeight;
    start.Seed = seed;
    if (!StartUpLoad(start).Ok) {
        UseHeadless(nullptr);
        return false;
    }
    KakStartPlay();
    StartClock();
    for (i32 tick = 1; tick <= ticks; ++tick) {
        if (tick % 45 == 0) FormMouseDown();
        if (tick % 45 == 1) FormMouseUp();
        FormMouseMove(WrapSub(Input.ClientWidth / 2, 3000), Input.ClientHeight / 2);
        host.Now += TickMs;
        AppIdle();
    }
    PaintFrame();
    UseHeadless(nullptr);
    return true;
}

}  // namespace pek
