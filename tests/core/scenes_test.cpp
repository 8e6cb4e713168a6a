// The scene dispatcher: which routine runs for which id, the order of aging,
// update, draw and texts, pause and resume, the automatic pause, and the
// menu's start commands.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "program/events.h"
#include "program/game_start.h"
#include "program/saver_start.h"
#include "text/sjis.h"
#include "text_test_support.h"

namespace pek {
namespace {

using namespace texttest;

// Each recording routine appends its code here. Tests clear it just before the step they check and
// compare whole vectors, so both the order and the number of calls count.
std::vector<int> Calls;

// Each code gives a distinct function, so a plain function pointer in the table shows which slot
// ran.
template <int Code>
void Record() {
    Calls.push_back(Code);
}

// A start routine as the events write them: clear, capture, set the scene.
template <int Code, i32 Scene>
void RecordStart() {
    // The code is recorded before anything else. Texts are then cleared, which is why a start
    // during a pause leaves no banners. The cursor is captured, which the focus test asserts, and
    // only then is the scene set.
    Calls.push_back(Code);
    ClearTexts();
    CaptureMouse();
    SetScene(Scene);
}

// The scene ids of the recording table, as the game numbers its events:
// play P, title card P + 1, instructions P + 2, and the attract play.
enum RecordedEvent : int { Kak = 0, Tob, Ook, Hng, Gfi, Events };
// The play ids are spaced three apart so that each leaves room for its card at +1 and its
// instructions at +2. For example, Tob's 7 gives 8 and 9. The table order is not the id order.
constexpr i32 PlayIds[Events] = {1, 7, 10, 4, 13};
constexpr i32 AttractIds[Events] = {-2, -4, -5, -3, -6};
// These are constexpr so they can serve as template arguments, as in RecordStart<base + 7,
// Play(K)>.
constexpr i32 Play(int k) { return PlayIds[k]; }
constexpr i32 Card(int k) { return PlayIds[k] + 1; }
constexpr i32 Instructions(int k) { return PlayIds[k] + 2; }
constexpr i32 Attract(int k) { return AttractIds[k]; }

// Routine codes: 1 title update, 2 and 3 final result update and draw; event
// k (0 kak .. 4 gfi) uses 100 * (k + 1) plus 1 update, 2 draw, 3 and 4 title
// card, 5 and 6 instructions, 7 start play, 8 start attract, 9 start title card.
template <int K>
EventExport RecordingEvent(const char* code, i32* phase) {
    // For K = Tob (1) the base is 200, so its update records 201 and its start play records 207.
    constexpr int base = 100 * (K + 1);
    // Phase points into the global Phases, so CurrentEventPhase reads the value through the export
    // and not from a copy.
    return EventExport{
        .Code = code, .PlayId = Play(K), .AttractId = Attract(K),
        .StartPlay = RecordStart<base + 7, Play(K)>, .StartAttract = Record<base + 8>,
        .StartTitleCard = RecordStart<base + 9, Card(K)>, .StartInstructions = Record<base + 10>,
        .Update = Record<base + 1>, .Draw = Record<base + 2>,
        .TitleCardUpdate = Record<base + 3>, .TitleCardDraw = Record<base + 4>,
        .InstructionsUpdate = Record<base + 5>, .InstructionsDraw = Record<base + 6>,
        .Phase = phase,
    };
}

// The values differ for each event, so the phase test can tell whose phase was read. The array is
// a mutable global because the exports hold pointers to it.
i32 Phases[Events] = {11, 22, 33, 44, 55};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Core state is reset first, so every test starts on SceneTitle, unpaused, with no texts.
        ResetCoreState();
        // The glyph table is saved before DiagonalFont replaces it, and TearDown restores it.
        saved = GlyphTable;
        DiagonalFont();
        Calls.clear();
        events[Kak] = RecordingEvent<Kak>("Kak", &Phases[Kak]);
        events[Tob] = RecordingEvent<Tob>("Tob", &Phases[Tob]);
        events[Ook] = RecordingEvent<Ook>("Ook", &Phases[Ook]);
        events[Hng] = RecordingEvent<Hng>("Hng", &Phases[Hng]);
        events[Gfi] = RecordingEvent<Gfi>("Gfi", &Phases[Gfi]);
        // The list holds pointers into events, not copies. A test that reassigns
        // events[Tob].Update after SetUp is therefore seen by the dispatcher.
        for (int k = 0; k < Events; ++k) list[k] = &events[k];
        table.TitleUpdate = Record<1>;
        table.FinalResultUpdate = Record<2>;
        table.FinalResultDraw = Record<3>;
        table.Events = list;
        // UseSceneTable returns the table it replaces, so TearDown can put it back.
        previous = UseSceneTable(&table);
    }
    void TearDown() override {
        UseSceneTable(previous);
        GlyphTable = saved;
    }

