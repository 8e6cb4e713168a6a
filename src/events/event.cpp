// The event kit's routines: input, scripts, the scenes built from an event's
// export, the phases of a tick, captions, readouts, results, the hand-over, the course
// helpers, the world frame and the three-attempt series.
#include "events/event.h"

#include <string>

#include "render/pen.h"
#include "scores/hiscore_dialog.h"
#include "text/texts.h"

namespace pek {

EventWorldState EventWorld;
EventClipState EventClip;

// --- one tick's input -------------------------------------------------------

EventInput LiveInput() {
    const InputSample sample = ReadInput();
    return {TravelPower(sample.Travel), sample.Button};
}

InputSource InputSourceOf(i32 mode) {
    // The clip test comes first, so in a clip every Mode goes to the robot; otherwise Mode -3
    // gives Robot, 0 Player and 12 Script.
    if (EventClip.Active || mode < 0) return InputSource::Robot;
    return mode == 0 ? InputSource::Player : InputSource::Script;
}

void AttractEndTest(i32 mode, bool attractEnds) {
    if (EventClip.Active) {
        // With ScenePeriod 300 the clip ends once Mode is -301 or lower; WrapNeg keeps the
        // negation defined for any period.
        if (mode < WrapNeg(EventClip.ScenePeriod)) EndClip();
    } else if (attractEnds) {
        ReturnToTitle();
    }
}

bool InClip() { return EventClip.Active; }

void EndClip() { ReturnToTitle(); }

bool ClipHidesResult(bool fixedEnd) {
    if (!EventClip.Active) return false;
    // Ending the clip here still returns true, so the caller posts nothing on the ending tick
    // either.
    if (fixedEnd) EndClip();
    return true;
}

void StepFlyCamera() {
    FlyCamera& f = EventClip.Fly;
    f.OffsetX = WrapAdd(f.OffsetX, f.StepX);
    f.OffsetY = WrapAdd(f.OffsetY, f.StepY);
    f.Zoom = WrapAdd(f.Zoom, f.ZoomStep);
}

EventInput ScriptInput(const InstructionScript& script, i32 mode) {
    EventInput in;
    for (const ScriptStep& step : script.Steps) {
        // Every step on this counter value runs: all its captions are posted, and any empty
        // caption makes the tick a press.
        if (step.At != mode) continue;
        if (step.Caption.empty())
            in.Button = ActionPressed;
        else
            PostBanner(step.Caption, step.X, step.Y, step.Size, step.Life);
    }
    // Holds apply only when no step pressed, so a press on a held value stays ActionPressed; Power
    // is never set and stays 0.
    if (in.Button == ActionUp) {
        for (const ScriptRange& range : script.Holds)
            if (mode >= range.First && mode <= range.Last) in.Button = ActionHeld;
    }
    return in;
}

bool ScriptStandsStill(const InstructionScript& script, i32 mode) {
    for (const ScriptRange& range : script.Standstills)
        if (mode >= range.First && mode <= range.Last) return true;
    return false;
}

// --- the scenes built from the export ----------------------------------------

namespace {

enum class CaptureMode { Keep, Capture };

void BeginEventScene(CaptureMode capture) {
    if (capture == CaptureMode::Capture) CaptureMouse();
    ClearTexts();
}

void EnterEventScene(i32 scene) {
    EventWorld.FadeLevel = 255;
    SetScene(scene);
}

// The state at a start with Mode `mode`, a series from its first attempt.
void ResetEvent(const EventExport& event, i32 mode) {
    event.Reset(mode);
    // Series is optional; an event without attempts leaves it null and only the reset runs.
    if (event.Series) event.Series->Attempt = 1;
}

// The whole start of a play, attract play or clip in that order:
// BeginEventScene, the course, the state reset with Mode `mode`, EnterEventScene.
void StartEventScene(const EventExport& event, CaptureMode capture, SceneRoutine buildCourse, i32 mode,
                     i32 scene) {
    BeginEventScene(capture);
    // The texts are cleared before the course is built, and the scene is entered only after the
    // state reset.
    buildCourse();
    ResetEvent(event, mode);
    EnterEventScene(scene);
}

// The robot of attract play and clips starts afresh.
void ClearRobotCounter(const EventExport& event) {
    if (event.RobotCounter) *event.RobotCounter = 0;
}

// The first frame drawn moves a Phase of 0 on to `first`.
void StartOnFirstFrame(i32& phase, i32 first) {
    // Only a Phase of exactly 0 moves, so later frames leave the running Phase alone.
    if (phase == 0) phase = first;
}

void DrawEventWorld(const EventExport& event) {
    BeginWorldDraw(*event.Zoom);
    event.DrawWorld();
    EndWorldDraw();
}

}  // namespace

void StartEventPlay(const EventExport& event) {
    const SceneRoutine course = event.BuildPlayCourse ? event.BuildPlayCourse : event.BuildCourse;
    StartEventScene(event, CaptureMode::Capture, course, 0, event.PlayId);
}

void StartEventAttract(const EventExport& event) {
    StartEventScene(event, CaptureMode::Keep, event.BuildCourse, -1, event.AttractId);
    ClearRobotCounter(event);
    PostAttractBanners(event.Title);
}

void BeginEventClip(const EventExport& event) {
    // The event's Mode is read before StartEventScene resets the state, so the reset receives the
    // value the last clip left.
    const i32 mode = event.ClipKeepsMode ? *event.Mode : -1;
    StartEventScene(event, CaptureMode::Keep, event.BuildCourse, mode, event.AttractId);
    ClearRobotCounter(event);
    *event.Phase = RunningPhase;
}

void StartEventTitleCard(const EventExport& event) {
    BeginEventScene(CaptureMode::Capture);
    // Origin (0, 0) at zoom 256 is the view the hero camera also gives at zoom 256, since 230 -
    // 230 = 0.
    SetCamera(0, 0, 256);
    *event.Phase = 0;
    EnterEventScene(event.PlayId + 1);
}

void StartEventInstructions(const EventExport& event) {
    const InstructionsRecipe& recipe = event.Instructions;
    if (!recipe.KeepTexts) BeginEventScene(CaptureMode::Keep);
    (recipe.BuildCourse ? recipe.BuildCourse : event.BuildCourse)();
    // KeepAttempt calls Reset alone and leaves Series->Attempt as it stands; otherwise the series
    // restarts at attempt 1.
    if (recipe.KeepAttempt)
        event.Reset(recipe.FirstCounter);
    else
        ResetEvent(event, recipe.FirstCounter);
    EnterEventScene(event.PlayId + 2);
}

void DrawEventPlay(const EventExport& event) {
    StartOnFirstFrame(*event.Phase, 1);
    DrawEventWorld(event);
}

void UpdateEventTitleCard(const EventExport& event) {
    i32& counter = *event.Phase;
    // The counter is raised before the test: from 0, tick 166 is the first with a counter above
    // 165.
    counter = WrapAdd(counter, 1);
    PostBanner(event.Title, event.TitleCardX, 200, 50, 1);
    const InputSample in = ReadInput();
    if (in.Button == ActionPressed || counter > TitleCardLastTick) event.StartInstructions();
}

void UpdateEventInstructions(const EventExport& event) {
    PostBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj, 0, 0, 48, 1);
    // The event's update runs before the counter moves, so on the first tick it sees FirstCounter
    // itself.
    event.Update();
    i32& counter = *event.Mode;
    counter = WrapAdd(counter, 1);
    const InputSample in = ReadInput();
    if (in.Button == ActionPressed || counter > event.Instructions.LastTick) event.StartPlay();
}

