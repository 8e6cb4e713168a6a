// Entering a result into a high-score table and showing a table: the core side
// of the high-score dialog. Called by the events' and the challenge run's
// results (EnterHighScore) and by the menu (ShowHighScores, ResetAllHighScores).
#include "scores/hiscore_dialog.h"

#include "text/sjis.h"

namespace pek {

NameEntryState NameEntry;

namespace {

bool IsBetter(HighScoreKind kind, i32 score, i32 than) {
    return LowerIsBetter(kind) ? score < than : score > than;
}

// Strictly better than entry i: an equal score ranks below the older entry.
int RankOf(HighScoreKind kind, i32 score) {
    const HighScoreTable& table = TableOf(kind);
    for (int i = 0; i < 3; ++i)
        if (IsBetter(kind, score, table[i].Score)) return i + 1;
    return 0;
}

}  // namespace

HighScoreView ViewOf(HighScoreKind kind) {
    HighScoreView view;
    view.Title = HighScoreTitle(kind);
    view.Kind = kind;
    const HighScoreTable& table = TableOf(kind);
    for (int row = 0; row < 3; ++row) {
        view.Score[row] = table[row].Score;
        view.ScoreText[row] = SjisTextToUtf8(ScoreText(kind, table[row].Score));
        view.Name[row] = NameToUtf8(table[row].Name);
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

int EnterHighScore(HighScoreKind kind, i32 score) {
    const int rank = RankOf(kind, score);
    if (rank == 0) return 0;
    HighScoreTable& table = TableOf(kind);
    for (int j = 2; j >= rank; --j) table[j] = table[j - 1];
    table[rank - 1].Score = score;
    const std::string name =
        AskHighScoreName(ViewOf(kind), rank, SjisTextToUtf8(ScoreText(kind, score)));
    TableOf(kind)[rank - 1].Name = NameFromUtf8(name);
    return rank;
}

void ShowHighScores(HighScoreKind kind) { CurrentScoreDialog().ShowTable(ViewOf(kind)); }

void ResetAllHighScores() {
    for (const HighScoreKind kind : HighScoreFileOrder) ResetHighScores(kind);
}

}  // namespace pek
