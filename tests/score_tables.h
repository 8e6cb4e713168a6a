// The game's six high-score tables by name, for the tests: each event's and
// the challenge run's, with their table numbers, and the order in which
// start-up reads them.
#pragma once
#include "events/gfi/gfi_local.h"
#include "events/hng/hng_local.h"
#include "events/kak/kak_local.h"
#include "events/ook/ook_local.h"
#include "events/tob/tob_local.h"
#include "scores/hiscore.h"
#include "title/challenge.h"

namespace pek {

enum class HighScoreKind : int { Kak = 0, Tob, Ook, Hng, Gfi, Ttl };
constexpr int HighScoreKindCount = 6;
constexpr HighScoreKind HighScoreFileOrder[HighScoreKindCount] = {
    HighScoreKind::Kak, HighScoreKind::Hng, HighScoreKind::Tob,
    HighScoreKind::Ook, HighScoreKind::Gfi, HighScoreKind::Ttl,
};

inline const ScoreTableInfo& ScoreTableOf(HighScoreKind kind) {
    switch (kind) {
        case HighScoreKind::Kak: return KakScoreTable;
        case HighScoreKind::Tob: return TobScoreTable;
        case HighScoreKind::Ook: return OokScoreTable;
        case HighScoreKind::Hng: return HngScoreTable;
        case HighScoreKind::Gfi: return GfiScoreTable;
        case HighScoreKind::Ttl: break;
    }
    return TtlScoreTable;
}

inline HighScoreTable& TableOf(HighScoreKind kind) { return TableOf(ScoreTableOf(kind)); }

}  // namespace pek
