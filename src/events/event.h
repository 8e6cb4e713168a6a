// The event kit: what every event is built from. An event (events/<code>/) has
// one state record with Phase and Mode, a course builder and a state reset, an
// update that runs once per tick and the drawing of its world and its title
// card, and exports them in one record (loop/event_export.h); the kit builds
// its start routines, its title card, its instructions and its frame from
// that record (KitEvent). Everything here is shared by the five events.
//
// The order of random draws is behaviour: these helpers never draw; an event
// draws its numbers itself, in its own order, and passes the values in.
#pragma once
#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "base/int32.h"
#include "base/random.h"
#include "loop/challenge.h"
#include "loop/event_export.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {

struct EventWorldState {
    i32 FadeLevel = 255;  // pen colour of an event's world drawing
};
extern EventWorldState EventWorld;

// The screen saver's clips: each event's attract play, cut after ScenePeriod
// ticks, without any result, driven by the robot's clip rules and seen
// through a camera that flies in; a clip ends at the saver's title (the scene
// table's title). Only the saver sets Active (once, at its start); while it
// is clear every hook below does what the game always did.
struct FlyCamera {
    i32 Zoom = 65536;      // factor on top of the event's Zoom; 65536 = 1.0
    i32 ZoomStep = 0;      // per tick
    i32 OffsetX = 0, OffsetY = 0;  // of the view, world units x the effective zoom
    i32 StepX = 0, StepY = 0;      // per tick
};
struct EventClipState {
    bool Active = false;          // attract plays run as the saver's clips
    // The length of the clip in ticks: the saver title's ScenePeriod, which
    // the title draws anew on each entry and scales when it hands over.
    i32 ScenePeriod = 0;
    FlyCamera Fly;
};
extern EventClipState EventClip;

// Where every event keeps its hero on the logical screen, whatever the zoom.
constexpr i32 HeroScreenX = 230;
constexpr i32 HeroScreenY = 300;
constexpr i32 AttractTicks = 640;     // life of the attract banners
constexpr i32 RunningPhase = 48;      // the Phase that follows the caption or countdown
constexpr i32 TitleCardLastTick = 165;
constexpr i32 AttemptCount = 3;       // attempts of a three-attempt event

// --- one tick's input -------------------------------------------------------

// What drives one tick of an event, from the player, the robot or the script.
struct EventInput {
    i32 Power = 0;           // (travel + 64) div 128
    i32 Button = ActionUp;   // ActionUp, ActionPressed (this tick) or ActionHeld
    bool Pressed() const { return Button == ActionPressed; }
    bool Down() const { return Button != ActionUp; }  // pressed or held
};

// The player's input of this tick (Mode 0), read once.
EventInput LiveInput();

// Who drives a tick of an event with this Mode: the player (0), the
// instruction script (above 0) or the attract robot (below 0). A clip is
// always driven by its robot, even on its first tick with Mode still 0.
enum class InputSource { Player, Script, Robot };
InputSource InputSourceOf(i32 mode);

// The end test of attract play, right after the robot's button: in the game
// `attractEnds` (the event's own rule) returns to the title; a clip instead
// ends once Mode < -ScenePeriod. Either way the rest of the tick still runs.
void AttractEndTest(i32 mode, bool attractEnds);

// True while the attract plays are the saver's clips.
bool InClip();
// Ends the clip (the saver's title); the rest of the tick still runs.
void EndClip();
// A clip shows no result: in a clip this returns true (the caller posts none
// of its result texts) and ends the clip where `fixedEnd` says the event's
// clip ends (tob, hng and gfi at their record phase); in the game false.
bool ClipHidesResult(bool fixedEnd);
// The fly camera's steps of one tick; the clip runs them after the event's update.
void StepFlyCamera();

// One step of an instruction script: at counter value At, a caption banner,
// or a press of the button where Caption is empty.
struct ScriptStep {
    i32 At = 0;
    std::string_view Caption{};
    i32 X = 0, Y = 0, Size = 0, Life = 0;
};
constexpr ScriptStep ScriptPress(i32 at) { return {.At = at}; }
// A caption at the usual place of the instructions: (32, 80), size 30.
constexpr ScriptStep ScriptCaption(i32 at, std::string_view caption, i32 life) {
    return {.At = at, .Caption = caption, .X = 32, .Y = 80, .Size = 30, .Life = life};
}

// Counter values First..Last during which the demonstration stands still.
struct ScriptRange {
    i32 First = 0, Last = -1;
};

struct InstructionScript {
    std::span<const ScriptStep> Steps{};
    std::span<const ScriptRange> Standstills{};
    // Counter values during which the script holds the button down (a press
    // step on the same value still counts as the press).
    std::span<const ScriptRange> Holds{};
};

// The script at counter `mode` (> 0): posts its captions for that value and
// gives no travel, the button pressed where the script presses and held
// where it holds.
EventInput ScriptInput(const InstructionScript& script, i32 mode);
// True while the demonstration stands still at counter `mode`.
bool ScriptStandsStill(const InstructionScript& script, i32 mode);

// --- the scenes built from the export ----------------------------------------

