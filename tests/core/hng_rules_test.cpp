// The person throw's rules, driven through the scene dispatcher with scripted
// input: the cliff, the swing and walk, the ring-out, aiming and the throw,
// the knock-out, the result of an attempt, three attempts and their best, the
// points, and the attract robot.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "hng_fixture.h"
#include "score_tables.h"

namespace pek {
namespace {

// ------------------------------------------------------------------ the cliff

TEST(HngCliff, BuildCliffLaysGrassEdgeFaceFootAndHouses) {
    // Twenty seeds make both outcomes of each random draw likely to turn up; for each seed the
    // test rebuilds the cliff, then replays the same seed's draws to predict every link.
    for (u32 seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Every link is preset to {77, 9}, so any angle or shape that BuildCliff leaves unwritten
        // shows up as a stale value and fails.
        for (Link& link : Chain.Links) link = Link{77, 9};  // leftovers of another event
        BuildCliff();
        // The generator's state after the build is kept so that, once the expected draws have been
        // replayed, equal states prove BuildCliff made exactly those draws and no others.
        const u32 after = Random.Seed;
        // The draws, in link order: one for each grass link, one for each house link.
        SeedRandom(seed);
        // Links 0 to 47 are grass, 48 and 81 onwards carry houses, and 49 to 80 form the face and
        // its foot, whose angles are checked after the loop.
        for (int i = 0; i < ChainLength; ++i) {
            const Link& link = Chain.Links[i];
            if (i < 48) {
                ASSERT_EQ(link.Angle, 0);
                // One RandInt(8) per grass link, taken in link order exactly as the build must
                // take it: a 0 gives shape 4, anything else gives -1.
                ASSERT_EQ(link.LinkShape, RandInt(8) == 0 ? 4 : -1) << "grass, link " << i;
            } else if (i == 48 || i > 80) {
                ASSERT_EQ(link.Angle, 0);
                // One RandInt(20) per house link: a 0 gives shape 2, anything else gives -1.
                ASSERT_EQ(link.LinkShape, RandInt(20) == 0 ? 2 : -1) << "houses, link " << i;
            } else {
                ASSERT_EQ(link.LinkShape, -1) << "the face is bare, link " << i;
            }
        }
        EXPECT_EQ(Random.Seed, after) << "no other draws";
    }
    // These are checked only against the last seed's chain, yet they are fixed numbers, so the
    // face's angles must not depend on the seed.
    const i32 face[] = {295, 293, 290, 292, 290, 290, 288, 280, 270, 275, 277, 276, 280, 271, 272, 278,
                        271, 260, 266, 270, 275, 270, 269, 268, 256, 250, 248, 252, 262, 265, 256};
    for (int i = 49; i <= 79; ++i) EXPECT_EQ(Chain.Links[i].Angle, face[i - 49]) << "link " << i;
    EXPECT_EQ(Chain.Links[80].Angle, 128) << "the foot turns the face into the level";
}

// ---------------------------------------------------------- swing and walk

class HngSwing : public HngFixture {};

TEST_F(HngSwing, WithoutAPressTheHeroWalksOverTheEdgeAndBothFall) {
    StartSwinging();
    EXPECT_TRUE(host.CursorCaptured);
    int swinging = 0;
    // The 500-tick guard ends the loop if the phase never leaves the swing.
    while (HngState.Phase == RunningPhase && swinging < 500) {
        Tick();
        ++swinging;
    }
    // The walk covers 4 units a tick from Distance -544, so reaching the edge at 0 takes 544 / 4 =
    // 136 ticks.
    EXPECT_EQ(swinging, 136);
    EXPECT_EQ(HngState.Phase, HngFlight);
    EXPECT_EQ(HngState.Distance, 0);
    EXPECT_EQ(HngState.LinkIndex, 48) << "the hero never stands past link 48";
    EXPECT_EQ(HngState.LinkOffset, 32);
    EXPECT_TRUE(HasBanner("ﾘﾝｸﾞｱｳﾄ"_sj));
    EXPECT_EQ(HngState.HeroFallX, 32 + 4) << "from where he stood, one step of his fall";
    EXPECT_EQ(HngState.HeroFallY, -8);
    EXPECT_EQ(HngState.PersonVX, 8);
    EXPECT_EQ(HngState.PersonVY, -4);

    int flying = 0;
    while (HngState.Phase == HngFlight && flying < 500) {
        Tick();
        ++flying;
        if (flying == 10) {
            // The person flies 8 units a tick (PersonVX), so after 10 ticks the distance is 80,
            // shown as 13 x 80 = 1040. Its four digits, each 50 wide, end at x 528.
            const Banner* mm = FindBanner("1040"_sj);  // 80 units in flight
            ASSERT_NE(mm, nullptr);
            EXPECT_EQ(mm->X, 528 - 4 * 50);
            EXPECT_TRUE(HasBanner("ﾐﾘ"_sj));
        }
    }
    // 48 ticks at 8 a tick give the 384 units checked next.
    EXPECT_EQ(flying, 48) << "the person reaches the foot 48 ticks later";
    EXPECT_EQ(HngState.Phase, HngLanding);
    EXPECT_EQ(HngState.Distance, 384);
    // With 384 units the zoom is 20000 / 416 + 32 = 48 + 32 = 80 in integer division.
    EXPECT_EQ(HngState.Zoom, 20000 / (32 + 384) + 32) << "the camera draws back from the edge";
    Tick();
    EXPECT_EQ(HngState.Phase, HngResult);
    EXPECT_EQ(HngState.Drop, HngFootDrop);
    EXPECT_TRUE(HasAnyOf(HngLandingSounds));
    for (int i = 0; i < 40; ++i) Tick();
    EXPECT_EQ(HngState.HeroFallY, 980) << "the hero lies at the foot";
    EXPECT_EQ(HngState.HeroFallVX, 0);
    RunResultTo(*this, 140);
    // 13 x 384 = 4992; the result is right-aligned at x 400 with 50-wide digits.
    const Banner* result = FindBanner("4992"_sj);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->X, 400 - 4 * 50);
    EXPECT_FALSE(HasBanner("ﾏｲﾅｽ"_sj));
}

TEST_F(HngSwing, SwingTurnsAtMost64PerTickAndSpeedBeyondDrains) {
    struct Case {
        i32 Speed, Turn, SpeedAfter;
    };
    // The turn is min(speed, 64). Speeds up to 95 are kept; above 95 the speed drops by up to 4
    // but not below 95, so 96 becomes 95 and 200 becomes 196.
    const Case cases[] = {{0, 0, 0}, {10, 10, 10}, {63, 63, 63}, {64, 64, 64}, {95, 64, 95}, {96, 64, 95}, {200, 64, 196}};
    StartSwinging();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Speed);
        // The angle is reset each case so the turn is always measured from 100; the hero keeps
        // walking, but 7 ticks stay far from the edge.
        HngState.SwingAngle = 100;
        HngState.SwingSpeed = c.Speed;
        Tick();
        ASSERT_EQ(HngState.Phase, RunningPhase);
        EXPECT_EQ(HngState.SwingAngle, 100 + c.Turn);
        EXPECT_EQ(HngState.SwingSpeed, c.SpeedAfter);
    }
}

