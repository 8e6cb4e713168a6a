// The event table: the five events in the order of the challenge run, the
// only place that lists them. The game's and the saver's scene tables run
// them; the menu starts them by their index; the high-score tables and
// pekshot's start names are found through them.
#pragma once
#include <array>
#include <span>

#include "events/gfi/gfi.h"
#include "events/hng/hng.h"
#include "events/kak/kak.h"
#include "events/ook/ook.h"
#include "events/tob/tob.h"
#include "loop/event_export.h"
#include "scores/hiscore.h"

namespace pek {

inline constexpr std::array GameEvents = {
    &KakEvent, &TobEvent, &OokEvent, &HngEvent, &GfiEvent,
};
constexpr int EventCount = static_cast<int>(GameEvents.size());

// The five events' places in the table: the order of the challenge points
// and of the attract cycle's remainders.
enum EventIndex : int { EventKak = 0, EventTob, EventOok, EventHng, EventGfi };

// The six high-score tables: each event's, then the challenge run's.
const ScoreTableInfo& ScoreTableOf(HighScoreKind kind);
// Start-up loads them and shutdown saves them in this order.
constexpr HighScoreKind HighScoreFileOrder[HighScoreKindCount] = {
    HighScoreKind::Kak, HighScoreKind::Hng, HighScoreKind::Tob,
    HighScoreKind::Ook, HighScoreKind::Gfi, HighScoreKind::Ttl,
};
std::span<const ScoreTableInfo* const> ScoreTablesInFileOrder();
// The menu's reset, after the player confirmed: all six tables in file order,
// and the replays kept with their rows.
void ResetAllHighScores();

// Every start routine of the game by its name ("EnterTitle", "StartChallenge",
// "KakStartPlay", ..., "StartFinalResult"), for the headless frame tool and
// tests.
struct NamedStart {
    const char* Name;
    SceneRoutine Start;
};
std::span<const NamedStart> StartRoutines();
// The start routine of that name, or null.
SceneRoutine FindStartRoutine(std::string_view name);

}  // namespace pek
