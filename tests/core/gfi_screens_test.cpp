// The fire escape's screens: title card and instructions (skipping, time-outs,
// the scripted demonstration), the first frame and the world drawing in the
// fade level.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gfi_fixture.h"
#include "render/backbuffer.h"
#include "render/pen.h"

namespace pek {
namespace {

class GfiScreens : public GfiFixture {};

TEST_F(GfiScreens, TitleCardAndInstructionsSkipOnAPressOrTimeOut) {
    struct Case {
        const char* Name;
        int PressTick;  // 0: never
        int Ticks;      // ticks the screen stays
    };
    const Case titleCards[] = {{"press at once", 1, 1}, {"no press", 0, 166}, {"press at 40", 40, 40}};
    for (const Case& c : titleCards) {
        SCOPED_TRACE(c.Name);
        GfiStartTitleCard();
        ASSERT_TRUE(host.CursorCaptured);
        int ticks = 0;
        while (CurrentScene() == SceneGfiTitleCard && ticks < 400) {
            ++ticks;
            Tick(0, ticks == c.PressTick ? Button::Press : Button::Up);
            if (CurrentScene() == SceneGfiTitleCard) {
                ASSERT_TRUE(HasBanner(GfiName));
            }
        }
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(CurrentScene(), SceneGfiInstructions);
        EXPECT_EQ(GfiState.Mode, 0) << "the first instructions tick reads the player";
    }
    const Case instructions[] = {{"press at once", 1, 1}, {"no press", 0, 521}, {"press at 300", 300, 300}};
    for (const Case& c : instructions) {
        SCOPED_TRACE(c.Name);
        GfiStartInstructions();
        int ticks = 0;
        while (CurrentScene() == SceneGfiInstructions && ticks < 1000) {
            ++ticks;
            Tick(0, ticks == c.PressTick ? Button::Press : Button::Up);
        }
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(CurrentScene(), SceneGfiPlay);
        EXPECT_EQ(GfiState.Mode, 0);
        EXPECT_EQ(GfiState.Phase, GfiCaptionPhase) << "play starts afresh, its caption with its first frame";
        EXPECT_TRUE(host.CursorCaptured);
    }
}

// The script's demonstration: the run, the fall, a wait on the mat, the
// press at its deepest and a bounce, then a missed one and the ambulance.
TEST_F(GfiScreens, InstructionsDemonstrateABounceAndAMiss) {
    GfiStartInstructions();
    struct Seen {
        i32 Mode, Phase, FallSpeed;
    };
    std::vector<Seen> log;
    bool captionsSeen[7] = {};
    const std::string_view captions[] = {Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃﾊｼﾚ">,         Sj<"ﾀﾞｯｼｭﾂｼﾃｶﾗﾓﾏｳｽｦﾔｽﾒﾙﾅ">,
                                         Sj<"ｷｭｳｼｭﾂﾀｲﾉﾏｯﾄｦﾖｸﾐﾃ">,        Sj<"ｲﾁﾊﾞﾝﾀﾜﾝﾀﾞﾄｺﾛﾃﾞﾎﾞﾀﾝｦｵｾ">,
                                         Sj<"ｼﾞｬﾝﾌﾟﾆｼｯﾊﾟｲｽﾙﾄ">,          Sj<"ｷｭｳｷｭｳｼｬﾆﾀｽｹﾗﾚﾃｵﾜﾘ">};
    while (CurrentScene() == SceneGfiInstructions) {
        const i32 mode = GfiState.Mode;
        Tick();
        log.push_back({mode, GfiState.Phase, GfiState.FallSpeed});
        for (int i = 0; i < 6; ++i) captionsSeen[i] |= HasBanner(captions[i]);
        ASSERT_TRUE(CurrentScene() != SceneGfiInstructions || HasBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj));
    }
    ASSERT_EQ(log.size(), 521u);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(captionsSeen[i]) << "caption " << i;
    EXPECT_EQ(log[174].Phase, GfiMatPhase) << "on the mat when told to watch it";
    for (int m = 175; m <= 225; ++m) {
        EXPECT_EQ(log[m].FallSpeed, log[174].FallSpeed) << "stands still at " << m;
    }
    EXPECT_EQ(log[280].Phase, GfiMatPhase);
    EXPECT_EQ(log[281].Phase, GfiAirPhase) << "the scripted press bounces";
    EXPECT_LT(log[281].FallSpeed, -16);
    EXPECT_EQ(log[81].Phase, GfiAirPhase) << "off the roof just after the second caption";
    EXPECT_GE(log[519].Phase, GfiAmbulancePhase) << "the demonstration ends with the ambulance";
}

TEST_F(GfiScreens, FirstFrameStartsTheCaptionOrTheDemonstration) {
    GfiStartPlay();
    EXPECT_EQ(GfiState.Phase, 0);
    PaintFrame();
    EXPECT_EQ(GfiState.Phase, GfiCaptionPhase);
    GfiStartInstructions();
    PaintFrame();
    EXPECT_EQ(GfiState.Phase, GfiRoofPhase) << "no caption in the demonstration";
    GfiStartAttract();
    PaintFrame();
    EXPECT_EQ(GfiState.Phase, GfiCaptionPhase);
}

// Whether anything is drawn in column x between rows y0 and y1.
bool DrawnInColumn(int x, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
        if (BackBuffer.Bits[static_cast<std::size_t>(y * 640 + x)] != 0) return true;
    return false;
}

// At zoom 1.0 world and screen agree: the mat lies at 4312 - Drop = 392 when
// flat; sagging by 40 its ends rise to 352 while its middle stays at 394.
TEST_F(GfiScreens, MatSagsUnderTheHeroWhileItsEndsRise) {
    CreateBackBuffer(640, 480);
    GfiStartPlay();
    struct Case {
        i32 Phase, MatSag;
        bool AtFlat, AtSag;  // drawn at x 294 near y 392, near y 373
    };
    for (const Case c : {Case{GfiAirPhase, 0, true, false}, Case{GfiMatPhase, 40, false, true}}) {
        SCOPED_TRACE(c.Phase);
        GfiState.Phase = c.Phase;
        GfiState.MatSag = c.MatSag;
        GfiState.Drop = GfiMatDrop;
        GfiState.Zoom = 256;
        GfiState.LinkIndex = GfiEdgeLink;
        GfiState.LinkOffset = 2000;  // the wall far off to the left
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{0});
        GfiDraw();
        EXPECT_EQ(DrawnInColumn(294, 388, 396), c.AtFlat);
        EXPECT_EQ(DrawnInColumn(294, 368, 378), c.AtSag);
        EXPECT_EQ(Pen.PenColour, 255);
    }
}

TEST_F(GfiScreens, StartRoutinesByNameReachTheirScenesAndReportThePhase) {
    struct Case {
        const char* Name;
        i32 Scene;
    };
    const Case cases[] = {{"GfiStartPlay", SceneGfiPlay},
                          {"GfiStartAttract", SceneGfiAttract},
                          {"GfiStartTitleCard", SceneGfiTitleCard},
                          {"GfiStartInstructions", SceneGfiInstructions}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const SceneRoutine start = FindStartRoutine(c.Name);
        ASSERT_NE(start, nullptr);
        start();
        EXPECT_EQ(CurrentScene(), c.Scene);
        Tick();
        EXPECT_EQ(CurrentEventPhase(), GfiState.Phase);
    }
    EXPECT_EQ(ActiveSceneTable().Events[EventGfi]->StartPlay, &GfiStartPlay) << "F9 and the menu item";
}

}  // namespace
}  // namespace pek
