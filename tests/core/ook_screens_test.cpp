// The tug of war's screens: the demonstration's pulls and lean, where the
// figures and the rope are drawn, and the title card's hero. What every
// event's screens do alike is in event_table_test.cpp.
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

// The demonstration's pulls and its lean while the clock stands; its captions
// and standstills are the event table's.
TEST_F(OokScreens, InstructionsPullAtTheScriptsPressesAndLeanOnWhileTheClockStands) {
    OokEvent.StartTitleCard();
    Tick(0, true);
    ASSERT_EQ(CurrentScene(), SceneOokInstructions);
    std::vector<i32> pulls;
    int clockStood = 0;
    while (CurrentScene() == SceneOokInstructions) {
        const i32 counter = OokState.Mode;
        const i32 elapsed = OokState.ElapsedMs, drive = OokState.Drive;
        Tick(5000);  // the player's rubbing plays no part
        if (CurrentScene() != SceneOokInstructions) break;
        ASSERT_FALSE(FindNewAnyOf(OokCries)) << "no cries in the demonstration, counter " << counter;
        if (OokState.PullTimer == 16) pulls.push_back(counter);
        if (counter > 0 && OokState.ElapsedMs == elapsed) {
            ++clockStood;
            EXPECT_EQ(OokState.Drive, drive + 1) << "the demonstration keeps its drive rising, counter " << counter;
        }
    }
    EXPECT_EQ(pulls, (std::vector<i32>{142, 250, 300, 350, 400}));
    EXPECT_EQ(clockStood, (140 - 70 + 1) + (240 - 155 + 1)) << "the clock stands only in the two standstills";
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
        OokEvent.StartPlay();
        LevelCourse();
        OokState.Zoom = 256;  // world units are logical pixels
        OokState.HeroBody = c.HeroBody;
        OokState.HeroRope = c.HeroRope;
        OokState.RivalRope = c.RivalRope;
        OokState.RivalBody = c.RivalBody;
        ClearPicture();
        OokEvent.Draw();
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
        OokEvent.StartTitleCard();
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

}  // namespace
}  // namespace pek