TEST_F(HngSwing, RubbingSpinsFasterAndTheReadoutShowsAboutTenTimesTheSpeed) {
    StartSwinging();
    // Each 128 of input adds 1 to the speed, so ten ticks at 640 raise it from 0 to 50.
    Ticks(10, 5 * 128);  // 5 a tick
    EXPECT_EQ(HngState.SwingSpeed, 50);
    Ticks(40);
    EXPECT_EQ(HngState.SwingSpeed, 50) << "no friction";
    // The readout climbs towards 10 x 50 = 500 from below and is within 15 of it after 40 more
    // ticks.
    EXPECT_GE(HngState.ShownSpeed, 500 - 15);
    EXPECT_LE(HngState.ShownSpeed, 500);
    const Banner* shown = FindBanner(DecimalText(HngState.ShownSpeed));
    ASSERT_NE(shown, nullptr);
    // Three digits 64 wide, right-aligned at x 520.
    EXPECT_EQ(shown->X, 520 - 3 * 64);
    EXPECT_TRUE(HasBanner("ﾏｲﾋﾞｮｳ"_sj));
    EXPECT_TRUE(HasBanner("ﾄﾞ"_sj));
    // 50 ticks of walking at 4 a tick have covered 200 of the 544 units.
    EXPECT_EQ(HngState.Distance, -544 + 50 * 4) << "the hero walked 4 a tick";
}

