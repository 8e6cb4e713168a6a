// The street race's rules, driven through the scene dispatcher with scripted
// input: the street, the countdown, the run, jumps and stumbles, the result,
// the points and the attract play.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "kak_fixture.h"
#include "score_tables.h"

namespace pek {
namespace {

// ---------------------------------------------------------------- the street

TEST(KakStreet, BuildStreetKeepsItsShapeForEverySeed) {
    // Set once any link of any of the 40 streets sits exactly at the limit of 250, so the check
    // after the loop needs only one seed to reach it; stepSeen likewise needs only one change
    // between neighbours above 16.
    bool clampReached = false;
    bool stepSeen = false;
    for (u32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Each link is filled with angle 77 and shape 9 before building: 77 breaks the level start
        // and 9 lies in no allowed shape range, so a link that BuildStreet leaves untouched fails
        // below.
        for (Link& link : Chain.Links) link = Link{77, 9};  // leftovers of another event
        BuildStreet();
        for (int i = 0; i < ChainLength; ++i) {
            const Link& link = Chain.Links[i];
            ASSERT_LE(std::abs(link.Angle), 250) << "link " << i;
            if (std::abs(link.Angle) == 250) clampReached = true;
            // Links 0 to 48 must be level, and from link 776 on every link must copy link 776's
            // angle.
            if (i <= 48) {
                ASSERT_EQ(link.Angle, 0) << "the start is level, link " << i;
            }
            if (i >= 776) {
                ASSERT_EQ(link.Angle, Chain.Links[776].Angle) << "the run-out keeps its slope, link " << i;
            }
            // Between neighbours up to link 776 the angle may change by at most 16 + 128 = 144; a
            // change of 16 or less is slope, and anything larger counts as a step.
            if (i > 0 && i <= 776) {
                const int change = std::abs(link.Angle - Chain.Links[i - 1].Angle);
                ASSERT_LE(change, 16 + 128) << "link " << i;
                if (change > 16) stepSeen = true;
            }
            // Links 38, 766, 786 and 796 carry fixed shapes checked after the loop; of the rest,
            // links outside 49 to 775 carry none (-1) and links inside carry none or one of shapes
            // 1 to 4.
            const bool fixed = i == 38 || i == 766 || i == 786 || i == 796;
            if (!fixed && (i < 49 || i > 775)) {
                ASSERT_EQ(link.LinkShape, -1) << "link " << i;
            }
            if (!fixed && i >= 49 && i <= 775) {
                ASSERT_TRUE(link.LinkShape == -1 || (link.LinkShape >= 1 && link.LinkShape <= 4)) << "link " << i;
            }
        }
        // The fixed shapes hold for every seed: shape 0 at links 38 and 766, shape 5 at links 786
        // and 796.
        EXPECT_EQ(Chain.Links[38].LinkShape, 0);
        EXPECT_EQ(Chain.Links[766].LinkShape, 0);
        EXPECT_EQ(Chain.Links[786].LinkShape, 5);
        EXPECT_EQ(Chain.Links[796].LinkShape, 5);
    }
    EXPECT_TRUE(clampReached) << "some street climbs to the slope limit of 250";
    EXPECT_TRUE(stepSeen) << "streets have steps";
}

// ------------------------------------------------------------ speed and time

class KakRace : public KakFixture {};

TEST_F(KakRace, TravelTurnsIntoSpeedRoundedToTheNearestStepOf128) {
    struct Case {
        i32 Travel;
        i32 Speed;
    };
    // Travel is divided by 128 with halves rounded up, then capped at 30: 63 gives 0.49 and so 0,
    // 64 gives 0.5 and so 1, 192 gives 1.5 and so 2, and 1000 gives 7.8 and so 8; 3840 is exactly
    // 30 x 128, and the largest i32 must still come out at the cap.
    const Case cases[] = {{0, 0}, {63, 0}, {64, 1}, {191, 1}, {192, 2}, {1000, 8}, {3840, 30}, {1000000, 30}, {2147483647, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Travel);
        // Speed only adds up, so each case starts a fresh play in order to begin from 0.
        KakEvent.StartPlay();
        LevelStreet();
        Tick(c.Travel, false);
        EXPECT_EQ(KakState.Speed, c.Speed);
    }
}

TEST_F(KakRace, SpeedHasNoFrictionAndOnlyAddsUp) {
    KakEvent.StartPlay();
    LevelStreet();
    // Five ticks of travel 64, each rounding to 1, give 5; twenty ticks without travel then leave
    // it at 5.
    for (int i = 0; i < 5; ++i) Tick(64, false);
    for (int i = 0; i < 20; ++i) Tick(0, false);
    EXPECT_EQ(KakState.Speed, 5);
}

TEST_F(KakRace, CountdownBuildsSpeedButTimeStartsOnlyWithTheRun) {
    StartEvent(EventKak);
    ASSERT_EQ(CurrentScene(), SceneKakPlay);
    EXPECT_TRUE(host.CursorCaptured);
    Tick();  // the first frame starts the countdown
    ASSERT_EQ(KakState.Phase, 1);
    // Each tick of 640 travel adds 640 / 128 = 5, so phases 1 to 6 expect 5 to 30 and every later
    // phase stays at the cap; the index takes phase - 1 up to phase 6 and entry 6 after that.
    const i32 speeds[] = {5, 10, 15, 20, 25, 30, 30};
    for (i32 phase = 1; phase < RunningPhase; ++phase) {
        Tick(640, false);  // 5 speed per tick
        SCOPED_TRACE(phase);
        EXPECT_EQ(KakState.Speed, speeds[phase < 7 ? phase - 1 : 6]);
        // During the countdown the speed builds, but the clock and the hero's place on the street
        // stay where they started.
        EXPECT_EQ(KakState.TimeMs, 0);
        EXPECT_EQ(KakState.LinkIndex, KakStartLink);
        EXPECT_EQ(KakState.LinkOffset, 0);
        const Banner* ready = FindBanner("ﾖｰｲ"_sj);
        ASSERT_NE(ready, nullptr);
        EXPECT_EQ(ready->X, 16 * phase) << "the ready sign slides right";
    }
    EXPECT_EQ(KakState.Phase, RunningPhase);
    EXPECT_TRUE(HasFloatingText("ﾄﾞﾝ"_sj));
    Tick(640, false);
    // The first running tick counts 33 ms and moves the hero on by the speed, 30.
    EXPECT_EQ(KakState.TimeMs, 33);
    EXPECT_EQ(KakState.LinkOffset, 30);
    EXPECT_FALSE(HasBanner("ﾖｰｲ"_sj));
}

TEST_F(KakRace, FastestRaceTakes817RunningTicks) {
    KakEvent.StartPlay();
    // At full speed from a fresh start the race counts 817 running ticks, so the clock reads 817 x
    // 33 = 26961 ms; at the goal the phase is -1 and the hero is already past the goal link.
    EXPECT_EQ(RunToGoal(*this), 817);
    EXPECT_EQ(KakState.TimeMs, 817 * 33);
    EXPECT_EQ(KakState.Phase, -1);
    EXPECT_GT(KakState.LinkIndex, KakGoalLink);
}

TEST_F(KakRace, ReadoutsShowSpeedAndClockInPlay) {
    KakEvent.StartPlay();
    LevelStreet();
    Tick();
    for (int i = 0; i < 47 + 40; ++i) Tick(30 * 128, false);  // 40 running ticks: 1.320 s
    EXPECT_TRUE(HasBanner("ﾏｲﾆﾁ"_sj));
    EXPECT_TRUE(HasBanner("ｷﾛ"_sj));
    // 40 x 33 = 1320 ms shows as two banners: the milliseconds, 320, at x 500, and the whole
    // seconds, 1, at 410 - 48.
    const Banner* ms = FindBanner("320"_sj);
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(ms->X, 500);
    const Banner* seconds = FindBanner("1"_sj);
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->X, 410 - 48);
    // At speed 30 the readout's target is 14 x 30 = 420; after 40 running ticks it must be above
    // 300 and must not pass that target.
    EXPECT_GT(KakState.ShownSpeed, 300) << "the readout settles towards 14 x speed";
    EXPECT_LE(KakState.ShownSpeed, 14 * 30);
}

// ------------------------------------------------------ jumps and stumbling

TEST_F(KakRace, JumpAtFullSpeedFollowsItsArcAndPressesInTheAirDoNothing) {
    KakEvent.StartPlay();
    LevelStreet();
    // Setting the phase directly skips the countdown, so the first tick already runs.
    KakState.Phase = RunningPhase;
    // Height rises by 13, 11, 9, 7, 5, 3 and 1 to a peak of 49 on the seventh tick, then falls
    // back the same way and lands on the fourteenth; the press given in each of these ticks must
    // leave the arc unchanged.
    const i32 arc[] = {13, 24, 33, 40, 45, 48, 49, 48, 45, 40, 33, 24, 13, 0};
    for (std::size_t i = 0; i < std::size(arc); ++i) {
        Tick(30 * 128, true);  // pressed in every tick, also in the air
        EXPECT_EQ(KakState.Height, arc[i]);
        // True for the first six ticks, heights 13 up to 48; from the peak of 49 on, and on the
        // landing tick, the pose must not be the jumping one.
        const bool goingUp = i + 1 < std::size(arc) && arc[i + 1] > arc[i];
        EXPECT_EQ(KakState.Pose == 16, goingUp) << "the jumping pose while going up, tick " << i;
    }
    // After landing, the jump speed is back at KakGround.
    EXPECT_EQ(KakState.JumpSpeed, KakGround);
    Tick(30 * 128, true);
    EXPECT_EQ(KakState.Height, 13) << "a press on the tick after landing jumps again";
    bool shouted = false;
    // The test accepts any one of these eight shouts and does not fix which one.
    const std::string_view shouts[] = {Sj<"ｻｲｷｮｰ">, Sj<"ﾋｬｯﾎｰ">, Sj<"ﾎﾚ">,    Sj<"ﾄｰ">,
                                       Sj<"ﾀｰ">,    Sj<"ｿｲﾔ">,   Sj<"ﾄﾋﾞﾏｽ">, Sj<"ｳﾘｬ">};
    for (std::string_view shout : shouts) shouted = shouted || HasFloatingText(shout);
    EXPECT_TRUE(shouted) << "a jump shout goes up";
}

TEST_F(KakRace, AHeldButtonJumpsOnceAndOnlyAFreshPressJumpsAgain) {
    KakEvent.StartPlay();
    LevelStreet();
    KakState.Phase = RunningPhase;
    // One tick with the button up, so the first held tick below comes after a release.
    Tick(30 * 128, false);
    int takeOffs = 0;
    for (int i = 0; i < 40; ++i) {
        const i32 before = KakState.Height;
        // The base Tick is called directly because KakFixture's Tick only sends Press or Up.
        EventFixture::Tick(30 * 128, Button::Hold);
        // A take-off is a tick that starts on the ground and ends in the air; the arc lasts 14
        // ticks, so the 40 held ticks include the landing and many ground ticks after it.
        if (before == 0 && KakState.Height > 0) ++takeOffs;
    }
    EXPECT_EQ(takeOffs, 1) << "holding the button through the landing does not jump again";
    EXPECT_EQ(KakState.Height, 0);
    EventFixture::Tick(30 * 128, Button::Press);
    EXPECT_GT(KakState.Height, 0) << "released and pressed: a new jump";
}

TEST_F(KakRace, FlatOutTheHeroGroansNowAndThenAndNeverBelowTheCap) {
    const std::array<std::string_view, 8> strain = {Sj<"ﾋｲ">, Sj<"ｺﾗ">,   Sj<"ｾﾞｲ">,   Sj<"ﾊｱ">,
                                                    Sj<"ｳｶﾞｰ">, Sj<"ｳｲ">, Sj<"ｷﾂｲｯｽ">, Sj<"ｱｶﾞ">};
    struct Case {
        i32 Travel;  // per tick after the first
        bool Groans;
    };
    // Travel of 30 x 128 lifts the speed from 29 to the cap of 30, and at least one groan must
    // then appear within 300 ticks; with no travel the speed stays at 29 and no groan may appear.
    for (const Case c : {Case{30 * 128, true}, Case{0, false}}) {
        SCOPED_TRACE(c.Travel);
        KakEvent.StartPlay();
        LevelStreet();
        KakState.Phase = RunningPhase;
        Tick(29 * 128, false);  // 29: one below the cap
        bool groaned = false;
        for (int i = 0; i < 300; ++i) {
            Tick(c.Travel, false);
            // HasAnyOf is true while any of the eight strain texts is showing.
            groaned = groaned || HasAnyOf(strain);
        }
        EXPECT_EQ(groaned, c.Groans);
    }
}

TEST_F(KakRace, StumblesAtAStepOnTheGroundButNotInTheAir) {
    struct Case {
        bool Jump;
        bool Stumbles;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.Jump ? "jumping" : "running on");
        KakEvent.StartPlay();
        LevelStreet();
        for (int i = 40; i < ChainLength; ++i) Chain.Links[i].Angle = 60;  // a step up at link 40
        KakState.Phase = RunningPhase;
        // Speed 20 for the approach; no further travel is given, so a lower speed afterwards can
        // only come from the step.
        Tick(20 * 128, false);
        bool pressed = false;
        bool stumblingPose = false;
        // Runs until link 60, well past the step; the guard of 200 ticks ends the loop if the hero
        // stops.
        for (int guard = 0; guard < 200 && KakState.LinkIndex < 60; ++guard) {
            // The jumping case presses only once, on the tick the hero stands on link 39, just
            // before the step.
            const bool press = c.Jump && !pressed && KakState.LinkIndex == 39;
            pressed = pressed || press;
            Tick(0, press);
            // Poses 8 to 15 count as stumbling poses.
            if (KakState.Pose >= 8 && KakState.Pose <= 15) stumblingPose = true;
        }
        // In both cases, by link 60 the body's lean has reached the chain's base angle.
        EXPECT_EQ(KakState.Lean, Chain.BaseAngle) << "the body has caught up with the slope";
        if (c.Stumbles) {
            EXPECT_LT(KakState.Speed, 20);
            EXPECT_TRUE(stumblingPose);
        } else {
            EXPECT_EQ(KakState.Speed, 20);
            EXPECT_FALSE(stumblingPose);
        }
    }
}

