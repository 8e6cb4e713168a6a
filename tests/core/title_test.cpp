// The title screen: its 301-tick timeline of banners, the logo's shake, the
// 256-colour notice, entering the title, and the attract cycle with its counter.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <array>
#include <optional>
#include <vector>

#include "program/events.h"
#include "program/game_start.h"
#include "text/sjis.h"
#include "text_test_support.h"

namespace pek {
namespace {

using namespace texttest;

// Holds the event ids that the stubbed attract starters were called with, in call order; SetUp
// clears it, so each test sees only the starts of its own ticks.
std::vector<int> StartedAttracts;

// Stands in for an event's attract starter: notes the event and leaves the
// title the way a real starter does.
template <int Event>
void RecordAttract() {
    StartedAttracts.push_back(Event);
    // Clearing the texts and leaving SceneTitle is what a real starter does; leaving the title is
    // also what stops RunThrough's loop, and the new scene is the event's AttractId taken from the
    // table installed by the fixture.
    ClearTexts();
    SetScene(ActiveSceneTable().Events[Event]->AttractId);
}

// Installs a private scene table for each test: a copy of GameScenes whose event list points at
// copies of the GameEvents exports, five of them with their attract starter swapped for
// RecordAttract. TearDown puts the earlier table back.
class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must run first, because ResetCoreState calls UseSceneTable(nullptr); the fixture's
        // table is installed only after it.
        ResetCoreState();
        StartedAttracts.clear();
        // Each export is copied into the fixture's own array, so the stubs change only these
        // copies and never GameEvents itself; list points into events, which lives as long as the
        // fixture.
        for (std::size_t k = 0; k < EventCount; ++k) {
            events[k] = *GameEvents[k];
            list[k] = &events[k];
        }
        // These are the five events of the attract cycle: Kak, Tob, Ook, Hng and Gfi.
        events[EventKak].StartAttract = RecordAttract<EventKak>;
        events[EventTob].StartAttract = RecordAttract<EventTob>;
        events[EventOok].StartAttract = RecordAttract<EventOok>;
        events[EventHng].StartAttract = RecordAttract<EventHng>;
        events[EventGfi].StartAttract = RecordAttract<EventGfi>;
        table = GameScenes;
        table.Events = list;
        // Whatever UseSceneTable hands back is kept so that TearDown can reinstall it.
        previous = UseSceneTable(&table);
    }
    void TearDown() override { UseSceneTable(previous); }

    // One tick as the clock runs it: the texts age, then the title updates;
    // the live banners are then those of this tick's frame.
    static void Tick() { UpdateScene(); }

    // Runs the title from its entry until the tick with t = `t` has run.
    static void RunThrough(i32 t) {
        while (CurrentScene() == SceneTitle && Title.TitleTick <= t) Tick();
    }

    // Returns the one live banner (Life > 0) with this text, or nothing. A duplicate fails the
    // test without stopping it, and the first match is then returned.
    static std::optional<Banner> Only(std::string_view text) {
        const auto found = LiveBanners(text);
        EXPECT_LE(found.size(), 1u) << "one banner per text and tick";
        if (found.empty()) return std::nullopt;
        return found.front();
    }

    std::array<EventExport, EventCount> events{};
    std::array<const EventExport*, EventCount> list{};
    SceneTable table{};
    const SceneTable* previous = nullptr;
};

constexpr auto Logo = "ﾍﾟｹﾀｸﾝ"_sj;
constexpr auto LetterH = "h"_sj;
constexpr auto LetterI = "i"_sj;
constexpr auto Notice = "256ｼｮｸｽｲｼｮｳ"_sj;

