// Entering a result into a high-score table and a table as the dialog shows
// it: the core side of the high-score dialog. Called by the events' and the
// challenge run's results (EnterHighScore) and by the menu's tables
// (ShowHighScores, program/events.h).
#include "scores/hiscore_dialog.h"

#include "lang/language.h"
#include "text/sjis.h"

namespace pek {

NameEntryState NameEntry;
int (*EntryHook)(const ScoreTableInfo&, i32, EnterRoutine) = nullptr;

namespace {

bool IsBetter(const ScoreTableInfo& table, i32 score, i32 than) {
    return table.LowerIsBetter ? score < than : score > than;
}

// Strictly better than entry i: an equal score ranks below the older entry.
int RankOf(const ScoreTableInfo& table, i32 score) {
    const HighScoreTable& entries = TableOf(table);
    for (int i = 0; i < 3; ++i)
        if (IsBetter(table, score, entries[i].Score)) return i + 1;
    return 0;
}

}  // namespace

HighScoreView ViewOf(const ScoreTableInfo& table) {
    HighScoreView view;
    view.Table = table.Id;
    view.Caption = Translate("HighScores", PEK_TEXT("HighScores", "はいすこあ"));
    view.Title = Translate("HighScores", table.Title);
    view.RankText[0] = Translate("HighScores", PEK_TEXT("HighScores", "いちい"));
    view.RankText[1] = Translate("HighScores", PEK_TEXT("HighScores", "にい"));
    view.RankText[2] = Translate("HighScores", PEK_TEXT("HighScores", "さんい"));
    view.ReplayText = Translate("HighScores", PEK_TEXT("HighScores", "リプレイ"));
    view.ReplayTip = Translate("HighScores", PEK_TEXT("HighScores", "この記録の走りを再生します (Esc で終了)"));
    const HighScoreTable& entries = TableOf(table);
    for (int row = 0; row < 3; ++row) {
        view.Score[row] = entries[row].Score;
        view.ScoreText[row] = ScoreCaption(table.Unit, entries[row].Score);
        view.Name[row] = NameToUtf8(entries[row].Name);
    }
    return view;
}

std::string AskHighScoreName(HighScoreView view, int row, const std::string& scoreText) {
    if (row < 1 || row > 3) return {};
    CurrentScoreDialog().HideTable();
    // Nested ticks run inside AskName; they see the flag and stay in their scene.
    const bool wasOpen = NameEntry.NameEntryOpen;
    NameEntry.NameEntryOpen = true;
    view.ScoreText[row - 1] = scoreText;
    view.Name[row - 1].clear();
    std::string name = CurrentScoreDialog().AskName(view, row - 1);
    NameEntry.NameEntryOpen = wasOpen;
    return name;
}

int EnterHighScore(const ScoreTableInfo& table, i32 score) {
    return EntryHook ? EntryHook(table, score, EnterHighScoreRow) : EnterHighScoreRow(table, score);
}

int EnterHighScoreRow(const ScoreTableInfo& table, i32 score) {
    const int rank = RankOf(table, score);
    if (rank == 0) return 0;
    HighScoreTable& entries = TableOf(table);
    for (int j = 2; j >= rank; --j) entries[j] = entries[j - 1];
    entries[rank - 1].Score = score;
    const std::string name = AskHighScoreName(ViewOf(table), rank, ScoreCaption(table.Unit, score));
    TableOf(table)[rank - 1].Name = NameFromUtf8(name);
    return rank;
}

}  // namespace pek