void DrawEventInstructions(const EventExport& event) {
    StartOnFirstFrame(*event.Phase, RunningPhase);
    DrawEventWorld(event);
}

void PostAttractBanners(std::string_view eventName) {
    PostBanner(eventName, 0, 0, 24, AttractTicks);
    PostBanner("ｴﾌ2ｦｵｼﾃﾈ"_sj, 120, 400, 40, AttractTicks);
}

// --- the phases of a tick -------------------------------------------------------

void RunPhaseStep(std::span<const PhaseRow> rows, i32 phase, const EventInput& in) {
    for (const PhaseRow& row : rows) {
        // Rows are tried in order and only the first holding the phase runs; a phase in no row
        // runs nothing.
        if (phase < row.First || phase > row.Last) continue;
        row.Step(in);
        return;
    }
}

// --- captions and readouts ---------------------------------------------------

void CaptionStep(i32& phase, std::string_view text, std::string_view goShout, i32 shoutX) {
    // The x grows 16 per phase: phase 1 at 16, phase 47 at 752.
    PostBanner(text, WrapMul(16, phase), 100, 64, 1);
    phase += 1;
    if (phase == RunningPhase) PostFloatingText(goShout, shoutX, 240, 100, 0);
}

void PostSpeedReadout(i32& shownSpeed, i32 speed, const SpeedReadoutStyle& style) {
    PostBanner(style.Label, 256, 360, 32, 1);
    // Shown moves by (target - shown - 7) / 8, truncating: from 0 toward 140 (factor 14, speed 10)
    // it gains 133 / 8 = 16; rising, a gap of 14 gives 7 / 8 = 0 and it stops.
    shownSpeed = WrapAdd(shownSpeed, WrapSub(WrapSub(WrapMul(style.Factor, speed), shownSpeed), 7) / 8);
    PostNumberBanner(shownSpeed, 520, 400, 64, 1);
    PostBanner(style.Unit, 540, 420, 50, 1);
}

