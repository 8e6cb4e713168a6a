// The tug of war's rules, driven through the scene dispatcher with scripted
// input: the field, the starts, the caption, leaning and pulling, the rival,
// the finish, the result and its points, and the attract play.
#include <algorithm>
#include <string>
#include <vector>

#include "ook_fixture.h"
#include "score_tables.h"

namespace pek {
namespace {

// ----------------------------------------------------------------- the field

TEST(OokField, DecorationsAroundAClearAreaAndTheFinishMarkOnlyWhenAsked) {
    // Tallies of decorated links by shape, over every seed and both marks. LinkShape is used
    // directly as the index, and only slots 1 to 4 are ever counted.
    std::array<int, 7> seen{};
    for (u32 seed = 1; seed <= 20; ++seed) {
        for (FinishMark mark : {FinishMark::Without, FinishMark::With}) {
            SCOPED_TRACE(seed);
            SeedRandom(seed);
            // A shape and angle the builder never uses. Every link passing the checks below
            // therefore proves BuildTugField wrote it, not just the links it decorated.
            for (Link& link : Chain.Links) link = Link{77, 9};  // leftovers of another event
            BuildTugField(mark);
            for (int i = 0; i < ChainLength; ++i) {
                const Link& link = Chain.Links[i];
                ASSERT_EQ(link.Angle, 0) << "link " << i;
                // Links 508 and 520 fence the clear area 509..519 around link 512, where each
                // start puts the group.
                if (i == 508 || i == 520) {
                    ASSERT_EQ(link.LinkShape, 5) << "link " << i;
                } else if (i >= 509 && i <= 519) {
                    ASSERT_EQ(link.LinkShape, -1) << "the group's clear area, link " << i;
                } else if (i == 450 && mark == FinishMark::With) {
                    ASSERT_EQ(link.LinkShape, 6) << "the finish mark";
                } else {
                    // Any other link is empty (-1) or one of the four random decorations. Without
                    // the mark, link 450 lands here too.
                    ASSERT_TRUE(link.LinkShape == -1 || (link.LinkShape >= 1 && link.LinkShape <= 4)) << "link " << i;
                    if (link.LinkShape > 0) ++seen[static_cast<std::size_t>(link.LinkShape)];
                }
            }
        }
    }
    for (int shape = 1; shape <= 4; ++shape) EXPECT_GT(seen[static_cast<std::size_t>(shape)], 0) << shape;
    const int decorated = seen[1] + seen[2] + seen[3] + seen[4];
    // 20 seeds times 2 marks is 40 fields. The expected count takes about 1000 decorable links a
    // field, one in twelve decorated: 40 x 1000 / 12 = 3333, give or take 400.
    EXPECT_NEAR(decorated, 40 * 1000 / 12, 400) << "about one link in twelve";
}

// ---------------------------------------------------------------- the starts

class OokStarts : public OokFixture {};

// Every start puts the tug of war back: the group in the middle, the rope
// slack, the clock at 0; only play's field has the finish mark. (What every
// event's starts do alike is in event_table_test.cpp.)
TEST_F(OokStarts, EachStartResetsTheTugOfWar) {
    struct Case {
        const char* Name;
        SceneRoutine Start;
        bool FinishMark;
    };
    const Case cases[] = {
        {"play", OokEvent.StartPlay, true},
        {"attract", OokEvent.StartAttract, false},
        {"instructions", OokEvent.StartInstructions, false},
    };
    // Leftovers() numbers every field from 3 upwards. So each reset value checked here holds only
    // if the start itself wrote it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterTitle();
        OokState = Leftovers();
        c.Start();
        EXPECT_EQ(OokState.LinkIndex, 512);
        EXPECT_EQ(OokState.Pose, 23);
        EXPECT_EQ(OokState.Zoom, 128);
        for (i32 v : {OokState.LinkOffset, OokState.GroundOffset, OokState.StepCount, OokState.StepDistance,
                      OokState.Drive, OokState.HeroBody, OokState.HeroRope, OokState.RivalRope, OokState.RivalBody,
                      OokState.RivalDrive, OokState.PullTimer, OokState.RivalPullTimer, OokState.ElapsedMs})
            EXPECT_EQ(v, 0);
        // With a slack rope, progress is LinkIndex x 32 + LinkOffset, as the finish test asserts:
        // 512 x 32 + 0 = 16384.
        EXPECT_EQ(OokProgress(), 16384);
        EXPECT_EQ(Chain.Links[450].LinkShape == 6, c.FinishMark);
    }
}

// --------------------------------------------------------------- the caption

class OokContestTest : public OokFixture {};

TEST_F(OokContestTest, CaptionSlidesInWhileRubbingAndPressingDoNothing) {
    OokEvent.StartPlay();
    Tick();  // the first frame starts the caption
    ASSERT_EQ(OokState.Phase, 1);
    for (i32 phase = 1; phase < RunningPhase; ++phase) {
        // Heavy rubbing with a press every fifth tick. The caption must ignore both and slide on
        // by 16 per tick.
        Tick(5000, phase % 5 == 0);
        SCOPED_TRACE(phase);
        const Banner* caption = FindBanner("ｵｻﾊﾞｷ"_sj);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->X, 16 * phase);
        EXPECT_EQ(OokState.Drive, 0);
        EXPECT_EQ(OokState.PullTimer, 0);
        EXPECT_EQ(OokState.ElapsedMs, 0);
        EXPECT_EQ(OokProgress(), 16384);
    }
    EXPECT_EQ(OokState.Phase, RunningPhase);
    EXPECT_TRUE(HasFloatingText("ｶｲｼ"_sj));
    // The readouts: 13 x 2048 millimetres to go, the clock at 0.000.
    const Banner* remaining = FindBanner("26624"_sj);
    ASSERT_NE(remaining, nullptr);
    // The remaining distance is right-aligned at 528, 50 per character; "26624" has five
    // characters.
    EXPECT_EQ(remaining->X, 528 - 5 * 50);
    EXPECT_TRUE(HasBanner("ｱﾄ"_sj));
    EXPECT_TRUE(HasBanner("ﾐﾘ"_sj));
    EXPECT_TRUE(HasBanner("000"_sj));
    Tick();
    // One tick of the clock is 33 ms.
    EXPECT_EQ(OokState.ElapsedMs, 33);
    const Banner* ms = FindBanner("033"_sj);
    ASSERT_NE(ms, nullptr) << "milliseconds always in three digits";
    EXPECT_EQ(ms->X, 500);
    const Banner* seconds = FindBanner("0"_sj);
    ASSERT_NE(seconds, nullptr);
    // The seconds are right-aligned at 410, 48 per digit, so the single "0" starts at 362.
    EXPECT_EQ(seconds->X, 410 - 48);
    EXPECT_FALSE(HasBanner("ｵｻﾊﾞｷ"_sj));
}

