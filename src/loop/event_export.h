// What an event exports: the one record through which the rest of the program
// knows it (as a game module exports one table of entry points). Each
// events/<code>/<code>.h declares its own, and the event table GameEvents
// (program/events.h) lists the five in the order of the challenge run. The
// scene dispatcher, the menu's start commands, the title's attract cycle, the
// challenge run's hand-over, the saver's clips, the high-score tables and
// pekshot's start names all read them from there.
//
// An event writes only what is its own: its names and scene ids, its course
// and state reset, its update, its world's and its title card's drawing, its
// record, its result, and the values in which its scenes differ from the
// others'. The event kit builds the rest, the routines marked "built" below,
// from those fields (KitEvent, events/event.h).
#pragma once
#include <span>
#include <string_view>

#include "base/int32.h"
#include "loop/trace.h"

namespace pek {

struct ScoreTableInfo;  // scores/hiscore.h
struct AttemptSeries;   // events/event.h

// A start, update or draw routine: what the dispatcher calls.
using SceneRoutine = void (*)();
// An event's state record as at the start of a scene, with Mode `mode`.
using ResetRoutine = void (*)(i32 mode);

// How an event's instructions (the demonstration after its title card) start
// and end.
struct InstructionsRecipe {
    i32 LastTick = 0;      // play starts in the tick whose counter passes it (or on a press)
    i32 FirstCounter = 0;  // the counter (Mode) at their start; 0 reads the player's input once
    bool KeepTexts = false;    // the title card's texts stay; otherwise they are cleared
    bool KeepAttempt = false;  // a series' attempt stays as it was; otherwise the first
    SceneRoutine BuildCourse = nullptr;  // a demonstration course of their own; null: the event's
};

// How a saver's clip of the event begins: Base + RandInt(Range) updates of
// the attract play run silently before the clip is seen.
struct ClipPreRoll {
    i32 Base = 1, Range = 1;
};

struct EventExport {
    // --- names
    std::string_view Code{};       // "Kak": the prefix of its start routines' names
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

    // --- its course and its state at a start (play, attract play, clip) and
    // at a series' next attempt
    SceneRoutine BuildCourse = nullptr;      // lays its course on the chain
    SceneRoutine BuildPlayCourse = nullptr;  // play's own course where it differs; null: BuildCourse
    ResetRoutine Reset = nullptr;
    AttemptSeries* Series = nullptr;  // a three-attempt event's series, from the first at a start; null: none
    i32* RobotCounter = nullptr;  // its attract robot's own counter, 0 at the start of attract play and clips

    // --- start routines (built)
    SceneRoutine StartPlay = nullptr;          // the menu's start command and the instructions' end
    SceneRoutine StartAttract = nullptr;       // the title's attract cycle
    SceneRoutine StartTitleCard = nullptr;     // the challenge run's hand-over
    SceneRoutine StartInstructions = nullptr;  // the title card's end

    // --- once per tick and once per frame: play and attract play share
    // Update (also the instructions' step) and Draw (built: the hero camera at
    // Zoom, the pen at the world's fade, DrawWorld)
    SceneRoutine Update = nullptr, Draw = nullptr;
    SceneRoutine DrawWorld = nullptr;
    const i32* Zoom = nullptr;

    // --- the title card: its name at (TitleCardX, 200) (the update is built) and its picture
    i32 TitleCardX = 0;
    SceneRoutine TitleCardUpdate = nullptr, TitleCardDraw = nullptr;

    // --- the instructions (update and draw built)
    InstructionsRecipe Instructions{};
    SceneRoutine InstructionsUpdate = nullptr, InstructionsDraw = nullptr;

    // --- its state record
    i32* Phase = nullptr;
    i32* Mode = nullptr;
    SceneRoutine ClearRecord = nullptr;  // the record as before start-up
    std::span<const TraceField> Trace{};

    // --- its result
    i32 (*Points)(i32 result) = nullptr;  // challenge points for a result as its rules measure it
    i32 PointsRightX = 540;               // where the shown points end
    const ScoreTableInfo* ScoreTable = nullptr;  // its high-score table; null: none

    // --- the saver's clip
    SceneRoutine BeginClip = nullptr;  // built: the attract play's start without banners, already running
    ClipPreRoll PreRoll{};
    bool ClipKeepsMode = true;  // a clip starts with the Mode the one before left; otherwise with -1
    SceneRoutine RestartClipAttempt = nullptr;  // a fresh attempt's values after the pre-roll; may be null
};

}  // namespace pek