void PostClockReadout(i32 ms) {
    PostBanner(ThreeDigits(ms % 1000), 500, 0, 48, 1);
    PostNumberBanner(ms / 1000, 410, 0, 48, 1);
    PostBanner("ﾋﾞｮｳ"_sj, 420, 24, 24, 1);
}

void PostRecordBanner() { PostBanner("ｷﾛｸ"_sj, 32, 100, 64, 170); }

bool PostTimedResult(i32 t, i32 ms) {
    switch (t) {
        // Tick plus life is 300 for the last three texts (140 + 160, 150 + 150, 160 + 140); the
        // record banner gives 128 + 170.
        case 128: PostRecordBanner(); break;
        case 140: PostNumberBanner(ms / 1000, 220, 200, 64, 160); break;
        case 150: PostBanner("ﾋﾞｮｳ"_sj, 240, 210, 52, 150); break;
        case 160: PostBanner(ThreeDigits(ms % 1000), 400, 200, 64, 140); return true;
        default: break;
    }
    return false;
}

bool PostScoredResult(const ScoredResult& result, i32 phase) {
    // In a clip this returns before any text, so the clip shows nothing and never counts the
    // result.
    if (ClipHidesResult(phase == result.Record)) return false;
    if (phase == result.Record) PostRecordBanner();
    if (phase == result.Number) result.PostNumber();
    if (phase != result.Unit) return false;
    PostBanner(result.UnitText, 420, 220, 32, 150);
    return true;
}

// --- results and the hand-over ----------------------------------------------

bool ResultEnds(i32 t, i32 minimum, i32 maximum, bool pressed) {
    // Both bounds are strict: with minimum 60 a press at 60 is ignored and one at 61 ends the
    // result.
    const bool ends = (t > minimum && pressed) || t > maximum;
    return ends && !NameEntry.NameEntryOpen && !EventClip.Active;
}

void OfferResult(const EventExport& event, i32 mode, i32 points, i32 score) {
    // Attract (below 0) and instruction (above 0) modes award and record nothing.
    if (mode != 0) return;
    AwardChallengePoints(event, points);
    EnterHighScore(*event.ScoreTable, score);
}

// --- the course ---------------------------------------------------------------

void WrapLink(i32& linkIndex, i32& linkOffset) {
    // One link per call: offset 40 becomes 8 with index + 1, but 70 only becomes 38.
    if (linkOffset < -31) {
        linkOffset += 32;
        linkIndex -= 1;
    } else if (linkOffset > 31) {
        linkOffset -= 32;
        linkIndex += 1;
    }
}

void WrapLinks(i32& linkIndex, i32& linkOffset) {
    // Offset 70 moves the index by 2 and keeps 6; offsets of 31 and below, negatives included, are
    // left.
    if (linkOffset > 31) {
        linkIndex = WrapAdd(linkIndex, linkOffset / 32);
        linkOffset %= 32;
    }
}

void CountStep(i32& stepDistance, i32& stepCount) {
    // Distance past 7 restarts at 0, not at the excess: a distance of 10 gives one step and 0.
    if (stepDistance > 7) {
        stepDistance = 0;
        stepCount += 1;
    }
}

