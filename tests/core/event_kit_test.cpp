// The event kit: a tick's power and button states through the real input
// path, instruction scripts, the three-attempt series, the result's leaving
// rule, the challenge run's points and hand-over, and the course helpers.
#include <array>
#include <limits>
#include <vector>

#include "event_fixture.h"

namespace pek {
namespace {

// Only pure functions are checked here, so this test runs without the fixture and without starting
// the core; it only sets the divisor that TravelPower reads.
TEST(EventKitPower, TravelBecomesPowerRoundedToTheNearestStepOf128) {
    struct Case {
        i32 Travel;
        i32 Power;
    };
    const i32 max = std::numeric_limits<i32>::max();
    // The expected powers follow (travel + 64) / 128: 191 gives 255 / 128 = 1 and 192 gives 256 /
    // 128 = 2, while 2147483584 plus 64 would pass the int32 maximum, yet its power is 16777216,
    // the same as the maximum's own.
    const Case cases[] = {
        {0, 0}, {63, 0}, {64, 1}, {191, 1}, {192, 2}, {3840, 30},
        // Near the int32 limit the sum with 64 must not wrap to a negative power.
        {2147483583, 16777215}, {2147483584, 16777216}, {max, 16777216},
    };
    // TravelPower takes its divisor from the shared Input, so it is set before the cases run;
    // every expected power assumes 128.
    Input.TravelDivisor = 128;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Travel);
        EXPECT_EQ(TravelPower(c.Travel), c.Power);
    }
}

// A one-event table whose play records what LiveInput gives each tick.
std::vector<EventInput> Seen;
// The recorder's Phase and Mode point here, so the dispatcher has fields to read without an event
// record of its own.
i32 RecordedPhase = 0, RecordedMode = 0;
// Adds one entry per call of the play's update, so Seen grows by exactly one for each tick spent
// in RecordedPlay.
void RecordInput() { Seen.push_back(LiveInput()); }
void DrawNothing() {}
constexpr i32 RecordedPlay = 1;
// Only Update does any work; every other routine is the empty DrawNothing, so the ticks leave
// nothing behind but the records in Seen.
const EventExport Recorder{
    .Code = "Rec", .PlayId = RecordedPlay, .AttractId = -2,
    .Update = RecordInput, .Draw = DrawNothing,
    .TitleCardUpdate = DrawNothing, .TitleCardDraw = DrawNothing,
    .InstructionsUpdate = DrawNothing, .InstructionsDraw = DrawNothing,
    .Phase = &RecordedPhase, .Mode = &RecordedMode,
};
const EventExport* const RecorderList[] = {&Recorder};

class EventKitInput : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        // The table's other fields stay value-initialized; only its event list is filled, and it
        // holds the recorder alone.
        table.Events = RecorderList;
        // The table in use before is kept so that TearDown can put it back before the base
        // fixture's TearDown runs.
        previous = UseSceneTable(&table);
        SetScene(RecordedPlay);
        // Seen is a global shared by every test of this suite, so it is emptied once the scene has
        // been entered.
        Seen.clear();
    }
    void TearDown() override {
        UseSceneTable(previous);
        EventFixture::TearDown();
    }
    SceneTable table{};
    const SceneTable* previous = nullptr;
};

TEST_F(EventKitInput, TheButtonIsPressedOnceThenHeldUntilReleased) {
    // Travel reaches the scene only while the cursor is captured, so the first tick's 640 gives a
    // power of 640 / 128 = 5 and the zero travel after it gives 0.
    CaptureMouse();
    Tick(640, Button::Hold);   // down: a press
    Tick(0, Button::Hold);     // still down: held
    Tick(0, Button::Hold);
    Tick(0, Button::Up);
    Tick(0, Button::Press);
    // A Press while the button is already down sends an up and then a down, so the scene sees a
    // fresh press rather than a hold.
    Tick(0, Button::Press);    // released and pressed again between ticks

    const i32 expected[] = {ActionPressed, ActionHeld, ActionHeld, ActionUp, ActionPressed, ActionPressed};
    // Six ticks in the recorder's play must give exactly six records, one per update.
    ASSERT_EQ(Seen.size(), std::size(expected));
    for (std::size_t i = 0; i < Seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Seen[i].Button, expected[i]);
        EXPECT_EQ(Seen[i].Pressed(), expected[i] == ActionPressed);
        EXPECT_EQ(Seen[i].Down(), expected[i] != ActionUp);
    }
    EXPECT_EQ(Seen[0].Power, 5);
    EXPECT_EQ(Seen[1].Power, 0);
}