    std::array<EventExport, Events> events{};
    std::array<const EventExport*, Events> list{};
    SceneTable table{};
    const SceneTable* previous = nullptr;
    GlyphTableState saved;
};

// These are the exact pause and continue texts that LiveBanners searches for among the queued
// banners.
constexpr auto PauseText = "ﾎﾟｰｽﾞ"_sj;
constexpr auto ContinueText = "ｴﾌ3ｦｵｽﾄﾂﾂﾞｹﾗﾚﾙ"_sj;

// The cases include ids no table knows (17, -7 and both i32 limits). For these, and for
// ScenePaused, neither routine runs. Attract ids run the same update and draw as their play id.
TEST_F(SceneTest, EachIdRunsItsOwnRoutines) {
    struct Case {
        i32 Id;
        int Update, Draw;  // routine codes, 0 for none
    };
    const Case cases[] = {
        {SceneTitle, 1, 0},       {ScenePaused, 0, 0},     {SceneFinalResult, 2, 3},
        {Play(Kak), 101, 102}, {Attract(Kak), 101, 102}, {Card(Kak), 103, 104}, {Instructions(Kak), 105, 106},
        {Play(Hng), 401, 402}, {Attract(Hng), 401, 402}, {Card(Hng), 403, 404}, {Instructions(Hng), 405, 406},
        {Play(Tob), 201, 202}, {Attract(Tob), 201, 202}, {Card(Tob), 203, 204}, {Instructions(Tob), 205, 206},
        {Play(Ook), 301, 302}, {Attract(Ook), 301, 302}, {Card(Ook), 303, 304}, {Instructions(Ook), 305, 306},
        {Play(Gfi), 501, 502}, {Attract(Gfi), 501, 502}, {Card(Gfi), 503, 504}, {Instructions(Gfi), 505, 506},
        {17, 0, 0}, {-7, 0, 0}, {INT32_MIN, 0, 0}, {INT32_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.Id);
        SetScene(c.Id);
        // The list is cleared after SetScene, so only the call made by UpdateScene is compared.
        Calls.clear();
        UpdateScene();
        EXPECT_EQ(Calls, c.Update ? std::vector<int>{c.Update} : std::vector<int>{});
        Calls.clear();
        DrawScene();
        EXPECT_EQ(Calls, c.Draw ? std::vector<int>{c.Draw} : std::vector<int>{});
        // Neither update nor draw changes the scene when the routines only record.
        EXPECT_EQ(CurrentScene(), c.Id);
    }
}

TEST_F(SceneTest, TheGameTableRunsTheTitleAndNothingForUnknownIds) {
    UseSceneTable(&GameScenes);
    EXPECT_EQ(SceneUpdateRoutine(SceneTitle), &TitleUpdate);
    // The title has an update routine but no draw routine. Every other id checked here resolves to
    // none.
    EXPECT_EQ(SceneDrawRoutine(SceneTitle), nullptr);
    for (const i32 id : {i32{ScenePaused}, 17, -7, 100}) {
        EXPECT_EQ(SceneUpdateRoutine(id), nullptr) << id;
        EXPECT_EQ(SceneDrawRoutine(id), nullptr) << id;
    }
    for (int k = 0; k < Events; ++k) {
        const EventExport& e = *GameEvents[static_cast<std::size_t>(k)];
        EXPECT_EQ(e.PlayId, PlayIds[k]) << e.Code;
        EXPECT_EQ(e.AttractId, AttractIds[k]) << e.Code;
        // This checks the game's own numbering. Kak 1 gives -2 - 0 = -2, Hng 4 gives -3, Tob 7
        // gives -4, Ook 10 gives -5 and Gfi 13 gives -6, matching AttractIds.
        EXPECT_EQ(e.AttractId, -2 - (e.PlayId - 1) / 3) << e.Code;
    }
}

