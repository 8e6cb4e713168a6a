// The tug of war's screens: title card and instructions (skipping, time-outs,
// the scripted demonstration), the first frame, and where the figures and the
// rope are drawn.
#include <algorithm>
#include <vector>

#include "ook_fixture.h"
#include "render/backbuffer.h"
#include "render/pen.h"
#include "render/shapes.h"

namespace pek {
namespace {

class OokScreens : public OokFixture {
protected:
    // Figures 23..28 as short upright strokes from 20 to 40 above their foot
    // point, so that where each one stands shows as one narrow column.
    static void MarkerFigures() {
        for (int shape = 23; shape <= 28; ++shape) {
            auto& s = ShapeTable.Shapes[static_cast<std::size_t>(shape)];
            s[0] = Point{0, -20};
            s[1] = Point{0, -20};
            s[2] = Point{PolylineEnd, 0};
            s[3] = Point{RecordEnd, 0};
        }
    }
    // The middles of the runs of drawn pixels on row y of a 640 x 480 picture.
    static std::vector<i32> ColumnsOnRow(i32 y) {
        std::vector<i32> middles;
        i32 start = -1;
        for (i32 x = 0; x <= 640; ++x) {
            const bool drawn = x < 640 && BackBuffer.Bits[static_cast<std::size_t>(y * 640 + x)] != 0;
            if (drawn && start < 0) start = x;
            if (!drawn && start >= 0) {
                middles.push_back((start + x - 1) / 2);
                start = -1;
            }
        }
        return middles;
    }
    // The leftmost and rightmost drawn x within rows y0..y1.
    static std::pair<i32, i32> SpanOfRows(i32 y0, i32 y1) {
        i32 left = 640, right = -1;
        for (i32 y = y0; y <= y1; ++y)
            for (i32 x = 0; x < 640; ++x)
                if (BackBuffer.Bits[static_cast<std::size_t>(y * 640 + x)] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return {left, right};
    }
    static void ClearPicture() { std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{0}); }
};

TEST_F(OokScreens, TitleCardAndInstructionsSkipOnAPressOrTimeOut) {
    struct Case {
        const char* Name;
        i32 PressTick;  // 0: never
        i32 Ticks;      // ticks the screen stays
    };
    const Case titleCards[] = {{"press at once", 1, 1}, {"no press", 0, 166}, {"press at 40", 40, 40}};
    for (const Case& c : titleCards) {
        SCOPED_TRACE(c.Name);
        OokStartTitleCard();
        ASSERT_EQ(CurrentScene(), SceneOokTitleCard);
        EXPECT_TRUE(host.CursorCaptured);
        int ticks = 0;
        while (CurrentScene() == SceneOokTitleCard && ticks < 400) {
            ++ticks;
            Tick(0, ticks == c.PressTick);
            if (CurrentScene() == SceneOokTitleCard) {
                const Banner* name = FindBanner("ｵｵｵｶｻﾊﾞｷ"_sj);
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->X, 128);
                EXPECT_EQ(name->Y, 200);
            }
        }
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(CurrentScene(), SceneOokInstructions);
    }
    const Case instructions[] = {{"press at once", 1, 1}, {"no press", 0, 461}, {"press at 300", 300, 300}};
    for (const Case& c : instructions) {
        SCOPED_TRACE(c.Name);
        OokStartTitleCard();
        Tick(0, true);
        ASSERT_EQ(CurrentScene(), SceneOokInstructions);
        int ticks = 0;
        while (CurrentScene() == SceneOokInstructions && ticks < 1000) {
            ++ticks;
            Tick(0, ticks == c.PressTick);
        }
        EXPECT_EQ(ticks, c.Ticks);
        EXPECT_EQ(CurrentScene(), SceneOokPlay);
        EXPECT_EQ(OokState.Mode, 0);
        EXPECT_EQ(OokState.Phase, 1) << "play starts afresh, its caption with the first frame";
        EXPECT_EQ(Chain.Links[450].LinkShape, 6);
        EXPECT_TRUE(host.CursorCaptured);
    }
}

TEST_F(OokScreens, InstructionsFollowTheirScript) {
    OokStartTitleCard();
    Tick(0, true);
    ASSERT_EQ(CurrentScene(), SceneOokInstructions);
    struct Seen {
        std::vector<i32> Captions, Pulls, Still;
    } seen;
    const std::string_view captions[] = {Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃｶﾗﾀﾞｦｶﾀﾑｹ">, Sj<"ｱﾙﾃｲﾄﾞｶﾀﾑｲﾀﾗ">, Sj<"ﾎﾞﾀﾝﾃﾞﾋｷﾖｾﾛ">,
                                         Sj<"ｺﾚｦｸﾘｶｴｼﾃﾄﾞﾝﾄﾞﾝﾋｯﾊﾟﾚ">, Sj<"ﾃｷﾓﾋｯﾊﾟﾙﾉﾃﾞﾕﾀﾞﾝｽﾙﾅ">};
    std::size_t nextCaption = 0;
    while (CurrentScene() == SceneOokInstructions) {
        const i32 counter = OokState.Mode;
        const i32 elapsed = OokState.ElapsedMs, drive = OokState.Drive;
        Tick(5000);  // the player's rubbing plays no part
        if (CurrentScene() != SceneOokInstructions) break;
        ASSERT_TRUE(HasBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj));
        ASSERT_FALSE(FindNewAnyOf(OokCries)) << "no cries in the demonstration, counter " << counter;
        if (nextCaption < std::size(captions) && HasBanner(captions[nextCaption])) {
            seen.Captions.push_back(counter);
            ++nextCaption;
        }
        if (OokState.PullTimer == 16) seen.Pulls.push_back(counter);
        if (counter > 0 && OokState.ElapsedMs == elapsed) {
            seen.Still.push_back(counter);
            EXPECT_EQ(OokState.Drive, drive + 1) << "the demonstration keeps its drive rising";
        }
    }
    EXPECT_EQ(seen.Captions, (std::vector<i32>{8, 70, 141, 241, 360}));
    EXPECT_EQ(seen.Pulls, (std::vector<i32>{142, 250, 300, 350, 400}));
    std::vector<i32> still;
    for (i32 m = 70; m <= 140; ++m) still.push_back(m);
    for (i32 m = 155; m <= 240; ++m) still.push_back(m);
    EXPECT_EQ(seen.Still, still);
    EXPECT_EQ(CurrentScene(), SceneOokPlay);
}

