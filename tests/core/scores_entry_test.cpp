// Entering results into the high-score tables: rank order, shifting, the name
// entry through the host, NameEntryOpen around it, and showing a table.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "headless/headless_host.h"
#include "program/events.h"
#include "program/game_start.h"
#include "scores/hiscore_dialog.h"
#include "text/sjis.h"
#include "score_tables.h"

namespace pek {
namespace {

class ScoresEntry : public ::testing::Test {
protected:
    HeadlessHost Host;

    void SetUp() override {
        // The score code asks for names and shows tables through this host. The host records each
        // request and answers with NameAnswer.
        UseHeadless(&Host);
        // The tables are the game's, as after its start.
        UseSceneTable(&GameScenes);
        // Clearing NameEntry makes every test start with NameEntryOpen false.
        NameEntry = {};
        ResetAllHighScores();
    }
    void TearDown() override {
        UseSceneTable(nullptr);
        UseHeadless(nullptr);
        NameEntry = {};
    }
};

TEST_F(ScoresEntry, RankOrderEqualScoresAndShifting) {
    using Scores = std::array<i32, 3>;
    using Names = std::array<const char*, 3>;
    // An empty optional leaves the table at the kind's defaults after ResetHighScores.
    const std::optional<Scores> fresh;  // start from the kind's defaults
    struct Case {
        HighScoreKind kind;
        std::optional<Scores> before;
        i32 score;
        int rank;
        Scores after;
        // For Kak and Ook the lower score ranks higher; for the other kinds the higher one does. A
        // new score goes after every equal score, so an equal score never displaces an entry. 1000
        // against {1000, 2000, 3000} ranks 2, and 3000 does not rank. The entries below the new
        // rank shift down and the last one drops.
        Names names;  // the new entry is "N"; A, B, C were there before
    } cases[] = {
        {HighScoreKind::Kak, Scores{1000, 2000, 3000}, 999, 1, {999, 1000, 2000}, {"N", "A", "B"}},
        {HighScoreKind::Kak, Scores{1000, 2000, 3000}, 1000, 2, {1000, 1000, 2000}, {"A", "N", "B"}},
        {HighScoreKind::Kak, Scores{1000, 2000, 3000}, 2999, 3, {1000, 2000, 2999}, {"A", "B", "N"}},
        {HighScoreKind::Kak, Scores{1000, 2000, 3000}, 3000, 0, {1000, 2000, 3000}, {"A", "B", "C"}},
        {HighScoreKind::Ook, Scores{500, 500, 500}, 500, 0, {500, 500, 500}, {"A", "B", "C"}},
        {HighScoreKind::Ook, Scores{500, 500, 500}, -1, 1, {-1, 500, 500}, {"N", "A", "B"}},
        {HighScoreKind::Tob, Scores{10, 5, 5}, 5, 0, {10, 5, 5}, {"A", "B", "C"}},
        {HighScoreKind::Tob, Scores{10, 5, 5}, 6, 2, {10, 6, 5}, {"A", "N", "B"}},
        {HighScoreKind::Hng, Scores{100, -20, -30}, 100, 2, {100, 100, -20}, {"A", "N", "B"}},
        {HighScoreKind::Gfi, Scores{INT32_MAX, 0, INT32_MIN}, INT32_MIN + 1, 3, {INT32_MAX, 0, INT32_MIN + 1},
         {"A", "B", "N"}},
        {HighScoreKind::Ttl, Scores{300, 200, 100}, 301, 1, {301, 300, 200}, {"N", "A", "B"}},
        // Fresh tables.
        {HighScoreKind::Tob, fresh, 0, 0, {0, 0, 0}, {"---", "---", "---"}},
        {HighScoreKind::Gfi, fresh, 0, 0, {0, 0, 0}, {"---", "---", "---"}},
        {HighScoreKind::Ttl, fresh, 0, 0, {0, 0, 0}, {"---", "---", "---"}},
        {HighScoreKind::Hng, fresh, -99999, 0, {-99999, -99999, -99999}, {"---", "---", "---"}},
        {HighScoreKind::Hng, fresh, -99998, 1, {-99998, -99999, -99999}, {"N", "---", "---"}},
        {HighScoreKind::Kak, fresh, 99998, 1, {99998, 99999, 99999}, {"N", "---", "---"}},
        {HighScoreKind::Ook, fresh, 12345, 1, {12345, 99999, 99999}, {"N", "---", "---"}},
        {HighScoreKind::Kak, fresh, 99999, 0, {99999, 99999, 99999}, {"---", "---", "---"}},
        {HighScoreKind::Gfi, fresh, -1, 0, {0, 0, 0}, {"---", "---", "---"}},
    };
    for (const Case& c : cases) {
        ResetHighScores(ScoreTableOf(c.kind));
        // This replaces the defaults with names A, B and C, which the expected names then track
        // through the shift.
        if (c.before) TableOf(c.kind) = {{{(*c.before)[0], "A"}, {(*c.before)[1], "B"}, {(*c.before)[2], "C"}}};
        Host.NameAnswer = "N";
        Host.AskedRows.clear();
        SCOPED_TRACE(std::string(ScoreTableOf(c.kind).FileName) + " " + std::to_string(c.score));

        EXPECT_EQ(EnterHighScore(ScoreTableOf(c.kind), c.score), c.rank);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(TableOf(c.kind)[i].Score, c.after[i]) << "entry " << i + 1;
            EXPECT_EQ(TableOf(c.kind)[i].Name, c.names[i]) << "entry " << i + 1;
        }
        // The host is asked with the zero-based row, which is rank - 1, and is not asked at all
        // when the score does not rank.
        if (c.rank == 0)
            EXPECT_TRUE(Host.AskedRows.empty()) << "a result that does not rank asks nothing";
        else
            EXPECT_EQ(Host.AskedRows, std::vector<int>{c.rank - 1});
    }
    EXPECT_FALSE(NameEntry.NameEntryOpen);
}

TEST_F(ScoresEntry, NameEntryShowsTheTableWithTheNewRowEmpty) {
    TableOf(HighScoreKind::Kak) = {{{10000, NameFromUtf8("ぺけた")}, {20000, "bob"}, {30000, ""}}};
    Host.NameAnswer = "ﾍﾟｹﾀｸﾝ";
    // Against 10000, 20000 and 30000 (lower is better), 3007 ranks 1 and the others shift down.
    // 30000 and its empty name drop out.
    ASSERT_EQ(EnterHighScore(ScoreTableOf(HighScoreKind::Kak), 3007), 1);

    ASSERT_EQ(Host.AskedViews.size(), 1u);
    const HighScoreView& view = Host.AskedViews[0];
    EXPECT_EQ(view.Title, "かけぬけろどうげんざか");
    EXPECT_EQ(view.ScoreText[0], "3ﾋﾞｮｳ007");
    // While the name is asked, the new row shows an empty name. The stored names are shown in
    // UTF-8, as the first one was set by NameFromUtf8.
    EXPECT_EQ(view.Name[0], "");
    EXPECT_EQ(view.ScoreText[1], "10ﾋﾞｮｳ000");
    EXPECT_EQ(view.Name[1], "ぺけた");
    EXPECT_EQ(view.ScoreText[2], "20ﾋﾞｮｳ000");
    EXPECT_EQ(view.Name[2], "bob");
    EXPECT_EQ(view.Caption, "はいすこあ");
    EXPECT_EQ(view.RankText[0], "いちい");
    EXPECT_EQ(view.RankText[2], "さんい");
    EXPECT_EQ(view.Score[0], 3007);
    EXPECT_EQ(view.Score[1], 10000);
    EXPECT_EQ(view.Score[2], 20000);
    // The stored entry holds the answer converted to the table's byte form, not the UTF-8 string
    // that was typed.
    EXPECT_EQ(TableOf(HighScoreKind::Kak)[0].Name, "\xcd\xdf\xb9\xc0\xb8\xdd");
}

TEST_F(ScoresEntry, StoredNameIsConvertedAndCut) {
    struct Case {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"", ""},  // Enter at once: an empty name, not the one shifted down
        {"ぺけた😀", "\x82\xd8\x82\xaf\x82\xbd?"},
        {std::string(400, 'z'), std::string(255, 'z')},
    };
    // Against {9, 8, 7} a Tob score of 8 ties with the second entry and goes after it to rank 3.
    // The third entry drops, and row 1 keeps old2.
    for (const Case& c : cases) {
        TableOf(HighScoreKind::Tob) = {{{9, "old1"}, {8, "old2"}, {7, "old3"}}};
        Host.NameAnswer = c.typed;
        ASSERT_EQ(EnterHighScore(ScoreTableOf(HighScoreKind::Tob), 8), 3);
        EXPECT_EQ(TableOf(HighScoreKind::Tob)[2].Name, c.stored);
        EXPECT_EQ(TableOf(HighScoreKind::Tob)[1].Name, "old2");
    }
}