TEST_F(TitleTest, TimelineOfTheLogoAndTheLetters) {
    struct Letter {
        // Size -1 marks a zoom span: the expected size then comes from the formulas below instead.
        i32 X = 0, Size = 0;  // Size 0: not shown
    };
    struct Expect {
        i32 FromT, ToT;
        bool Logo;
        Letter H, I;
    };
    // Letter sizes are checked at the first and last tick of each span and,
    // for the zooms, tick by tick below.
    const Expect spans[] = {
        {0, 32, false, {}, {}},
        {33, 63, true, {}, {}},
        {64, 72, true, {380, -1}, {}},
        {73, 73, true, {}, {}},
        {74, 80, true, {400, 92}, {480, -1}},
        {81, 81, true, {}, {}},
        {82, 299, true, {400, 92}, {480, 92}},
    };
    BackBuffer.PaletteMode = true;  // no notice in the way
    EnterTitle();
    for (const Expect& span : spans) {
        for (i32 t = span.FromT; t <= span.ToT; ++t) {
            SCOPED_TRACE(::testing::Message() << "t = " << t);
            // Checking the tick before each Tick proves that every tick advances TitleTick by
            // exactly one.
            ASSERT_EQ(Title.TitleTick, t);
            Tick();
            EXPECT_EQ(Only(Logo).has_value(), span.Logo);
            const auto h = Only(LetterH), i = Only(LetterI);
            ASSERT_EQ(h.has_value(), span.H.Size != 0);
            ASSERT_EQ(i.has_value(), span.I.Size != 0);
            if (h) {
                EXPECT_EQ(h->X, span.H.X);
                EXPECT_EQ(h->Y, 140);
                // A Life of 1 means the letter is posted again each tick and lasts for that frame
                // only.
                EXPECT_EQ(h->Life, 1);
                // The h shrinks by 24 per tick from 284: at t = 68 it is 284 − 24·4 = 188, and at
                // t = 72 it reaches 92.
                EXPECT_EQ(h->Size, span.H.Size > 0 ? span.H.Size : 284 - 24 * (t - 64));
            }
            if (i) {
                EXPECT_EQ(i->X, span.I.X);
                EXPECT_EQ(i->Y, 140);
                // The i starts at 236: at t = 80 it is 236 − 24·6 = 92.
                EXPECT_EQ(i->Size, span.I.Size > 0 ? span.I.Size : 236 - 24 * (t - 74));
            }
        }
    }
    EXPECT_TRUE(StartedAttracts.empty());
    Tick();  // t = 300 ends with the attract play
    // ResetCoreState leaves the counter at 0. The tick at t = 300 raises it to 1, and a remainder
    // of 1 mod 5 picks Tob.
    EXPECT_EQ(StartedAttracts, std::vector<int>{EventTob});
}

TEST_F(TitleTest, LettersZoomFromTheirFirstSizeTo92) {
    BackBuffer.PaletteMode = true;
    EnterTitle();
    // Each pair is (t, size). RunThrough(t) stops right after tick t, so the live banner is that
    // tick's.
    const std::pair<i32, i32> hSizes[] = {{64, 284}, {65, 260}, {68, 188}, {72, 92}};
    const std::pair<i32, i32> iSizes[] = {{74, 236}, {75, 212}, {78, 140}, {80, 92}};
    for (const auto& [t, size] : hSizes) {
        RunThrough(t);
        EXPECT_EQ(Only(LetterH)->Size, size) << "t = " << t;
    }
    for (const auto& [t, size] : iSizes) {
        RunThrough(t);
        EXPECT_EQ(Only(LetterI)->Size, size) << "t = " << t;
    }
}

TEST_F(TitleTest, SloganFromTick129CentredByItsLength) {
    struct Case {
        i32 Index, X;
    };
    // The expected X is 288 − 16 × tagline length: 288 − 16·15 = 48 for index 1 and 288 − 16·5 =
    // 208 for index 19. The index-0 case assumes a length of 14.
    for (const Case c : {Case{1, 48}, Case{19, 208}, Case{0, 288 - 16 * 14}}) {
        SCOPED_TRACE(::testing::Message() << "slogan " << c.Index);
        BackBuffer.PaletteMode = true;
        EnterTitle();
        // EnterTitle has already picked a random index. It is overwritten here, before tick 129
        // reads it.
        Title.TaglineIndex = c.Index;
        const std::string framed = std::string("ｰ"_sj) + std::string(Tagline(c.Index)) + std::string("ｰ"_sj);
        RunThrough(128);
        // With PaletteMode on there is no notice, so up to t = 128 only the logo and the two
        // letters are live.
        EXPECT_EQ(LiveBannerCount(), 3) << "logo, h and i only";
        Tick();
        const auto slogan = Only(framed);
        ASSERT_TRUE(slogan.has_value());
        EXPECT_EQ(slogan->X, c.X);
        EXPECT_EQ(slogan->Y, 300);
        EXPECT_EQ(slogan->Size, 32);
        EXPECT_EQ(slogan->Life, 1);
        // The slogan is still posted on the last title tick, t = 299.
        RunThrough(300 - 1);
        EXPECT_TRUE(Only(framed).has_value());
    }
}

TEST_F(TitleTest, SlogansAreTheThirtyTwoOfTheTable) {
    EXPECT_EQ(Tagline(1), "ﾎﾝｶｸﾌｳｱｸｼｮﾝｹﾞｰﾑ"_sj);
    EXPECT_EQ(Tagline(1).size(), 15u);
    EXPECT_EQ(Tagline(19), "ｿﾚﾅﾘﾆ"_sj);
    EXPECT_EQ(Tagline(31), "ﾏｴﾑｷｼｺｳ"_sj);
    for (int i = 0; i < TaglineCount; ++i) {
        EXPECT_GE(Tagline(i).size(), 5u) << i;
        EXPECT_LE(Tagline(i).size(), 15u) << i;
    }
    // Indices outside 0..31 give an empty tagline rather than a neighbouring entry.
    EXPECT_TRUE(Tagline(-1).empty());
    EXPECT_TRUE(Tagline(32).empty());
}

