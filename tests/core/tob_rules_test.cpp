// The vaulting box's rules, driven through the scene dispatcher with scripted
// input: the runway and the reset, run-up, jump and throw, the rise and the
// last tier, the attempts and the game result, the points, attract play and
// the instruction script.
#include <array>
#include <string>
#include <vector>

#include "tob_fixture.h"
#include "score_tables.h"

namespace pek {
namespace {

// ---------------------------------------------------------- runway and reset

TEST(TobRunway, BuildRunwayIsLevelWithSpringboardBoxAndScatteredProps) {
    // Props are random, so the test tries 20 seeds and only requires that some seed places at
    // least one prop.
    bool decorated = false;
    for (u32 seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Filling every link with a non-level angle and a foreign shape first proves that
        // BuildRunway overwrites every link.
        for (Link& link : Chain.Links) link = Link{77, 9};  // leftovers of another event
        BuildRunway();
        for (int i = 0; i < ChainLength; ++i) {
            const Link& link = Chain.Links[i];
            ASSERT_EQ(link.Angle, 0) << "link " << i;
            // Links 26, 30, 34 and 38 get shape 5 and link 124 gets shape 7. Link 128, at course
            // position 32 × 128 = 4096, gets shape 9.
            if (i == 26 || i == 30 || i == 34 || i == 38) {
                ASSERT_EQ(link.LinkShape, 5) << "link " << i;
            } else if (i == 124) {
                ASSERT_EQ(link.LinkShape, 7);
            } else if (i == 128) {
                ASSERT_EQ(link.LinkShape, 9);
            } else if (i <= 95) {
                // Only links 0..95 may carry props, of shapes 1..4; -1 marks a bare link.
                ASSERT_TRUE(link.LinkShape == -1 || (link.LinkShape >= 1 && link.LinkShape <= 4)) << "link " << i;
                decorated = decorated || link.LinkShape != -1;
            } else {
                ASSERT_EQ(link.LinkShape, -1) << "link " << i;
            }
        }
    }
    EXPECT_TRUE(decorated);
}

// ResetTobState sets the course and the tiers, with tier k at 512 + 64k (512, 576, ...). It leaves
// the jump and drift speeds and the attempt series as they were.
TEST(TobReset, SetsEveryTierAndKeepsTheSeriesAndTheDriftSpeeds) {
    TobState = TobStateRecord{};
    TobState.Phase = 300;
    TobState.TopTier = 40;
    TobState.TierHeight.fill(7);
    TobState.JumpSpeed = -14;
    TobState.DriftSpeed = 4;
    TobState.Series = AttemptSeries{.Attempt = 2, .Scores = {0, 31, 0, 0}};
    ResetTobState(-1);
    EXPECT_EQ(TobState.Phase, 0);
    // The mode is the argument that was passed in.
    EXPECT_EQ(TobState.Mode, -1);
    EXPECT_EQ(TobState.LinkIndex, 32);
    EXPECT_EQ(TobState.Zoom, 128);
    EXPECT_EQ(TobState.TopTier, -1);
    for (int k = 0; k < TobTierCount; ++k) ASSERT_EQ(TobState.TierHeight[k], 512 + 64 * k) << "tier " << k;
    EXPECT_EQ(TobState.JumpSpeed, -14);
    EXPECT_EQ(TobState.DriftSpeed, 4);
    EXPECT_EQ(TobState.Series.Attempt, 2);
    EXPECT_EQ(TobState.Series.Scores[1], 31);
}

// ---------------------------------------------------------- run-up and jump

class TobRun : public TobFixture {};

// During the caption phases the caption moves 16 pixels per phase and rubbing gives no speed. The
// first running tick with a full rub gives speed 30.
TEST_F(TobRun, StartShowsTheCaptionThenRunsWithTheSpeedReadout) {
    StartEvent(EventTob);
    ASSERT_EQ(CurrentScene(), SceneTobPlay);
    EXPECT_TRUE(host.CursorCaptured);
    EXPECT_EQ(TobState.Phase, 0);
    Tick();
    EXPECT_EQ(TobState.Phase, 1) << "the first frame starts the caption";
    for (i32 phase = 1; phase < RunningPhase; ++phase) {
        Tick(FullRub);
        const Banner* caption = FindBanner("ｲｯｶｲﾒ"_sj);
        ASSERT_NE(caption, nullptr) << "phase " << phase;
        ASSERT_EQ(caption->X, 16 * phase);
        ASSERT_EQ(TobState.Speed, 0) << "no run before the go";
    }
    EXPECT_TRUE(HasFloatingText("ｺﾞｳ"_sj));
    Tick(FullRub);
    EXPECT_EQ(TobState.Speed, 30);
    // The course position is LinkIndex × 32 + LinkOffset. The reset puts the hero at link 32,
    // which is 1024, and one tick at speed 30 adds 30.
    EXPECT_EQ(TobState.LinkIndex * 32 + TobState.LinkOffset, 1024 + 30);
    EXPECT_TRUE(HasBanner("ﾏｲﾆﾁ"_sj));
    EXPECT_TRUE(HasBanner("ｷﾛ"_sj));
}

TEST_F(TobRun, JumpFollowsItsThirteenHeights) {
    StartRunUpAt(2000, 20);
    Tick(0, Button::Press);
    // The pressing tick itself is the take-off: the phase becomes 49 while the height is still 0.
    ASSERT_EQ(TobState.Phase, 49);
    EXPECT_EQ(TobState.Height, 0);
    const std::array<i32, 13> heights = {12, 22, 30, 36, 40, 42, 42, 40, 36, 30, 22, 12, 0};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        Tick(0, Button::Press);  // presses in the air do nothing
        ASSERT_EQ(TobState.Height, heights[i]) << "jump tick " << i;
        ASSERT_EQ(TobState.Pose, 16);
    }
    EXPECT_EQ(TobState.Phase, 50);
    // The take-off tick plus 13 jump ticks each move the hero by the speed: 2000 + 14·20 = 2280.
    EXPECT_EQ(TobState.LinkIndex * 32 + TobState.LinkOffset, 2000 + 14 * 20);
}

TEST_F(TobRun, TheThrowGrowsWithTheLandingPointAndTheSpeed) {
    struct Case {
        const char* Name;
        i32 Landing, Speed;
        i32 Phase, Thrown;
    };
    // The expected throws fit max(128, 3 × (landing − 3968) × speed): 3·127·30 = 11430 and 3·2·30
    // = 180, while 3·1·30 = 90 rises to 128. A landing at 4096 is on the box and crashes, which is
    // phase 512.
    const Case cases[] = {
        {"end of link 127 at speed 30", 4095, 30, 50, 11430},
        {"start of the springboard", 3968, 30, 50, 128},
        {"just past its start", 3969, 30, 50, 128},
        {"two units past it", 3970, 30, 50, 180},
        {"slowly, far on", 4090, 10, 50, 3660},
        {"before link 124", 3900, 30, 50, 128},
        {"on the box", 4096, 30, 512, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        JumpToLandAt(c.Landing, c.Speed);
        EXPECT_EQ(TobState.Phase, c.Phase);
        if (c.Thrown >= 0) {
            EXPECT_EQ(TobState.Speed, c.Thrown);
            // A landing anywhere short of the box, even before link 124, presses the springboard
            // to shape 8.
            EXPECT_EQ(Chain.Links[TobSpringboardLink].LinkShape, 8) << "the springboard is pressed";
        }
    }
}

TEST_F(TobRun, SpringboardPressesTheHeroDownAndSpringsBack) {
    JumpToLandAt(4000, 30);
    ASSERT_EQ(TobState.Phase, 50);
    // The hero sinks 4 per tick and comes back up. On the fifth tick the board returns to shape 7,
    // and then the rise, phase 55, begins.
    const std::array<i32, 5> heights = {8, 4, 0, -4, -8};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        Tick();
        ASSERT_EQ(TobState.Height, heights[i]);
        ASSERT_EQ(TobState.Pose, 20);
        ASSERT_EQ(Chain.Links[TobSpringboardLink].LinkShape, i == 4 ? 7 : 8) << "tick " << i;
    }
    EXPECT_EQ(TobState.Phase, 55);
}

TEST_F(TobRun, NeverPressingTakesOffAtTheBoxAndCrashes) {
    TobEvent.StartPlay();
    Tick();
    bool crashed = false;
    for (int guard = 0; guard < 400 && !crashed; ++guard) {
        const i32 before = TobState.Phase;
        Tick(FullRub);
        // A change from phase 48 to 49 is the take-off. With no press it must not happen before
        // the box link.
        if (before == 48 && TobState.Phase == 49) {
            EXPECT_GE(TobState.LinkIndex, TobBoxLink) << "took off at the box";
        }
        crashed = TobState.Phase == 512;
    }
    ASSERT_TRUE(crashed);
    EXPECT_EQ(TobState.LinkIndex, TobBoxLink);
    EXPECT_EQ(TobState.LinkOffset, 0);
    EXPECT_TRUE(HasBanner("ｼｯﾊﾟｲ"_sj));
    const std::array<std::string_view, 8> crashWords = {Sj<"ｸﾞｴｯ">, Sj<"ｶﾞﾝ">, Sj<"ｲﾀｲ">, Sj<"ｺﾞﾝ">,
                                                        Sj<"ﾍﾞﾁ">,  Sj<"ｳｶﾞｯ">, Sj<"ｱｳ">,  Sj<"ﾊﾞﾝ">};
    // One of the eight crash words is shown.
    EXPECT_TRUE(HasAnyOf(crashWords));
    int crashTicks = 0;
    while (TobState.Phase >= 512 && crashTicks < 200) {
        Tick();
        ++crashTicks;
    }
    // The crash phases run from 512 to 590, which is 591 − 512 = 79 ticks, and then jump to phase
    // 99.
    EXPECT_EQ(crashTicks, 591 - 512) << "the crash lasts to phase 590";
    EXPECT_EQ(TobState.Phase, 99);
    EXPECT_EQ(TobState.Height, -48);
    EXPECT_EQ(EventWorld.FadeLevel, 0) << "the world faded out";
    EXPECT_EQ(TobState.Pose, 22);
    // 21 more ticks take phase 99 to phase 120, where the attempt is recorded.
    Ticks(21);
    EXPECT_EQ(TobState.Phase, 120);
    EXPECT_EQ(TobState.Series.Scores[1], 0) << "the attempt scores 0";
    EXPECT_TRUE(HasBanner("ｷﾛｸ"_sj));
}

// ------------------------------------------------------ rise and last tier

class TobRise : public TobFixture {};

TEST_F(TobRise, RubbingLowersGravityDownTo24) {
    struct Case {
        i32 Travel, Gravity;
    };
    // The values fit gravity = max(24, 64 − 4 × travel / 128): five units of travel give 64 − 20 =
    // 44, and ten or more give 24.
    const Case cases[] = {{0, 64}, {128, 60}, {5 * 128, 44}, {10 * 128, 24}, {20 * 128, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Travel);
        ThrowHighest();
        Tick(c.Travel);
        // ThrowHighest leaves the speed at 11430, so one rise tick subtracts exactly the gravity.
        EXPECT_EQ(TobState.Speed, 11430 - c.Gravity);
    }
}

TEST_F(TobRise, TheStackGrowsUnderTheHeroAndTheTiersSettle) {
    ThrowHighest();
    for (int i = 0; i < 40; ++i) {
        Tick(FullRub);
        ASSERT_EQ(TobState.Phase, 55);
        // The top tier is (Height − 64) / 64 once Height − 64 exceeds −64, and −1 below that. For
        // example, a height of 200 gives 136 / 64 = 2.
        const i32 expectedTop = TobState.Height - 64 > -64 ? (TobState.Height - 64) / 64 : -1;
        ASSERT_EQ(TobState.TopTier, expectedTop) << "tick " << i;
        const i32 k = TobState.Pose;
        ASSERT_TRUE(k >= 10 && k <= 13) << "flapping, pose " << k;
    }
    // Tiers at least 8 below the top have settled at 64 × (k + 1).
    for (i32 k = 0; k + 8 <= TobState.TopTier; ++k)
        ASSERT_EQ(TobState.TierHeight[k], 64 * (k + 1)) << "tier " << k << " has settled";
    // The count banner shows TopTier + 2.
    const Banner* count = FindBanner(std::to_string(TobState.TopTier + 2));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Y, 400);
    EXPECT_TRUE(HasBanner("ﾀﾞﾝ"_sj));
    EXPECT_FALSE(HasBanner("ﾏｲﾆﾁ"_sj));
}

