// The event table: the five events in the order of the challenge run, the
// only place that lists them. The game's and the saver's scene tables run
// them; the menu, the high-score tables and pekshot's start names are found
// through the scene table in use.
#pragma once
#include <array>
#include <span>
#include <string>
#include <vector>

#include "events/gfi/gfi.h"
#include "events/hng/hng.h"
#include "events/kak/kak.h"
#include "events/ook/ook.h"
#include "events/tob/tob.h"
#include "loop/event_export.h"
#include "platform/host.h"
#include "scores/hiscore.h"

namespace pek {

inline constexpr std::array GameEvents = {
    &KakEvent, &TobEvent, &OokEvent, &HngEvent, &GfiEvent,
};
constexpr int EventCount = static_cast<int>(GameEvents.size());

// The five events' places in the table: the order of the challenge points
// and of the attract cycle's remainders.
enum EventIndex : int { EventKak = 0, EventTob, EventOok, EventHng, EventGfi };

// The high-score tables of the scene table in use: each event's that keeps
// one, and the challenge run's, in their FileOrder (start-up loads them and
// shutdown saves them in this order: kak, hng, tob, ook, gfi, ttl).
struct ScoreTableList {
    std::array<const ScoreTableInfo*, MaxScoreTables> Tables{};
    std::size_t Count = 0;
    const ScoreTableInfo* const* begin() const { return Tables.data(); }
    const ScoreTableInfo* const* end() const { return Tables.data() + Count; }
    std::span<const ScoreTableInfo* const> Span() const { return {Tables.data(), Count}; }
};
ScoreTableList ScoreTablesInFileOrder();
// The table with number `id`, or null.
const ScoreTableInfo* FindScoreTable(i32 id);
// The menu's reset, after the player confirmed: every table in file order,
// and the replays kept with their rows.
void ResetAllHighScores();
// The menu's table: shown without modality, with its rows' replays.
void ShowHighScores(const ScoreTableInfo& table);
// The table as the dialog shows it from the menu, with its rows' replays.
HighScoreView TableViewWithReplays(const ScoreTableInfo& table);

// Every start routine of the scene table in use by its name ("EnterTitle",
// "StartChallenge", "KakStartPlay", ..., "StartFinalResult"), for the
// headless frame tool and tests.
struct NamedStart {
    std::string Name;
    SceneRoutine Start;
};
std::vector<NamedStart> StartRoutines();
// The start routine of that name, or null.
SceneRoutine FindStartRoutine(std::string_view name);

}  // namespace pek