// The logo rests at (64, 160). At t = 73 it is struck with a radius of 48..63, and each tick after
// that it swings about half a turn while the radius decays.
TEST_F(TitleTest, TheLogoRestsUntilStruckThenShakesBackToRest) {
    BackBuffer.PaletteMode = true;
    EnterTitle();
    RunThrough(73);
    EXPECT_EQ(Only(Logo)->X, 64) << "the logo of the strike tick is drawn before the strike";
    EXPECT_EQ(Only(Logo)->Y, 160);
    // Struck with 48..63, less a sixth in the same tick.
    EXPECT_GE(Title.LogoRadius, 40);
    // The bounds come from the strike range less a sixth: 48 − 48/6 = 40 and 63 − 63/6 = 53.
    EXPECT_LE(Title.LogoRadius, 53);

    i32 angle = Title.LogoAngle, radius = Title.LogoRadius;
    while (Title.TitleTick <= 80) {
        Tick();
        const Banner logo = *Only(Logo);
        const double dx = logo.X - 64, dy = logo.Y - 160;
        // The offset drawn in a tick matches the radius held before that tick's decay, give or
        // take 2 pixels of rounding.
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), radius, 2.0) << "t = " << Title.TitleTick - 1;
        // The double modulo brings the angle change into 0..1023 even when the angle wraps and C++
        // % would give a negative value.
        const i32 turn = ((Title.LogoAngle - angle) % 1024 + 1024) % 1024;
        EXPECT_GE(turn, 400);
        EXPECT_LE(turn, 623);
        // The radius loses a sixth each tick (integer division) and snaps to 0 once the result is
        // below 6: 7 − 1 = 6 stays, but 6 − 1 = 5 becomes 0.
        EXPECT_EQ(Title.LogoRadius, radius - radius / 6 < 6 ? 0 : radius - radius / 6);
        angle = Title.LogoAngle;
        radius = Title.LogoRadius;
    }
    RunThrough(120);
    EXPECT_EQ(Title.LogoRadius, 0);
    EXPECT_EQ(Only(Logo)->X, 64);
    EXPECT_EQ(Only(Logo)->Y, 160);
}

TEST_F(TitleTest, AStrikeOf63DiesOutInSeventeenTicks) {
    BackBuffer.PaletteMode = true;
    EnterTitle();
    Title.TitleTick = 90;  // no strike ahead
    Title.LogoRadius = 63;
    // 63 − 10 = 53, 53 − 8 = 45, 45 − 7 = 38, and so on down to 7 − 1 = 6. Then 6 − 1 = 5 falls
    // below 6 and becomes 0, so sixteen ticks are non-zero and the seventeenth is 0.
    const i32 expected[] = {53, 45, 38, 32, 27, 23, 20, 17, 15, 13, 11, 10, 9, 8, 7, 6, 0, 0};
    for (const i32 r : expected) {
        Tick();
        EXPECT_EQ(Title.LogoRadius, r);
        // The angle stays within 0..1023 on every tick, including once the radius is 0.
        EXPECT_GE(Title.LogoAngle, 0);
        EXPECT_LT(Title.LogoAngle, 1024);
    }
}

TEST_F(TitleTest, TheNoticeShowsOnlyWithoutAPalette) {
    for (const bool paletteMode : {false, true}) {
        SCOPED_TRACE(paletteMode ? "palette display" : "true-colour display");
        BackBuffer.PaletteMode = paletteMode;
        // The second EnterTitle clears the banners, so the notice posted on the first pass cannot
        // leak into the palette pass.
        EnterTitle();
        const auto posted = Only(Notice);
        ASSERT_EQ(posted.has_value(), !paletteMode);
        if (posted) {
            EXPECT_EQ(posted->X, 32);
            EXPECT_EQ(posted->Y, 100);
            EXPECT_EQ(posted->Size, 32);
            // A Life of 960 outlives the 301 title ticks, which is why the notice is still live at
            // t = 299.
            EXPECT_EQ(posted->Life, 960);
        }
        RunThrough(299);
        EXPECT_EQ(Only(Notice).has_value(), !paletteMode) << "for the whole title";
    }
}