TEST_F(KakRace, StumblingNeverTakesTheSpeedBelowZero) {
    KakEvent.StartPlay();
    LevelStreet();
    for (int i = 40; i < ChainLength; ++i) Chain.Links[i].Angle = -240;  // a steep step down
    KakState.Phase = RunningPhase;
    // The final expectation of 0 means the step takes at least the approach speed of 4, so each of
    // the next ten ticks is checked against the floor of 0.
    Tick(4 * 128, false);
    while (KakState.LinkIndex < 40) Tick(0, false);
    for (int i = 0; i < 10; ++i) {
        Tick(0, false);
        ASSERT_GE(KakState.Speed, 0);
    }
    EXPECT_EQ(KakState.Speed, 0) << "the step stopped the hero";
}

// ---------------------------------------------------------------- the result

class KakResult : public KakFixture {
protected:
    // Races to the goal; the goal tick is tick 0.
    void ReachGoal() {
        // The race runs on the street that StartPlay builds, as in the fastest-race test, so the
        // time at the goal is 817 x 33 ms.
        KakEvent.StartPlay();
        RunToGoal(*this);
        ASSERT_EQ(KakState.Phase, -1);
    }
};

TEST_F(KakResult, TextsEntryAndLeavingFollowTheTimeline) {
    // The headless host answers the name entry with this name.
    host.NameAnswer = "PEKE";
    ReachGoal();
    int recordTick = -1, entryTick = -1;
    // Ticks are counted from the goal tick; the scene must stay on the race for all 200 of them,
    // through the record text and the name entry.
    for (int tick = 1; tick <= 200; ++tick) {
        Tick();
        if (recordTick < 0 && HasBanner("ｷﾛｸ"_sj)) recordTick = tick;
        if (entryTick < 0 && !host.AskedRows.empty()) entryTick = tick;
        ASSERT_EQ(CurrentScene(), SceneKakPlay) << "tick " << tick;
    }
    // The record banner first shows on tick 127 after the goal, and the name entry is asked for on
    // tick 159, exactly once.
    EXPECT_EQ(recordTick, 127);
    EXPECT_EQ(entryTick, 159);
    ASSERT_EQ(host.AskedRows.size(), 1u);
    // The race's 26961 ms enters the table first with the entered name, and it is shown as the
    // banners 26 and 961 beside a unit banner.
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, 817 * 33);
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Name, "PEKE");
    EXPECT_TRUE(HasBanner("26"_sj));
    EXPECT_TRUE(HasBanner("ﾋﾞｮｳ"_sj));
    EXPECT_TRUE(HasBanner("961"_sj));
    EXPECT_FALSE(HasBanner("ﾃﾝ"_sj)) << "points only in the challenge run";
    EXPECT_FALSE(HasBanner("ﾏｲﾆﾁ"_sj)) << "no readouts after the goal";
}