// --- drawing the world ---------------------------------------------------------

namespace {

// The fly camera's view of the hero: the effective zoom within 32..1024 and
// the origin moved by the fly offsets.
void SetFlyCamera(i32 zoom) {
    const FlyCamera& f = EventClip.Fly;
    // Fly.Zoom 32768 halves an event zoom of 256 to 128; the clamp keeps z at least 32, so no
    // division below is by 0.
    i32 z = WrapMul(zoom, f.Zoom) / 65536;
    if (z < 32) z = 32;
    if (z > 1024) z = 1024;
    SetCamera(HeroScreenX - HeroScreenX * 256 / z + f.OffsetX / z,
              HeroScreenY - HeroScreenY * 256 / z + f.OffsetY / z, z);
}

}  // namespace

void SetHeroCamera(i32 zoom) {
    if (EventClip.Active) {
        SetFlyCamera(zoom);
        return;
    }
    // SafeDiv makes zoom 0 give origin (230, 300); zoom 256 gives (0, 0), zoom 512 gives (115,
    // 150).
    SetCamera(HeroScreenX - SafeDiv(HeroScreenX * 256, zoom),
              HeroScreenY - SafeDiv(HeroScreenY * 256, zoom), zoom);
}

void BeginWorldDraw(i32 zoom) {
    SetHeroCamera(zoom);
    SetPenColour(EventWorld.FadeLevel);
}

void EndWorldDraw() { SetPenColour(255); }

void FadeWorld() {
    // From 255 the level reaches 3 after 63 steps and 0 on the 64th.
    EventWorld.FadeLevel = EventWorld.FadeLevel > 4 ? EventWorld.FadeLevel - 4 : 0;
}

// --- three attempts ---------------------------------------------------------------

// Sj<>, not ""_sj: the view must outlive this call.
std::string_view AttemptCaption(i32 attempt) {
    if (attempt == 2) return Sj<"ﾆｶｲﾒ">;
    if (attempt == 3) return Sj<"ｻﾝｶｲﾒ">;
    return Sj<"ｲｯｶｲﾒ">;
}

void PostPlainAttemptScore(i32 score, i32 row) { PostNumberBanner(score, 640, 32 * row, 32, 960); }

void PostEarlierScores(const AttemptSeries& series, PostAttemptScore post) {
    // Attempt 2 posts score 1 in row 0, attempt 3 scores 1 and 2 in rows 0 and 1; k <= 3 keeps the
    // index in Scores.
    for (i32 k = 1; k < series.Attempt && k <= AttemptCount; ++k)
        post(series.Scores[static_cast<std::size_t>(k)], k - 1);
}

i32 BestAttempt(const AttemptSeries& series) {
    // With scores 5, 7, 7 the result is 2; if every score is -999999 or lower, attempt 1 stays.
    i32 best = 1, bestScore = -999999;
    for (i32 k = 1; k <= AttemptCount; ++k) {
        const i32 score = series.Scores[static_cast<std::size_t>(k)];
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

bool EnterAttemptScore(AttemptSeries& series, i32 score) {
    const i32 a = series.Attempt;
    if (a >= 1 && a <= AttemptCount) series.Scores[static_cast<std::size_t>(a)] = score;
    return a == AttemptCount;
}

void EndAttempt(const EventExport& event) {
    event.Series->Attempt += 1;
    // After the third attempt Attempt is 4 and the event is left; ResetEvent sets it back to 1 at
    // the next start.
    if (event.Series->Attempt > AttemptCount) {
        LeaveEvent(event);
        return;
    }
    ClearTexts();
    event.Reset(0);
    EventWorld.FadeLevel = 255;
}

i32 PostSeriesResult(const AttemptSeries& series, PostAttemptScore post) {
    const i32 best = BestAttempt(series);
    // Only the third score is posted here, in row 2; rows 0 and 1 came from PostEarlierScores.
    post(series.Scores[AttemptCount], AttemptCount - 1);
    PostBanner("ﾕｱﾍﾞｽﾄ"_sj, 256, 32 * (best - 1), 32, 960);
    return series.Scores[static_cast<std::size_t>(best)];
}

}  // namespace pek
