// The challenge run's final result (scene 16): its rows, total, sum line and
// ttl entry, and when it leaves; and the run's start and abandonment.
#include <algorithm>
#include <span>
#include <vector>

#include "event_fixture.h"
#include "render/backbuffer.h"
#include "scores/hiscore.h"
#include "title/challenge.h"
#include "title/title.h"
#include "score_tables.h"

namespace pek {
namespace {

// Each test drives the final-result scene of the challenge run through the fixture's Tick, one
// tick per call with the given button; FinalResult.Tick is the scene's own counter.
class FinalResultScreen : public EventFixture {
protected:
    // Clears the whole challenge state first, so points from a previous case in the same test
    // cannot leak in. It then copies in the given points and turns challenge mode on before
    // starting the scene, so the leaving tests can see that leaving turns it off.
    void StartWith(std::array<i32, EventCount> points) {
        Challenge = ChallengeState{};
        std::copy(points.begin(), points.end(), Challenge.Points.begin());
        Scenes.ChallengeMode = true;
        StartFinalResult();
    }
    // Ticks until FinalResultTick reaches t.
    void TickTo(i32 t, Button button = Button::Up) {
        while (FinalResult.Tick < t && CurrentScene() == SceneFinalResult) Tick(0, button);
    }
    // Counts the events whose short name is on screen as a banner, one per row; HasBanner's bool
    // adds as 0 or 1.
    static int RowsShown() {
        int rows = 0;
        for (const EventExport* event : GameEvents) rows += HasBanner(event->ShortName);
        return rows;
    }
};

// The cases share one start and TickTo only moves forward, so they must come in rising T. Row k,
// counting from 1, appears at tick 16k: none at 15, the first at 16, the second at 32, all five
// from 80, and still five at 200.
TEST_F(FinalResultScreen, RowsComeOneByOneEverySixteenTicks) {
    StartWith({20000, 3529, 150, 0, 12});
    struct Case {
        i32 T;
        int Rows;
    };
    const Case cases[] = {{1, 0}, {15, 0}, {16, 1}, {31, 1}, {32, 2}, {48, 3}, {64, 4}, {80, 5}, {200, 5}};
    for (const Case& c : cases) {
        TickTo(c.T);
        EXPECT_EQ(RowsShown(), c.Rows) << "t " << c.T;
        EXPECT_TRUE(HasBanner(Sj<"ｻｲｼｭｳｹｯｶ">));
    }
    // Row i at y = 64 + 64 i, the points right-aligned at 540, 50 pixels a digit.
    const Banner* name = FindBanner(Sj<"ﾄﾋﾞﾊﾞｺ">);
    ASSERT_NE(name, nullptr);
    // 128 = 64 + 64 × 1, so this name is on row 1.
    EXPECT_EQ(name->Y, 128);
    const Banner* fiveDigits = FindBanner(Sj<"20000">);
    ASSERT_NE(fiveDigits, nullptr);
    // A points banner's x is 540 minus 50 per digit, 540 − 5 × 50 = 290 for 20000 on row 0, and
    // its y sits 8 above the row's.
    EXPECT_EQ(fiveDigits->X, 290);
    EXPECT_EQ(fiveDigits->Y, 64 - 8);
    const Banner* twoDigits = FindBanner(Sj<"12">);
    ASSERT_NE(twoDigits, nullptr);
    // On row 4 it is 540 − 2 × 50 = 440 for the two digits of 12, and y = 64 + 64 × 4 − 8 = 312.
    EXPECT_EQ(twoDigits->X, 440);
    EXPECT_EQ(twoDigits->Y, 320 - 8);
}

// Each case starts from a reset ttl table, so its total ranks first under the host's name answer;
// 23691 = 20000 + 3529 + 150 + 0 + 12. The total is absent at tick 111 and appears at 112 at y
// 372, right-aligned like the rows: 540 − 6 × 50 = 240 for 100000 and 290 for 23691.
TEST_F(FinalResultScreen, TheTotalAppearsAt112AndGoesToTheTtlTable) {
    struct Case {
        std::array<i32, EventCount> Points;
        const char* Total;  // UTF-8 digits
        i32 Score;
    };
    const Case cases[] = {
        {{20000, 20000, 20000, 20000, 20000}, "100000", 100000},
        {{20000, 3529, 150, 0, 12}, "23691", 23691},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Total);
        ResetHighScores(ScoreTableOf(HighScoreKind::Ttl));
        host.NameAnswer = "ぺけ";
        StartWith(c.Points);
        TickTo(111);
        EXPECT_FALSE(HasBanner(Utf8ToSjisText(c.Total)));
        TickTo(112);
        const Banner* total = FindBanner(Utf8ToSjisText(c.Total));
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->Y, 372);
        // The UTF-8 size counts digits because each digit takes one byte.
        EXPECT_EQ(total->X, 540 - 50 * static_cast<i32>(std::string(c.Total).size()));
        EXPECT_EQ(TableOf(HighScoreKind::Ttl)[0].Score, c.Score);
        EXPECT_EQ(NameToUtf8(TableOf(HighScoreKind::Ttl)[0].Name), "ぺけ");
        EnterTitle();
    }
}

