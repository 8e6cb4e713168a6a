// The event kit: a tick's power and button states through the real input
// path, instruction scripts, the three-attempt series, the result's leaving
// rule and the challenge run's successor.
#include <array>
#include <limits>

#include "event_fixture.h"
#include "title/title.h"

namespace pek {
namespace {

TEST(EventKitPower, TravelBecomesPowerRoundedToTheNearestStepOf128) {
    struct Case {
        i32 Travel;
        i32 Power;
    };
    const i32 max = std::numeric_limits<i32>::max();
    const Case cases[] = {
        {0, 0}, {63, 0}, {64, 1}, {191, 1}, {192, 2}, {3840, 30},
        // Near the int32 limit the sum with 64 must not wrap to a negative power.
        {2147483583, 16777215}, {2147483584, 16777216}, {max, 16777216},
    };
    Input.TravelDivisor = 128;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Travel);
        EXPECT_EQ(TravelPower(c.Travel), c.Power);
    }
}

class EventKitInput : public EventFixture {};

// A scene that records what LiveInput gives each tick.
std::vector<EventInput> Seen;
void RecordInput() { Seen.push_back(LiveInput()); }
void CaptureAndRecord() {
    CaptureMouse();
    SetScene(SceneKakPlay);
}

TEST_F(EventKitInput, TheButtonIsPressedOnceThenHeldUntilReleased) {
    SceneTable table;
    table.Events[EventKak] = {.PlayId = SceneKakPlay, .Update = RecordInput};
    const SceneTable* previous = UseSceneTable(&table);
    CaptureAndRecord();
    Seen.clear();

    Tick(640, Button::Hold);   // down: a press
    Tick(0, Button::Hold);     // still down: held
    Tick(0, Button::Hold);
    Tick(0, Button::Up);
    Tick(0, Button::Press);
    Tick(0, Button::Press);    // released and pressed again between ticks

    const i32 expected[] = {ActionPressed, ActionHeld, ActionHeld, ActionUp, ActionPressed, ActionPressed};
    ASSERT_EQ(Seen.size(), std::size(expected));
    for (std::size_t i = 0; i < Seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Seen[i].Button, expected[i]);
        EXPECT_EQ(Seen[i].Pressed(), expected[i] == ActionPressed);
        EXPECT_EQ(Seen[i].Down(), expected[i] != ActionUp);
    }
    EXPECT_EQ(Seen[0].Power, 5);
    EXPECT_EQ(Seen[1].Power, 0);
    UseSceneTable(previous);
}

TEST_F(EventKitInput, TravelIsNotReadWhileTheCursorIsFree) {
    SceneTable table;
    table.Events[EventKak] = {.PlayId = SceneKakPlay, .Update = RecordInput};
    const SceneTable* previous = UseSceneTable(&table);
    SetScene(SceneKakPlay);
    Seen.clear();
    Tick(5000, Button::Up);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].Power, 0);
    UseSceneTable(previous);
}

// ------------------------------------------------------------------ scripts