// ----------------------------------------------------- leaning and pulling

TEST_F(OokContestTest, RubbingLeansTheHeroBackEverMoreSlowly) {
    StartContest(*this);
    // From a slack rope the whole drive goes to the hero's share. LinkOffset moves by -5 as
    // HeroRope moves by +5, which leaves progress where it was.
    Tick(640);  // power 5
    EXPECT_EQ(OokState.Drive, 5);
    EXPECT_EQ(OokState.HeroRope, 5);
    EXPECT_EQ(OokState.HeroBody, -5) << "the hero leans back";
    EXPECT_EQ(OokState.LinkOffset, -5);
    EXPECT_EQ(OokProgress(), 16384) << "leaning takes up rope without moving the group";
    i32 lastDrive = 5;
    int slowerTicks = 0;
    for (int i = 0; i < 30; ++i) {
        Tick(640);
        // Counts the ticks whose gain in drive fell short of the first tick's 5. Most of the 30
        // falling short shows the lean slowing.
        if (OokState.Drive < lastDrive + 5) ++slowerTicks;
        lastDrive = OokState.Drive;
    }
    EXPECT_GT(slowerTicks, 20) << "the further he leans, the harder it gets";
    EXPECT_GT(OokState.HeroRope, 200);
    EXPECT_LT(OokState.HeroRope, 2000);
}