// The name entry is offered only when the total beats an entry. Against a table of default 0s, a 0
// asks for nothing; once slot 2 holds −1, the same 0 outranks it and one entry is asked for.
TEST_F(FinalResultScreen, ATotalOfZeroIsOfferedButDoesNotRankInTheDefaultTable) {
    ResetHighScores(ScoreTableOf(HighScoreKind::Ttl));
    StartWith({0, 0, 0, 0, 0});
    TickTo(112);
    EXPECT_TRUE(host.AskedViews.empty()) << "0 does not beat the default 0s";

    ResetHighScores(ScoreTableOf(HighScoreKind::Ttl));
    TableOf(HighScoreKind::Ttl)[2].Score = -1;
    StartWith({0, 0, 0, 0, 0});
    TickTo(112);
    EXPECT_EQ(host.AskedViews.size(), 1u) << "but it is offered: it ranks above a -1";
}

// A press counts only after tick 112. A press on 112 itself is ignored and the scene runs out,
// leaving on tick 351, the first after 350. A press on 113 or 200 leaves on that very tick. Every
// way out lands on the title with challenge mode off.
TEST_F(FinalResultScreen, ItLeavesOnAPressAfter112OrBy350) {
    struct Case {
        i32 PressAt;   // 0: never
        i32 LeftAt;    // the tick at which the title follows
    };
    const Case cases[] = {{112, 351}, {113, 113}, {200, 200}, {0, 351}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PressAt);
        StartWith({1, 2, 3, 4, 5});
        i32 leftAt = 0;
        // Stops at the first tick the scene changes; the 400 cap keeps a scene that never leaves
        // from looping forever.
        for (i32 t = 1; t <= 400 && leftAt == 0; ++t) {
            // PressAt 0 never equals t, which starts at 1, so that case never presses.
            Tick(0, t == c.PressAt ? Button::Press : Button::Up);
            if (CurrentScene() != SceneFinalResult) leftAt = t;
        }
        EXPECT_EQ(leftAt, c.LeftAt);
        EXPECT_EQ(CurrentScene(), SceneTitle);
        EXPECT_FALSE(Scenes.ChallengeMode);
    }
}

// The host callback runs while the entry opens at tick 112 and ticks 300 more times from inside
// that tick, pressing every tenth time; the scene must stay put throughout. The counter keeps
// running: 112 + 300 = 412, past 350.
TEST_F(FinalResultScreen, NeverLeavesWhileTheNameEntryIsOpenThenOnTheFirstPress) {
    ResetHighScores(ScoreTableOf(HighScoreKind::Ttl));
    int nested = 0;
    host.WhileNameEntryOpen = [&] {
        // The player takes 300 ticks over the name and presses meanwhile.
        for (int i = 0; i < 300; ++i) {
            Tick(0, i % 10 == 0 ? Button::Press : Button::Up);
            ++nested;
            // ASSERT inside the lambda returns only from the lambda, so a failure ends the
            // player's loop rather than the test.
            ASSERT_EQ(CurrentScene(), SceneFinalResult);
        }
    };
    StartWith({100, 100, 100, 100, 100});
    TickTo(112);
    EXPECT_EQ(nested, 300);
    EXPECT_EQ(FinalResult.Tick, 412) << "the counter went on inside the entry";
    // Past 350 by now: it leaves at once, in the tick that opened the entry.
    EXPECT_EQ(CurrentScene(), SceneTitle);
}