TEST_F(KakResult, HeroRunsOnUntilLink896) {
    ReachGoal();
    // After 400 ticks past the goal the hero stands on KakRunOutLink; one more tick does not leave
    // that link but does raise the step count, and the clock keeps the goal time.
    for (int tick = 1; tick <= 400; ++tick) Tick();
    EXPECT_EQ(KakState.LinkIndex, KakRunOutLink);
    const i32 steps = KakState.StepCount;
    Tick();
    EXPECT_EQ(KakState.LinkIndex, KakRunOutLink);
    EXPECT_GT(KakState.StepCount, steps) << "running on the spot";
    EXPECT_EQ(KakState.TimeMs, 817 * 33) << "the time stays the time at the goal";
}

// --------------------------------------------------------- the challenge run

TEST(KakPoints, TimeTurnsIntoPointsCappedAt20000) {
    struct Case {
        i32 TimeMs, Points;
    };
    // Any time up to 26400 ms, negative ones included, gives the cap of 20000, and one millisecond
    // more already gives 19980; the other rows fix the points for slower times, down to 268 at
    // 99999 ms.
    const Case cases[] = {
        {0, 20000},     {25400, 20000}, {25401, 20000}, {26400, 20000},
        {26401, 19980}, {45400, 1000},  {99999, 268},   {-5, 20000},
        {26961, 12812},  // the fastest race, 817 ticks of 33 ms
    };
    for (const Case& c : cases) EXPECT_EQ(KakPoints(c.TimeMs), c.Points) << c.TimeMs;
}