// What every event's scenes do alike, told apart by the fields of its export
// (loop/event_export.h). KitEvent binds each to the event's export as the
// plain routine the dispatcher calls.
//
// Play: capture the mouse, clear the texts, play's course, Reset(0) (and a
// series' first attempt), FadeLevel 255 and the play scene.
void StartEventPlay(const EventExport& event);
// Attract play: as play but without the capture, the course BuildCourse,
// Reset(-1), the robot's counter 0, and the two banners of attract play.
void StartEventAttract(const EventExport& event);
// The saver's clip: as attract play without its banners, with the Mode the
// clip before left (or -1), already in the running phase.
void BeginEventClip(const EventExport& event);
// The title card: capture the mouse, clear the texts, camera (0, 0, 256),
// FadeLevel 255, Phase (its tick counter) 0 and the title card's scene.
void StartEventTitleCard(const EventExport& event);
// The instructions, the mouse as the title card left it: the texts cleared
// (unless KeepTexts), their course, Reset(FirstCounter) (and a series' first
// attempt unless KeepAttempt), FadeLevel 255 and the instructions' scene.
void StartEventInstructions(const EventExport& event);

// One frame of play and attract play: the first frame moves a Phase of 0 on
// to 1 (the caption starts); then the world in the hero camera at Zoom, the
// pen at the fade level, DrawWorld, the pen back to 255.
void DrawEventPlay(const EventExport& event);
// One tick of the title card: Phase counts, the event's title stands at
// (TitleCardX, 200) in size 50, and a press or the end of tick 165 starts the
// instructions.
void UpdateEventTitleCard(const EventExport& event);
// One tick of the instructions: the "ｷｮｳｷﾞｾﾂﾒｲ" heading, the event's update
// (which follows its script), the counter counts, and a press or a counter
// past LastTick starts play.
void UpdateEventInstructions(const EventExport& event);
// One frame of the instructions: as play's, but the first frame moves a Phase
// of 0 on to the running phase (the demonstration starts at once).
void DrawEventInstructions(const EventExport& event);

// A kit routine bound to one event's export: the plain routine the export holds.
template <void (*Routine)(const EventExport&), const EventExport& Event>
void RunForEvent() {
    Routine(Event);
}

// The export `fields` of the event `Event` with the built routines filled in;
// an event defines its export as
//   constinit const EventExport KakEvent = KitEvent<KakEvent>({...});
template <const EventExport& Event>
constexpr EventExport KitEvent(EventExport fields) {
    fields.StartPlay = RunForEvent<StartEventPlay, Event>;
    fields.StartAttract = RunForEvent<StartEventAttract, Event>;
    fields.StartTitleCard = RunForEvent<StartEventTitleCard, Event>;
    fields.StartInstructions = RunForEvent<StartEventInstructions, Event>;
    fields.Draw = RunForEvent<DrawEventPlay, Event>;
    fields.TitleCardUpdate = RunForEvent<UpdateEventTitleCard, Event>;
    fields.InstructionsUpdate = RunForEvent<UpdateEventInstructions, Event>;
    fields.InstructionsDraw = RunForEvent<DrawEventInstructions, Event>;
    fields.BeginClip = RunForEvent<BeginEventClip, Event>;
    return fields;
}

// The two banners of an attract play: the event's name at the top and
// "ｴﾌ2ｦｵｼﾃﾈ" (press F2), both for the 640 ticks of the play.
void PostAttractBanners(std::string_view eventName);

// --- the phases of a tick -------------------------------------------------------

// What an event's tick does while its Phase lies within First..Last.
using PhaseStep = void (*)(const EventInput& in);
struct PhaseRow {
    i32 First = 0, Last = 0;
    PhaseStep Step = nullptr;
};
// The open ends of a row.
constexpr i32 LowestPhase = std::numeric_limits<i32>::min();
constexpr i32 HighestPhase = std::numeric_limits<i32>::max();
// The step of the first row that holds `phase`, if any, with the tick's input.
void RunPhaseStep(std::span<const PhaseRow> rows, i32 phase, const EventInput& in);

// --- captions and readouts ---------------------------------------------------

// One tick of the caption before the start (phases 1..47): `text` slides right
// at (16 x Phase, 100) in size 64; Phase counts, and on reaching the running
// phase `goShout` floats up at (shoutX, 240), over the hero's head, in size 100.
void CaptionStep(i32& phase, std::string_view text, std::string_view goShout, i32 shoutX = 280);

// How a speed readout reads: its label, the factor from the event's speed to
// the shown unit, and the unit after the number.
struct SpeedReadoutStyle {
    std::string_view Label;
    i32 Factor = 0;
    std::string_view Unit;
};
// The runners' readout: "ﾏｲﾆﾁ", 14 x speed, "ｷﾛ".
inline constexpr SpeedReadoutStyle RunningSpeedReadout{Sj<"ﾏｲﾆﾁ">, 14, Sj<"ｷﾛ">};

// The speed readout of play: the label at (256, 360), the smoothed speed
// (ShownSpeed moves an eighth of the way to Factor x speed each tick) ending
// at x 520 in size 64, and the unit at (540, 420).
void PostSpeedReadout(i32& shownSpeed, i32 speed, const SpeedReadoutStyle& style = RunningSpeedReadout);