TEST_F(SceneTest, WithoutATableNothingRuns) {
    // With no table, no routine resolves and every start command does nothing. ReturnToTitle still
    // sets SceneTitle, and nothing is recorded.
    UseSceneTable(nullptr);
    for (const i32 id : {i32{SceneTitle}, i32{SceneFinalResult}, Play(Kak), Attract(Gfi)}) {
        EXPECT_EQ(SceneUpdateRoutine(id), nullptr) << id;
        EXPECT_EQ(SceneDrawRoutine(id), nullptr) << id;
    }
    StartEvent(0);
    StartChallengeRun();
    StartAttractPlay(3);
    ReturnToTitle();
    EXPECT_EQ(CurrentScene(), SceneTitle);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(SceneTest, AnUnknownSceneShowsOnlyTextsAndChangesNothing) {
    SetScene(17);
    // The banner is posted with a life of 2. One update takes it to 1 even though the scene has no
    // routine.
    PostBanner("ｱ"_sj, 20, 40, 64, 2);
    const SceneState before = Scenes;
    UpdateScene();
    DrawScene();
    // With DiagonalFont the glyph is a diagonal, so its presence at x 20, y 40, size 64 proves the
    // text was drawn.
    EXPECT_TRUE(DiagonalAt(LitBox(), 20, 40, 64));
    EXPECT_EQ(TextQueues.Banners[1].Life, 1) << "texts still age";
    EXPECT_EQ(Scenes.Scene, before.Scene);
    EXPECT_EQ(Scenes.SavedScene, before.SavedScene);
    EXPECT_EQ(Scenes.Paused, before.Paused);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(SceneTest, TextsAgeBeforeTheUpdateAndAreDrawnOverTheScene) {
    // The lambdas assigned to the export must convert to plain function pointers, so they cannot
    // capture. The value goes through a static instead.
    static int lifeSeenByUpdate;
    lifeSeenByUpdate = -1;
    events[Tob].Update = [] { lifeSeenByUpdate = TextQueues.Banners[1].Life; };
    events[Tob].Draw = [] {
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{7});
    };
    SetScene(Play(Tob));
    PostBanner("ｱ"_sj, 20, 40, 64, 2);
    UpdateScene();
    // The update saw a life of 1, not 2, so texts age before the scene's update runs.
    EXPECT_EQ(lifeSeenByUpdate, 1);
    DrawScene();
    EXPECT_EQ(BackBuffer.Bits[0], 7) << "the scene drew";
    // The scene filled every byte with 7. Any 255 byte left afterwards comes from the banner,
    // drawn after the scene.
    EXPECT_NE(std::count(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{255}), 0)
        << "the banner is drawn over it";
}

TEST_F(SceneTest, SetSceneReturnsThePreviousId) {
    // After ResetCoreState the current scene is SceneTitle, which the first change returns.
    EXPECT_EQ(SetScene(Play(Tob)), SceneTitle);
    EXPECT_EQ(SetScene(-4), Play(Tob));
    EXPECT_EQ(CurrentScene(), -4);
    EXPECT_TRUE(Calls.empty()) << "no routine runs on a scene change";
}

TEST_F(SceneTest, LosingTheFocusPausesAnEventAndF3Resumes) {
    // RecordStart captures the mouse, giving the captured state that the pause must release.
    events[Tob].StartPlay();
    ASSERT_TRUE(Input.Captured);
    PostFloatingText("ｱ"_sj, 0, 0, 40, 0);
    PostBanner("ｲ"_sj, 0, 0, 40, 50);

    PauseWhenLeft();
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(CurrentScene(), ScenePaused);
    EXPECT_EQ(Scenes.SavedScene, Play(Tob));
    EXPECT_FALSE(Input.Captured);
    // Pausing resets the floating text's age to 0.
    EXPECT_EQ(TextQueues.Floating[0].Age, 0);
    // The banner posted before the pause is cleared, and only the pause and continue banners
    // remain.
    EXPECT_EQ(LiveBannerCount(), 2) << "only the two pause banners";
    const auto pause = LiveBanners(PauseText);
    const auto cont = LiveBanners(ContinueText);
    ASSERT_EQ(pause.size(), 1u);
    ASSERT_EQ(cont.size(), 1u);
    EXPECT_EQ(pause[0].X, 200);
    EXPECT_EQ(pause[0].Y, 150);
    EXPECT_EQ(pause[0].Size, 64);
    EXPECT_EQ(pause[0].Life, BannerForever);
    EXPECT_EQ(cont[0].X, 100);
    EXPECT_EQ(cont[0].Y, 300);
    EXPECT_EQ(cont[0].Size, 32);
    EXPECT_EQ(cont[0].Life, BannerForever);

    Calls.clear();
    for (int i = 0; i < 5; ++i) UpdateScene();
    EXPECT_TRUE(Calls.empty()) << "nothing updates while paused";
    // A second loss of focus while paused must not overwrite SavedScene with ScenePaused.
    PauseWhenLeft();  // switching back and away again
    EXPECT_EQ(Scenes.SavedScene, Play(Tob));
    EXPECT_TRUE(IsPaused());

    TogglePause();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(CurrentScene(), Play(Tob));
    EXPECT_TRUE(Input.Captured);
    // Resuming clears the pause banners, and the banner cleared at the pause does not come back.
    EXPECT_EQ(LiveBannerCount(), 0) << "the pause banners are gone, the old texts too";
}

TEST_F(SceneTest, AutomaticPauseOnlyForEventScenes) {
    const std::pair<i32, bool> cases[] = {
        {SceneTitle, false}, {Attract(Kak), false}, {Attract(Gfi), false},
        {Play(Kak), true}, {Card(Ook), true}, {Instructions(Hng), true},
        {SceneFinalResult, true},
    };
    for (const auto& [id, pauses] : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << id);
        // The state is reset for each case, so an earlier pause does not carry over into the next
        // id.
        Scenes = SceneState{};
        SetScene(id);
        // Only the title and the negative attract ids are left running. Play, card, instructions
        // and the final result all pause.
        PauseWhenLeft();
        EXPECT_EQ(IsPaused(), pauses);
        EXPECT_EQ(CurrentScene(), pauses ? ScenePaused : id);
    }
}

