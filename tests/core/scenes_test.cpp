// The scene dispatcher: which routine runs for which id, the order of aging,
// update, draw and texts, pause and resume, the automatic pause, and the
// menu's start commands.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "text/sjis.h"
#include "text_test_support.h"

namespace pek {
namespace {

using namespace texttest;

std::vector<int> Calls;

template <int Code>
void Record() {
    Calls.push_back(Code);
}

// A start routine as the events write them: clear, capture, set the scene.
template <int Code, i32 Scene>
void RecordStart() {
    Calls.push_back(Code);
    ClearTexts();
    CaptureMouse();
    SetScene(Scene);
}

// Routine codes: 1 title update, 2 and 3 final result update and draw; event
// k (0 kak .. 4 gfi) uses 100 * (k + 1) plus 1 update, 2 draw, 3 and 4 title
// card, 5 and 6 instructions, 7 start play, 8 start attract, 9 start title card.
template <int K, i32 Play>
EventRoutines RecordingEvent(const char* code, i32 attract) {
    constexpr int base = 100 * (K + 1);
    return EventRoutines{
        .Code = code, .PlayId = Play, .AttractId = attract,
        .StartPlay = RecordStart<base + 7, Play>, .StartAttract = Record<base + 8>,
        .StartTitleCard = RecordStart<base + 9, Play + 1>, .StartInstructions = nullptr,
        .Update = Record<base + 1>, .Draw = Record<base + 2>,
        .TitleCardUpdate = Record<base + 3>, .TitleCardDraw = Record<base + 4>,
        .InstructionsUpdate = Record<base + 5>, .InstructionsDraw = Record<base + 6>,
        .Phase = nullptr,
    };
}

i32 Phases[EventCount] = {11, 22, 33, 44, 55};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreState();
        saved = GlyphTable;
        DiagonalFont();
        Calls.clear();
        table.TitleUpdate = Record<1>;
        table.FinalResultUpdate = Record<2>;
        table.FinalResultDraw = Record<3>;
        table.Events[EventKak] = RecordingEvent<EventKak, SceneKakPlay>("Kak", SceneKakAttract);
        table.Events[EventTob] = RecordingEvent<EventTob, SceneTobPlay>("Tob", SceneTobAttract);
        table.Events[EventOok] = RecordingEvent<EventOok, SceneOokPlay>("Ook", SceneOokAttract);
        table.Events[EventHng] = RecordingEvent<EventHng, SceneHngPlay>("Hng", SceneHngAttract);
        table.Events[EventGfi] = RecordingEvent<EventGfi, SceneGfiPlay>("Gfi", SceneGfiAttract);
        for (int k = 0; k < EventCount; ++k) table.Events[k].Phase = &Phases[k];
        UseSceneTable(&table);
    }
    void TearDown() override {
        UseSceneTable(nullptr);
        GlyphTable = saved;
    }

    SceneTable table{};
    GlyphTableState saved;
};

constexpr auto PauseText = "ﾎﾟｰｽﾞ"_sj;
constexpr auto ContinueText = "ｴﾌ3ｦｵｽﾄﾂﾂﾞｹﾗﾚﾙ"_sj;

TEST_F(SceneTest, EachIdRunsItsOwnRoutines) {
    struct Case {
        i32 Id;
        int Update, Draw;  // routine codes, 0 for none
    };
    const Case cases[] = {
        {SceneTitle, 1, 0},       {ScenePaused, 0, 0},     {SceneFinalResult, 2, 3},
        {SceneKakPlay, 101, 102}, {SceneKakAttract, 101, 102}, {SceneKakTitleCard, 103, 104},
        {SceneKakInstructions, 105, 106},
        {SceneHngPlay, 401, 402}, {SceneHngAttract, 401, 402}, {SceneHngTitleCard, 403, 404},
        {SceneHngInstructions, 405, 406},
        {SceneTobPlay, 201, 202}, {SceneTobAttract, 201, 202}, {SceneTobTitleCard, 203, 204},
        {SceneTobInstructions, 205, 206},
        {SceneOokPlay, 301, 302}, {SceneOokAttract, 301, 302}, {SceneOokTitleCard, 303, 304},
        {SceneOokInstructions, 305, 306},
        {SceneGfiPlay, 501, 502}, {SceneGfiAttract, 501, 502}, {SceneGfiTitleCard, 503, 504},
        {SceneGfiInstructions, 505, 506},
        {17, 0, 0}, {-7, 0, 0}, {INT32_MIN, 0, 0}, {INT32_MAX, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << c.Id);
        SetScene(c.Id);
        Calls.clear();
        UpdateScene();
        EXPECT_EQ(Calls, c.Update ? std::vector<int>{c.Update} : std::vector<int>{});
        Calls.clear();
        DrawScene();
        EXPECT_EQ(Calls, c.Draw ? std::vector<int>{c.Draw} : std::vector<int>{});
        EXPECT_EQ(CurrentScene(), c.Id);
    }
}