// ------------------------------------------------------------- attract play

class KakAttract : public KakFixture {};

TEST_F(KakAttract, RunsItsTicksWithoutCaptureReadoutsOrHighScores) {
    KakEvent.StartAttract();
    ASSERT_EQ(CurrentScene(), SceneKakAttract);
    EXPECT_TRUE(HasBanner("ｶｹﾇｹﾛﾄﾞｳｹﾞﾝｻﾞｶ"_sj));
    EXPECT_TRUE(HasBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj));
    int ticks = 0;
    bool jumped = false;
    // Runs until the attract scene hands back to the title, with a guard of 1000 ticks; the run
    // must take exactly 640 ticks.
    while (CurrentScene() == SceneKakAttract && ticks < 1000) {
        Tick(5000, false);  // the player's rubbing is not read
        ++ticks;
        if (KakState.Height > 0) jumped = true;
        ASSERT_FALSE(HasBanner("ﾏｲﾆﾁ"_sj));
    }
    EXPECT_EQ(ticks, 640);
    EXPECT_EQ(CurrentScene(), SceneTitle);
    EXPECT_TRUE(jumped) << "the robot jumps now and then";
    EXPECT_GT(KakState.TimeMs, 0) << "it ran";
    // Attract play must never capture the cursor or ask for a name.
    EXPECT_EQ(host.CaptureCalls, 0);
    EXPECT_TRUE(host.AskedRows.empty());
}