// EnterTitle must clear the challenge flag, the capture, the texts and the logo state, yet keep
// the attract counter. The tagline index is only checked to be in range.
TEST_F(TitleTest, EnterTitleEndsTheChallengeFreesTheCursorAndStartsOver) {
    CaptureMouse();
    Scenes.ChallengeMode = true;
    SetScene(GameEvents[EventTob]->PlayId);
    PostFloatingText("ｱ"_sj, 0, 0, 40, 0);
    PostBanner("ｲ"_sj, 0, 0, 40, 100);
    Title.TitleTick = 200;
    Title.LogoRadius = 30;
    Title.LogoAngle = 700;
    Title.AttractCounter = 7;
    BackBuffer.PaletteMode = true;

    EnterTitle();
    EXPECT_FALSE(Scenes.ChallengeMode);
    EXPECT_FALSE(Input.Captured);
    EXPECT_EQ(CurrentScene(), SceneTitle);
    // An Age of 0 in the first floating slot shows that the floating text posted above was
    // cleared.
    EXPECT_EQ(TextQueues.Floating[0].Age, 0);
    EXPECT_EQ(LiveBannerCount(), 0);
    EXPECT_EQ(Title.TitleTick, 0);
    EXPECT_EQ(Title.LogoRadius, 0);
    EXPECT_EQ(Title.LogoAngle, 0);
    EXPECT_EQ(Title.AttractCounter, 7) << "the attract cycle goes on where it was";
    EXPECT_GE(Title.TaglineIndex, 0);
    EXPECT_LT(Title.TaglineIndex, TaglineCount);
}

TEST_F(TitleTest, TheTitleIgnoresInput) {
    auto run = [](bool pressing) {
        // The strike radius is random, so both runs reseed and clear the texts to start from the
        // same state; only the input then differs between them.
        SeedRandom(77);
        TextQueues = TextQueueState{};
        BackBuffer.PaletteMode = true;
        EnterTitle();
        std::vector<std::pair<i32, i32>> logo;
        while (Title.TitleTick <= 150) {
            if (pressing) {
                MouseButtonDown();
                // A large mouse travel is set on every tick, on top of the held button.
                Input.MouseTravel = 500;
            }
            Tick();
            if (const auto b = Only(Logo)) logo.emplace_back(b->X, b->Y);
            if (pressing) MouseButtonUp();
        }
        return std::make_pair(logo, Title.TaglineIndex);
    };
    const auto quiet = run(false);
    EXPECT_EQ(run(true), quiet);
    // The logo shows from t = 33 to t = 150, which is 118 ticks.
    EXPECT_EQ(quiet.first.size(), 118u);
}

// Counters 1 to 6 give remainders 1, 2, 3, 4, 0, 1, which map to Tob, Ook, Hng, Gfi, Kak and Tob.
// EnterTitle keeps the counter between plays.
TEST_F(TitleTest, AttractPlaysComeInTurnStartingWithTob) {
    for (int play = 0; play < 6; ++play) {
        EnterTitle();
        RunThrough(299);
        ASSERT_EQ(CurrentScene(), SceneTitle) << "the title runs ticks 0..300";
        // This checks that each play starts exactly one attract and only at t = 300, never
        // earlier.
        ASSERT_TRUE(StartedAttracts.size() == static_cast<std::size_t>(play));
        Tick();  // t = 300
    }
    EXPECT_EQ(StartedAttracts, (std::vector<int>{EventTob, EventOok, EventHng, EventGfi, EventKak, EventTob}));
    EXPECT_EQ(Title.AttractCounter, 6);
    // The last stub called SetScene with Tob's AttractId, so the scene stays there.
    EXPECT_EQ(CurrentScene(), GameEvents[EventTob]->AttractId);
}

TEST_F(TitleTest, TheAttractCounterWrapsAndANegativeRemainderStartsNothing) {
    struct Case {
        i32 Before, After;
        std::vector<int> Started;
    };
    // The counter is incremented before its remainder mod 5 is taken. After INT32_MAX it wraps to
    // INT32_MIN, whose remainder is −3, and a negative remainder starts no event.
    const Case cases[] = {
        {INT32_MAX - 1, INT32_MAX, {EventOok}},  // 2147483647 mod 5 = 2
        {INT32_MAX, INT32_MIN, {}},              // remainder -3
        {-2, -1, {}},                            // remainder -1
        {-1, 0, {EventKak}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "counter " << c.Before);
        StartedAttracts.clear();
        Title.AttractCounter = c.Before;
        EnterTitle();
        // RunThrough(300) includes the tick at t = 300, the one that raises the counter and may
        // start an attract.
        RunThrough(300);
        EXPECT_EQ(Title.AttractCounter, c.After);
        EXPECT_EQ(StartedAttracts, c.Started);
    }
}

}  // namespace
}  // namespace pek