TEST_F(TobRise, NotPressingLetsTheLastTierFallOnTopOfTheThrowAndFails) {
    ThrowHighest();
    TicksWhilePhase(55, 1000);
    ASSERT_EQ(TobState.Phase, 56);
    EXPECT_LT(TobState.Speed, 0) << "the throw was spent";
    const i32 top = TobState.TopTier;
    // Without a press, one more tier falls on top of the stack than the rise had built.
    EXPECT_EQ(top, (TobState.Height - 64) / 64 + 1) << "one tier more than the rise stacked";
    TicksWhilePhase(56, 1000);
    EXPECT_EQ(TobState.Phase, 58);
    EXPECT_EQ(TobState.DriftSpeed, 0);
    EXPECT_TRUE(HasBanner("ｼｯﾊﾟｲ"_sj));
    // From phase 58 it takes 62 ticks to reach phase 120, where the attempt's score is stored.
    Ticks(120 - 58);
    EXPECT_EQ(TobState.Series.Scores[1], 0);
}

TEST_F(TobRise, APressInTimeLandsOnTheStackAndScoresTopTierPlusTwo) {
    ThrowHighest();
    // 49 rubbing ticks and a pressing fiftieth end the rise, entering phase 56 before the throw is
    // spent.
    Ticks(49, FullRub);
    Tick(FullRub, Button::Press);
    ASSERT_EQ(TobState.Phase, 56);
    const i32 top = TobState.TopTier;
    const int falling = TicksWhilePhase(56, 2000);
    ASSERT_EQ(TobState.Phase, 57) << "landed after " << falling << " ticks";
    EXPECT_TRUE(TobState.WasAbove);
    EXPECT_EQ(TobState.TopTier, top);
    // A landing on the stack scores TopTier + 2, the same number the count banner showed.
    EXPECT_EQ(TobState.Score, top + 2);
    TicksWhilePhase(57, 100);
    EXPECT_EQ(TobState.Phase, 58);
    EXPECT_GT(TobState.LinkIndex, 130) << "over the top and off the far side";
    // A drift speed of 4 carries the hero on past link 130. A failure leaves it at 0.
    EXPECT_EQ(TobState.DriftSpeed, 4);
    Ticks(120 - 58);
    EXPECT_EQ(TobState.Series.Scores[1], top + 2);
    const Banner* score = FindBanner(std::to_string(top + 2));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->X, 400 - 64 * 2);
    EXPECT_EQ(score->Y, 180);
}

