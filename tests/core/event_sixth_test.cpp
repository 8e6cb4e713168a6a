// An event is one record: a sixth event, made for this test only, joins the
// game through the scene table alone, and the dispatcher, its start command,
// the attract cycle, the challenge run's hand-over, the pause, the trace, the
// menu, the high-score tables, the start names and the saver's clips all find
// it there; the kit builds its starts, its title card, its instructions and
// its clip from the fields of its record.
#include <array>
#include <filesystem>
#include <string>

#include "api/pek.h"
#include "event_fixture.h"
#include "program/game_start.h"
#include "program/saver_start.h"
#include "render/pen.h"
#include "saver/saver.h"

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

// Its own table, with a number and a place in the files' order no other
// table has.
constexpr i32 SixthTableNumber = 6;
constinit const ScoreTableInfo SixthScoreTable{
    .Id = SixthTableNumber,
    .FileName = "tst.hsc",
    .FileOrder = 6,
    .LowerIsBetter = false,
    .DefaultScore = 0,
    .Unit = ScoreUnit::Points,
    .Title = "てすとのひょう",
    .MenuText = "てすと",
    .MenuName = "",
};

extern const EventExport SixthEvent;
constinit const EventExport SixthEvent = KitEvent<SixthEvent>({
    .Code = "Tst",
    .MenuText = "てすと",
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
    .ScoreTable = &SixthScoreTable,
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
        ResetAllHighScores();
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

const api::MenuEntry* MenuItem(const std::vector<api::MenuEntry>& menu, const std::string& name) {
    for (const api::MenuEntry& e : menu)
        if (e.Name == name) return &e;
    return nullptr;
}

// The menu a window builds comes from the table: its play after the five
// (without a function key: F10 ends the game) and its table after theirs.
TEST_F(SixthEventTest, TheMenuListsItsPlayAndItsTable) {
    const std::vector<api::MenuEntry> menu = api::Menu();
    const api::MenuEntry* play = MenuItem(menu, "PlayTst");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Text, "てすと");
    EXPECT_EQ(play->Shortcut, "");
    EXPECT_EQ(play->Action, api::Command::StartEvent);
    EXPECT_EQ(play->Argument, EventCount);
    EXPECT_EQ(play - MenuItem(menu, "K10"), 1) << "right after the fifth event";
    const api::MenuEntry* table = MenuItem(menu, "TableTst");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Action, api::Command::ShowTable);
    EXPECT_EQ(table->Argument, SixthTableNumber);
    EXPECT_EQ(table - MenuItem(menu, "K11"), 1);

    api::RunCommand(play->Action, play->Argument);
    EXPECT_EQ(CurrentScene(), SixthPlay);
    api::RunCommand(table->Action, table->Argument);
    ASSERT_FALSE(host.ShownTables.empty());
    EXPECT_EQ(host.ShownTables.back().Title, "てすとのひょう");
    EXPECT_EQ(host.ShownTables.back().ScoreText[0], "0ﾃﾝ");
    const std::vector<std::string> names = api::StartNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "TstStartPlay"), names.end());
}

// Its table is read and written with the others, last in the files' order,
// and its result enters it.
TEST_F(SixthEventTest, ItsTableIsKeptWithTheOthers) {
    const ScoreTableList tables = ScoreTablesInFileOrder();
    ASSERT_EQ(tables.Count, 7u);
    EXPECT_EQ(tables.Tables[6], &SixthScoreTable);
    host.NameAnswer = "ﾃｽﾄ";
    EXPECT_EQ(EnterHighScore(SixthScoreTable, 40), 1);

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "pek_sixth_table";
    fs::remove_all(dir);
    const UserFolders folders{dir.string(), dir.string()};
    EXPECT_TRUE(ShutDownSave(folders).empty());
    EXPECT_EQ(fs::file_size(dir / "tst.hsc"), 780u);
    ResetAllHighScores();
    EXPECT_EQ(TableOf(SixthScoreTable)[0].Score, 0);
    EXPECT_FALSE(LoadHighScores(SixthScoreTable, dir.string()).Damaged);
    EXPECT_EQ(TableOf(SixthScoreTable)[0].Score, 40);
    fs::remove_all(dir);
}

// The saver's title picks a clip among the table's events: the sixth too.
TEST_F(SixthEventTest, TheSaversClipsTakeIt) {
    SceneTable saver = SaverScenes;
    saver.Events = events;
    UseSceneTable(&saver);
    EventClip.Active = true;
    SaverEnterTitle();
    bool seen = false;
    for (int tick = 0; tick < 20000 && !seen; ++tick) {
        Tick();
        seen = CurrentScene() == SixthAttract;
    }
    EXPECT_TRUE(seen) << "no clip of the sixth event in 20000 ticks";
    EventClip = EventClipState{};
}

}  // namespace
}  // namespace pek
