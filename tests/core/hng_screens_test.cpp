// The person throw's screens: the title card's timing, the instructions'
// script (captions, the press, the held button, the standstills and the
// throw) and the turned drawing of the swing.
#include <vector>

#include "hng_fixture.h"
#include "render/backbuffer.h"

namespace pek {
namespace {

class HngScreens : public HngFixture {
protected:
    // The title card skipped with a press: the instructions start inside
    // that tick and their first frame follows it.
    void StartInstructionsFromTheCard() {
        HngStartTitleCard();
        Tick(0, Button::Press);
        ASSERT_EQ(CurrentScene(), SceneHngInstructions);
        ASSERT_EQ(HngState.Mode, 1);
        ASSERT_EQ(HngState.Phase, RunningPhase) << "the demonstration swings at once";
    }
    // Runs the instructions until the counter has processed `mode`.
    void RunInstructionsThrough(i32 mode) {
        while (HngState.Mode <= mode && CurrentScene() == SceneHngInstructions) Tick();
    }
};

TEST_F(HngScreens, TitleCardLeadsToTheInstructionsAfter166TicksOrAPress) {
    HngStartTitleCard();
    EXPECT_EQ(CurrentScene(), SceneHngTitleCard);
    EXPECT_TRUE(host.CursorCaptured);
    for (int tick = 1; tick <= 165; ++tick) {
        Tick();
        ASSERT_EQ(CurrentScene(), SceneHngTitleCard) << tick;
        const Banner* name = FindBanner("ﾋﾄﾅｹﾞ"_sj);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->X, 200);
    }
    Tick();
    EXPECT_EQ(CurrentScene(), SceneHngInstructions);
    EXPECT_FALSE(HasBanner("ﾋﾄﾅｹﾞ"_sj)) << "the instructions clear the texts";
}

TEST_F(HngScreens, InstructionsFollowTheirScript) {
    StartInstructionsFromTheCard();
    EventWorld.FadeLevel = 100;  // the demonstration neither fades nor resets it
    RunInstructionsThrough(7);
    EXPECT_FALSE(HasBanner("ﾏｳｽｸﾞﾘｸﾞﾘﾃﾞﾋﾄｦﾏﾜｼﾏｽ"_sj));
    RunInstructionsThrough(8);
    EXPECT_TRUE(HasBanner("ﾏｳｽｸﾞﾘｸﾞﾘﾃﾞﾋﾄｦﾏﾜｼﾏｽ"_sj));
    RunInstructionsThrough(64);
    EXPECT_TRUE(HasBanner("ｶﾞｹﾉﾊｼｷﾞﾘｷﾞﾘﾏﾃﾞﾈﾊﾞｯﾃ"_sj));
    RunInstructionsThrough(119);
    EXPECT_EQ(HngState.Phase, RunningPhase);
    EXPECT_EQ(HngState.SwingSpeed, 119 - (119 - 95)) << "speeds up by 1 a tick until the drain holds it";
    RunInstructionsThrough(120);
    ASSERT_EQ(HngState.Phase, HngAiming) << "the script's press";
    EXPECT_EQ(HngState.Distance, -544 + 4 * 120);
    const HngStateRecord pressed = HngState;
    RunInstructionsThrough(121);
    const Banner* throwWith = FindBanner("ﾎﾞﾀﾝﾃﾞﾅｹﾞﾛ"_sj);
    ASSERT_NE(throwWith, nullptr);
    EXPECT_EQ(throwWith->X, 320);
    RunInstructionsThrough(230);
    EXPECT_EQ(HngState.LaunchAngle, 0) << "standing still";
    EXPECT_EQ(HngState.SwingAngle, pressed.SwingAngle);
    EXPECT_EQ(HngState.Phase, HngAiming);
    EXPECT_TRUE(HasBanner("ﾎﾞﾀﾝｦｵｽﾅｶﾞｻﾃﾞ"_sj));
    RunInstructionsThrough(234);
    EXPECT_EQ(HngState.LaunchAngle, 32) << "held: 8 a tick";
    for (i32 m = 235; m <= 280; ++m) {
        RunInstructionsThrough(m);
        ASSERT_EQ(HngState.LaunchAngle, 32) << m;
        const Banner* readout = FindBanner("11ﾄﾞ"_sj);
        ASSERT_NE(readout, nullptr) << m;
        EXPECT_EQ(readout->X, 350);
    }
    EXPECT_TRUE(HasBanner("ｶｸﾄﾞｶﾞﾁｮｳｾｲﾃﾞｷﾙ"_sj));
    RunInstructionsThrough(290);
    EXPECT_EQ(HngState.LaunchAngle, 112);
    EXPECT_EQ(HngState.Phase, HngAiming);
    RunInstructionsThrough(291);
    EXPECT_EQ(HngState.Phase, HngFlight) << "released";
    EXPECT_EQ(HngState.LaunchAngle, 120);
    EXPECT_GT(HngState.PersonVX, 0) << "the head pointed to the cliff: thrown forwards";
    RunInstructionsThrough(359);
    EXPECT_EQ(CurrentScene(), SceneHngInstructions);
    EXPECT_EQ(EventWorld.FadeLevel, 100);
    EXPECT_FALSE(HasBanner("ﾏｲﾋﾞｮｳ"_sj)) << "no readouts in the demonstration";
    RunInstructionsThrough(360);
    EXPECT_EQ(CurrentScene(), SceneHngPlay);
    EXPECT_EQ(HngState.Mode, 0);
    EXPECT_EQ(HngState.Series.Attempt, 1);
}

// The hero with the person in his hands is drawn turned by the swing: edge-on
// at 256 both stand on one vertical line, side-on at 0 the person is held out.
TEST_F(HngScreens, TheSwingIsDrawnTurnedBySwingAngle) {
    StartSwinging();
    Ticks(20);
    const auto lit = [] {
        int n = 0;
        for (std::uint8_t v : BackBuffer.Bits) n += v != 0;
        return n;
    };
    EXPECT_GT(lit(), 0) << "the cliff and the hero are drawn";
    HngState.SwingAngle = 256;  // edge-on
    PaintFrame();
    const int edgeOn = lit();
    HngState.SwingAngle = 0;  // the person held out sideways
    PaintFrame();
    EXPECT_GT(lit(), edgeOn) << "turned side on the figure is wider";
}

}  // namespace
}  // namespace pek