// The race clock of play at the top right: the seconds ending at x 410, the
// milliseconds at 500 in size 48, "ﾋﾞｮｳ" under them.
void PostClockReadout(i32 ms);

// The "ｷﾛｸ" (record) banner that opens every result.
void PostRecordBanner();

// --- results -------------------------------------------------------------------

// Whether a result ends this tick, `t` ticks into it: on a press after
// `minimum`, by itself after `maximum`; never while the name entry is open,
// and never in a clip (which ends by its cut or at its fixed end). The
// challenge run's points and the hand-over at an event's end are the loop's
// (AwardChallengePoints and LeaveEvent, loop/challenge.h).
bool ResultEnds(i32 t, i32 minimum, i32 maximum, bool pressed);

// The texts of a timed result (kak, ook) on its tick `t`: "ｷﾛｸ" at 128, the
// seconds of `ms` at 140, "ﾋﾞｮｳ" at 150 and the milliseconds at 160. True at
// 160, where the result counts.
bool PostTimedResult(i32 t, i32 ms);

// The timeline of a result that shows one number (tob, hng, gfi): "ｷﾛｸ" at
// Record, the number at Number (its own routine posts it) and at Unit its unit
// beside it at (420, 220).
struct ScoredResult {
    i32 Record = 0, Number = 0, Unit = 0;
    SceneRoutine PostNumber = nullptr;
    std::string_view UnitText{};
};
// The texts of that timeline on the tick that reached `phase`; true at Unit,
// where the result counts. A clip shows none of them and ends at Record.
bool PostScoredResult(const ScoredResult& result, i32 phase);

// A result that counts: in play (Mode 0) the challenge run's points of
// `event` and the score offered to its table. The name entry may open; its
// nested ticks run the event's update again meanwhile.
void OfferResult(const EventExport& event, i32 mode, i32 points, i32 score);

// --- the course ---------------------------------------------------------------

// A position past either end of its link moves on to the neighbouring link
// (one wrap, forwards past 31, backwards below -31).
void WrapLink(i32& linkIndex, i32& linkOffset);
// A position past the end of its link moves on by as many whole links as it
// has passed (for speeds above one link per tick); a negative one stays.
void WrapLinks(i32& linkIndex, i32& linkOffset);
// A step of the running animation every 8 units of distance.
void CountStep(i32& stepDistance, i32& stepCount);

// --- drawing the world ---------------------------------------------------------

// The event camera: world point (230, 300) lands on logical (230, 300) for
// every zoom (origin 230 - 58880 div zoom, 300 - 76800 div zoom). In a clip
// the fly camera takes its place: z = zoom x FlyZoom div 65536 within
// 32..1024, and the origin moves by the fly offsets div z.
void SetHeroCamera(i32 zoom);

// A frame of the event's world: the hero camera for `zoom` and the pen at the
// fade level; EndWorldDraw puts the pen back to 255.
void BeginWorldDraw(i32 zoom);
void EndWorldDraw();

// One step of the end-of-play fade: FadeLevel -= 4, not below 0.
void FadeWorld();

// --- three attempts ---------------------------------------------------------------

// The attempts of a three-attempt event: which one runs and what each scored.
struct AttemptSeries {
    i32 Attempt = 1;                 // 1, 2 or 3
    std::array<i32, 4> Scores{};     // AttemptScores[1..3]
};

// "ｲｯｶｲﾒ", "ﾆｶｲﾒ" or "ｻﾝｶｲﾒ"; any attempt but 2 and 3 shows the first.
std::string_view AttemptCaption(i32 attempt);

// How an earlier attempt's score is shown in row `row` (0..2) at the right edge.
using PostAttemptScore = void (*)(i32 score, i32 row);
// The plain form: the decimal score right-aligned at 640, y 32 x row, size 32.
void PostPlainAttemptScore(i32 score, i32 row);

// At the first caption tick of attempts 2 and 3: the earlier scores.
void PostEarlierScores(const AttemptSeries& series, PostAttemptScore post);

// The attempt with the best score, scanning from the first and replacing only
// on a strictly larger one: the earliest of equal scores.
i32 BestAttempt(const AttemptSeries& series);

// The running attempt's score into its row (attempts 1..3); true for the
// third, whose score ends the series (its result follows).
bool EnterAttemptScore(AttemptSeries& series, i32 score);

// After an attempt's result: the next attempt of the event's series on the
// same course (the texts cleared, its Reset with Mode 0, FadeLevel 255; its
// caption starts with the next frame), or after the third the event's end.
void EndAttempt(const EventExport& event);

// The series' result: the third score in its row and "ﾕｱﾍﾞｽﾄ" beside the best.
// Returns the best score.
i32 PostSeriesResult(const AttemptSeries& series, PostAttemptScore post);
// The series' scores of attempts 1..3, for a trace field.
constexpr std::span<const i32> AttemptScores(const AttemptSeries& series) {
    return std::span<const i32>(series.Scores).subspan(1);
}

}  // namespace pek