TEST_F(OokScreens, FirstFrameStartsTheCaptionOrTheDemonstration) {
    const struct {
        SceneRoutine Start;
        i32 Phase;
    } cases[] = {{OokStartPlay, 1}, {OokStartAttract, 1}, {OokStartInstructions, RunningPhase}};
    for (const auto& c : cases) {
        c.Start();
        EXPECT_EQ(OokState.Phase, 0);
        PaintFrame();
        EXPECT_EQ(OokState.Phase, c.Phase);
        PaintFrame();
        EXPECT_EQ(OokState.Phase, c.Phase) << "later frames change nothing";
    }
}

TEST_F(OokScreens, FiguresAndRopeStandWhereTheRopeAndBodiesPutThem) {
    struct Case {
        const char* Name;
        i32 HeroBody, HeroRope, RivalRope, RivalBody;
        i32 Hero, Middle, Rival, RopeLeft, RopeRight;
    };
    // The second case keeps every skew at 0: G = 40, stretch L = 80.
    const Case cases[] = {
        {"slack", 0, 0, 0, 0, 230, 294, 358, 262, 326},
        {"stretched", 0, 40, 40, 0, 230, 334, 438, 262, 406},
    };
    CreateBackBuffer(640, 480);
    MarkerFigures();
    LevelCourse();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OokStartPlay();
        LevelCourse();
        OokState.Zoom = 256;  // world units are logical pixels
        OokState.HeroBody = c.HeroBody;
        OokState.HeroRope = c.HeroRope;
        OokState.RivalRope = c.RivalRope;
        OokState.RivalBody = c.RivalBody;
        ClearPicture();
        OokDraw();
        const std::vector<i32> figures = ColumnsOnRow(270);
        ASSERT_EQ(figures.size(), 3u);
        // Within the pen's width and a pixel of jitter.
        EXPECT_NEAR(figures[0], c.Hero, 3);
        EXPECT_NEAR(figures[1], c.Middle, 3);
        EXPECT_NEAR(figures[2], c.Rival, 3);
        const auto [left, right] = SpanOfRows(240, 256);
        EXPECT_NEAR(left, c.RopeLeft, 4);
        EXPECT_NEAR(right, c.RopeRight, 4);
        EXPECT_EQ(Pen.PenColour, 255);
    }
}

TEST_F(OokScreens, TitleCardHeroWalksInFromTheRightDraggingTheRope) {
    CreateBackBuffer(640, 480);
    MarkerFigures();
    for (const i32 phase : {20, 120}) {
        SCOPED_TRACE(phase);
        OokStartTitleCard();
        OokState.Phase = phase;
        ClearPicture();
        OokTitleCardDraw();
        const std::vector<i32> hero = ColumnsOnRow(398);
        ASSERT_GE(hero.size(), 1u);
        EXPECT_NEAR(hero.front(), 640 - 5 * phase, 3);
        const auto [left, right] = SpanOfRows(372, 380);
        EXPECT_NEAR(left, 670 - 5 * phase, 4) << "the rope trails 30 behind him";
        EXPECT_GE(right, 636);
    }
}

TEST_F(OokScreens, StartRoutinesByNameReachTheirScenesAndReportThePhase) {
    const NamedScene cases[] = {{"OokStartPlay", SceneOokPlay},
                                {"OokStartAttract", SceneOokAttract},
                                {"OokStartTitleCard", SceneOokTitleCard},
                                {"OokStartInstructions", SceneOokInstructions}};
    ExpectStartsByName(cases, OokState.Phase);
}

}  // namespace
}  // namespace pek