// ------------------------------------------------- attempts and the result

class TobGame : public TobFixture {
protected:
    // Matches a live banner by its text and its exact position.
    static bool HasBannerAt(std::string_view text, i32 x, i32 y) {
        for (const Banner& b : TextQueues.Banners)
            if (b.Life > 0 && b.Text == text && b.X == x && b.Y == y) return true;
        return false;
    }
};

// When the closing is left (the table of events tests when) the next
// attempt's caption shows the earlier score in the first row.
TEST_F(TobGame, TheNextAttemptShowsTheFirstAttemptsScore) {
    TobEvent.StartPlay();
    // The attempt closes at phase 99. Phases advance one per tick, so 100 ticks reach phase 199,
    // where a press moves on to the next attempt.
    CloseAttemptAt(100, 1, 5);
    Ticks(100);
    ASSERT_EQ(TobState.Phase, 199);
    Tick(0, Button::Press);
    ASSERT_EQ(TobState.Series.Attempt, 2);
    EXPECT_EQ(TobState.Series.Scores[1], 5);
    Tick();
    EXPECT_EQ(TobState.Phase, 2) << "the next attempt's caption runs";
    EXPECT_TRUE(HasBanner("ﾆｶｲﾒ"_sj));
    const Banner* earlier = FindBanner("5"_sj);
    ASSERT_NE(earlier, nullptr) << "the first attempt's score";
    // Earlier scores are right-aligned in 32-pixel cells: one digit sits at 640 − 32, in row 0.
    EXPECT_EQ(earlier->X, 640 - 32);
    EXPECT_EQ(earlier->Y, 0);
}