TEST_F(KakAttract, ReachingTheGoalNeverTouchesTheTable) {
    KakEvent.StartAttract();
    LevelStreet();
    KakState.LinkIndex = 780;  // put the robot just before the goal
    int ticks = 0;
    while (CurrentScene() == SceneKakAttract && ticks < 700) {
        // The guard of 700 ticks leaves room for the whole result after the goal; the phase has to
        // end below -160.
        Tick();
        ++ticks;
    }
    EXPECT_LT(KakState.Phase, -160) << "the robot ran through its result";
    EXPECT_EQ(CurrentScene(), SceneTitle);
    EXPECT_TRUE(host.AskedRows.empty());
    // The table's top score must still be the default score from ScoreTableOf, so the goal in
    // attract play entered nothing.
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Score, ScoreTableOf(HighScoreKind::Kak).DefaultScore);
}

TEST_F(KakAttract, ComesFifthAfterStartUp) {
    // A counter of 0 is the state right after start-up.
    Title.AttractCounter = 0;
    EnterTitle();
    const i32 others[] = {GameEvents[EventTob]->AttractId, GameEvents[EventOok]->AttractId,
                          GameEvents[EventHng]->AttractId, GameEvents[EventGfi]->AttractId};
    std::vector<i32> started;
    // Each attract turn is given up to 400 ticks, five turns in all; the loop stops as soon as the
    // race's attract scene starts.
    for (int tick = 0; tick < 5 * 400 && CurrentScene() != SceneKakAttract; ++tick) {
        Tick();
        // Any scene other than the title is an attract play that has just started; its scene id is
        // recorded and later compared with the events' AttractId values.
        if (CurrentScene() != SceneTitle) {
            started.push_back(CurrentScene());
            if (CurrentScene() != SceneKakAttract) EnterTitle();  // skip the other event's play
        }
    }
    ASSERT_EQ(CurrentScene(), SceneKakAttract);
    // The counter has counted all five turns.
    EXPECT_EQ(Title.AttractCounter, 5);
    // The other events came first, in their order.
    std::vector<i32> expected(std::begin(others), std::end(others));
    expected.push_back(SceneKakAttract);
    EXPECT_EQ(started, expected);
}

}  // namespace
}  // namespace pek
