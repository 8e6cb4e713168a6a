// The street race's screens: the instructions' demonstration on its shaped
// street, the event camera, the faded world drawing and the title card's
// figures. What every event's screens do alike is in event_table_test.cpp.
#include <algorithm>

#include "kak_fixture.h"
#include "render/pen.h"

namespace pek {
namespace {

class KakScreens : public KakFixture {};

TEST_F(KakScreens, InstructionsJumpTheFirstStepAndStumbleAtTheSecond) {
    // The challenge run starts, and one press brings up the race's instructions, whose
    // demonstration street is level up to link 127, steps up to angle 80 at link 128 and down to
    // -120 at link 210.
    StartChallengeRun();
    Tick(0, true);
    ASSERT_EQ(CurrentScene(), SceneKakInstructions);
    EXPECT_EQ(Chain.Links[127].Angle, 0);
    EXPECT_EQ(Chain.Links[128].Angle, 80);
    EXPECT_EQ(Chain.Links[210].Angle, -120);
    bool stumbledAtFirstStep = false, stumbledAtSecondStep = false;
    i32 linkAtJump = -1, linkAtLanding = 0;
    for (int guard = 0; guard < 1000 && CurrentScene() == SceneKakInstructions; ++guard) {
        // Mode holds the demonstration's counter; it is read before the tick so that each tick is
        // paired with the counter value it started from.
        const i32 counter = KakState.Mode;
        Tick(4000, false);  // rubbing does not change the demonstration
        if (CurrentScene() != SceneKakInstructions) break;
        EXPECT_FALSE(HasBanner("ﾖｰｲ"_sj)) << "no countdown in the demonstration";
        // The link at counter 150 is where the jump is taken; the first tick after that on the
        // ground gives the landing link.
        if (counter == 150) linkAtJump = KakState.LinkIndex;
        if (counter > 150 && KakState.Height == 0 && linkAtLanding == 0) linkAtLanding = KakState.LinkIndex;
        const bool stumbling = KakState.Pose >= 8 && KakState.Pose <= 15;
        // Stumbling poses within about 20 links after a step are credited to that step.
        if (stumbling && KakState.LinkIndex >= 128 && KakState.LinkIndex < 150) stumbledAtFirstStep = true;
        if (stumbling && KakState.LinkIndex >= 210 && KakState.LinkIndex < 230) stumbledAtSecondStep = true;
    }
    ASSERT_NE(linkAtJump, -1) << "the demonstration reached counter 150";
    EXPECT_LT(linkAtJump, 128);
    EXPECT_GT(linkAtLanding, 128) << "the jump carries the hero over the step";
    EXPECT_FALSE(stumbledAtFirstStep);
    EXPECT_TRUE(stumbledAtSecondStep);
}

TEST_F(KakScreens, EventCameraKeepsTheHeroAtItsScreenPointForEveryZoom) {
    // Solving (230 - CameraX) x zoom / 256 = 230: zoom 256 needs CameraX 0 and zoom 128 needs
    // -230, since 460 x 128 / 256 = 230; at zoom 85 or 92 the division is not whole, hence the
    // tolerance of 1.
    for (const i32 zoom : {85, 92, 128, 200, 256, 428}) {
        SCOPED_TRACE(zoom);
        SetHeroCamera(zoom);
        // World (230, 300) on the logical screen, by the pen's mapping.
        const i32 x = (HeroScreenX - Pen.CameraX) * zoom / 256;
        const i32 y = (HeroScreenY - Pen.CameraY) * zoom / 256;
        EXPECT_NEAR(x, HeroScreenX, 1);
        EXPECT_NEAR(y, HeroScreenY, 1);
        EXPECT_EQ(Pen.CameraZoom, zoom);
    }
}

TEST_F(KakScreens, CameraClosesInWithSpeedAndWidensAfterTheGoal) {
    KakEvent.StartPlay();
    EXPECT_EQ(KakState.Zoom, 128);
    RunToGoal(*this);
    // The zoom starts at 128 and, at the top speed of 30, must end within 8 of 30 x 30 / 3 + 128 =
    // 428.
    EXPECT_NEAR(KakState.Zoom, 30 * 30 / 3 + 128, 8) << "at full speed the camera closes in";
    for (int tick = 0; tick < 100; ++tick) Tick();
    EXPECT_NEAR(KakState.Zoom, 85, 8) << "after the goal the view widens";
    KakEvent.Draw();
    // Draw hands the race's zoom to the pen.
    EXPECT_EQ(Pen.CameraZoom, KakState.Zoom);
}

TEST_F(KakScreens, WorldIsDrawnInTheFadeLevelAndThePenRestored) {
    CreateBackBuffer(640, 480);
    KakEvent.StartPlay();
    LevelStreet();
    for (const i32 fade : {255, 120, 0}) {
        SCOPED_TRACE(fade);
        // The background value 7 differs from all three fade levels, so every changed pixel counts
        // either as the fade colour or as some other colour.
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{7});
        EventWorld.FadeLevel = fade;
        KakEvent.Draw();
        // After drawing, the pen colour must be back at 255 whatever fade level was used.
        EXPECT_EQ(Pen.PenColour, 255);
        // The level street crosses the screen at the hero's feet, y 300.
        int drawn = 0, other = 0;
        for (std::uint8_t v : BackBuffer.Bits) {
            if (v == fade) ++drawn;
            else if (v != 7) ++other;
        }
        EXPECT_GT(drawn, 640) << "a line across the whole width";
        EXPECT_EQ(other, 0) << "nothing in another colour";
        bool atFeet = false;
        for (int y = 296; y <= 306; ++y) atFeet = atFeet || BackBuffer.Bits[static_cast<std::size_t>(y * 640 + 100)] == fade;
        EXPECT_TRUE(atFeet);
        EXPECT_EQ(BackBuffer.Bits[200 * 640 + 100], 7) << "nothing above the street left of the hero";
    }
}

TEST_F(KakScreens, TitleCardRunsFiveFiguresRight) {
    CreateBackBuffer(640, 480);
    KakEvent.StartTitleCard();
    for (int i = 0; i < 60; ++i) Tick();
    EXPECT_EQ(KakState.Phase, 60);
    std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{0});
    KakTitleCardDraw();
    // Figures stand on y 428 from x 300 - 32 x 4 to 300; nothing far away.
    int nearFigures = 0, elsewhere = 0;
    for (i32 y = 0; y < 480; ++y)
        for (i32 x = 0; x < 640; ++x) {
            if (!BackBuffer.Bits[static_cast<std::size_t>(y * 640 + x)]) continue;
            // The box spans x 92 to 380 and y 288 to 468: the figures' span from 172 to 300 with
            // 80 to spare on each side, 140 above y 428 and 40 below it.
            if (x >= 300 - 128 - 80 && x <= 300 + 80 && y >= 428 - 140 && y <= 428 + 40) ++nearFigures;
            else ++elsewhere;
        }
    EXPECT_GT(nearFigures, 0);
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace pek