TEST_F(TobGame, BestOfThreeTakesTheEarliestOfEqualScores) {
    struct Case {
        std::array<i32, 3> Scores;
        i32 BestRow;
        i32 Best;
    };
    // Each case puts the marker at the first row holding the best score; row r is at Y = 32·r.
    const Case cases[] = {
        {{5, 7, 7}, 1, 7},
        {{9, 2, 9}, 0, 9},
        {{0, 0, 0}, 0, 0},
        {{3, 4, 12}, 2, 12},
    };
    host.NameAnswer = "PEKE";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Best);
        // The table is reset for every case so that an earlier case's best cannot stay on top.
        ResetHighScores(ScoreTableOf(HighScoreKind::Tob));
        host.AskedRows.clear();
        TobEvent.StartPlay();
        // Series.Scores uses indices 1..3 for attempts 1..3. The third score is set through
        // CloseAttemptAt.
        TobState.Series.Scores = {0, c.Scores[0], c.Scores[1], 0};
        CloseAttemptAt(120, 3, c.Scores[2]);
        Tick();
        const Banner* best = FindBanner("ﾕｱﾍﾞｽﾄ"_sj);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->X, 256);
        EXPECT_EQ(best->Y, 32 * c.BestRow);
        // The third score is right-aligned in row 2: "12" sits at 640 − 64 = 576, Y = 64.
        EXPECT_TRUE(HasBannerAt(std::to_string(c.Scores[2]), 640 - 32 * static_cast<i32>(std::to_string(c.Scores[2]).size()), 64))
            << "the third score in the third row";
        EXPECT_EQ(TableOf(HighScoreKind::Tob)[0].Score, c.Best);
        // A name is asked for only when the best score beats the table's default.
        EXPECT_EQ(host.AskedRows.size(), c.Best > ScoreTableOf(HighScoreKind::Tob).DefaultScore ? 1u : 0u);
        EXPECT_FALSE(HasBanner("ﾃﾝ"_sj)) << "points only in the challenge run";
    }
}