// ------------------------------------------------------ aiming and the throw

class HngAim : public HngFixture {
protected:
    // The press at swing angle 0 (head towards the cliff) at speed 64.
    void PressFacingTheCliff() {
        StartSwinging();
        // 960 + 64 makes 1024, which wraps to 0, so during the pressing tick the swing reaches
        // angle 0 exactly.
        HngState.SwingAngle = 960;
        HngState.SwingSpeed = 64;
        Tick(0, Button::Press);
        ASSERT_EQ(HngState.Phase, HngAiming);
        ASSERT_EQ(HngState.SwingAngle, 0);
    }
};

TEST_F(HngAim, HoldingRaisesTheAngleBy8AndThrowsByItselfBefore250) {
    PressFacingTheCliff();
    const Banner* facing = FindBanner("0ﾄﾞ"_sj);
    ASSERT_NE(facing, nullptr);
    EXPECT_EQ(facing->X, 100);
    const i32 distance = HngState.Distance;
    // Each held tick adds 8 to the launch angle: 31 holds lead from 8 up to 248.
    for (i32 n = 1; n <= 31; ++n) {
        Tick(0, Button::Hold);
        ASSERT_EQ(HngState.Phase, HngAiming) << n;
        ASSERT_EQ(HngState.LaunchAngle, 8 * n);
        const Banner* readout = FindBanner(AngleReadoutText(8 * n));
        ASSERT_NE(readout, nullptr) << n;
        EXPECT_EQ(readout->X, 350);
        EXPECT_EQ(readout->Size, 64);
    }
    EXPECT_EQ(HngState.Distance, distance) << "the hero stands while aiming";
    // The 32nd hold would take 248 to 256; instead the angle stops at 250 and the person is thrown
    // while the button is still down.
    Tick(0, Button::Hold);
    EXPECT_EQ(HngState.Phase, HngFlight) << "thrown while still held";
    EXPECT_EQ(HngState.LaunchAngle, 250);
    // With 1024 angle units a turn, 250 x 360 / 1024 is 87.9, and the readout truncates it to 87.
    const Banner* shown = FindBanner("87ﾄﾞ"_sj);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Life, 32);
}