TEST_F(OokContestTest, PressWhilePullingDoesNothingAndEveryPullResetsTheDrive) {
    StartContest(*this);
    for (int i = 0; i < 20; ++i) Tick(640);
    ASSERT_GT(OokState.Drive, 0);
    const i32 before = OokProgress();
    int pulls = 0;
    for (int i = 0; i < 48; ++i) {
        // PullTimer runs 16, 15, ... 1 after a pull, and presses in between are ignored. Only i =
        // 0, 16 and 32 start a pull, which gives the 3 counted below.
        Tick(640, true);  // a fresh press on every tick
        SCOPED_TRACE(i);
        ASSERT_EQ(OokState.PullTimer, 16 - i % 16) << "a new pull only once the last one is over";
        if (OokState.PullTimer == 16) {
            ++pulls;
            EXPECT_EQ(OokState.Drive, 0);
            const FloatingText* shout = FindNewAnyOf(OokPullShouts);
            ASSERT_NE(shout, nullptr);
            EXPECT_EQ(shout->X, 230);
            EXPECT_EQ(shout->Y, 260);
            EXPECT_GE(shout->Size, 32);
            EXPECT_LT(shout->Size, 64);
        }
    }
    EXPECT_EQ(pulls, 3);
    EXPECT_LT(OokProgress(), before) << "pulls drag the group towards the hero";
}

TEST_F(OokContestTest, AHeldButtonPullsOnce) {
    StartContest(*this);
    int pulls = 0;
    for (int i = 0; i < 60; ++i) {
        // A held button is not a fresh press. After the one pull, no other starts, and its 16
        // ticks are long over by tick 60.
        EventFixture::Tick(640, Button::Hold);
        if (OokState.PullTimer == 16) ++pulls;
    }
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(OokState.PullTimer, 0);
}

TEST_F(OokContestTest, TheMiddleCriesOnlyWhileSomeonePulls) {
    StartContest(*this);
    int cries = 0;
    for (int i = 0; i < 600; ++i) {
        // Sampled before and after the tick, because a cry may come on the tick a pull begins or
        // the tick it ends.
        const bool pulling = OokState.PullTimer > 0 || OokState.RivalPullTimer > 0;
        Tick(640, i % 20 == 0);
        const bool pullingNow = OokState.PullTimer > 0 || OokState.RivalPullTimer > 0;
        const FloatingText* cry = FindNewAnyOf(OokCries);
        if (cry) {
            ++cries;
            EXPECT_TRUE(pulling || pullingNow) << "tick " << i;
            // 294 plus the hero's rope and body is where the middle figure stands; with a slack
            // rope it is 294, as the screens test draws it.
            EXPECT_EQ(cry->X, OokState.HeroRope + OokState.HeroBody + 294) << "from the person in the middle";
            EXPECT_EQ(cry->Y, 260);
            EXPECT_EQ(cry->Size, 80);
            EXPECT_GE(cry->Drift, -3);
            EXPECT_LE(cry->Drift, 5);
        }
    }
    EXPECT_GT(cries, 3);
}

TEST_F(OokContestTest, WildRubbingKeepsTheContestInShape) {
    // Travel near the largest a sample can give: every sum wraps, none is undefined.
    StartContest(*this);
    // Stops early once the scene leaves play. Until then, each tick is checked for its pose, timer
    // and phase.
    for (int i = 0; i < 300 && CurrentScene() == SceneOokPlay; ++i) {
        Tick(1 << 30, i % 7 == 0);
        SCOPED_TRACE(i);
        ASSERT_GE(OokState.Pose, 23);
        ASSERT_LE(OokState.Pose, 26);
        ASSERT_GE(OokState.PullTimer, 0);
        ASSERT_LE(OokState.PullTimer, 16);
        ASSERT_TRUE(OokState.Phase == RunningPhase || OokState.Phase >= OokResultPhase);
    }
}