// A manual toggle pauses any scene, the title included. On resume the cursor is captured only when
// the restored id is above zero, unknown id 17 included.
TEST_F(SceneTest, ResumeRecapturesTheCursorOnlyForIdsAboveZero) {
    const std::pair<i32, bool> cases[] = {
        {SceneTitle, false}, {Attract(Hng), false}, {17, true},
        {Card(Kak), true}, {SceneFinalResult, true},
    };
    for (const auto& [id, captures] : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << id);
        Scenes = SceneState{};
        // The mouse is released first, so Captured shows only what the resume did.
        ReleaseMouse();
        SetScene(id);
        TogglePause();
        EXPECT_TRUE(IsPaused());
        EXPECT_EQ(CurrentScene(), ScenePaused);
        TogglePause();
        EXPECT_FALSE(IsPaused());
        EXPECT_EQ(CurrentScene(), id);
        EXPECT_EQ(Input.Captured, captures);
    }
}

TEST_F(SceneTest, StartCommandsSetTheChallengeFlagAndCallTheirStartRoutine) {
    struct Case {
        void (*Command)();
        bool Challenge;
        int Started;
        i32 Scene;
    };
    const Case cases[] = {
        {StartChallengeRun, true, 109, Card(Kak)},
        {[] { StartEvent(Kak); }, false, 107, Play(Kak)},
        {[] { StartEvent(Tob); }, false, 207, Play(Tob)},
        {[] { StartEvent(Ook); }, false, 307, Play(Ook)},
        {[] { StartEvent(Hng); }, false, 407, Play(Hng)},
        {[] { StartEvent(Gfi); }, false, 507, Play(Gfi)},
        {[] { StartEvent(Events); }, false, 0, SceneTitle},  // no such event: nothing happens
        {[] { StartEvent(-1); }, false, 0, SceneTitle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start routine " << c.Started);
        SetScene(SceneTitle);
        // ChallengeMode is preset to the opposite of the expected value, so a passing case proves
        // the command set it. The cases that do nothing start false and must stay false.
        Scenes.ChallengeMode = c.Started ? !c.Challenge : false;
        Calls.clear();
        // StartChallengeRun runs Kak's title-card start (109) and so lands on Card(Kak).
        // StartEvent runs the play start. Out-of-range indices run nothing and leave the title.
        c.Command();
        EXPECT_EQ(Calls, c.Started ? std::vector<int>{c.Started} : std::vector<int>{});
        EXPECT_EQ(Scenes.ChallengeMode, c.Challenge);
        EXPECT_EQ(CurrentScene(), c.Scene);
    }
}

TEST_F(SceneTest, AStartCommandDuringAPauseStartsAtOnce) {
    StartChallengeRun();
    ASSERT_TRUE(Scenes.ChallengeMode);
    TogglePause();
    ASSERT_TRUE(IsPaused());

    // A start command works while paused. It unpauses, clears the challenge flag, and its start
    // routine clears the pause banners.
    StartEvent(Kak);  // F5: kak alone
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Scenes.ChallengeMode) << "the challenge run is abandoned";
    EXPECT_EQ(CurrentScene(), Play(Kak));
    EXPECT_EQ(LiveBannerCount(), 0) << "the start routine cleared the pause banners";

    TogglePause();
    EXPECT_TRUE(IsPaused()) << "the next F3 pauses again";
    // The next toggle saves Play(Kak), not the scene from before the first pause.
    EXPECT_EQ(Scenes.SavedScene, Play(Kak));
}