// Without CaptureMouse the tick's travel is dropped, so even 5000 units give a power of 0.
TEST_F(EventKitInput, TravelIsNotReadWhileTheCursorIsFree) {
    Tick(5000, Button::Up);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].Power, 0);
}

// ------------------------------------------------------------------ scripts

constexpr ScriptStep Steps[] = {
    {.At = 8, .Caption = Sj<"ﾏｳｽ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    ScriptPress(103),
    {.At = 103, .Caption = Sj<"ﾎﾞﾀﾝ">, .X = 220, .Y = 120, .Size = 30, .Life = 74},
};
// Both ends of each range count, as the standstill test below checks.
constexpr ScriptRange Stills[] = {{105, 155}, {290, 330}};
constexpr ScriptRange Holds[] = {{200, 210}};
constexpr InstructionScript Script{.Steps = Steps, .Standstills = Stills, .Holds = Holds};

TEST_F(EventKitInput, AScriptPostsItsCaptionsAndPressesAndHoldsByCounterValue) {
    struct Case {
        i32 Mode;
        i32 Button;
        bool Caption;
    };
    // Captions appear only on the exact counter of a step's At (8 and 103, not 7 or 9);
    // ScriptPress(103) makes 103 a press, the hold range makes 200 through 210 held, and 211 is up
    // again; script input never carries power.
    const Case cases[] = {{7, ActionUp, false},   {8, ActionUp, true},       {9, ActionUp, false},
                          {103, ActionPressed, true}, {199, ActionUp, false}, {200, ActionHeld, false},
                          {210, ActionHeld, false},   {211, ActionUp, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        // The texts are cleared before each counter, so the banner count sees only the caption of
        // that one call.
        ClearTexts();
        const EventInput in = ScriptInput(Script, c.Mode);
        EXPECT_EQ(in.Button, c.Button);
        EXPECT_EQ(in.Power, 0);
        int banners = 0;
        for (const Banner& b : TextQueues.Banners) banners += b.Life > 0;
        EXPECT_EQ(banners, c.Caption ? 1 : 0);
    }
    ClearTexts();
    // The caption takes its position, size and life unchanged from the step's fields.
    ScriptInput(Script, 8);
    const Banner* caption = FindBanner(Sj<"ﾏｳｽ">);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->X, 32);
    EXPECT_EQ(caption->Y, 80);
    EXPECT_EQ(caption->Size, 30);
    EXPECT_EQ(caption->Life, 64);
}

TEST(EventKitScript, TheDemonstrationStandsStillInItsRangesInclusive) {
    struct Case {
        i32 Mode;
        bool Still;
    };
    const Case cases[] = {{104, false}, {105, true}, {155, true}, {156, false}, {290, true}, {330, true}, {331, false}};
    for (const Case& c : cases) EXPECT_EQ(ScriptStandsStill(Script, c.Mode), c.Still) << c.Mode;
}

// ----------------------------------------------------------------- attempts

TEST(EventKitAttempts, TheBestIsTheEarliestOfEqualScores) {
    struct Case {
        std::array<i32, 3> Scores;
        i32 Best;
    };
    // Scores holds the attempts at indices 1 to 3 and ties go to the earliest, so 5, 5, 5 gives 1,
    // -4, -2, -2 gives 2, and all zeros give 1.
    const Case cases[] = {
        {{3, 5, 4}, 2}, {{5, 5, 5}, 1}, {{0, 0, 7}, 3}, {{-4, -2, -2}, 2}, {{0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        AttemptSeries series;
        for (int k = 0; k < 3; ++k) series.Scores[static_cast<std::size_t>(k + 1)] = c.Scores[static_cast<std::size_t>(k)];
        EXPECT_EQ(BestAttempt(series), c.Best) << c.Scores[0] << " " << c.Scores[1] << " " << c.Scores[2];
    }
}

TEST(EventKitAttempts, CaptionsNameTheAttempt) {
    EXPECT_EQ(AttemptCaption(1), Sj<"ｲｯｶｲﾒ">);
    EXPECT_EQ(AttemptCaption(2), Sj<"ﾆｶｲﾒ">);
    EXPECT_EQ(AttemptCaption(3), Sj<"ｻﾝｶｲﾒ">);
    EXPECT_EQ(AttemptCaption(0), Sj<"ｲｯｶｲﾒ">) << "any other attempt shows the first";
    EXPECT_EQ(AttemptCaption(4), Sj<"ｲｯｶｲﾒ">);
}

// A fixture of its own, so the banners each test looks up start from a freshly started core.
class EventKitResult : public EventFixture {};

TEST_F(EventKitResult, TheSeriesShowsEarlierScoresAndMarksTheBest) {
    // Attempt 3 is under way, so only the two earlier scores are posted, each row 32 units lower;
    // each text ends at the right edge at 32 units per character, so "12" starts at 576 and "7" at
    // 608.
    AttemptSeries series{.Attempt = 3, .Scores = {0, 12, 7, 12}};
    PostEarlierScores(series, PostPlainAttemptScore);
    const Banner* first = FindBanner(Sj<"12">);
    const Banner* second = FindBanner(Sj<"7">);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->X, 640 - 64);
    EXPECT_EQ(first->Y, 0);
    EXPECT_EQ(second->X, 640 - 32);
    EXPECT_EQ(second->Y, 32);
    EXPECT_EQ(second->Life, 960);

    EXPECT_EQ(PostSeriesResult(series, PostPlainAttemptScore), 12);
    const Banner* best = FindBanner(Sj<"ﾕｱﾍﾞｽﾄ">);
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->Y, 0) << "the first of the two twelves is the best";
    int thirdRow = 0;
    // Counts the live "12" banners on the third row, Y 64: the series result adds the third
    // attempt's score there exactly once.
    for (const Banner& b : TextQueues.Banners) thirdRow += b.Life > 0 && b.Y == 64 && b.Text == std::string_view(Sj<"12">);
    EXPECT_EQ(thirdRow, 1);
}

TEST_F(EventKitResult, AResultEndsOnAPressAfterItsMinimumOrByItselfButNotDuringTheNameEntryOrInAClip) {
    struct Case {
        i32 T;
        bool Pressed, NameEntryOpen, Clip, Ends;
    };
    // With a minimum of 160 and a maximum of 410, a press ends the result only from 161 on and no
    // press ends it only from 411 on; an open name entry or a running clip holds it even at 500
    // with a press.
    const Case cases[] = {
        {160, true, false, false, false}, {161, true, false, false, true}, {161, false, false, false, false},
        {410, false, false, false, false}, {411, false, false, false, true}, {500, true, true, false, false},
        {500, true, false, true, false},
    };
    for (const Case& c : cases) {
        NameEntry.NameEntryOpen = c.NameEntryOpen;
        EventClip.Active = c.Clip;
        EXPECT_EQ(ResultEnds(c.T, 160, 410, c.Pressed), c.Ends)
            << c.T << " " << c.Pressed << " " << c.NameEntryOpen << " " << c.Clip;
    }
    // NameEntry and EventClip are globals, so both are put back for the tests that follow.
    NameEntry.NameEntryOpen = false;
    EventClip.Active = false;
}

TEST_F(EventKitResult, TheChallengeRunGoesOnInTheTablesOrderAndEndsAtTheTitleOtherwise) {
    struct Case {
        EventIndex From;
        bool Challenge;
        i32 Scene;  // what follows
    };
    // The successor is the next entry of GameEvents, entered at its title card, which is its
    // PlayId plus one; past the last entry the run goes to the final result.
    const Case cases[] = {
        {EventKak, true, GameEvents[EventTob]->PlayId + 1},  // the next event's title card
        {EventOok, true, GameEvents[EventHng]->PlayId + 1},
        {EventGfi, true, SceneFinalResult},                  // after the last one
        {EventKak, false, SceneTitle},                       // a single event
        {EventGfi, false, SceneTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.From));
        // Entering the event's own play first makes LeaveEvent start from the scene a real result
        // would leave.
        SetScene(GameEvents[c.From]->PlayId);
        Scenes.ChallengeMode = c.Challenge;
        LeaveEvent(*GameEvents[c.From]);
        EXPECT_EQ(CurrentScene(), c.Scene);
        // The challenge flag survives only while the run goes on, to a title card or to the final
        // result; reaching the title clears it.
        EXPECT_EQ(Scenes.ChallengeMode, c.Scene != SceneTitle);
    }
    // An event the table does not list has no successor: the run ends at the title.
    EXPECT_EQ(ChallengeSuccessor(Recorder), nullptr);
    // The flag is set again so that leaving the unlisted event shows the run being ended rather
    // than one already off.
    Scenes.ChallengeMode = true;
    LeaveEvent(Recorder);
    EXPECT_EQ(CurrentScene(), SceneTitle);
    EXPECT_FALSE(Scenes.ChallengeMode);
}