TEST_F(SceneTest, TheGameTableRunsTheTitleAndNothingForUnknownIds) {
    UseSceneTable(nullptr);
    EXPECT_EQ(SceneUpdateRoutine(SceneTitle), &TitleUpdate);
    EXPECT_EQ(SceneDrawRoutine(SceneTitle), nullptr);
    for (const i32 id : {i32{ScenePaused}, 17, -7, 100}) {
        EXPECT_EQ(SceneUpdateRoutine(id), nullptr) << id;
        EXPECT_EQ(SceneDrawRoutine(id), nullptr) << id;
    }
    for (int k = 0; k < EventCount; ++k) {
        const EventRoutines& e = GameScenes.Events[k];
        EXPECT_EQ(e.AttractId, -2 - (e.PlayId - 1) / 3) << e.Code;
    }
}

TEST_F(SceneTest, AnUnknownSceneShowsOnlyTextsAndChangesNothing) {
    SetScene(17);
    PostBanner("ｱ"_sj, 20, 40, 64, 2);
    const SceneState before = Scenes;
    UpdateScene();
    DrawScene();
    EXPECT_TRUE(DiagonalAt(LitBox(), 20, 40, 64));
    EXPECT_EQ(TextQueues.Banners[1].Life, 1) << "texts still age";
    EXPECT_EQ(Scenes.Scene, before.Scene);
    EXPECT_EQ(Scenes.SavedScene, before.SavedScene);
    EXPECT_EQ(Scenes.Paused, before.Paused);
    EXPECT_TRUE(Calls.empty());
}

TEST_F(SceneTest, TextsAgeBeforeTheUpdateAndAreDrawnOverTheScene) {
    static int lifeSeenByUpdate;
    lifeSeenByUpdate = -1;
    table.Events[EventTob].Update = [] { lifeSeenByUpdate = TextQueues.Banners[1].Life; };
    table.Events[EventTob].Draw = [] {
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{7});
    };
    SetScene(SceneTobPlay);
    PostBanner("ｱ"_sj, 20, 40, 64, 2);
    UpdateScene();
    EXPECT_EQ(lifeSeenByUpdate, 1);
    DrawScene();
    EXPECT_EQ(BackBuffer.Bits[0], 7) << "the scene drew";
    EXPECT_NE(std::count(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{255}), 0)
        << "the banner is drawn over it";
}

TEST_F(SceneTest, SetSceneReturnsThePreviousId) {
    EXPECT_EQ(SetScene(SceneTobPlay), SceneTitle);
    EXPECT_EQ(SetScene(-4), SceneTobPlay);
    EXPECT_EQ(CurrentScene(), -4);
    EXPECT_TRUE(Calls.empty()) << "no routine runs on a scene change";
}

TEST_F(SceneTest, LosingTheFocusPausesAnEventAndF3Resumes) {
    table.Events[EventTob].StartPlay();
    ASSERT_TRUE(Input.Captured);
    PostFloatingText("ｱ"_sj, 0, 0, 40, 0);
    PostBanner("ｲ"_sj, 0, 0, 40, 50);

    AppDeact();
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(CurrentScene(), ScenePaused);
    EXPECT_EQ(Scenes.SavedScene, SceneTobPlay);
    EXPECT_FALSE(Input.Captured);
    EXPECT_EQ(TextQueues.Floating[0].Age, 0);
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
    AppDeact();  // switching back and away again
    EXPECT_EQ(Scenes.SavedScene, SceneTobPlay);
    EXPECT_TRUE(IsPaused());

    P1Click();
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(CurrentScene(), SceneTobPlay);
    EXPECT_TRUE(Input.Captured);
    EXPECT_EQ(LiveBannerCount(), 0) << "the pause banners are gone, the old texts too";
}

TEST_F(SceneTest, AutomaticPauseOnlyForEventScenes) {
    const std::pair<i32, bool> cases[] = {
        {SceneTitle, false}, {SceneKakAttract, false}, {SceneGfiAttract, false},
        {SceneKakPlay, true}, {SceneOokTitleCard, true}, {SceneHngInstructions, true},
        {SceneFinalResult, true},
    };
    for (const auto& [id, pauses] : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << id);
        Scenes = SceneState{};
        SetScene(id);
        AppDeact();
        EXPECT_EQ(IsPaused(), pauses);
        EXPECT_EQ(CurrentScene(), pauses ? ScenePaused : id);
    }
}

