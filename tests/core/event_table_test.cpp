// The five events through the table that lists them: what every event does
// alike (its starts and first frame, title card and instructions, the leaving
// and the fade of its result, its result under an open name entry, the
// challenge run's points and hand-over), run for each entry of GameEvents,
// with a small table of what only the event itself knows: where its name
// stands, its instructions' counter and script, how its play reaches its
// result and when that result may be left and fades, and how its play reaches
// a result that ranks. The rules that differ from event to event stay in each
// event's own tests.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "gfi_fixture.h"
#include "hng_fixture.h"
#include "kak_fixture.h"
#include "ook_fixture.h"
#include "tob_fixture.h"

namespace pek {
namespace {

// What a play brought to its result: the score it enters into the event's
// table and its points in the challenge run.
struct Outcome {
    i32 Entered = 0, Points = 0;
};

// A caption of the instructions' script: up after the tick that processes
// Counter, not after the one before.
struct CaptionAt {
    i32 Counter = 0;
    std::string_view Text;
};
// The Phase after the tick that processes Counter.
struct PhaseAt {
    i32 Counter = 0, Phase = 0;
};

struct InstructionsCase {
    // The counter (Mode) runs from First to Last; play starts in Last's tick.
    i32 First = 0, Last = 0;
    bool ClearTexts = true;  // their start clears the texts
    std::vector<CaptionAt> Captions{};
    std::vector<PhaseAt> Phases{};
    // Over these counters nothing of the demonstration moves but
    // MovedByTheScript (a field of its trace that the script's input moves
    // regardless); in every other tick something does.
    std::vector<ScriptRange> Standstills{};
    std::string_view MovedByTheScript{};
    std::string_view Readout{};  // the label of play's readout, never up in the demonstration
};

// The result after play, on its clock: Sign x Phase (the race's Phase counts
// down from -1, the others' up), which goes on by 1 a tick.
struct ResultCase {
    void (*Reach)(EventFixture&) = nullptr;  // from play's start to the result's first tick
    i32 Sign = 1;
    i32 Minimum = 0, Maximum = 0;  // a press leaves once the clock is past Minimum, by itself past Maximum
    i32 FadeFrom = 0;              // the world fades by 4 a tick once the clock is past this
};

struct EventCase {
    int Index = 0;   // in GameEvents
    i32 TitleX = 0;  // the title card's name stands at (TitleX, 200)
    InstructionsCase Instructions{};
    const i32* Attempt = nullptr;  // the counter of a three-attempt series; null: none
    struct {
        i32 Link = -1, Shape = 0;
    } PlayMark{};  // a link shape that only play's course has; Link -1: none
    ResultCase Result{};
    // From play's start to the tick in which the result awards the points and
    // enters a score that ranks (the name entry opens in it).
    Outcome (*PlayToTheResult)(EventFixture&) = nullptr;
    i32 EntryPhase = 0;  // the result's Phase after that tick
    i32 PhaseStep = 1;   // how the result's Phase counts on
    std::optional<i32> LastResultPhase{};  // where it stops counting; none: never
};

const EventCase Events[] = {
    {.Index = EventKak,
     .TitleX = 50,
     .Instructions = {.First = 1,
                      .Last = 520,
                      .ClearTexts = false,
                      .Captions = {{16, Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃﾊｼﾘﾏｼｮｳ">},
                                   {110, Sj<"ﾀﾞﾝｻｶﾞﾐｴﾀﾗﾎﾞﾀﾝﾃﾞｼﾞｬﾝﾌﾟ">},
                                   {220, Sj<"ﾀﾞﾝｻﾆｿﾉﾏﾏﾂｯｺﾑﾄｵｿｸﾅﾙ">},
                                   {400, Sj<"ｿﾝﾅﾄｺﾛﾃﾞｽ">}},
                      .Readout = Sj<"ﾏｲﾆﾁ">},
     .Result = {.Reach = [](EventFixture& f) { RunToGoal(f); },
                .Sign = -1,
                .Minimum = 160,
                .Maximum = 410,
                .FadeFrom = 200},
     .PlayToTheResult = [](EventFixture& f) {
         EXPECT_EQ(RunToGoal(f), 817) << "the fastest race";
         f.Ticks(159);  // from the goal's Phase -1
         return Outcome{.Entered = 817 * 33, .Points = 12812};
     },
     .EntryPhase = -160,
     .PhaseStep = -1},
    {.Index = EventTob,
     .TitleX = 100,
     .Instructions = {.First = 0,
                      .Last = 460,
                      .Captions = {{8, Sj<"ﾏｳｽｸﾞﾘｸﾞﾘﾃﾞｶﾙｸﾊｼﾘﾏｼｮｳ">}, {276, Sj<"ｲﾁﾊﾞﾝｳｴﾉﾀﾞﾝｶﾞﾌｯﾃｸﾙ">}},
                      // The script's presses: the take-off at 103, the last tier at 280.
                      .Phases = {{102, RunningPhase}, {103, 49}, {279, 55}, {280, 56}},
                      .Standstills = {{105, 155}, {290, 330}},
                      .Readout = Sj<"ﾏｲﾆﾁ">},
     .Attempt = &TobState.Series.Attempt,
     .Result = {.Reach = [](EventFixture&) { CloseAttemptAt(60, 1, 5); },  // the closing
                .Minimum = 120,
                .Maximum = 370,
                .FadeFrom = 100},
     .PlayToTheResult = [](EventFixture& f) {
         TobState.Series.Scores = {0, 2, 1, 0};
         CloseAttemptAt(120, 3, 0);
         f.Tick();
         return Outcome{.Entered = 2, .Points = 3529};
     },
     .EntryPhase = 120,
     .LastResultPhase = 511},  // the last closing phase; the crash's follow
    {.Index = EventOok,
     .TitleX = 128,
     .Instructions = {.First = 0,
                      .Last = 460,
                      .Captions = {{8, Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃｶﾗﾀﾞｦｶﾀﾑｹ">},
                                   {70, Sj<"ｱﾙﾃｲﾄﾞｶﾀﾑｲﾀﾗ">},
                                   {141, Sj<"ﾎﾞﾀﾝﾃﾞﾋｷﾖｾﾛ">},
                                   {241, Sj<"ｺﾚｦｸﾘｶｴｼﾃﾄﾞﾝﾄﾞﾝﾋｯﾊﾟﾚ">},
                                   {360, Sj<"ﾃｷﾓﾋｯﾊﾟﾙﾉﾃﾞﾕﾀﾞﾝｽﾙﾅ">}},
                      .Standstills = {{70, 140}, {155, 240}},
                      .MovedByTheScript = "Drive",
                      .Readout = Sj<"ｱﾄ">},
     .PlayMark = {.Link = 450, .Shape = 6},  // the finish mark
     .Result = {.Reach = [](EventFixture& f) { FinishIn(f, 50); }, .Minimum = 160, .Maximum = 410, .FadeFrom = 128},
     .PlayToTheResult = [](EventFixture& f) {
         FinishIn(f, 228);
         f.Ticks(95);  // from the finish's Phase 65
         return Outcome{.Entered = 228 * 33, .Points = 19936};
     },
     .EntryPhase = 160},
    {.Index = EventHng,
     .TitleX = 200,
     .Instructions = {.First = 1,
                      .Last = 360,
                      .Captions = {{8, Sj<"ﾏｳｽｸﾞﾘｸﾞﾘﾃﾞﾋﾄｦﾏﾜｼﾏｽ">},
                                   {64, Sj<"ｶﾞｹﾉﾊｼｷﾞﾘｷﾞﾘﾏﾃﾞﾈﾊﾞｯﾃ">},
                                   {230, Sj<"ﾎﾞﾀﾝｦｵｽﾅｶﾞｻﾃﾞ">},
                                   {235, Sj<"ｶｸﾄﾞｶﾞﾁｮｳｾｲﾃﾞｷﾙ">}},
                      // The script's press at 120, its held button released after 290.
                      .Phases = {{119, RunningPhase}, {120, HngAiming}, {230, HngAiming}, {290, HngAiming},
                                 {291, HngFlight}},
                      .Standstills = {{121, 230}, {235, 280}},
                      .MovedByTheScript = "SwingSpeed",
                      .Readout = Sj<"ﾏｲﾋﾞｮｳ">},
     .Attempt = &HngState.Series.Attempt,
     .Result = {.Reach =
                    [](EventFixture& f) {
                        RunCaption(f);
                        RunToResult(f);  // a ring-out
                    },
                .Minimum = 150,
                .Maximum = 400,
                .FadeFrom = 128},
     .PlayToTheResult = [](EventFixture& f) {
         FinishAttempt(f, 384);
         FinishAttempt(f, 500);
         ScoreAttempt(f, -3);
         return Outcome{.Entered = 13 * 500, .Points = 3155};
     },
     .EntryPhase = 150},
    {.Index = EventGfi,
     .TitleX = 128,
     .Instructions = {.First = 0,
                      .Last = 520,
                      .Captions = {{8, Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃﾊｼﾚ">},
                                   {80, Sj<"ﾀﾞｯｼｭﾂｼﾃｶﾗﾓﾏｳｽｦﾔｽﾒﾙﾅ">},
                                   {175, Sj<"ｷｭｳｼｭﾂﾀｲﾉﾏｯﾄｦﾖｸﾐﾃ">},
                                   {240, Sj<"ｲﾁﾊﾞﾝﾀﾜﾝﾀﾞﾄｺﾛﾃﾞﾎﾞﾀﾝｦｵｾ">},
                                   {350, Sj<"ｼﾞｬﾝﾌﾟﾆｼｯﾊﾟｲｽﾙﾄ">},
                                   {420, Sj<"ｷｭｳｷｭｳｼｬﾆﾀｽｹﾗﾚﾃｵﾜﾘ">}},
                      // Off the roof after the second caption, on the mat when told
                      // to watch it, and the script's press at 281 bounces.
                      .Phases = {{81, GfiAirPhase}, {174, GfiMatPhase}, {280, GfiMatPhase}, {281, GfiAirPhase}},
                      .Standstills = {{175, 225}, {240, 280}},
                      .MovedByTheScript = "Speed",
                      .Readout = Sj<"ﾏｲﾆﾁ">},
     .Result = {.Reach = [](EventFixture& f) { FinishRun(f); }, .Minimum = 140, .Maximum = 390, .FadeFrom = 118},
     .PlayToTheResult = [](EventFixture& f) {
         FinishRun(f);
         while (GfiState.Phase < 140) f.Tick();
         // The distance is what the run's fall and bounce made of it.
         return Outcome{.Entered = 13 * GfiState.Distance, .Points = GfiPoints(GfiState.Distance)};
     },
     .EntryPhase = 140,
     .LastResultPhase = 1001},
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << GameEvents[c.Index]->Code; }

class EventTable : public EventFixture, public ::testing::WithParamInterface<EventCase> {
protected:
    const EventCase& Case() const { return GetParam(); }
    int Index() const { return GetParam().Index; }
    const EventExport& Event() const { return *GameEvents[static_cast<std::size_t>(Index())]; }
    i32 TitleCardId() const { return Event().PlayId + 1; }
    i32 InstructionsId() const { return Event().PlayId + 2; }

    // The event's title card in the challenge run: the run's start for the
    // first event, the start the event before hands over to for the others.
    void StartTitleCardInTheRun() {
        StartChallengeRun();
        if (Index() > 0) Event().StartTitleCard();
    }
};

INSTANTIATE_TEST_SUITE_P(GameEvents, EventTable, ::testing::ValuesIn(Events),
                         [](const ::testing::TestParamInfo<EventCase>& info) {
                             return std::string(GameEvents[static_cast<std::size_t>(info.param.Index)]->Code);
                         });

// ------------------------------------------------------------ the starts

enum class StartKind { Play, Attract, TitleCard, Instructions };
struct Start {
    StartKind Kind;
    std::string_view Name;  // after the event's code, as pekshot finds it
    SceneRoutine EventExport::*Routine;
    bool Captures, AttractBanners;
    i32 FirstFramePhase;  // what the first frame makes of Phase 0
};
constexpr Start Starts[] = {
    {StartKind::Play, "StartPlay", &EventExport::StartPlay, true, false, 1},
    {StartKind::Attract, "StartAttract", &EventExport::StartAttract, false, true, 1},
    {StartKind::TitleCard, "StartTitleCard", &EventExport::StartTitleCard, true, false, 0},
    {StartKind::Instructions, "StartInstructions", &EventExport::StartInstructions, false, false, RunningPhase},
};

TEST_P(EventTable, StartRoutinesResetTheEventAndEnterTheirScene) {
    const EventExport& ev = Event();
    for (const Start& s : Starts) {
        const std::string name = std::string(ev.Code) + std::string(s.Name);
        SCOPED_TRACE(name);
        const SceneRoutine start = FindStartRoutine(name);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start, ev.*s.Routine) << "the name finds the event's own routine";
        // Leftovers: a play under way, then the title with a text of its own.
        ev.StartPlay();
        Ticks(3);
        ASSERT_NE(*ev.Phase, 0);
        EnterTitle();
        *ev.Mode = 77;
        EventWorld.FadeLevel = 12;
        PostBanner("ﾃｽﾄ"_sj, 0, 0, 10, 100);
        start();
        const i32 scenes[] = {ev.PlayId, ev.AttractId, TitleCardId(), InstructionsId()};
        EXPECT_EQ(CurrentScene(), scenes[static_cast<int>(s.Kind)]);
        EXPECT_EQ(*ev.Phase, 0);
        if (s.Kind == StartKind::Play) {
            EXPECT_EQ(*ev.Mode, 0);
        }
        if (s.Kind == StartKind::Attract) {
            EXPECT_EQ(*ev.Mode, -1);
        }
        if (s.Kind == StartKind::Instructions) {
            EXPECT_EQ(*ev.Mode, Case().Instructions.First);
        }
        EXPECT_EQ(EventWorld.FadeLevel, 255);
        if (s.Kind != StartKind::Instructions || Case().Instructions.ClearTexts) {
            EXPECT_FALSE(HasBanner("ﾃｽﾄ"_sj)) << "texts are cleared";
        }
        EXPECT_EQ(host.CursorCaptured, s.Captures);
        EXPECT_EQ(HasBanner(ev.Title), s.AttractBanners);
        EXPECT_EQ(HasBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj), s.AttractBanners);
        Ticks(5);
        EXPECT_NE(*ev.Phase, 0);
        EXPECT_EQ(CurrentEventPhase(), *ev.Phase) << "the trace reports the event's Phase";
    }
    // F5..F9 and the menu's items: the event's play alone.
    EXPECT_EQ(ActiveSceneTable().Events[static_cast<std::size_t>(Index())]->StartPlay, ev.StartPlay);
    StartChallengeRun();
    StartEvent(Index());
    EXPECT_EQ(CurrentScene(), ev.PlayId);
    EXPECT_FALSE(Scenes.ChallengeMode) << "the menu command plays the event alone";
    EXPECT_TRUE(host.CursorCaptured);
}

TEST_P(EventTable, FirstFrameStartsTheCaptionOrTheDemonstration) {
    const EventExport& ev = Event();
    for (const Start& s : Starts) {
        SCOPED_TRACE(s.Name);
        (ev.*s.Routine)();
        ASSERT_EQ(*ev.Phase, 0);
        PaintFrame();
        EXPECT_EQ(*ev.Phase, s.FirstFramePhase);
        PaintFrame();
        EXPECT_EQ(*ev.Phase, s.FirstFramePhase) << "later frames change nothing";
    }
}

// ------------------------------------------- title card and instructions

TEST_P(EventTable, TitleCardAndInstructionsSkipOnAPressOrTimeOut) {
    const EventExport& ev = Event();
    const InstructionsCase& in = Case().Instructions;
    struct Skip {
        const char* Name;
        int PressTick;  // 0: never
        int Ticks;      // ticks the screen stays
    };
    for (const Skip s : {Skip{"press at once", 1, 1}, Skip{"no press", 0, TitleCardLastTick + 1},
                         Skip{"press at 40", 40, 40}}) {
        SCOPED_TRACE(s.Name);
        StartTitleCardInTheRun();
        ASSERT_EQ(CurrentScene(), TitleCardId());
        EXPECT_TRUE(host.CursorCaptured);
        int ticks = 0;
        while (CurrentScene() == TitleCardId() && ticks < 400) {
            ++ticks;
            Tick(0, ticks == s.PressTick ? Button::Press : Button::Up);
            if (CurrentScene() == TitleCardId()) {
                const Banner* name = FindBanner(ev.Title);
                ASSERT_NE(name, nullptr);
                ASSERT_EQ(name->X, Case().TitleX);
                ASSERT_EQ(name->Y, 200);
                ASSERT_EQ(*ev.Phase, ticks) << "the title card counts its ticks";
            }
        }
        EXPECT_EQ(ticks, s.Ticks);
        EXPECT_EQ(CurrentScene(), InstructionsId());
        EXPECT_EQ(*ev.Mode, in.First);
        if (in.ClearTexts) {
            EXPECT_FALSE(HasBanner(ev.Title)) << "the instructions clear the texts";
        }
    }
    for (const Skip s : {Skip{"press at once", 1, 1}, Skip{"no press", 0, in.Last - in.First + 1},
                         Skip{"press at 300", 300, 300}}) {
        SCOPED_TRACE(s.Name);
        StartTitleCardInTheRun();
        Tick(0, Button::Press);
        ASSERT_EQ(CurrentScene(), InstructionsId());
        int ticks = 0;
        while (CurrentScene() == InstructionsId() && ticks < 1000) {
            ++ticks;
            Tick(0, ticks == s.PressTick ? Button::Press : Button::Up);
            if (CurrentScene() == InstructionsId()) {
                ASSERT_TRUE(HasBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj));
            }
        }
        EXPECT_EQ(ticks, s.Ticks);
        EXPECT_EQ(CurrentScene(), ev.PlayId);
        EXPECT_EQ(*ev.Mode, 0);
        EXPECT_EQ(*ev.Phase, 1) << "play starts afresh, its caption with its first frame";
        if (Case().Attempt) {
            EXPECT_EQ(*Case().Attempt, 1);
        }
        if (Case().PlayMark.Link >= 0) {
            EXPECT_EQ(Chain.Links[Case().PlayMark.Link].LinkShape, Case().PlayMark.Shape);
        }
        EXPECT_TRUE(Scenes.ChallengeMode);
        EXPECT_TRUE(host.CursorCaptured);
    }
}

// Every field of the event's trace but Mode (the script's counter) and `moved`.
std::vector<i32> DemonstrationState(const EventExport& ev, std::string_view moved) {
    std::vector<i32> values;
    for (const TraceField& f : ev.Trace) {
        if (f.Name == "Mode" || f.Name == moved) continue;
        if (f.Number) values.push_back(*f.Number);
        if (f.Flag) values.push_back(*f.Flag ? 1 : 0);
        values.insert(values.end(), f.Numbers.begin(), f.Numbers.end());
    }
    return values;
}

bool InAnyRange(const std::vector<ScriptRange>& ranges, i32 value) {
    for (const ScriptRange& r : ranges)
        if (value >= r.First && value <= r.Last) return true;
    return false;
}

TEST_P(EventTable, InstructionsFollowTheirScript) {
    const EventExport& ev = Event();
    const InstructionsCase& in = Case().Instructions;
    StartTitleCardInTheRun();
    Tick(0, Button::Press);
    ASSERT_EQ(CurrentScene(), InstructionsId());
    std::vector<std::vector<i32>> states;  // after the tick of each counter
    for (i32 m = in.First; m <= in.Last; ++m) {
        ASSERT_EQ(*ev.Mode, m);
        // A counter of 0 (the first tick of some) reads the player's input;
        // from 1 on the player's rubbing plays no part.
        Tick(m > 0 ? 5000 : 0);
        states.push_back(DemonstrationState(ev, in.MovedByTheScript));
        if (m == in.Last) break;
        ASSERT_EQ(CurrentScene(), InstructionsId()) << "counter " << m;
        ASSERT_TRUE(HasBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj)) << "counter " << m;
        if (m > 0) {
            ASSERT_FALSE(HasBanner(in.Readout)) << "no readout in the demonstration, counter " << m;
        }
        for (const CaptionAt& c : in.Captions) {
            if (m == c.Counter - 1) {
                EXPECT_FALSE(HasBanner(c.Text)) << "counter " << m;
            }
            if (m == c.Counter) {
                EXPECT_TRUE(HasBanner(c.Text)) << "counter " << m;
            }
        }
        for (const PhaseAt& p : in.Phases)
            if (m == p.Counter) {
                EXPECT_EQ(*ev.Phase, p.Phase) << "counter " << m;
            }
    }
    EXPECT_EQ(CurrentScene(), ev.PlayId) << "play starts in the tick of counter " << in.Last;
    EXPECT_EQ(*ev.Mode, 0);
    for (i32 m = in.First + 1; m < in.Last; ++m) {
        const std::size_t k = static_cast<std::size_t>(m - in.First);
        EXPECT_EQ(states[k] == states[k - 1], InAnyRange(in.Standstills, m)) << "standing still at counter " << m;
    }
}

// ------------------------------------------------------------- the result

// The result's clock after the tick to come.
i32 NextResultClock(const ResultCase& r, const EventExport& ev) { return WrapAdd(r.Sign * *ev.Phase, 1); }

TEST_P(EventTable, ResultLeavesOnAPressPastItsMinimumOrByItselfPastItsMaximum) {
    const EventExport& ev = Event();
    const ResultCase& r = Case().Result;
    struct Presses {
        const char* Name;
        i32 First, Last;  // the clock values of the ticks with a fresh press
        i32 Leaves;       // the clock of the tick that leaves
    };
    const i32 between = (r.Minimum + r.Maximum) / 2;
    const Presses cases[] = {
        {"no press", 0, -1, r.Maximum + 1},
        {"a press at the minimum only", r.Minimum, r.Minimum, r.Maximum + 1},
        {"pressing from 50 before the minimum on", r.Minimum - 50, r.Maximum + 100, r.Minimum + 1},
        {"a press between", between, between, between},
    };
    for (const Presses& c : cases) {
        SCOPED_TRACE(c.Name);
        ev.StartPlay();
        r.Reach(*this);
        ASSERT_EQ(CurrentScene(), ev.PlayId);
        ASSERT_LT(NextResultClock(r, ev), r.Minimum - 50) << "the result has only begun";
        const i32 attempt = Case().Attempt ? *Case().Attempt : 0;
        i32 left = -1;
        for (int guard = 0; guard < 1000 && left < 0; ++guard) {
            const i32 next = NextResultClock(r, ev);
            Tick(0, next >= c.First && next <= c.Last ? Button::Press : Button::Up);
            if (Case().Attempt ? *Case().Attempt != attempt : CurrentScene() != ev.PlayId) left = next;
        }
        EXPECT_EQ(left, c.Leaves);
        if (Case().Attempt) {
            EXPECT_EQ(*Case().Attempt, attempt + 1) << "the series' next attempt";
            EXPECT_EQ(CurrentScene(), ev.PlayId) << "on the same course";
            EXPECT_EQ(*ev.Phase, 1) << "its caption starts with the frame after";
            EXPECT_EQ(EventWorld.FadeLevel, 255);
            EXPECT_TRUE(host.CursorCaptured);
        } else {
            EXPECT_EQ(CurrentScene(), SceneTitle);
            EXPECT_FALSE(host.CursorCaptured) << "the title frees the cursor";
        }
    }
}

TEST_P(EventTable, TheWorldFadesByFourATickOnceTheResultPassesItsFadePoint) {
    const EventExport& ev = Event();
    const ResultCase& r = Case().Result;
    ev.StartPlay();
    r.Reach(*this);
    ASSERT_EQ(EventWorld.FadeLevel, 255);
    for (i32 clock = NextResultClock(r, ev); clock <= r.FadeFrom + 70; ++clock) {
        Tick();
        ASSERT_EQ(r.Sign * *ev.Phase, clock);
        const i32 expected = clock <= r.FadeFrom ? 255 : std::max(0, 255 - 4 * (clock - r.FadeFrom));
        ASSERT_EQ(EventWorld.FadeLevel, expected) << "clock " << clock;
    }
    EXPECT_EQ(EventWorld.FadeLevel, 0);
}

TEST_P(EventTable, NeverLeavesWhileTheNameEntryIsOpen) {
    const EventExport& ev = Event();
    ASSERT_NE(ev.ScoreTable, nullptr);
    const HighScoreTable& table = TableOf(*ev.ScoreTable);
    struct Entry {
        int NestedTicks;
        bool LeftWhenTheEntryCloses;  // the result's time has run out meanwhile
    };
    // The longest: about 40 s of a player who leaves the dialog alone.
    for (const Entry e : {Entry{20, false}, Entry{300, true}, Entry{900, true}, Entry{1200, true}}) {
        SCOPED_TRACE(e.NestedTicks);
        host.AskedRows.clear();
        host.NameAnswer = "PEKE";
        ResetAllHighScores();
        std::vector<i32> scenes;
        host.WhileNameEntryOpen = [&] {
            EXPECT_TRUE(NameEntry.NameEntryOpen);
            for (int i = 0; i < e.NestedTicks; ++i) {
                Tick(0, Button::Press);  // pressing all the time, and past the result's end
                scenes.push_back(CurrentScene());
                if (Case().Attempt) {
                    ASSERT_EQ(*Case().Attempt, AttemptCount);
                }
            }
        };
        StartEvent(Index());
        const Outcome outcome = Case().PlayToTheResult(*this);
        host.WhileNameEntryOpen = nullptr;
        EXPECT_EQ(host.AskedRows.size(), 1u) << "one name entry";
        ASSERT_EQ(scenes.size(), static_cast<std::size_t>(e.NestedTicks));
        for (i32 s : scenes) ASSERT_EQ(s, ev.PlayId) << "the scene stays play throughout";
        // The score once, in its row, with the typed name; the rows below as they were.
        EXPECT_EQ(table[0].Score, outcome.Entered);
        EXPECT_EQ(table[0].Name, "PEKE");
        for (std::size_t row = 1; row < table.size(); ++row) {
            EXPECT_EQ(table[row].Score, ev.ScoreTable->DefaultScore) << "row " << row;
            EXPECT_EQ(table[row].Name, "---") << "row " << row;
        }
        i32 phase = Case().EntryPhase + Case().PhaseStep * e.NestedTicks;
        if (Case().LastResultPhase && phase > *Case().LastResultPhase) phase = *Case().LastResultPhase;
        EXPECT_EQ(*ev.Phase, phase) << "the result went on counting";
        EXPECT_EQ(CurrentScene() == SceneTitle, e.LeftWhenTheEntryCloses);
        if (!e.LeftWhenTheEntryCloses) {
            Tick(0, Button::Press);
            EXPECT_EQ(CurrentScene(), SceneTitle) << "the first press after the entry leaves";
        }
    }
}

// ---------------------------------------------------- the challenge run

TEST_P(EventTable, ChallengeRunScoresPointsAndHandsOver) {
    const EventExport& ev = Event();
    StartChallengeRun();
    if (Index() > 0) {
        EXPECT_EQ(ChallengeSuccessor(*GameEvents[static_cast<std::size_t>(Index() - 1)]), ev.StartTitleCard)
            << "the event before hands over to this one's title card";
        ev.StartTitleCard();
    }
    ASSERT_EQ(CurrentScene(), TitleCardId());
    Tick(0, Button::Press);
    ASSERT_EQ(CurrentScene(), InstructionsId());
    Tick(0, Button::Press);
    ASSERT_EQ(CurrentScene(), ev.PlayId);
    ASSERT_TRUE(Scenes.ChallengeMode);
    const Outcome outcome = Case().PlayToTheResult(*this);
    EXPECT_EQ(Challenge.Points[static_cast<std::size_t>(Index())], outcome.Points);
    EXPECT_TRUE(HasBanner(ev.ShortName));
    const std::string points = DecimalText(outcome.Points);
    const Banner* shown = FindBanner(points);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->X, ev.PointsRightX - 50 * static_cast<i32>(points.size()));
    EXPECT_TRUE(HasBanner("ﾃﾝ"_sj));
    Tick(0, Button::Press);
    if (Index() + 1 < EventCount) {
        EXPECT_EQ(CurrentScene(), GameEvents[static_cast<std::size_t>(Index() + 1)]->PlayId + 1)
            << "the run goes on with the next event's title card";
        EXPECT_TRUE(Scenes.ChallengeMode);
    } else {
        EXPECT_EQ(CurrentScene(), SceneFinalResult) << "the run ends with the final result";
    }
}

}  // namespace
}  // namespace pek
