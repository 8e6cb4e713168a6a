// The vaulting box's screens: title card and instructions (skipping and
// time-outs), the first-frame step of play and instructions, and a world
// drawing that leaves the event's state alone.
#include <tuple>

#include "tob_fixture.h"

namespace pek {
namespace {

class TobScreens : public TobFixture {};

TEST_F(TobScreens, TitleCardAndInstructionsSkipOnAPressOrTimeOut) {
    struct Case {
        const char* Name;
        int PressTick;  // 0: never
        int Ticks;      // ticks the screen stays
    };
    const Case titleCards[] = {{"press at once", 1, 1}, {"no press", 0, 166}, {"press at 40", 40, 40}};
    for (const Case& c : titleCards) {
        SCOPED_TRACE(c.Name);
        TobStartTitleCard();
        ASSERT_EQ(CurrentScene(), SceneTobTitleCard);
        EXPECT_TRUE(host.CursorCaptured);
        int ticks = 0;
        while (CurrentScene() == SceneTobTitleCard && ticks < 400) {
            ++ticks;
            Tick(0, ticks == c.PressTick ? Button::Press : Button::Up);
            if (CurrentScene() == SceneTobTitleCard) {
                const Banner* name = FindBanner("ｽｰﾊﾟｰﾄﾋﾞﾊﾞｺ"_sj);
                ASSERT_NE(name, nullptr);
                ASSERT_EQ(name->X, 100);
                ASSERT_EQ(TobState.Phase, ticks);
            }
        }
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(CurrentScene(), SceneTobInstructions);
        EXPECT_FALSE(HasBanner("ｽｰﾊﾟｰﾄﾋﾞﾊﾞｺ"_sj)) << "the instructions clear the texts";
    }
    const Case instructions[] = {{"press at once", 1, 1}, {"no press", 0, 461}, {"press at 300", 300, 300}};
    for (const Case& c : instructions) {
        SCOPED_TRACE(c.Name);
        TobStartTitleCard();
        Tick(0, Button::Press);
        ASSERT_EQ(CurrentScene(), SceneTobInstructions);
        int ticks = 0;
        while (CurrentScene() == SceneTobInstructions && ticks < 1000) {
            ++ticks;
            Tick(0, ticks == c.PressTick ? Button::Press : Button::Up);
            if (CurrentScene() == SceneTobInstructions) {
                ASSERT_TRUE(HasBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj));
            }
        }
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(CurrentScene(), SceneTobPlay);
        EXPECT_EQ(TobState.Mode, 0);
        EXPECT_EQ(TobState.Series.Attempt, 1);
        EXPECT_TRUE(host.CursorCaptured);
    }
}

TEST_F(TobScreens, FirstFrameStartsTheCaptionInPlayAndTheRunUpInTheInstructions) {
    struct Case {
        SceneRoutine Start;
        i32 Phase;
    };
    for (const Case c : {Case{TobStartPlay, 1}, Case{TobStartAttract, 1}, Case{TobStartInstructions, RunningPhase}}) {
        c.Start();
        ASSERT_EQ(TobState.Phase, 0);
        PaintFrame();
        EXPECT_EQ(TobState.Phase, c.Phase);
        PaintFrame();
        EXPECT_EQ(TobState.Phase, c.Phase) << "only the first frame moves it";
    }
}

// Every phase's drawing (arrow, springboard, stack, lid, crash) leaves the
// state as it was.
TEST_F(TobScreens, DrawingChangesNoState) {
    for (i32 phase : {1, 48, 49, 52, 55, 56, 57, 58, 200, 512}) {
        SCOPED_TRACE(phase);
        TobStartPlay();
        TobState.Phase = phase;
        TobState.Speed = phase == 58 ? 1024 : 30;
        TobState.DriftSpeed = 4;
        TobState.TopTier = phase >= 55 ? 6 : -1;
        TobState.Zoom = 200;
        EventWorld.FadeLevel = 100;
        auto fields = [] {
            const TobStateRecord& t = TobState;
            return std::tuple(t.Phase, t.Mode, t.LinkIndex, t.LinkOffset, t.Height, t.Speed, t.DriftSpeed, t.Zoom,
                              t.Pose, t.TopTier, t.TierHeight, t.StepCount, Chain.BaseAngle);
        };
        const auto before = fields();
        PaintFrame();
        EXPECT_TRUE(before == fields());
        EXPECT_EQ(EventWorld.FadeLevel, 100);
    }
}

}  // namespace
}  // namespace pek
