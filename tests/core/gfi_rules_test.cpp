// The fire escape's rules, driven through the scene dispatcher with scripted
// input: the building, the caption, the roof run, the fall, the mat and its
// bounces, the ambulance, the result, the points and the attract play.
#include <algorithm>
#include <string>
#include <vector>

#include "gfi_fixture.h"
#include "render/chain.h"
#include "score_tables.h"

namespace pek {
namespace {

// ---------------------------------------------------------------- the building

TEST(GfiBuilding, RoofWallAndStreetForEverySeed) {
    // The two flags gather over all twenty seeds, so each seed must place only the allowed shapes,
    // but a roof prop or a street prop has to appear on at least one seed, not on every one.
    bool roofProp = false, streetProp = false;
    for (u32 seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        // Every link is first set to shape 77 and angle 9, so any link that BuildBuilding leaves
        // untouched fails the checks below.
        for (Link& link : Chain.Links) link = Link{77, 9};  // leftovers of another event
        BuildBuilding();
        for (int i = 0; i < ChainLength; ++i) {
            const Link& link = Chain.Links[i];
            // Links 129 to 255 stand at angle 256 and form the wall; every other link, link 256
            // included, lies at angle 0.
            ASSERT_EQ(link.Angle, i >= 129 && i <= 255 ? 256 : 0) << "link " << i;
            // Roof links 0 to 127 are empty or shape 12, link 128 is the edge (13), links 129 to
            // 256 are empty, and from link 257 on the street holds empty links or shape 3.
            if (i < 128) {
                ASSERT_TRUE(link.LinkShape == -1 || link.LinkShape == 12) << "link " << i;
                roofProp |= link.LinkShape == 12;
            } else if (i == 128) {
                ASSERT_EQ(link.LinkShape, 13) << "the roof's edge";
            } else if (i <= 256) {
                ASSERT_EQ(link.LinkShape, -1) << "link " << i;
            } else {
                ASSERT_TRUE(link.LinkShape == -1 || link.LinkShape == 3) << "link " << i;
                streetProp |= link.LinkShape == 3;
            }
        }
    }
    EXPECT_TRUE(roofProp);
    EXPECT_TRUE(streetProp);
}

// ---------------------------------------------------------------- the roof

class GfiRoof : public GfiFixture {};

TEST_F(GfiRoof, CaptionThenTheRunStartsOnLink32) {
    StartRun(*this);
    ASSERT_EQ(GfiState.Phase, 1);
    // StartRun has already ticked once, so this is the second tick; the caption banner is at x 16
    // by then.
    Tick(640);
    const Banner* caption = FindBanner("ｶｼﾞﾀﾞ"_sj);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->X, 16);
    // Together with the two earlier ticks this makes 48 ticks, after which the caption is over and
    // the roof phase begins.
    for (int i = 0; i < 46; ++i) Tick(640);
    EXPECT_EQ(GfiState.Phase, GfiRoofPhase);
    EXPECT_TRUE(HasFloatingText("ﾆｹﾞﾛ"_sj));
    // Travel of 640 was fed on every caption tick, yet the speed is still 0.
    EXPECT_EQ(GfiState.Speed, 0) << "rubbing during the caption counts for nothing";
    EXPECT_EQ(GfiState.LinkIndex, GfiStartLink);
    EXPECT_TRUE(HasBanner("ﾏｲﾆﾁ"_sj));
}

TEST_F(GfiRoof, SpeedLeanAndTheBrakeAbove30) {
    struct Case {
        i32 SpeedBefore, Power, Speed, Lean;
    };
    // The rows fit a brake of (speed - 30) div 32, taken after the power is added: 1000 + 30 =
    // 1030 loses 31 to 999, 100 loses 2 to 98, and 30 + 1 = 31 loses nothing. The lean fits four
    // times the speed, capped at 120.
    const Case cases[] = {{0, 1, 1, 4}, {29, 1, 30, 120}, {30, 1, 31, 120}, {61, 1, 61, 120}, {100, 0, 98, 120},
                          {1000, 30, 999, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SpeedBefore);
        StartRun(*this);
        GfiState.Phase = GfiRoofPhase;
        GfiState.Speed = c.SpeedBefore;
        // Each 128 units of travel add one point of power, so Power 30 is a travel of 3840.
        Tick(c.Power * 128);
        EXPECT_EQ(GfiState.Speed, c.Speed);
        EXPECT_EQ(GfiState.Lean, c.Lean);
    }
}

TEST_F(GfiRoof, LeavesTheRoofAfter3072Units) {
    for (const i32 travel : {128, 640, 100000}) {
        SCOPED_TRACE(travel);
        StartRun(*this);
        // StartRun plus these 47 ticks are the 48 caption ticks from the test above.
        for (int i = 0; i < 47; ++i) Tick();
        ASSERT_EQ(GfiState.Phase, GfiRoofPhase);
        // The run adds up the speed after each tick, and the assert runs before each tick, so the
        // hero must leave in the very tick that brings the sum to 3072 (96 links of 32 units) or
        // more.
        i32 run = 0;
        while (GfiState.Phase == GfiRoofPhase) {
            ASSERT_LT(run, 3072) << "still on the roof after 96 links";
            Tick(travel);
            run += GfiState.Speed;
        }
        EXPECT_GE(run, 3072);
        EXPECT_EQ(GfiState.Phase, GfiAirPhase);
        // Leaving the roof puts him on the edge link with offset and fall speed reset to 0, for
        // slow, normal and braked travel alike.
        EXPECT_EQ(GfiState.LinkIndex, GfiEdgeLink);
        EXPECT_EQ(GfiState.LinkOffset, 0);
        EXPECT_EQ(GfiState.FallSpeed, 0);
    }
}

// ---------------------------------------------------------------- the fall

class GfiFall : public GfiFixture {};

TEST_F(GfiFall, FirstFallLasts90TicksAndLandsAt90) {
    StartRun(*this);
    RunOffTheRoof(*this);
    EXPECT_EQ(FallToTheMat(*this), 90);
    EXPECT_EQ(GfiState.Phase, GfiMatPhase);
    EXPECT_EQ(GfiState.ImpactSpeed, 90);
    EXPECT_EQ(GfiState.Drop, GfiMatDrop);
    EXPECT_EQ(GfiState.MatSag, 0);
    // In the air the distance readout shows and the roof banner is gone.
    EXPECT_TRUE(HasBanner("ﾐﾘ"_sj)) << "the distance readout in the air";
    EXPECT_FALSE(HasBanner("ﾏｲﾆﾁ"_sj));
}

TEST_F(GfiFall, DriftWithoutRubbingLosesAThirtySecondUntil31) {
    StartRun(*this);
    RunOffTheRoof(*this, 100000);
    // A speed over 200 loses at least 6 per tick, so the loss can be seen over many ticks.
    ASSERT_GT(GfiState.Speed, 200);
    i32 speed = GfiState.Speed, distance = GfiState.Distance, offset = GfiState.LinkOffset;
    // Each tick first takes speed div 32 off the speed, then adds a quarter of the new speed to
    // distance and offset: 320 becomes 310, which adds 77. The 85 ticks stay inside the 90-tick
    // fall.
    for (int tick = 0; tick < 85; ++tick) {
        Tick();
        speed -= speed / 32;
        distance += speed / 4;
        offset += speed / 4;
        ASSERT_EQ(GfiState.Speed, speed) << "tick " << tick;
        ASSERT_EQ(GfiState.Distance, distance);
        ASSERT_EQ(GfiState.LinkOffset, offset) << "unbounded in the air";
    }
    // A slow drift keeps its speed.
    GfiState.Speed = 31;
    const i32 before = GfiState.Distance;
    Tick();
    Tick();
    EXPECT_EQ(GfiState.Speed, 31);
    EXPECT_EQ(GfiState.Distance, before + 2 * 7);
}

TEST_F(GfiFall, RubbingInTheAirDrifts) {
    StartRun(*this);
    RunOffTheRoof(*this, 128);
    const i32 speed = GfiState.Speed;
    // Rubbing 64 × 128 adds 64 before the drift loss: a speed of 200 becomes 264, then 264 - 8 =
    // 256.
    Tick(64 * 128);
    EXPECT_EQ(GfiState.Speed, (speed + 64) - (speed + 64) / 32);
}

// ---------------------------------------------------------------- the mat

class GfiMat : public GfiFixture {};

TEST_F(GfiMat, FallSpeedRunsDownByFourWhileTheMatSags) {
    LandOnTheMat(*this);
    i32 sag = 0;
    // The fall speed runs 86, 82, …, -86, which is 44 ticks, and the sag adds fallSpeed div 10
    // each tick (86 adds 8, -86 takes 8 away). The phase stays on the mat, since -86 is not yet
    // below -90.
    for (i32 expected = 86; expected >= -86; expected -= 4) {
        Tick();
        sag += expected / 10;
        ASSERT_EQ(GfiState.FallSpeed, expected);
        ASSERT_EQ(GfiState.MatSag, sag);
        ASSERT_EQ(GfiState.Phase, GfiMatPhase);
    }
}

TEST_F(GfiMat, APressBouncesByFourFifthsOfWhatIsLeft) {
    struct Case {
        i32 PressAt, FallSpeed, Phase;
    };
    // The rows fit an upward speed of 4 × (90 - |press speed|) div 5: at 2, 88 gives 70; at 66, 24
    // gives 19; at 70, 20 gives 16, which fails and turns into -32 and the ambulance.
    const Case cases[] = {
        {2, -70, GfiAirPhase},  {-2, -70, GfiAirPhase},       {66, -19, GfiAirPhase},
        {-66, -19, GfiAirPhase}, {70, -32, GfiAmbulancePhase},  // -16 is too slow: missed
        {86, -32, GfiAmbulancePhase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PressAt);
        LandOnTheMat(*this);
        const i32 distance = GfiState.Distance;
        // PressAt stops one tick early, so the press lands in the tick where the fall speed equals
        // the row's value.
        PressAt(*this, c.PressAt);
        EXPECT_TRUE(HasFloatingText("ｼﾞｬﾝﾌﾟ"_sj));
        EXPECT_EQ(GfiState.FallSpeed, c.FallSpeed);
        EXPECT_EQ(GfiState.Phase, c.Phase);
        EXPECT_EQ(GfiState.Drop, GfiMatDrop);
        EXPECT_EQ(GfiState.Distance, distance) << "no distance on the mat";
    }
}

TEST_F(GfiMat, NeverPressingIsThrownBackAndFails) {
    LandOnTheMat(*this);
    for (int tick = 1; tick <= 45; ++tick) Tick();
    ASSERT_EQ(GfiState.FallSpeed, -90);
    ASSERT_EQ(GfiState.Phase, GfiMatPhase) << "not yet below -ImpactSpeed";
    // Forty-five ticks of -4 took 90 down to -90; only this tick, at -94, goes past -ImpactSpeed.
    Tick();  // -94: thrown back with 4 x (94 - 90) div 5 = 3, which fails
    EXPECT_TRUE(HasFloatingText("ｼﾞｬﾝﾌﾟ"_sj));
    EXPECT_EQ(GfiState.Phase, GfiAmbulancePhase);
    EXPECT_EQ(GfiState.FallSpeed, -32);
}

TEST_F(GfiMat, BestBounceFliesUpAndComesBackAt70) {
    LandOnTheMat(*this);
    PressAt(*this, 2);
    const i32 distance = GfiState.Distance;
    EXPECT_EQ(FallToTheMat(*this), 142);  // up and down again
    EXPECT_EQ(GfiState.ImpactSpeed, 72);
    EXPECT_GT(GfiState.Distance, distance) << "the flight adds to the distance";
}

TEST_F(GfiMat, OnlyAFreshPressBounces) {
    LandOnTheMat(*this);
    // The first mat tick has the fall speed at 86, which bounces by 4 × (90 - 86) div 5 = 3, too
    // little.
    Tick(0, Button::Press);  // at 86: too early, a missed bounce
    EXPECT_EQ(GfiState.Phase, GfiAmbulancePhase);
    // Held down from the fall on: no press ever comes, the mat throws him back.
    StartRun(*this);
    RunOffTheRoof(*this);
    while (GfiState.Phase == GfiAirPhase) Tick(0, Button::Hold);
    int ticks = 0;
    while (GfiState.Phase == GfiMatPhase && ticks < 100) {
        Tick(0, Button::Hold);
        ++ticks;
    }
    // Forty-six ticks is the same count as in NeverPressing: a held button never counts as a
    // press.
    EXPECT_EQ(ticks, 46);
    EXPECT_EQ(GfiState.Phase, GfiAmbulancePhase);
}

// ---------------------------------------------------------------- the ambulance

class GfiAmbulanceRun : public GfiFixture {};

TEST_F(GfiAmbulanceRun, ArrivesAfter16TicksAndKnocksTheRescuersAway) {
    LandOnTheMat(*this);
    PressAt(*this, 86);
    ASSERT_EQ(GfiState.Phase, GfiAmbulancePhase);
    EXPECT_EQ(GfiState.AmbulanceX, -1024);
    for (int tick = 1; tick <= 18; ++tick) {
        Tick();
        // The ambulance starts at -1024 and moves 64 per tick, so it is at -64 on tick 15 and at 0
        // from tick 16 on; its floating text appears from tick 14.
        const i32 x = tick < 16 ? -1024 + 64 * tick : 0;
        ASSERT_EQ(GfiState.AmbulanceX, x) << "tick " << tick;
        ASSERT_EQ(HasFloatingText("ｶﾞﾝ"_sj), tick >= 14) << "tick " << tick;
        // From tick 16 on the rescuers move 48 right and 32 up for each tick since then.
        const i32 flown = tick < 16 ? 0 : tick - 15;
        ASSERT_EQ(GfiState.RescuerX, 48 * flown) << "tick " << tick;
        ASSERT_EQ(GfiState.RescuerY, -32 * flown) << "tick " << tick;
    }
}

TEST_F(GfiAmbulanceRun, HeroTumblesUpAndDownFor66Ticks) {
    LandOnTheMat(*this);
    PressAt(*this, 86);
    int ticks = 0;
    while (GfiState.Phase == GfiAmbulancePhase && ticks < 200) {
        Tick();
        ++ticks;
    }
    // The ambulance phase lasts 66 ticks and then gives way to the result.
    EXPECT_EQ(ticks, 66);
    EXPECT_EQ(GfiState.Phase, GfiResultPhase);
}

// ---------------------------------------------------------------- the result

class GfiResultRun : public GfiFixture {};

TEST_F(GfiResultRun, TextsAtTheirPhasesAndTheDistanceEntered) {
    host.NameAnswer = "PEKE";
    FinishRun(*this);
    // The distance is shown and stored in millimetres, 13 per distance unit, the same factor
    // GfiPoints uses below.
    const i32 millimetres = 13 * GfiState.Distance;
    ASSERT_GT(millimetres, 0);
    const std::string number = DecimalText(millimetres);
    i32 recordAt = -1, numberAt = -1, unitAt = -1, entryAt = -1;
    while (GfiState.Phase < 150) {
        Tick();
        const i32 p = GfiState.Phase;
        if (recordAt < 0 && HasBanner("ｷﾛｸ"_sj)) recordAt = p;
        if (numberAt < 0 && HasBanner(number)) numberAt = p;
        if (unitAt < 0 && HasBanner("ﾐﾘ"_sj)) unitAt = p;
        if (entryAt < 0 && !host.AskedRows.empty()) entryAt = p;
        ASSERT_EQ(CurrentScene(), SceneGfiPlay);
    }
    EXPECT_EQ(recordAt, 118);
    EXPECT_EQ(numberAt, 130);
    // The number ends at x 400, with 50 per character: five digits start at 150.
    EXPECT_EQ(FindBanner(number)->X, 400 - 50 * static_cast<i32>(number.size()));
    EXPECT_EQ(unitAt, 140);
    // The name entry comes in the same phase as the unit; the host answers "PEKE", which lands at
    // the top of the table.
    EXPECT_EQ(entryAt, 140);
    EXPECT_EQ(TableOf(HighScoreKind::Gfi)[0].Score, millimetres);
    EXPECT_EQ(TableOf(HighScoreKind::Gfi)[0].Name, "PEKE");
    EXPECT_FALSE(HasBanner("ﾃﾝ"_sj)) << "points only in the challenge run";
}

// --------------------------------------------------------- the challenge run

TEST(GfiPoints, DistanceTurnsIntoPointsCappedAt20000) {
    struct Case {
        i32 Distance, Points;
    };
    // Points are 700000000 div (170000 - 13 × distance), capped at 20000: distance 0 gives 4117,
    // 10384 leaves 35008 and gives 19995, 10385 leaves 34995 and would give 20002. Past 13076 the
    // divisor is 0 or negative, and the cap still gives 20000.
    const Case cases[] = {
        {0, 4117},       {1000, 700000000 / (170000 - 13000)},  // 4458
        {10384, 19995},  {10385, 20000},                        // 700000000 div 34995 = 20002
        {13076, 20000},                                         // 700000000 div 12: far over
        {13077, 20000},                                         // a negative quotient
        {100000, 20000},
    };
    for (const Case& c : cases) EXPECT_EQ(GfiPoints(c.Distance), c.Points) << c.Distance;
    // The literal pins the expression in the table: 700000000 div 157000 = 4458.
    EXPECT_EQ(GfiPoints(1000), 4458);
}

// ------------------------------------------------------------- attract play

class GfiAttract : public GfiFixture {};

TEST_F(GfiAttract, RunsWithoutCaptureReadoutsOrTablesAndEndsAfterPhase170) {
    GfiEvent.StartAttract();
    ASSERT_EQ(CurrentScene(), SceneGfiAttract);
    EXPECT_TRUE(HasBanner(GfiName));
    EXPECT_TRUE(HasBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj));
    int ticks = 0;
    bool onTheMat = false;
    while (CurrentScene() == SceneGfiAttract && ticks < 3000) {
        // Full travel and a press on every tick change nothing, since attract play ignores the
        // player.
        Tick(5000, Button::Press);  // the player's input is not read
        ++ticks;
        onTheMat |= GfiState.Phase == GfiMatPhase;
        ASSERT_EQ(GfiState.Mode, -1);
        ASSERT_FALSE(HasBanner("ﾏｲﾆﾁ"_sj));
        // The unit banner may show only from the result phase on, never as an in-air readout.
        ASSERT_FALSE(HasBanner("ﾐﾘ"_sj) && GfiState.Phase < GfiResultPhase);
    }
    EXPECT_EQ(CurrentScene(), SceneTitle);
    // The scene is back at the title while the phase reads 172, not 170.
    EXPECT_EQ(GfiState.Phase, 172) << "the tick that passed 170 ran on";
    EXPECT_TRUE(onTheMat);
    EXPECT_EQ(host.CaptureCalls, 0);
    EXPECT_TRUE(host.AskedRows.empty());
    // The top of the table still holds the default score, so attract play entered nothing.
    EXPECT_EQ(TableOf(HighScoreKind::Gfi)[0].Score, ScoreTableOf(HighScoreKind::Gfi).DefaultScore);
}

TEST_F(GfiAttract, RobotPressesOnlyWhileTheMatThrowsBack) {
    int bounces = 0;
    for (u32 seed = 1; seed <= 6; ++seed) {
        SeedRandom(seed);
        GfiEvent.StartAttract();
        while (CurrentScene() == SceneGfiAttract) {
            const i32 phase = GfiState.Phase, fallSpeed = GfiState.FallSpeed;
            Tick();
            // A jump counts as a bounce only when the tick moved the phase from the mat into the
            // air; a missed bounce goes to the ambulance instead and is not counted.
            const bool jumped = HasFloatingText("ｼﾞｬﾝﾌﾟ"_sj) && GfiState.Phase != GfiMatPhase && phase == GfiMatPhase;
            if (jumped && GfiState.Phase == GfiAirPhase) {
                // The fall speed in the tick before the bounce must be below 16.
                EXPECT_LT(fallSpeed, 16) << "seed " << seed;
                ++bounces;
            }
        }
    }
    EXPECT_GT(bounces, 0) << "the robot bounces now and then";
}

}  // namespace
}  // namespace pek
