// The person throw's screens: what the instructions' demonstration does at its
// script's steps (the press, the held button and the throw) and the turned
// drawing of the swing. What every event's screens do alike is in
// event_table_test.cpp.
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
        HngEvent.StartTitleCard();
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

// What the demonstration does at its script's steps: the swing speeding up to
// the drain, the walk to the press, the held button raising the angle and the
// release throwing forwards. Its captions, phases and standstills are the
// event table's.
TEST_F(HngScreens, InstructionsSwingAimAndThrowAsTheScriptSays) {
    StartInstructionsFromTheCard();
    EventWorld.FadeLevel = 100;  // the demonstration neither fades nor resets it
    RunInstructionsThrough(119);
    EXPECT_EQ(HngState.SwingSpeed, 119 - (119 - 95)) << "speeds up by 1 a tick until the drain holds it";
    RunInstructionsThrough(120);
    EXPECT_EQ(HngState.Distance, -544 + 4 * 120);
    RunInstructionsThrough(121);
    const Banner* throwWith = FindBanner("ﾎﾞﾀﾝﾃﾞﾅｹﾞﾛ"_sj);
    ASSERT_NE(throwWith, nullptr);
    EXPECT_EQ(throwWith->X, 320);
    RunInstructionsThrough(230);
    EXPECT_EQ(HngState.LaunchAngle, 0) << "standing still";
    RunInstructionsThrough(234);
    EXPECT_EQ(HngState.LaunchAngle, 32) << "held: 8 a tick";
    for (i32 m = 235; m <= 280; ++m) {
        RunInstructionsThrough(m);
        const Banner* readout = FindBanner("11ﾄﾞ"_sj);
        ASSERT_NE(readout, nullptr) << m;
        EXPECT_EQ(readout->X, 350);
    }
    EXPECT_TRUE(HasBanner("ｶｸﾄﾞｶﾞﾁｮｳｾｲﾃﾞｷﾙ"_sj));
    RunInstructionsThrough(290);
    EXPECT_EQ(HngState.LaunchAngle, 112);
    RunInstructionsThrough(291);
    EXPECT_EQ(HngState.LaunchAngle, 120) << "released";
    EXPECT_GT(HngState.PersonVX, 0) << "the head pointed to the cliff: thrown forwards";
    RunInstructionsThrough(359);
    EXPECT_EQ(EventWorld.FadeLevel, 100);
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