// The real dialog runs ticks while it is open; they must see the flag set, the
// shown table already closed and the new score (not yet its name) in place.
TEST_F(ScoresEntry, NameEntryOpenExactlyWhileAsking) {
    TableOf(HighScoreKind::Hng) = {{{500, "A"}, {400, "B"}, {300, "C"}}};
    // A table is shown first, so the entry can be checked to close it exactly once before asking.
    ShowHighScores(ScoreTableOf(HighScoreKind::Hng));
    ASSERT_EQ(Host.ShownTables.size(), 1u);
    ASSERT_EQ(Host.HideTableCalls, 0);

    int nestedTicks = 0;
    // Host.WhileNameEntryOpen stands for the ticks the real dialog runs. It checks that 450
    // already sits in row 1 with the shifted-down name B still there, and that B also appears in
    // row 2.
    Host.WhileNameEntryOpen = [&] {
        ++nestedTicks;
        EXPECT_TRUE(NameEntry.NameEntryOpen);
        EXPECT_EQ(Host.HideTableCalls, 1) << "the shown table is closed before the entry opens";
        EXPECT_EQ(TableOf(HighScoreKind::Hng)[1].Score, 450);
        EXPECT_EQ(TableOf(HighScoreKind::Hng)[1].Name, "B") << "the name comes after the entry closes";
        EXPECT_EQ(TableOf(HighScoreKind::Hng)[2].Name, "B");
    };
    Host.NameAnswer = "new";
    EXPECT_FALSE(NameEntry.NameEntryOpen);
    EXPECT_EQ(EnterHighScore(ScoreTableOf(HighScoreKind::Hng), 450), 2);
    EXPECT_EQ(nestedTicks, 1);
    EXPECT_FALSE(NameEntry.NameEntryOpen);
    EXPECT_EQ(TableOf(HighScoreKind::Hng)[1].Name, "new");

    // A result that does not rank opens nothing and closes nothing.
    EXPECT_EQ(EnterHighScore(ScoreTableOf(HighScoreKind::Hng), 0), 0);
    EXPECT_EQ(nestedTicks, 1);
    EXPECT_EQ(Host.HideTableCalls, 1);
}