constexpr ScriptStep Steps[] = {
    {.At = 8, .Caption = Sj<"ﾏｳｽ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    ScriptPress(103),
    {.At = 103, .Caption = Sj<"ﾎﾞﾀﾝ">, .X = 220, .Y = 120, .Size = 30, .Life = 74},
};
constexpr ScriptRange Stills[] = {{105, 155}, {290, 330}};
constexpr InstructionScript Script{.Steps = Steps, .Standstills = Stills};

TEST_F(EventKitInput, AScriptPostsItsCaptionsAndPressesByCounterValue) {
    struct Case {
        i32 Mode;
        bool Pressed;
        const char* Caption;  // UTF-8 of the caption posted, or ""
    };
    const Case cases[] = {{7, false, ""}, {8, false, "ﾏｳｽ"}, {9, false, ""}, {103, true, "ﾎﾞﾀﾝ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mode);
        ClearTexts();
        const EventInput in = ScriptInput(Script, c.Mode);
        EXPECT_EQ(in.Pressed(), c.Pressed);
        EXPECT_EQ(in.Power, 0);
        int banners = 0;
        for (const Banner& b : TextQueues.Banners) banners += b.Life > 0;
        EXPECT_EQ(banners, std::string(c.Caption).empty() ? 0 : 1);
    }
    ClearTexts();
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

class EventKitResult : public EventFixture {};

TEST_F(EventKitResult, TheSeriesShowsEarlierScoresAndMarksTheBest) {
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
    for (const Banner& b : TextQueues.Banners) thirdRow += b.Life > 0 && b.Y == 64 && b.Text == std::string_view(Sj<"12">);
    EXPECT_EQ(thirdRow, 1);
}

TEST_F(EventKitResult, AResultEndsOnAPressAfterItsMinimumOrByItselfButNotDuringTheNameEntry) {
    struct Case {
        i32 T;
        bool Pressed, NameEntryOpen, Ends;
    };
    const Case cases[] = {
        {160, true, false, false}, {161, true, false, true}, {161, false, false, false},
        {410, false, false, false}, {411, false, false, true}, {500, true, true, false},
    };
    for (const Case& c : cases) {
        NameEntry.NameEntryOpen = c.NameEntryOpen;
        EXPECT_EQ(ResultEnds(c.T, 160, 410, c.Pressed), c.Ends) << c.T << " " << c.Pressed << " " << c.NameEntryOpen;
    }
    NameEntry.NameEntryOpen = false;
}

// Start routines that only say that they ran.
int Started = 0;
void StartTobCard() { Started = 2; }
void StartFinal() { Started = 16; }

TEST_F(EventKitResult, TheChallengeRunGoesOnInTheTablesOrderAndEndsAtTheTitleOtherwise) {
    SceneTable table;
    table.Events[EventTob].StartTitleCard = StartTobCard;
    table.StartFinalResult = StartFinal;
    const SceneTable* previous = UseSceneTable(&table);
    struct Case {
        EventIndex From;
        bool Challenge;
        int Started;  // 0: the title
    };
    const Case cases[] = {
        {EventKak, true, 2}, {EventKak, false, 0}, {EventGfi, true, 16},
        {EventTob, true, 0},  // ook's title card is missing: the run ends at the title
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.From));
        Started = 0;
        SetScene(SceneKakPlay);
        Scenes.ChallengeMode = c.Challenge;
        LeaveEvent(c.From);
        EXPECT_EQ(Started, c.Started);
        if (c.Started == 0) {
            EXPECT_EQ(CurrentScene(), SceneTitle);
            EXPECT_FALSE(Scenes.ChallengeMode);
        }
    }
    UseSceneTable(previous);
}

TEST_F(EventKitResult, ChallengePointsAreStoredAndShownOnlyInTheRun) {
    Scenes.ChallengeMode = false;
    AwardChallengePoints(EventOok, Sj<"ｵｵｵｶ">, 1234, 520);
    EXPECT_EQ(Challenge.Points[EventOok], 0);
    EXPECT_FALSE(HasBanner(Sj<"ﾃﾝ">));

    Scenes.ChallengeMode = true;
    AwardChallengePoints(EventOok, Sj<"ｵｵｵｶ">, 1234, 520);
    EXPECT_EQ(Challenge.Points[EventOok], 1234);
    const Banner* points = FindBanner(Sj<"1234">);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->X, 520 - 4 * 50);
    EXPECT_TRUE(HasBanner(Sj<"ﾃﾝ">));
    EXPECT_TRUE(HasBanner(Sj<"ｵｵｵｶ">));
}

// -------------------------------------------------------------- the course

TEST(EventKitCourse, ALinkWrapsOncePerCallAndStepsCountEveryEightUnits) {
    i32 index = 10, offset = 61;
    WrapLink(index, offset);
    EXPECT_EQ(index, 11);
    EXPECT_EQ(offset, 29);
    WrapLink(index, offset);
    EXPECT_EQ(index, 11) << "31 or less stays on its link";

    i32 distance = 7, count = 3;
    CountStep(distance, count);
    EXPECT_EQ(count, 3);
    distance = 8;
    CountStep(distance, count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(distance, 0);
}

}  // namespace
}  // namespace pek