// --------------------------------------------------------------- the rival

TEST_F(OokContestTest, RivalGainsStrengthOnlyInTheFirst20SecondsAndLateInTheInstructions) {
    struct Case {
        const char* Name;
        bool Instructions;
        i32 Counter;  // ElapsedMs in play, Mode in the instructions, before the tick
        i32 Drive;    // the rival's drive after the tick, from 10
    };
    // In play the cutoff lies between 19934 and 19967 ms before the tick, one tick apart. In the
    // instructions it lies between counter 250 and 251.
    const Case cases[] = {
        {"play at 19.934 s", false, 19934, 11},
        {"play at 19.967 s", false, 19967, 10},
        {"play at 30 s", false, 30000, 10},
        {"instructions at 250", true, 250, 10},
        {"instructions at 251", true, 251, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Instructions) {
            OokEvent.StartInstructions();
            Tick();
            ASSERT_EQ(OokState.Phase, RunningPhase);
            OokState.Mode = c.Counter;
        } else {
            StartContest(*this);
            OokState.ElapsedMs = c.Counter;
        }
        // Both sides are slack with no pull running, so RivalRope after the tick shows only this
        // tick's drive.
        OokState.HeroRope = OokState.HeroBody = OokState.PullTimer = 0;
        OokState.RivalRope = OokState.RivalBody = OokState.RivalPullTimer = 0;
        // 10 plus one tick's gain of 1 makes the 11 expected where the rival still gains.
        OokState.RivalDrive = 10;
        Tick();
        // Leaning from a slack rope: the whole drive goes into the rival's share.
        EXPECT_EQ(OokState.RivalRope, c.Drive);
    }
}

// -------------------------------------------------- progress and the finish

TEST(OokProgressMeasure, RemainingDistanceInMillimetresNeverBelowZero) {
    struct Case {
        i32 Q, Remaining;
    };
    // Remaining is (Q - 14336) x 13, clamped at 0. So 14337 gives 13, and 20000 gives 5664 x 13 =
    // 73632.
    const Case cases[] = {{16384, 26624}, {14337, 13}, {14336, 0}, {14335, 0}, {0, 0}, {20000, 73632}};
    for (const Case& c : cases) EXPECT_EQ(OokRemaining(c.Q), c.Remaining) << c.Q;
}

TEST_F(OokContestTest, WonOnlyOnceTheGroupIsPast14336) {
    struct Case {
        i32 LinkOffset;
        bool Won;
        const char* Shown;
    };
    // Progress 14337 leaves 13 to go and 14336 leaves 0, yet only 14335, strictly past the line,
    // wins.
    for (const Case c : {Case{1, false, "13"}, Case{0, false, "0"}, Case{-1, true, ""}}) {
        SCOPED_TRACE(c.LinkOffset);
        StartContest(*this);
        // A still group: nobody leans, the rope is slack, the rival's drive stays 0.
        OokState.LinkIndex = 448;
        OokState.LinkOffset = c.LinkOffset;
        // Set to -1 so that this tick's gain of one leaves the rival's drive at 0.
        OokState.RivalDrive = -1;
        Tick();
        ASSERT_EQ(OokProgress(), 448 * 32 + c.LinkOffset);
        EXPECT_EQ(OokState.Phase == OokResultPhase, c.Won);
        if (!c.Won) {
            bool shown = false;
            for (const Banner& b : TextQueues.Banners)
                if (b.Life > 0 && b.Y == 420 && b.Text == c.Shown) shown = true;
            EXPECT_TRUE(shown) << "the remaining distance";
        } else {
            EXPECT_FALSE(HasBanner("ｱﾄ"_sj)) << "no readouts once won";
        }
    }
}

