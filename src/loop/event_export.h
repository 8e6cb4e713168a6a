// What an event exports: the one record through which the rest of the program
// knows it (as a game module exports one table of entry points). Each
// events/<code>/<code>.h declares its own, and the event table GameEvents
// (program/events.h) lists the five in the order of the challenge run. The
// scene dispatcher, the menu's start commands, the title's attract cycle, the
// challenge run's hand-over, the saver's clips, the high-score tables and
// pekshot's start names all read them from there.
#pragma once
#include <span>
#include <string_view>

#include "base/int32.h"
#include "loop/trace.h"

namespace pek {

struct ScoreTableInfo;  // scores/hiscore.h

// A start, update or draw routine: what the dispatcher calls.
using SceneRoutine = void (*)();

// How a saver's clip of the event begins: Base + RandInt(Range) updates of
// the attract play run silently before the clip is seen.
struct ClipPreRoll {
    i32 Base = 1, Range = 1;
};

struct EventExport {
    // --- names
    std::string_view Code{};       // "Kak": the prefix of its routines' names
    // Its item in the game menu: the caption as the sources write it (UTF-8,
    // context "MainMenu" of the translations) and the item's stable name
    // ("K1"; empty: "Play" and its code).
    const char* MenuText = "";
    const char* MenuName = "";
    std::string_view Title{};      // Shift-JIS: on its title card and over its attract play
    std::string_view ShortName{};  // Shift-JIS: on the final result and beside its points

    // --- scene ids: play P, title card P + 1, instructions P + 2, attract play
    i32 PlayId = 0;
    i32 AttractId = 0;

    // --- start routines
    SceneRoutine StartPlay = nullptr;          // the menu's start command and the instructions' end
    SceneRoutine StartAttract = nullptr;       // the title's attract cycle
    SceneRoutine StartTitleCard = nullptr;     // the challenge run's hand-over
    SceneRoutine StartInstructions = nullptr;  // the title card's end

    // --- once per tick and once per frame (play and attract play share theirs)
    SceneRoutine Update = nullptr, Draw = nullptr;
    SceneRoutine TitleCardUpdate = nullptr, TitleCardDraw = nullptr;
    SceneRoutine InstructionsUpdate = nullptr, InstructionsDraw = nullptr;

    // --- its state record
    const i32* Phase = nullptr;
    i32* Mode = nullptr;
    SceneRoutine ClearRecord = nullptr;  // the record as before start-up
    std::span<const TraceField> Trace{};

    // --- its result
    i32 (*Points)(i32 result) = nullptr;  // challenge points for a result as its rules measure it
    i32 PointsRightX = 540;               // where the shown points end
    const ScoreTableInfo* ScoreTable = nullptr;  // its high-score table; null: none

    // --- the saver's clip
    SceneRoutine BeginClip = nullptr;  // the attract play's start without banners, already running
    ClipPreRoll PreRoll{};
    SceneRoutine RestartClipAttempt = nullptr;  // a fresh attempt's values after the pre-roll; may be null
};

}  // namespace pek
