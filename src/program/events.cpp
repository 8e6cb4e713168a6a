// The event table and what is found through it.
#include "program/events.h"

#include "replay/store.h"

#include <string>
#include <vector>

#include "loop/scenes.h"
#include "title/challenge.h"
#include "title/title.h"

namespace pek {

const ScoreTableInfo& ScoreTableOf(HighScoreKind kind) {
    for (const EventExport* e : GameEvents)
        if (e->ScoreTable && e->ScoreTable->Kind == kind) return *e->ScoreTable;
    return TtlScoreTable;
}

std::span<const ScoreTableInfo* const> ScoreTablesInFileOrder() {
    static const std::array<const ScoreTableInfo*, HighScoreKindCount> order = [] {
        std::array<const ScoreTableInfo*, HighScoreKindCount> tables{};
        for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = &ScoreTableOf(HighScoreFileOrder[i]);
        return tables;
    }();
    return order;
}

void ResetAllHighScores() {
    for (const ScoreTableInfo* table : ScoreTablesInFileOrder()) ResetHighScores(*table);
    ForgetStoredReplays();
}

std::span<const NamedStart> StartRoutines() {
    // Built once from the table.
    struct List {
        std::vector<std::string> Names;
        std::vector<NamedStart> Entries;
    };
    static const List list = [] {
        List l;
        l.Names.reserve(3 + 4 * EventCount);
        auto add = [&l](std::string name, SceneRoutine start) {
            l.Names.push_back(std::move(name));
            l.Entries.push_back({nullptr, start});
        };
        add("EnterTitle", EnterTitle);
        add("StartChallenge", StartChallengeRun);
        for (const EventExport* e : GameEvents) {
            const std::string code(e->Code);
            add(code + "StartPlay", e->StartPlay);
            add(code + "StartAttract", e->StartAttract);
            add(code + "StartTitleCard", e->StartTitleCard);
            add(code + "StartInstructions", e->StartInstructions);
        }
        add("StartFinalResult", StartFinalResult);
        for (std::size_t i = 0; i < l.Entries.size(); ++i) l.Entries[i].Name = l.Names[i].c_str();
        return l;
    }();
    return list.Entries;
}

SceneRoutine FindStartRoutine(std::string_view name) {
    for (const NamedStart& s : StartRoutines())
        if (name == s.Name) return s.Start;
    return nullptr;
}

}  // namespace pek