TEST(OokPoints, TimeTurnsIntoPointsCappedAt20000) {
    struct Case {
        i32 ElapsedMs, Points;
    };
    // The cases fit 150000000 / ms, rounded down and capped at 20000. For example, 150000000 /
    // 19800 = 7575.7 gives 7575, 7501 gives 19997, and anything past 150000000 gives 0.
    const Case cases[] = {{19800, 7575},      {7500, 20000}, {7501, 19997}, {33, 20000},
                          {150000000, 1},     {150000001, 0}, {-33, 20000}};
    for (const Case& c : cases) EXPECT_EQ(OokPoints(c.ElapsedMs), c.Points) << c.ElapsedMs;
}

// ---------------------------------------------------------------- the result

class OokResult : public OokFixture {};

TEST_F(OokResult, AFinishInNTicksShowsNTimes33MsWithItsPoints) {
    struct Case {
        int Ticks;
        const char *Seconds, *Millis;
        i32 Points;
    };
    // 600 ticks are 19800 ms, and 228 ticks are 7524 ms, which is 150000000 / 7524 = 19936. The
    // 227 ticks (7491 ms) and 31 ticks (1023 ms) both reach the cap.
    const Case cases[] = {{600, "19", "800", 7575}, {31, "1", "023", 20000}, {227, "7", "491", 20000},
                          {228, "7", "524", 19936}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ticks);
        ResetAllHighScores();
        Challenge = ChallengeState{};
        FinishIn(*this, c.Ticks);
        Scenes.ChallengeMode = true;  // as in the challenge run
        EXPECT_EQ(OokState.ElapsedMs, c.Ticks * 33);
        // The result starts at Phase 65, so 95 more ticks bring it to 160, where every text is up.
        for (int tick = 1; tick <= 95; ++tick) Tick();
        ASSERT_EQ(OokState.Phase, 160);
        const Banner* seconds = FindBanner(c.Seconds);
        ASSERT_NE(seconds, nullptr);
        // The seconds are right-aligned at 220, 64 per digit.
        EXPECT_EQ(seconds->X, 220 - 64 * static_cast<i32>(std::string_view(c.Seconds).size()));
        EXPECT_EQ(seconds->Y, 200);
        const Banner* millis = FindBanner(c.Millis);
        ASSERT_NE(millis, nullptr);
        EXPECT_EQ(millis->X, 400);
        EXPECT_TRUE(HasBanner("ﾋﾞｮｳ"_sj));
        EXPECT_EQ(Challenge.Points[EventOok], c.Points);
        const std::string points = DecimalText(c.Points);
        const Banner* shown = FindBanner(points);
        ASSERT_NE(shown, nullptr);
        // The points are right-aligned at 520, 50 per digit.
        EXPECT_EQ(shown->X, 520 - 50 * static_cast<i32>(points.size()));
        EXPECT_TRUE(HasBanner("ｵｵｵｶ"_sj));
        EXPECT_TRUE(HasBanner("ﾃﾝ"_sj));
        // The table keeps the time in ms, with the lowest first. A fresh table must therefore put
        // this run on top.
        EXPECT_EQ(TableOf(HighScoreKind::Ook)[0].Score, c.Ticks * 33) << "lower is better";
    }
}