TEST_F(EventKitResult, ChallengePointsAreStoredAndShownOnlyInTheRun) {
    const EventExport& ook = *GameEvents[EventOok];
    Scenes.ChallengeMode = false;
    AwardChallengePoints(ook, 1234);
    EXPECT_EQ(Challenge.Points[EventOok], 0);
    EXPECT_FALSE(HasBanner(Sj<"ﾃﾝ">));

    Scenes.ChallengeMode = true;
    AwardChallengePoints(ook, 1234);
    EXPECT_EQ(Challenge.Points[EventOok], 1234);
    const Banner* points = FindBanner(Sj<"1234">);
    ASSERT_NE(points, nullptr);
    // The points text ends at PointsRightX: four digits at 50 units each start 200 units to its
    // left, and the unit text starts at PointsRightX itself.
    EXPECT_EQ(points->X, ook.PointsRightX - 4 * 50);
    EXPECT_EQ(points->Y, 420);
    const Banner* unit = FindBanner(Sj<"ﾃﾝ">);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->X, ook.PointsRightX);
    const Banner* name = FindBanner(ook.ShortName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->X, 0);
    EXPECT_EQ(name->Y, 428);
}

// -------------------------------------------------------------- the course

TEST(EventKitCourse, APositionPastItsLinkMovesOnToTheLinksItPassed) {
    struct Case {
        // A function pointer lets both wrap helpers share one table of cases.
        void (*Wrap)(i32&, i32&);
        i32 Offset;
        i32 Index, OffsetAfter;  // from link 100
    };
    // A link is 32 units long here: WrapLink moves at most one link per call, so 70 leaves link
    // 101 with 38, while WrapLinks goes on while a whole link remains, so 1000 = 31 × 32 + 8
    // reaches link 131 with 8.
    const Case cases[] = {
        // WrapLink: one link either way, once per call.
        {WrapLink, 0, 100, 0},   {WrapLink, 31, 100, 31}, {WrapLink, -31, 100, -31}, {WrapLink, 32, 101, 0},
        {WrapLink, -32, 99, 0},  {WrapLink, -40, 99, -8}, {WrapLink, 70, 101, 38},   {WrapLink, -70, 99, -38},
        // WrapLinks: forwards by every whole link passed; backwards not at all.
        {WrapLinks, 31, 100, 31}, {WrapLinks, 32, 101, 0}, {WrapLinks, 70, 102, 6},
        {WrapLinks, 1000, 131, 8}, {WrapLinks, -40, 100, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.Wrap == WrapLink ? "WrapLink " : "WrapLinks ") << c.Offset);
        i32 index = 100, offset = c.Offset;
        c.Wrap(index, offset);
        EXPECT_EQ(index, c.Index);
        EXPECT_EQ(offset, c.OffsetAfter);
    }
}

TEST(EventKitCourse, AStepCountsEveryEightUnits) {
    struct Case {
        i32 Distance;
        i32 Count, DistanceAfter;  // from a count of 3
    };
    // CountStep adds one to the count once the distance reaches 8 and sets the distance back to 0,
    // so 30 counts once, not three times; below 8 nothing changes.
    const Case cases[] = {{0, 3, 0}, {7, 3, 7}, {8, 4, 0}, {30, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Distance);
        i32 distance = c.Distance, count = 3;
        CountStep(distance, count);
        EXPECT_EQ(count, c.Count);
        EXPECT_EQ(distance, c.DistanceAfter);
    }
}

}  // namespace
}  // namespace pek