// Swing speed 64 at angle 0: C = 256 x 64 = 16384, the velocity
// (C x cos, -C x sin) div 80000 of the launch angle. Tables: [8] (256, 13),
// [128] (181, 181), [248] (13, 256).
TEST_F(HngAim, ReleaseThrowsAlongTheLaunchAngle) {
    struct Case {
        int HeldTicks;
        i32 LaunchAngle, VX, VY;
        const char* Readout;
    };
    // The release tick adds 8 before throwing, so 0, 15 and 30 holds give 8, 128 and 248. For 128:
    // 16384 x 181 / 80000 = 37.07, so both components come out at 37.
    const Case cases[] = {
        {0, 8, 52, -2, "2ﾄﾞ"}, {15, 128, 37, -37, "45ﾄﾞ"}, {30, 248, 2, -52, "87ﾄﾞ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.HeldTicks);
        PressFacingTheCliff();
        Ticks(c.HeldTicks, 0, Button::Hold);
        Tick(0, Button::Up);
        EXPECT_EQ(HngState.Phase, HngFlight);
        EXPECT_EQ(HngState.LaunchAngle, c.LaunchAngle);
        EXPECT_EQ(HngState.PersonVX, c.VX);
        EXPECT_EQ(HngState.PersonVY, c.VY);
        EXPECT_NE(FindBanner(AngleReadoutText(c.LaunchAngle)), nullptr);
    }
}

TEST_F(HngAim, HeadAwayFromTheCliffThrowsBackwardsIntoAKnockOut) {
    StartSwinging();
    // 448 + 64 = 512, half a turn, so the press catches the head pointing away (180 x 1024 / 360 =
    // 512).
    HngState.SwingAngle = 448;
    HngState.SwingSpeed = 64;
    Tick(0, Button::Press);  // at 512, the head points away
    ASSERT_EQ(HngState.Phase, HngAiming);
    EXPECT_NE(FindBanner("180ﾄﾞ"_sj), nullptr) << "the facing angle";
    Tick(0, Button::Hold);
    EXPECT_EQ(HngState.Phase, HngFlight) << "gone without a release";
    EXPECT_EQ(HngState.PersonVX, -16);
    EXPECT_EQ(HngState.PersonVY, -10);
    int flying = 0;
    while (HngState.Phase == HngFlight && flying < 100) {
        Tick(0, Button::Hold);
        ++flying;
    }
    EXPECT_EQ(flying, 22) << "back down on the near side";
    EXPECT_EQ(HngState.Phase, HngKnockOut);
    EXPECT_TRUE(HasBanner("ｹｲｵｳ"_sj));
    // One walking tick before the press left the hero at -540; 22 ticks flying back at 16 a tick
    // add -352.
    const i32 distance = -540 - 22 * 16;
    EXPECT_EQ(HngState.Distance, distance);
    Tick();
    EXPECT_EQ(HngState.Phase, HngResult);
    EXPECT_EQ(HngState.Drop, 0);
    RunResultTo(*this, 140);
    // The number is shown without its sign. The minus banner stands 128 to the left of where the
    // number's digits start.
    const Banner* mm = FindBanner("11596"_sj);  // 13 x 892
    ASSERT_NE(mm, nullptr);
    EXPECT_EQ(mm->X, 400 - 5 * 50);
    const Banner* minus = FindBanner("ﾏｲﾅｽ"_sj);
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(minus->X, 272 - 5 * 50);
    EXPECT_EQ(minus->Y, 220);
    RunResultTo(*this, 150);
    // The first attempt's score is stored at Scores[1] as the signed distance.
    EXPECT_EQ(HngState.Series.Scores[1], distance);
}

TEST_F(HngAim, AWalkOverTheEdgeOverridesAPressInTheSameTick) {
    StartSwinging();
    // After 135 ticks the hero is 4 short of the edge; the next tick's step reaches it, so the
    // press in that tick loses to the walk.
    Ticks(135);
    ASSERT_EQ(HngState.Distance, -4);
    Tick(0, Button::Press);
    EXPECT_EQ(HngState.Phase, HngFlight);
    EXPECT_TRUE(HasBanner("ﾘﾝｸﾞｱｳﾄ"_sj));
    EXPECT_NE(HngState.HeroFallX, HngNotFalling);
}

// ------------------------------------------------------------------ the result

class HngResultTest : public HngFixture {};

TEST_F(HngResultTest, TextsComeAt128140And150) {
    StartSwinging();
    RunToResult(*this);
    struct Seen {
        // -1 marks a banner not yet seen; each field keeps the first Phase at which its banner
        // appeared.
        i32 Record = -1, Number = -1, Unit = -1;
    } seen;
    while (HngState.Phase < 150) {
        Tick();
        const i32 p = HngState.Phase;
        if (seen.Record < 0 && HasBanner("ｷﾛｸ"_sj)) seen.Record = p;
        if (seen.Number < 0 && HasBanner("4992"_sj)) seen.Number = p;
        if (seen.Unit < 0 && HasBanner("ﾐﾘ"_sj)) seen.Unit = p;
    }
    EXPECT_EQ(seen.Record, 128);
    EXPECT_EQ(seen.Number, 140);
    EXPECT_EQ(seen.Unit, 150);
    EXPECT_EQ(HngState.Series.Scores[1], 384);
}

// --------------------------------------------------------- three attempts

class HngSeries : public HngFixture {};

TEST_F(HngSeries, LaterCaptionsShowTheEarlierScoresWithTheirSign) {
    StartEvent(EventHng);
    FinishAttempt(*this, -100);
    ASSERT_EQ(HngState.Series.Attempt, 2);
    EXPECT_EQ(HngState.Distance, -544) << "the next attempt starts at the start link";
    // The score of -100 is shown as 13 x 100 = 1300, right-aligned to the screen edge with 32-wide
    // digits, and the minus banner stands 128 further left on the same row.
    Tick();  // the first caption tick
    const Banner* first = FindBanner("1300"_sj);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->X, 640 - 4 * 32);
    EXPECT_EQ(first->Y, 0);
    const Banner* minus = FindBanner("ﾏｲﾅｽ"_sj);
    ASSERT_NE(minus, nullptr);
    EXPECT_EQ(minus->X, 512 - 4 * 32);
    EXPECT_EQ(minus->Y, 0);
    const Banner* caption = FindBanner("ﾆｶｲﾒ"_sj);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->X, 16);
    // With the first caption tick, 46 more make 47 in all, the last tick before the swing.
    Ticks(46);
    EXPECT_TRUE(HasFloatingText("ﾊｼﾞﾒ"_sj));
    EXPECT_EQ(FindFloatingText("ﾊｼﾞﾒ"_sj)->X, 240);
    FinishSwing(20);
    Tick();
    EXPECT_TRUE(HasBanner("ｻﾝｶｲﾒ"_sj));
    // 13 x 20 = 260, on the second row (y 32), below the first score, which remains.
    const Banner* second = FindBanner("260"_sj);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Y, 32);
    EXPECT_NE(FindBanner("1300"_sj), nullptr) << "the first stays";
}

