// An event is one record: a sixth event, made for this test only, joins the
// game through the scene table alone, and the dispatcher, its start command,
// the attract cycle, the challenge run's hand-over, the pause and the trace
// all find it there; the kit builds its starts, its title card, its
// instructions and its clip from the fields of its record.
#include <array>
#include <string>

#include "event_fixture.h"
#include "program/game_start.h"
#include "render/pen.h"

namespace pek {
namespace {

// The test event's own record, scene ids and routines: a course, a reset, an
// update and the drawing of its world; the kit builds the rest.
struct SixthStateRecord {
    i32 Phase = 0;
    i32 Mode = 0;
    i32 Updates = 0;
    bool Drawn = false;
    std::array<i32, 3> Marks{};
    i32 Zoom = 256;
};
SixthStateRecord SixthState;
i32 SixthCourses = 0;  // courses laid

constexpr i32 SixthPlay = 20, SixthAttract = -9;

void SixthCourse() {
    SixthCourses += 1;
    for (Link& link : Chain.Links) link = Link{};
}
void SixthReset(i32 mode) { SixthState = SixthStateRecord{.Mode = mode}; }
void SixthUpdate() {
    SixthState.Updates += 1;
    SixthState.Phase += 2;
    SixthState.Marks[static_cast<std::size_t>(SixthState.Updates % 3)] = SixthState.Updates;
}
void SixthDraw() {
    SixthState.Drawn = true;
    MoveToScreen(0, 240);
    LineToScreen(639, 240);
}
void SixthNothing() {}
i32 SixthPoints(i32 result) { return result * 2; }

constexpr TraceField SixthTrace[] = {
    TraceNumber("Phase", SixthState.Phase),
    TraceNumber("Mode", SixthState.Mode),
    TraceNumber("Updates", SixthState.Updates),
    TraceFlag("Drawn", SixthState.Drawn),
    TraceNumbers("Marks", SixthState.Marks),
};

extern const EventExport SixthEvent;
constinit const EventExport SixthEvent = KitEvent<SixthEvent>({
    .Code = "Tst",
    .Title = Sj<"ﾃｽﾄｲﾍﾞﾝﾄ">,
    .ShortName = Sj<"ﾃｽﾄ">,
    .PlayId = SixthPlay,
    .AttractId = SixthAttract,
    .BuildCourse = SixthCourse,
    .Reset = SixthReset,
    .Update = SixthUpdate,
    .DrawWorld = SixthDraw,
    .Zoom = &SixthState.Zoom,
    .TitleCardX = 100,
    .TitleCardDraw = SixthNothing,
    .Instructions = {.LastTick = 30, .FirstCounter = 1},
    .Phase = &SixthState.Phase,
    .Mode = &SixthState.Mode,
    .ClearRecord = [] { SixthState = {}; },
    .Trace = SixthTrace,
    .Points = SixthPoints,
    .PointsRightX = 500,
});

class SixthEventTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        SixthState = {};
        SixthCourses = 0;
        for (std::size_t i = 0; i < EventCount; ++i) events[i] = GameEvents[i];
        events[EventCount] = &SixthEvent;
        table = GameScenes;
        table.Events = events;
        previous = UseSceneTable(&table);
    }
    void TearDown() override {
        UseSceneTable(previous);
        EventFixture::TearDown();
    }
    std::array<const EventExport*, EventCount + 1> events{};
    SceneTable table{};
    const SceneTable* previous = nullptr;
};

TEST_F(SixthEventTest, ItsStartCommandStartsItAndTheDispatcherRunsItsRoutines) {
    StartEvent(EventCount);
    EXPECT_EQ(CurrentScene(), SixthPlay);
    EXPECT_TRUE(host.CursorCaptured) << "its play took the cursor";
    EXPECT_EQ(CurrentEvent(), &SixthEvent);
    Ticks(4);
    EXPECT_EQ(SixthState.Updates, 4);
    EXPECT_TRUE(SixthState.Drawn);
    EXPECT_EQ(CurrentEventPhase(), 8);

    // Its pause and resume are the dispatcher's.
    TogglePause();
    EXPECT_EQ(CurrentScene(), ScenePaused);
    Ticks(3);
    EXPECT_EQ(SixthState.Updates, 4) << "nothing runs while paused";
    TogglePause();
    EXPECT_EQ(CurrentScene(), SixthPlay);
    EXPECT_TRUE(host.CursorCaptured);

    // The five events' start commands are where they were.
    for (int index = 0; index < EventCount; ++index) {
        StartEvent(index);
        EXPECT_EQ(CurrentScene(), GameEvents[static_cast<std::size_t>(index)]->PlayId);
    }
}