TEST_F(SceneTest, AttractPlaysByCounterAndPhasesByEvent) {
    struct Case {
        i32 Counter;
        int Started;  // 0: none
    };
    // The counter mod the table's five events: 0 kak, 1 tob, 2 ook, 3 hng, 4 gfi;
    // a counter that has wrapped to below zero starts nothing.
    const Case cases[] = {{0, 108}, {1, 208}, {2, 308}, {3, 408}, {4, 508}, {5, 108}, {9, 508},
                          {INT32_MAX, 308}, {-1, 0}, {-5, 108}, {INT32_MIN, 0}};
    for (const Case& c : cases) {
        Calls.clear();
        StartAttractPlay(c.Counter);
        EXPECT_EQ(Calls, c.Started ? std::vector<int>{c.Started} : std::vector<int>{}) << c.Counter;
    }

    const std::pair<i32, i32> phases[] = {
        {Play(Kak), 11}, {Attract(Kak), 11}, {Card(Tob), 22}, {Instructions(Ook), 33},
        {Play(Hng), 44}, {Attract(Gfi), 55}, {SceneTitle, 0}, {ScenePaused, 0},
        {SceneFinalResult, 0}, {17, 0},
    };
    for (const auto& [id, phase] : phases) {
        // Every id of an event, whether play, attract, card or instructions, reads that event's
        // phase. Ids that belong to no event read 0.
        SetScene(id);
        EXPECT_EQ(CurrentEventPhase(), phase) << "scene " << id;
    }
}

TEST(SceneStartRoutines, ListsEveryStartRoutineOfTheSceneTableOnceByName) {
    // This test has no fixture, so it installs the game table itself and restores the previous one
    // at the end.
    const SceneTable* previous = UseSceneTable(&GameScenes);
    const std::vector<NamedStart> list = StartRoutines();
    // The names must be unique, and FindStartRoutine must return the same pointer for each listed
    // name.
    EXPECT_EQ(list.size(), 3u + 4u * EventCount) << "title, challenge, final result and four per event";
    std::set<std::string> names;
    for (const NamedStart& start : list) {
        ASSERT_FALSE(start.Name.empty());
        EXPECT_NE(start.Start, nullptr) << start.Name;
        EXPECT_TRUE(names.insert(start.Name).second) << "twice: " << start.Name;
        EXPECT_EQ(FindStartRoutine(start.Name), start.Start) << start.Name;
    }
    EXPECT_EQ(FindStartRoutine("EnterTitle"), &EnterTitle);
    EXPECT_EQ(FindStartRoutine("StartChallenge"), &StartChallengeRun);
    EXPECT_EQ(FindStartRoutine("HngStartInstructions"), GameEvents[EventHng]->StartInstructions);
    EXPECT_EQ(FindStartRoutine("NoSuchStart"), nullptr);
    // The saver's table has no final result and its own title.
    UseSceneTable(&SaverScenes);
    // The saver table lists one start routine fewer and has no StartFinalResult.
    EXPECT_EQ(StartRoutines().size(), 2u + 4u * EventCount);
    EXPECT_EQ(FindStartRoutine("StartFinalResult"), nullptr);
    UseSceneTable(previous);
}

}  // namespace
}  // namespace pek