TEST_F(HngSeries, BestOfThreeGoesToTheTableWithYourBestBesideTheEarliest) {
    struct Case {
        i32 Scores[3];
        i32 BestRow;
        i32 Entered;  // 13 x best, which ranks above the default -99999
    };
    // Ties go to the earliest row (700, 700 gives row 1). The entry is 13 x best with its sign, so
    // -50 enters as -650.
    const Case cases[] = {
        {{500, 700, 700}, 1, 9100},
        {{700, 500, 700}, 0, 9100},
        {{384, 384, 384}, 0, 4992},
        {{-100, -50, -200}, 1, -650},
        {{10, 20, 9000}, 2, 117000},
    };
    host.NameAnswer = "PEKE";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scores[0]);
        // The table and the recorded name requests are reset for each case, so exactly one request
        // and one top entry belong to that case.
        ResetAllHighScores();
        host.AskedRows.clear();
        StartEvent(EventHng);
        for (int k = 0; k < 2; ++k) FinishAttempt(*this, c.Scores[k]);
        // The third attempt is only scored, not left, so the best marker and the third row can be
        // inspected before the press.
        ScoreAttempt(*this, c.Scores[2]);
        EXPECT_EQ(HngState.Distance, c.Scores[c.BestRow]) << "the distance becomes the best";
        const Banner* best = FindBanner("ﾕｱﾍﾞｽﾄ"_sj);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->X, 256);
        EXPECT_EQ(best->Y, 32 * c.BestRow);
        const std::string third = DecimalText(13 * std::abs(c.Scores[2]));
        // The third score's digits are right-aligned at x 640 on row y 64, with 32-wide digits.
        EXPECT_TRUE(HasBannerAt(third, 640 - 32 * static_cast<i32>(third.size()), 64)) << "the third score's row";
        ASSERT_EQ(host.AskedRows.size(), 1u);
        EXPECT_EQ(TableOf(HighScoreKind::Hng)[0].Score, c.Entered);
        EXPECT_EQ(TableOf(HighScoreKind::Hng)[0].Name, "PEKE");
        EXPECT_FALSE(HasBanner("ﾃﾝ"_sj)) << "points only in the challenge run";
        Tick(0, Button::Press);
        EXPECT_EQ(CurrentScene(), SceneTitle);
        EXPECT_FALSE(host.CursorCaptured);
    }
}

// --------------------------------------------------------- the challenge run

TEST(HngPoints, MillimetresTurnIntoPoints) {
    struct Case {
        i32 Millimetres, Points;
    };
    // Below 5000 mm no points are given; from 5000 the points grow with the millimetres, and
    // 220000 or more gives the cap of 20000.
    const Case cases[] = {
        {-13000, 0}, {0, 0},           {4992, 0},         {4999, 0},          {5000, 3137},
        {6500, 3155},  // a best of 500 units
        {219999, 19999}, {220000, 20000}, {2000000, 20000},
    };
    for (const Case& c : cases) EXPECT_EQ(HngPoints(c.Millimetres), c.Points) << c.Millimetres;
}

TEST_F(HngSeries, ABestBelow5000MillimetresScoresNoPoints) {
    Scenes.ChallengeMode = true;
    HngEvent.StartPlay();
    for (int k = 0; k < 2; ++k) FinishAttempt(*this, 384);
    // 384 units are 13 x 384 = 4992 mm, just under the 5000 threshold, so a 0 is shown and nothing
    // is credited.
    ScoreAttempt(*this, 384);  // 4992 mm
    EXPECT_EQ(Challenge.Points[EventHng], 0);
    EXPECT_NE(FindBanner("0"_sj), nullptr);
}