TEST_F(SixthEventTest, ItsTraceFieldsFollowItsRecord) {
    StartEvent(EventCount);
    Ticks(4);
    EXPECT_EQ(TraceRunningState(),
              " Phase=8 Mode=0 Updates=4 Drawn=1 Marks=3,4,2 ChallengeMode=0 ChallengePoints=0,0,0,0,0,0");
}

TEST_F(SixthEventTest, TheAttractCycleAndTheChallengeRunTakeItInItsTurn) {
    // The attract counter picks it as the sixth of six.
    StartAttractPlay(EventCount);
    EXPECT_EQ(CurrentScene(), SixthAttract);
    EXPECT_EQ(SixthState.Mode, -1);
    StartAttractPlay(EventCount + 1);
    EXPECT_EQ(CurrentScene(), GameEvents[EventKak]->AttractId);

    // The challenge run goes from the fire escape to its title card, and from
    // it to the final result, with its points and its row.
    Scenes.ChallengeMode = true;
    LeaveEvent(*GameEvents[EventGfi]);
    EXPECT_EQ(CurrentScene(), SixthPlay + 1);
    Ticks(170);
    EXPECT_EQ(CurrentScene(), SixthPlay + 2) << "its title card ends as every title card does";
    AwardChallengePoints(SixthEvent, SixthEvent.Points(21));
    EXPECT_EQ(Challenge.Points[EventCount], 42);
    EXPECT_TRUE(HasBanner(Sj<"ﾃｽﾄ">));
    LeaveEvent(SixthEvent);
    EXPECT_EQ(CurrentScene(), SceneFinalResult);
    Ticks(100);
    EXPECT_TRUE(HasBanner(Sj<"ﾃｽﾄ">)) << "its row on the final result";
}

TEST_F(SixthEventTest, TheKitBuildsItsTitleCardInstructionsAndClipFromItsFields) {
    SixthEvent.StartTitleCard();
    EXPECT_EQ(CurrentScene(), SixthPlay + 1);
    Tick();
    const Banner* title = FindBanner(SixthEvent.Title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->X, 100) << "at its TitleCardX";
    EXPECT_EQ(title->Y, 200);
    EXPECT_EQ(SixthState.Phase, 1) << "the card counts its ticks in Phase";

    // A press: the instructions on its course, reset with its first counter,
    // its update under the heading until the counter passes its LastTick.
    Tick(0, Button::Press);
    EXPECT_EQ(CurrentScene(), SixthPlay + 2);
    EXPECT_EQ(SixthCourses, 1);
    EXPECT_EQ(SixthState.Mode, 1);
    EXPECT_TRUE(SixthState.Drawn) << "its world in the instructions' frame";
    Ticks(29);
    EXPECT_EQ(CurrentScene(), SixthPlay + 2);
    EXPECT_EQ(SixthState.Updates, 29);
    EXPECT_TRUE(HasBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj));
    Tick();
    EXPECT_EQ(CurrentScene(), SixthPlay) << "play in the tick that passes LastTick";
    EXPECT_EQ(SixthCourses, 2);

    // The saver's clip: its attract scene, already running, with the Mode
    // the clip before left.
    SixthState.Mode = -77;
    SixthEvent.BeginClip();
    EXPECT_EQ(CurrentScene(), SixthAttract);
    EXPECT_EQ(SixthState.Phase, RunningPhase);
    EXPECT_EQ(SixthState.Mode, -77);
    EXPECT_EQ(SixthCourses, 3);
}

}  // namespace
}  // namespace pek