TEST_F(TobGame, AfterTheThirdAttemptPlayReturnsToTheTitle) {
    TobEvent.StartPlay();
    CloseAttemptAt(300, 3, 4);
    // A press at closing phase 299 of the third attempt leaves for the title and releases the
    // cursor.
    Tick(0, Button::Press);
    EXPECT_EQ(CurrentScene(), SceneTitle);
    EXPECT_FALSE(host.CursorCaptured);
}

TEST(TobPoints, BestTiersTurnIntoPointsCappedAt20000) {
    struct Case {
        i32 Best, Points;
    };
    // 20000 is first reached at a best of 72 and holds for every larger best tested, up to 135.
    const Case cases[] = {{0, 0}, {2, 3529}, {30, 5263}, {71, 18750}, {72, 20000}, {86, 20000}, {87, 20000}, {135, 20000}};
    for (const Case& c : cases) EXPECT_EQ(TobPoints(c.Best), c.Points) << c.Best;
}

// ------------------------------------------------------------- attract play

class TobAttract : public TobFixture {
protected:
    // Runs the attract play to its end; returns the Phase at the start of the
    // tick that left.
    i32 RunToTheTitle() {
        // Stays −1 if no tick ran. The loop gives up after 2000 ticks.
        i32 before = -1;
        for (int guard = 0; guard < 2000 && CurrentScene() == SceneTobAttract; ++guard) {
            before = TobState.Phase;
            Tick(FullRub, Button::Press);  // the player's input is not read
            EXPECT_FALSE(HasBanner("ﾏｲﾆﾁ"_sj));
        }
        return before;
    }
};

// Across three seeds the robot's play always ends on the tick that starts at phase 151. It uses
// attempt 1 only, never captures the cursor and never touches the high-score table.
TEST_F(TobAttract, LeavesAtClosingPhase151WithoutCaptureOrTable) {
    for (u32 seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        TobEvent.StartAttract();
        EXPECT_TRUE(HasBanner("ｽｰﾊﾟｰﾄﾋﾞﾊﾞｺ"_sj));
        EXPECT_TRUE(HasBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj));
        EXPECT_EQ(RunToTheTitle(), 151);
        EXPECT_EQ(CurrentScene(), SceneTitle);
        EXPECT_EQ(TobState.Series.Attempt, 1);
    }
    EXPECT_EQ(host.CaptureCalls, 0);
    EXPECT_TRUE(host.AskedRows.empty());
    EXPECT_EQ(TableOf(HighScoreKind::Tob)[0].Score, ScoreTableOf(HighScoreKind::Tob).DefaultScore);
}

TEST_F(TobAttract, LeavesAfterACrashToo) {
    TobEvent.StartAttract();
    TobState.Phase = RunningPhase;
    // Link 120 is 8 links short of the box link at 128.
    TobState.LinkIndex = 120;  // too close to the box for the robot's random take-off
    bool crashed = false;
    for (int guard = 0; guard < 40 && !crashed; ++guard) {
        Tick();
        // Any phase from 512 up is the crash.
        crashed = TobState.Phase >= 512;
    }
    ASSERT_TRUE(crashed);
    EXPECT_EQ(RunToTheTitle(), 151);
    EXPECT_EQ(CurrentScene(), SceneTitle);
}

TEST_F(TobAttract, ComesFirstAfterStartUp) {
    Title.AttractCounter = 0;
    EnterTitle();
    // 301 ticks cover t = 0..300. With the real starters, counter 0 rising to 1 picks Tob.
    Ticks(301);
    EXPECT_EQ(CurrentScene(), SceneTobAttract);
}

// ------------------------------------------------------------ instructions

}  // namespace
}  // namespace pek