TEST_F(ScoresEntry, ShowHighScoresShowsTheTableAsItIs) {
    TableOf(HighScoreKind::Gfi) = {{{1200, "\x82\xd8"}, {-5, ""}, {0, "ｱ"_sj.str()}}};
    // Showing a table only displays it. Names are converted for display, and nothing is asked or
    // hidden.
    ShowHighScores(ScoreTableOf(HighScoreKind::Gfi));
    ASSERT_EQ(Host.ShownTables.size(), 1u);
    const HighScoreView& view = Host.ShownTables[0];
    EXPECT_EQ(view.Title, "ぎゃくふぁいやー");
    const char* texts[3] = {"1200ﾐﾘ", "-5ﾐﾘ", "0ﾐﾘ"};
    const char* names[3] = {"ぺ", "", "ｱ"};
    const i32 scores[3] = {1200, -5, 0};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(view.ScoreText[row], texts[row]);
        EXPECT_EQ(view.Name[row], names[row]);
        EXPECT_EQ(view.Score[row], scores[row]);
    }
    EXPECT_TRUE(Host.AskedViews.empty());
    EXPECT_EQ(Host.HideTableCalls, 0);
}

TEST_F(ScoresEntry, ResetAllRestoresEveryTable) {
    // Every table is filled with values no default has, so each reset is visible.
    for (auto& table : HighScores.Tables) table = {{{1, "a"}, {2, "b"}, {3, "c"}}};
    ResetAllHighScores();
    for (const HighScoreKind kind : HighScoreFileOrder) {
        for (const HighScoreEntry& entry : TableOf(kind)) {
            EXPECT_EQ(entry.Score, ScoreTableOf(kind).DefaultScore);
            EXPECT_EQ(entry.Name, "---");
        }
    }
    // The reset shows at once: a fresh ook table reads its default everywhere.
    ShowHighScores(ScoreTableOf(HighScoreKind::Ook));
    // The view is built from the current table, so the reset Ook table shows its default text in
    // every row.
    EXPECT_EQ(Host.ShownTables.back().ScoreText[2], "99ﾋﾞｮｳ999");
    EXPECT_EQ(Host.ShownTables.back().Name[0], "---");
}

}  // namespace
}  // namespace pek