// ------------------------------------------------------------- attract play

class HngAttract : public HngFixture {};

TEST_F(HngAttract, TheRobotPlaysOneAttemptAndLeavesOncePhasePasses170) {
    for (u32 seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        HngEvent.StartAttract();
        ASSERT_EQ(CurrentScene(), SceneHngAttract);
        EXPECT_TRUE(HasBanner("ﾋﾄﾅｹﾞ"_sj));
        EXPECT_TRUE(HasBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj));
        i32 firstHoldMode = 0, thrownAt = -1;
        // The 2000-tick guard ends a run in which the robot never leaves the scene.
        for (int guard = 0; guard < 2000 && CurrentScene() == SceneHngAttract; ++guard) {
            const i32 phase = HngState.Phase;
            Tick(5000, Button::Press);  // the player's input is not read
            // Records the Mode value on the first tick the robot is holding.
            if (firstHoldMode == 0 && HngState.RobotHold > 0) firstHoldMode = HngState.Mode;
            // A throw is caught as a tick that starts in aiming and ends in flight; thrownAt stays
            // -1 if the robot never throws.
            if (phase == HngAiming && HngState.Phase == HngFlight) thrownAt = HngState.LaunchAngle;
            ASSERT_FALSE(HasBanner("ﾏｲﾋﾞｮｳ"_sj)) << "no readouts";
            // The robot plays a single attempt; the counter never advances.
            ASSERT_EQ(HngState.Series.Attempt, 1);
        }
        EXPECT_EQ(CurrentScene(), SceneTitle);
        EXPECT_EQ(HngState.Phase, 172) << "left at 171; the tick ran on";
        EXPECT_LE(firstHoldMode, -142) << "the robot presses only after 140 ticks";
        if (thrownAt >= 0) {
            EXPECT_TRUE(thrownAt == 8 || thrownAt >= 80) << "held 10 ticks: " << thrownAt;
        }
    }
    EXPECT_EQ(host.CaptureCalls, 0);
    EXPECT_TRUE(host.AskedRows.empty());
}

TEST_F(HngAttract, ARobotPressInTheResultStartsNoOtherAttempt) {
    HngEvent.StartAttract();
    // Jumps straight into the result at Phase 140, with a fresh series, to see what a robot press
    // does there.
    HngState.Phase = 140;
    HngState.Mode = -500;
    HngState.SwingAngle = 0;  // the robot presses most often
    HngState.Series = AttemptSeries{};
    for (int i = 0; i < 40 && CurrentScene() == SceneHngAttract; ++i) {
        // Clearing RobotHold each tick leaves the robot free to press again at any tick.
        HngState.RobotHold = 0;  // a fresh press may come every tick
        Tick();
        ASSERT_EQ(HngState.Series.Attempt, 1);
    }
    EXPECT_EQ(CurrentScene(), SceneTitle);
    // Mode is still negative when the scene ends.
    EXPECT_LT(HngState.Mode, 0);
    EXPECT_TRUE(host.AskedRows.empty());
    // The top row still holds the default score, so nothing was entered.
    EXPECT_EQ(TableOf(HighScoreKind::Hng)[0].Score, ScoreTableOf(HighScoreKind::Hng).DefaultScore);
}

TEST_F(HngAttract, ComesFourthAfterStartUp) {
    // The rotation counter starts from 0, as after start-up.
    Title.AttractCounter = 0;
    EnterTitle();
    // The guard gives five times 400 ticks for the title to hand over to attract play.
    for (int tick = 0; tick < 5 * 400 && CurrentScene() != SceneHngAttract; ++tick) {
        Tick();
        // Any other event's attract play is cut short by returning to the title, so the rotation
        // moves on to the next one.
        if (CurrentScene() != SceneTitle && CurrentScene() != SceneHngAttract) EnterTitle();  // skip the others
    }
    ASSERT_EQ(CurrentScene(), SceneHngAttract);
    // Counted from 0, the fourth attract play has counter 3.
    EXPECT_EQ(Title.AttractCounter, 3);
}

}  // namespace
}  // namespace pek
