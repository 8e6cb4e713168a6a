// The event table and what is found through it.
#include "program/events.h"

#include <algorithm>
#include <string>
#include <vector>

#include "loop/scenes.h"
#include "replay/store.h"
#include "scores/hiscore_dialog.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

namespace {

// A null table (an event that keeps none) is skipped, and once all MaxScoreTables slots are filled
// further tables are dropped silently rather than written past the array.
void AddTable(ScoreTableList& list, const ScoreTableInfo* table) {
    if (!table || list.Count == list.Tables.size()) return;
    list.Tables[list.Count++] = table;
}

}  // namespace

// Each event's table is gathered in event order, then the challenge table. The stable sort then
// puts them in FileOrder, and tables with equal FileOrder keep the order they were gathered in.
// Only the first Count slots are sorted; the slots after them stay null.
ScoreTableList ScoreTablesInFileOrder() {
    const SceneTable& scenes = ActiveSceneTable();
    ScoreTableList list;
    for (const EventExport* e : scenes.Events) AddTable(list, e->ScoreTable);
    AddTable(list, scenes.ChallengeTable);
    std::stable_sort(list.Tables.begin(), list.Tables.begin() + static_cast<std::ptrdiff_t>(list.Count),
                     [](const ScoreTableInfo* a, const ScoreTableInfo* b) { return a->FileOrder < b->FileOrder; });
    return list;
}

// Rebuilds the list on each call and searches it in order, so if two tables share an id, the one
// first in file order wins.
const ScoreTableInfo* FindScoreTable(i32 id) {
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder())
        if (table->Id == id) return table;
    return nullptr;
}

// The replays go after the tables, since each kept replay belongs to a table row.
void ResetAllHighScores() {
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder()) ResetHighScores(*table);
    ForgetStoredReplays();
}

HighScoreView TableViewWithReplays(const ScoreTableInfo& table) {
    HighScoreView view = ViewOf(table);
    // Rows are counted from 1, so row 1 sets HasReplay[0] and row 3 sets HasReplay[2]; only three
    // rows are checked.
    for (int row = 1; row <= 3; ++row) view.HasReplay[row - 1] = HasStoredReplay(table.Id, row);
    return view;
}

void ShowHighScores(const ScoreTableInfo& table) { CurrentScoreDialog().ShowTable(TableViewWithReplays(table)); }

// The order is EnterTitle, StartChallenge, four entries per event in the table's order, then
// StartFinalResult only when the scene table has one. Each event's routines are listed even when
// null, so a known name can still give null.
std::vector<NamedStart> StartRoutines() {
    const SceneTable& scenes = ActiveSceneTable();
    std::vector<NamedStart> list;
    list.push_back({"EnterTitle", scenes.EnterTitle});
    list.push_back({"StartChallenge", StartChallengeRun});
    for (const EventExport* e : scenes.Events) {
        // The code is copied into a std::string so that the suffixes can be joined to it: a code
        // "Kak" gives "KakStartPlay".
        const std::string code(e->Code);
        list.push_back({code + "StartPlay", e->StartPlay});
        list.push_back({code + "StartAttract", e->StartAttract});
        list.push_back({code + "StartTitleCard", e->StartTitleCard});
        list.push_back({code + "StartInstructions", e->StartInstructions});
    }
    if (scenes.StartFinalResult) list.push_back({"StartFinalResult", scenes.StartFinalResult});
    return list;
}

// Rebuilds the whole list for each lookup; the first exact match wins.
SceneRoutine FindStartRoutine(std::string_view name) {
    for (const NamedStart& s : StartRoutines())
        if (name == s.Name) return s.Start;
    return nullptr;
}

}  // namespace pek