// Looks for the line on rows y − 2 to y + 2, summing lit pixels across the width; it counts as
// drawn when more than half a width's worth of samples are lit. It must be absent at 95 and
// present from 96 through 350.
TEST_F(FinalResultScreen, TheSumLineStandsFrom96To350) {
    StartWith({1, 2, 3, 4, 5});
    const auto lineDrawn = [] {
        // Scales row 365 of a 480-line layout to the backbuffer; a 960-line buffer gives 730.
        const i32 y = 365 * BackBuffer.Height / 480;
        int lit = 0;
        for (i32 x = 0; x < BackBuffer.Width; ++x)
            for (i32 dy = -2; dy <= 2; ++dy)
                lit += BackBuffer.Bits[static_cast<std::size_t>((y + dy) * BackBuffer.Width + x)] != 0;
        return lit > BackBuffer.Width / 2;
    };
    struct Case {
        i32 T;
        bool Drawn;
    };
    for (const Case c : {Case{95, false}, Case{96, true}, Case{350, true}}) {
        TickTo(c.T);
        // Clearing the texts before painting keeps banner pixels from counting toward the line.
        ClearTexts();  // only the line, not the banners
        PaintFrame();
        EXPECT_EQ(lineDrawn(), c.Drawn) << "t " << c.T;
    }
}

// The menu's challenge command clears a pause, turns on challenge mode, captures the cursor and
// opens the first event's title card, numbered one past that event's play scene.
TEST_F(FinalResultScreen, StartChallengeIsTheMenusCommand) {
    Scenes.Paused = true;
    StartChallengeRun();
    EXPECT_FALSE(Scenes.Paused);
    EXPECT_TRUE(Scenes.ChallengeMode);
    EXPECT_EQ(CurrentScene(), GameEvents[EventKak]->PlayId + 1) << "the first event's title card";
    EXPECT_TRUE(host.CursorCaptured);
}

// Pausing twice keeps the run. Starting one event from the menu drops challenge mode and goes
// straight to that event's play scene, with no title card.
TEST_F(FinalResultScreen, ASingleEventFromTheMenuAbandonsTheRunAndPauseKeepsIt) {
    StartChallengeRun();
    TogglePause();
    TogglePause();
    EXPECT_TRUE(Scenes.ChallengeMode) << "pause and resume keep the run";
    StartEvent(EventTob);
    EXPECT_FALSE(Scenes.ChallengeMode);
    EXPECT_EQ(CurrentScene(), GameEvents[EventTob]->PlayId);
}

// A whole run, rubbing all the time and pressing now and then: every event's
// title card, instructions and play in the run's order, then the final result
// with the sum of the five points.
TEST_F(FinalResultScreen, AWholeRunGoesThroughTheFiveEventsInOrderToTheFinalResult) {
    ResetHighScores(ScoreTableOf(HighScoreKind::Ttl));
    host.NameAnswer = "ぺけ";
    StartChallengeRun();
    std::vector<i32> scenes{CurrentScene()};
    i32 total = -1;
    for (int t = 1; t <= 20000 && CurrentScene() != SceneTitle; ++t) {
        // The first argument runs from 3000 to 4499 in steps of 37 modulo 1500. The button is held
        // on two of every twelve ticks, where t % 12 is 0 or 1.
        Tick(3000 + (t * 37) % 1500, t % 12 < 2 ? Button::Hold : Button::Up);
        // Only changes are recorded, so scenes lists each visit once, in order.
        if (CurrentScene() != scenes.back()) scenes.push_back(CurrentScene());
        // The points are summed on the tick the total appears, and each is checked to lie in 0 to
        // 20000.
        if (CurrentScene() == SceneFinalResult && FinalResult.Tick == 112) {
            total = 0;
            for (const i32 points : std::span<const i32>(Challenge.Points).first(EventCount)) {
                EXPECT_GE(points, 0);
                EXPECT_LE(points, 20000);
                total += points;
            }
        }
    }
    std::vector<i32> order;  // each event's title card, instructions and play, in the table's order
    for (const EventExport* event : GameEvents)
        order.insert(order.end(), {event->PlayId + 1, event->PlayId + 2, event->PlayId});
    order.insert(order.end(), {SceneFinalResult, SceneTitle});
    EXPECT_EQ(scenes, order);
    ASSERT_GE(total, 0) << "the total was never shown";
    EXPECT_GT(total, 0);
    EXPECT_EQ(TableOf(HighScoreKind::Ttl)[0].Score, total);
    EXPECT_FALSE(Scenes.ChallengeMode);
}

}  // namespace
}  // namespace pek
