// The tug of war tests: the events' fixture, a press as a bool, the contest
// reached through its caption, and a finish after an exact number of ticks
// (shared with the event table's tests).
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "event_fixture.h"
#include "events/event.h"
#include "events/ook/ook_local.h"
#include "headless/headless_host.h"
#include "loop/scenes.h"
#include "render/chain.h"
#include "scores/hiscore.h"
#include "scores/hiscore_dialog.h"
#include "text/texts.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

// The texts of the contest, as the player sees them.
inline const std::array<std::string_view, 8> OokPullShouts = {
    Sj<"ｴｽ">, Sj<"ｵｳ">, Sj<"ﾖｲｼｮ">, Sj<"ｿｲﾔ">, Sj<"ﾋｹ">, Sj<"ｿﾘｬ">, Sj<"ｳﾘ">, Sj<"ｵﾗ">};
inline const std::array<std::string_view, 8> OokCries = {
    Sj<"ｲﾃ">, Sj<"ｳｷﾞｬ">, Sj<"ﾔﾒﾛｰ">, Sj<"ﾉﾋﾞﾙｰ">, Sj<"ｸﾞﾜｰ">, Sj<"ﾋｴｰ">, Sj<"ｳｶﾞｶﾞ">, Sj<"ｱｳｰ">};
inline const std::array<std::string_view, 8> OokRemarks = {
    Sj<"ｲﾃｲﾝﾀﾞﾖ">, Sj<"ｲｲｶｹﾞﾝｲｼﾅｻｲﾖ">, Sj<"ｲﾃﾏｳｿﾞｺﾗ">, Sj<"ﾅﾆｽﾝﾀﾞ">,
    Sj<"ｼﾇｶﾄｵﾓｯﾀ">, Sj<"ﾉﾊﾞｼｽｷﾞ">, Sj<"ﾊｲｼｭｳﾘｮｳ">, Sj<"ｿｺﾏﾃﾞ">};

// A fresh play up to the first tick of the contest: the first frame and
// the 47 ticks of the caption.
inline void StartContest(EventFixture& f) {
    OokEvent.StartPlay();
    f.Ticks(48);
    ASSERT_EQ(OokState.Phase, RunningPhase);
    ASSERT_EQ(OokState.ElapsedMs, 0);
}

// A contest won in exactly `ticks` ticks: idle ticks, then the group moved
// past the finish just before the last one.
inline void FinishIn(EventFixture& f, int ticks) {
    StartContest(f);
    f.Ticks(ticks - 1);
    ASSERT_EQ(OokState.Phase, RunningPhase) << "no finish before the last tick";
    OokState.LinkIndex = 440;
    f.Tick();
    ASSERT_EQ(OokState.Phase, OokResultPhase);
}

class OokFixture : public EventFixture {
protected:
    // One tick with the button freshly pressed or up.
    void Tick(i32 travel = 0, bool press = false) { EventFixture::Tick(travel, press ? Button::Press : Button::Up); }

    // A floating text of `table` posted in the last tick (it has all of its
    // 32 ticks of life and has not moved yet), or null.
    template <std::size_t N>
    static const FloatingText* FindNewAnyOf(const std::array<std::string_view, N>& table) {
        for (const FloatingText& f : TextQueues.Floating)
            for (std::string_view text : table)
                if (f.Age == 32 && f.Text == text) return &f;
        return nullptr;
    }

    // Every field of the state away from its reset value.
    static OokStateRecord Leftovers() {
        OokStateRecord o;
        i32 v = 3;
        for (i32* f : {&o.Phase, &o.Mode, &o.LinkIndex, &o.LinkOffset, &o.GroundOffset, &o.Pose, &o.StepCount,
                       &o.StepDistance, &o.Drive, &o.HeroBody, &o.HeroRope, &o.RivalRope, &o.RivalBody,
                       &o.RivalDrive, &o.PullTimer, &o.RivalPullTimer, &o.ElapsedMs, &o.Zoom})
            *f = v++;
        return o;
    }
};

}  // namespace pek