TEST_F(OokResult, TextsAndEntryFollowThePhase) {
    // The headless host answers the name entry with this text.
    host.NameAnswer = "PEKE";
    FinishIn(*this, 100);
    int remarkTick = -1, recordTick = -1, secondsTick = -1, unitTick = -1, millisTick = -1, entryTick = -1;
    for (int tick = 1; tick <= 120; ++tick) {
        Tick();
        ASSERT_EQ(CurrentScene(), SceneOokPlay);
        if (const FloatingText* remark = FindNewAnyOf(OokRemarks)) {
            remarkTick = tick;
            EXPECT_EQ(remark->X, OokState.HeroRope + OokState.HeroBody + 294);
            EXPECT_EQ(remark->Size, 56);
        }
        if (recordTick < 0 && HasBanner("ｷﾛｸ"_sj)) recordTick = tick;
        if (secondsTick < 0 && HasBanner("3"_sj)) secondsTick = tick;
        if (unitTick < 0 && HasBanner("ﾋﾞｮｳ"_sj)) unitTick = tick;
        if (millisTick < 0 && HasBanner("300"_sj)) millisTick = tick;
        // The entry is taken as starting on the first tick the host is asked for rows.
        if (entryTick < 0 && !host.AskedRows.empty()) entryTick = tick;
        ASSERT_FALSE(HasBanner("ｱﾄ"_sj));
    }
    // The result starts at Phase 65: Phase 72 is its 7th tick.
    EXPECT_EQ(remarkTick, 72 - 65);
    EXPECT_EQ(recordTick, 128 - 65);
    EXPECT_EQ(secondsTick, 140 - 65);
    EXPECT_EQ(unitTick, 150 - 65);
    EXPECT_EQ(millisTick, 160 - 65);
    EXPECT_EQ(entryTick, 160 - 65);
    EXPECT_EQ(TableOf(HighScoreKind::Ook)[0].Name, "PEKE");
    // 100 ticks x 33 = 3300 ms, which is the "3" and "300" awaited above.
    EXPECT_EQ(TableOf(HighScoreKind::Ook)[0].Score, 3300);
    EXPECT_FALSE(HasBanner("ﾃﾝ"_sj)) << "points only in the challenge run";
    EXPECT_EQ(Challenge.Points[EventOok], 0);
}

TEST_F(OokResult, GroupEasesBackAndTheViewWidens) {
    FinishIn(*this, 100);
    OokState.HeroRope = 800;
    OokState.RivalRope = -80;
    for (int tick = 1; tick <= 140; ++tick) {
        const i32 rope = OokState.HeroRope, rival = OokState.RivalRope;
        Tick();
        // Each tick takes an eighth off each rope, with integer division rounding toward zero: 800
        // becomes 700, and -80 becomes -70.
        ASSERT_EQ(OokState.HeroRope, rope - rope / 8);
        ASSERT_EQ(OokState.RivalRope, rival - rival / 8);
    }
    // Each start sets the zoom to 128. After the finish it widens toward 256.
    EXPECT_NEAR(OokState.Zoom, 256, 16) << "the view settles at 1.0";
}

// ------------------------------------------------------------- attract play

class OokAttract : public OokFixture {};

TEST_F(OokAttract, Lasts640TicksPullsAtRandomAndNeverFinishes) {
    OokEvent.StartAttract();
    // LinkIndex 400 gives progress 12800, below the 14336 that would finish a play.
    OokState.LinkIndex = 400;  // far past where play would finish
    int ticks = 0, pulls = 0;
    while (CurrentScene() == SceneOokAttract && ticks < 1000) {
        // A press and heavy travel on every tick, yet pulls come only at random. This shows
        // attract reads no input.
        Tick(5000, true);  // the player's input is not read
        ++ticks;
        if (OokState.PullTimer == 16) ++pulls;
        ASSERT_LT(OokState.Phase, OokResultPhase) << "tick " << ticks;
        ASSERT_FALSE(HasBanner("ｱﾄ"_sj));
    }
    // 640 ticks in all: the first frame and the caption's 47 ticks, then 592 ticks of contest.
    EXPECT_EQ(ticks, 640);
    EXPECT_EQ(CurrentScene(), SceneTitle);
    // One chance in 20 a tick, over 592 ticks of contest, 16 ticks each.
    EXPECT_GT(pulls, 8);
    EXPECT_LT(pulls, 30);
    // Attract leaves no trace: nothing is captured, no name is asked for, and the table keeps its
    // default top score.
    EXPECT_EQ(host.CaptureCalls, 0);
    EXPECT_TRUE(host.AskedRows.empty());
    EXPECT_EQ(TableOf(HighScoreKind::Ook)[0].Score, ScoreTableOf(HighScoreKind::Ook).DefaultScore);
}

}  // namespace
}  // namespace pek