TEST_F(SceneTest, ResumeRecapturesTheCursorOnlyForIdsAboveZero) {
    const std::pair<i32, bool> cases[] = {
        {SceneTitle, false}, {SceneHngAttract, false}, {17, true},
        {SceneKakTitleCard, true}, {SceneFinalResult, true},
    };
    for (const auto& [id, captures] : cases) {
        SCOPED_TRACE(::testing::Message() << "scene " << id);
        Scenes = SceneState{};
        ReleaseMouse();
        SetScene(id);
        P1Click();
        EXPECT_TRUE(IsPaused());
        EXPECT_EQ(CurrentScene(), ScenePaused);
        P1Click();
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
        {KS1Click, true, 109, SceneKakTitleCard}, {K1Click, false, 107, SceneKakPlay},
        {K2Click, false, 207, SceneTobPlay},      {K6Click, false, 307, SceneOokPlay},
        {K8Click, false, 407, SceneHngPlay},      {K10Click, false, 507, SceneGfiPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start routine " << c.Started);
        Scenes.ChallengeMode = !c.Challenge;
        Calls.clear();
        c.Command();
        EXPECT_EQ(Calls, std::vector<int>{c.Started});
        EXPECT_EQ(Scenes.ChallengeMode, c.Challenge);
        EXPECT_EQ(CurrentScene(), c.Scene);
    }
}

TEST_F(SceneTest, AStartCommandDuringAPauseStartsAtOnce) {
    KS1Click();
    ASSERT_TRUE(Scenes.ChallengeMode);
    P1Click();
    ASSERT_TRUE(IsPaused());

    K1Click();  // F5: kak alone
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Scenes.ChallengeMode) << "the challenge run is abandoned";
    EXPECT_EQ(CurrentScene(), SceneKakPlay);
    EXPECT_EQ(LiveBannerCount(), 0) << "the start routine cleared the pause banners";

    P1Click();
    EXPECT_TRUE(IsPaused()) << "the next F3 pauses again";
    EXPECT_EQ(Scenes.SavedScene, SceneKakPlay);
}

TEST_F(SceneTest, AStartCommandWithoutItsRoutineOnlyUnpausesAndSetsTheFlag) {
    table.Events[EventTob].StartPlay = nullptr;
    SetScene(SceneOokPlay);
    Scenes.ChallengeMode = true;
    P1Click();
    K2Click();
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Scenes.ChallengeMode);
    EXPECT_EQ(CurrentScene(), ScenePaused);
    EXPECT_EQ(LiveBannerCount(), 2);
    // F3 then pauses again without losing the scene to return to.
    P1Click();
    EXPECT_TRUE(IsPaused());
    P1Click();
    EXPECT_EQ(CurrentScene(), SceneOokPlay);
}

TEST_F(SceneTest, AttractStartersAndPhasesByEvent) {
    const int starters[] = {108, 208, 308, 408, 508};  // kak, tob, ook, hng, gfi
    for (i32 r = 0; r < EventCount; ++r) {
        Calls.clear();
        ASSERT_NE(AttractStarter(r), nullptr);
        AttractStarter(r)();
        EXPECT_EQ(Calls, std::vector<int>{starters[r]});
    }
    for (const i32 r : {-1, 5, INT32_MIN}) EXPECT_EQ(AttractStarter(r), nullptr) << r;

    const std::pair<i32, i32> phases[] = {
        {SceneKakPlay, 11}, {SceneKakAttract, 11}, {SceneTobTitleCard, 22}, {SceneOokInstructions, 33},
        {SceneHngPlay, 44}, {SceneGfiAttract, 55}, {SceneTitle, 0}, {ScenePaused, 0},
        {SceneFinalResult, 0}, {17, 0},
    };
    for (const auto& [id, phase] : phases) {
        SetScene(id);
        EXPECT_EQ(CurrentEventPhase(), phase) << "scene " << id;
    }
    table.Events[EventTob].Phase = nullptr;
    SetScene(SceneTobPlay);
    EXPECT_EQ(CurrentEventPhase(), 0) << "an event without a Phase yet";
}

TEST(SceneStartRoutines, ListsEveryExistingStartRoutineOnceByName) {
    int count = 0;
    const NamedStart* list = StartRoutines(&count);
    ASSERT_GT(count, 0);
    std::set<std::string> names;
    bool title = false;
    for (int i = 0; i < count; ++i) {
        ASSERT_NE(list[i].Name, nullptr);
        EXPECT_NE(list[i].Start, nullptr) << list[i].Name;
        EXPECT_TRUE(names.insert(list[i].Name).second) << "twice: " << list[i].Name;
        if (std::string(list[i].Name) == "EnterTitle") title = list[i].Start == &EnterTitle;
    }
    EXPECT_TRUE(title);
}

}  // namespace
}  // namespace pek
