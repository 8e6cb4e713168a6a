// The vaulting box's rules: the runway, the event's state and its resets, and
// the per-tick update that the scene table runs
// for scenes 7 and -4 (and the instructions for scene 9).
#include <array>
#include <string_view>

#include "events/event.h"
#include "events/tob/tob_local.h"
#include "render/chain.h"
#include "text/texts.h"

namespace pek {

TobStateRecord TobState;

namespace {

// Posted at the take-off.
constexpr std::array<std::string_view, 8> TakeOffShouts = {
    Sj<"ｲﾏﾀﾞ">, Sj<"ｺｺﾀﾞ">, Sj<"ﾄｳｯ">, Sj<"ｿﾘｬ">, Sj<"ｲｸｿﾞ">, Sj<"ｲｸｾﾞ">, Sj<"ﾁｮﾝﾜ">, Sj<"ﾎｲ">};
// Posted when the hero runs into the box.
constexpr std::array<std::string_view, 8> CrashWords = {
    Sj<"ｸﾞｴｯ">, Sj<"ｶﾞﾝ">, Sj<"ｲﾀｲ">, Sj<"ｺﾞﾝ">, Sj<"ﾍﾞﾁ">, Sj<"ｳｶﾞｯ">, Sj<"ｱｳ">, Sj<"ﾊﾞﾝ">};

constexpr i32 SpringboardStart = 32 * TobSpringboardLink;  // course position 3968
constexpr i32 MinimumThrow = 128;
constexpr i32 TierUnits = 64;
constexpr i32 FirstClosingPhase = 58;
constexpr i32 CrashPhase = 512;
constexpr i32 LastClosingPhase = CrashPhase - 1;
constexpr i32 LastCrashPhase = 590;
constexpr i32 AttractLeavePhase = 150;  // attract play leaves past this closing phase
constexpr i32 ClipTakeOffLink = 112;    // a clip's robot may take off from here on
constexpr i32 RecordPhase = 100;        // the closing phase of "ｷﾛｸ", where a clip ends

// The instruction script, by the value of Mode.
constexpr ScriptStep TobScriptSteps[] = {
    {.At = 8, .Caption = Sj<"ﾏｳｽｸﾞﾘｸﾞﾘﾃﾞｶﾙｸﾊｼﾘﾏｼｮｳ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    {.At = 80, .Caption = Sj<"ﾔｼﾞﾙｼﾉﾃﾏｴｷﾞﾘｷﾞﾘﾃﾞ">, .X = 32, .Y = 80, .Size = 30, .Life = 80},
    {.At = 86, .Caption = Sj<"ﾎﾞﾀﾝﾃﾞｼﾞｬﾝﾌﾟ">, .X = 220, .Y = 120, .Size = 30, .Life = 74},
    ScriptPress(103),
    {.At = 180, .Caption = Sj<"ﾏｳｽﾃﾞﾊﾊﾞﾀｹ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    {.At = 270, .Caption = Sj<"ﾓｳｲｯｶｲﾎﾞﾀﾝｦｵｽﾄ">, .X = 32, .Y = 80, .Size = 30, .Life = 140},
    {.At = 276, .Caption = Sj<"ｲﾁﾊﾞﾝｳｴﾉﾀﾞﾝｶﾞﾌｯﾃｸﾙ">, .X = 180, .Y = 120, .Size = 30, .Life = 134},
    ScriptPress(280),
};
// The demonstration stands still while the captions are read.
constexpr ScriptRange TobStandstills[] = {{105, 155}, {290, 330}};
constexpr InstructionScript TobScript{.Steps = TobScriptSteps, .Standstills = TobStandstills};

// The attract robot: no rubbing, a random take-off late in the run-up and a
// random last tier while the throw runs out. Its take-off is due after 148
// ticks of attract play; in a clip, once the hero is past link 112.
EventInput RobotInput() {
    TobStateRecord& t = TobState;
    EventInput in;
    t.Mode = WrapSub(t.Mode, 1);
    const bool takeOffDue = InClip() ? t.LinkIndex >= ClipTakeOffLink : t.Mode < -148;
    if (takeOffDue && RandInt(2) == 0 && t.Phase == RunningPhase) in.Button = ActionPressed;
    if (t.Speed < 2472 && t.Phase == 55 && RandInt(5) == 0) in.Button = ActionPressed;
    // The rest of the tick still runs after the attract play has ended.
    AttractEndTest(t.Mode, t.Phase > AttractLeavePhase && t.Phase < CrashPhase);
    return in;
}

// The input of one tick: the player, the script or the robot; the script and
// the robot run up with a speed that grows by 1 per tick.
EventInput ReadTobInput() {
    TobStateRecord& t = TobState;
    const InputSource source = InputSourceOf(t.Mode);
    if (source == InputSource::Player) return LiveInput();
    if (t.Phase == RunningPhase) t.Speed += 1;
    if (source == InputSource::Script) return ScriptInput(TobScript, t.Mode);
    return RobotInput();
}

// Gravity after the springboard: 64 per tick, rubbing takes 4 per unit of power off, 24 at least.
i32 Gravity(const EventInput& in) {
    const i32 g = WrapSub(64, WrapMul(4, in.Power));
    return g < 24 ? 24 : g;
}

void TobCaption(const EventInput&) {
    TobStateRecord& t = TobState;
    if (t.Phase == 1) PostEarlierScores(t.Series, PostPlainAttemptScore);
    CaptionStep(t.Phase, AttemptCaption(t.Series.Attempt), "ｺﾞｳ"_sj);
}

void TobTakeOff() {
    TobStateRecord& t = TobState;
    const i32 drift = RandInt(9) - 5;
    PostFloatingText(RandomText(TakeOffShouts), 280, 240, 50, drift);
    t.Phase = 49;
    t.JumpSpeed = 12;
}

void TobRunUp(const EventInput& in) {
    TobStateRecord& t = TobState;
    t.Speed = WrapAdd(t.Speed, in.Power);
    if (t.Speed >= TobSpeedCap) t.Speed = TobSpeedCap;
    t.LinkOffset += t.Speed;
    t.Zoom += (128 - t.Zoom) / 16;
    t.StepDistance += t.Speed;
    WrapLink(t.LinkIndex, t.LinkOffset);
    CountStep(t.StepDistance, t.StepCount);
    if (in.Pressed() || t.LinkIndex >= TobBoxLink) TobTakeOff();
    t.Pose = t.StepCount % 8;
}

void TobHitBox() {
    TobStateRecord& t = TobState;
    PostBanner("ｼｯﾊﾟｲ"_sj, 150, 200, 80, 80);
    const i32 drift = RandInt(9) - 5;
    PostFloatingText(RandomText(CrashWords), HeroScreenX, HeroScreenY, 64, drift);
    t.Phase = CrashPhase;
    t.LinkOffset = 0;
    t.LinkIndex = TobBoxLink;
}

// The throw grows with the landing point's distance past the springboard's
// start and with the run speed; a landing before it throws the minimum.
void TobLandOnSpringboard() {
    TobStateRecord& t = TobState;
    t.Phase = 50;
    const i32 past = WrapSub(WrapAdd(WrapMul(32, t.LinkIndex), t.LinkOffset), SpringboardStart);
    const i32 thrown = WrapMul(WrapMul(past, t.Speed), 3);
    t.Speed = thrown < MinimumThrow ? MinimumThrow : thrown;
    Chain.Links[TobSpringboardLink].LinkShape = 8;
}

void TobJump(const EventInput&) {
    TobStateRecord& t = TobState;
    t.LinkOffset += t.Speed;
    t.Zoom += (256 - t.Zoom) / 8;
    t.StepDistance += t.Speed;
    WrapLink(t.LinkIndex, t.LinkOffset);
    t.Pose = 16;
    t.Height += t.JumpSpeed;
    t.JumpSpeed -= 2;
    if (t.LinkIndex >= TobBoxLink) {
        TobHitBox();
    } else if (t.Height <= 0) {
        TobLandOnSpringboard();
    }
}

void TobSpringboard(const EventInput&) {
    TobStateRecord& t = TobState;
    t.Pose = 20;
    t.Zoom += (128 - t.Zoom) / 8;
    t.Height = 208 - 4 * t.Phase;
    if (t.Phase == 54) Chain.Links[TobSpringboardLink].LinkShape = 7;
    t.Phase += 1;
}

void TobRise(const EventInput& in) {
    TobStateRecord& t = TobState;
    t.Speed = WrapSub(t.Speed, Gravity(in));
    if (t.Speed > 3000 && RandInt(5) == 0) {
        const i32 size = 20 + RandInt(48);
        PostFloatingText("ﾊﾟﾀ"_sj, HeroScreenX, HeroScreenY, size, RandInt(32) - 16);
    }
    const i32 d = t.Speed / 256;
    t.Height = WrapAdd(t.Height, d);
    // The stack grows under the rising hero.
    if (t.Height - TierUnits > TierUnits * t.TopTier) t.TopTier = (t.Height - TierUnits) / TierUnits;
    t.StepDistance += d;
    CountStep(t.StepDistance, t.StepCount);
    if (in.Pressed() || t.Speed < 0) {
        t.Phase = 56;
        t.TopTier += 1;  // one more tier falls onto the stack
    }
    t.Pose = TobFlapPose(t.StepCount);
}

void TobLastTier(const EventInput& in) {
    TobStateRecord& t = TobState;
    t.Speed = WrapSub(t.Speed, Gravity(in));
    t.Height = WrapAdd(t.Height, t.Speed / 256);
    t.Pose = 8;
    if (t.Height - TierUnits > TierUnits * t.TopTier) {
        t.WasAbove = true;
    } else if (t.WasAbove) {
        t.Phase = 57;
        t.Score = t.TopTier + 2;
    } else if (t.Speed < 0) {
        PostBanner("ｼｯﾊﾟｲ"_sj, 150, 200, 80, 50);
        t.Phase = FirstClosingPhase;
        t.DriftSpeed = 0;
    }
}

// Over the top of the stack and off its far side.
void TobWalkOver(const EventInput&) {
    TobStateRecord& t = TobState;
    t.LinkOffset += t.LinkIndex < 127 ? 24 : 8;
    t.Height += 2;
    t.Zoom += (128 - t.Zoom) / 16;
    t.Pose = 21;
    WrapLink(t.LinkIndex, t.LinkOffset);
    if (t.LinkIndex > 130) {
        t.Phase = FirstClosingPhase;
        t.Speed = 1024;
        t.DriftSpeed = 4;
    }
}

// The result of the game, at the end of the third attempt.
void TobGameResult() {
    TobStateRecord& t = TobState;
    const i32 best = PostSeriesResult(t.Series, PostPlainAttemptScore);
    OfferResult(TobEvent, t.Mode, TobPoints(best), best);
}

// The attempt's record: the tiers, "ﾀﾞﾝ", the attempt's score.
void PostResultTiers() { PostNumberBanner(TobState.Score, 400, 180, 64, 160); }
constexpr ScoredResult AttemptResult{
    .Record = RecordPhase, .Number = 110, .Unit = 120, .PostNumber = PostResultTiers, .UnitText = Sj<"ﾀﾞﾝ">};

// The hero drops to the ground (or stands on the stack) while the world fades.
void TobClosingMove() {
    TobStateRecord& t = TobState;
    t.LinkOffset = WrapAdd(t.LinkOffset, t.DriftSpeed);
    t.Speed = WrapSub(t.Speed, 64);
    t.Height = WrapAdd(t.Height, t.Speed / 256);
    t.Pose = t.StepCount % 8 + 8;
    if (t.TopTier > 0) t.Zoom += (30000 / (TierUnits * t.TopTier) + 16 - t.Zoom) / 16;
    if (t.Height < 64) {
        t.Height = 64;
        t.DriftSpeed = 0;
    } else {
        t.StepCount += 1;
    }
}

void TobClosing(const EventInput& in) {
    TobStateRecord& t = TobState;
    // The closing ends by 371 at the latest, but not while the name entry is
    // open: then it stays on its last phase, short of the crash's phases that
    // would lead back to the record and run the game result again.
    if (t.Phase < LastClosingPhase) t.Phase += 1;
    TobClosingMove();
    if (t.Phase > 100) FadeWorld();
    if (PostScoredResult(AttemptResult, t.Phase) && EnterAttemptScore(t.Series, t.Score)) TobGameResult();
    if (ResultEnds(t.Phase, 120, 370, in.Pressed())) EndAttempt(TobEvent);
}

void TobCrashed(const EventInput&) {
    TobStateRecord& t = TobState;
    FadeWorld();
    t.Pose = 22;
    if (t.Height > -48) t.Height -= 1;
    t.Phase += 1;
    // On to the closing phase, which shows the attempt's record.
    if (t.Phase > LastCrashPhase) t.Phase = 99;
}

// The attempt's caption, the run-up, the jump, the springboard, the rise, the
// last tier, the walk over the top, the closing and the crash.
constexpr PhaseRow TobPhases[] = {
    {1, RunningPhase - 1, TobCaption},
    {RunningPhase, RunningPhase, TobRunUp},
    {49, 49, TobJump},
    {50, 54, TobSpringboard},
    {55, 55, TobRise},
    {56, 56, TobLastTier},
    {57, 57, TobWalkOver},
    {FirstClosingPhase, CrashPhase - 1, TobClosing},
    {CrashPhase, 1024, TobCrashed},
};

// Falling tiers settle by 64 per tick onto their resting heights.
void SettleTiers() {
    TobStateRecord& t = TobState;
    const i32 top = t.TopTier < TobTierCount ? t.TopTier : TobTierCount - 1;
    for (i32 k = 0; k <= top; ++k) {
        i32& h = t.TierHeight[static_cast<std::size_t>(k)];
        if (h > TierUnits * k + TierUnits) h -= TierUnits;
    }
}

// The speed readout of play before the jump; the tier count while the stack grows.
void TobReadouts() {
    TobStateRecord& t = TobState;
    if (t.Phase < 49 && t.Mode == 0) {
        PostSpeedReadout(t.ShownSpeed, t.Speed);
    } else if (t.Phase >= 55 && t.Phase <= 99) {
        SettleTiers();
        if (InClip()) return;  // the tiers drop into place, uncounted
        PostNumberBanner(t.TopTier + 2, 528, 400, 64, 1);
        PostBanner("ﾀﾞﾝ"_sj, 540, 440, 32, 1);
    }
}

}  // namespace

i32 TobFlapPose(i32 count) {
    const i32 k = count & 7;
    return k > 3 ? 17 - k : k + 10;
}

void BuildRunway() {
    for (i32 i = 0; i < ChainLength; ++i) {
        Link& link = Chain.Links[static_cast<std::size_t>(i)];
        link.Angle = 0;
        link.LinkShape = -1;
        if (i <= 95 && RandInt(16) == 0) link.LinkShape = 1 + RandInt(4);  // scattered decorations
    }
    Chain.Links[TobSpringboardLink].LinkShape = 7;
    Chain.Links[TobBoxLink].LinkShape = 9;  // the box's base
    for (std::size_t i : {26, 30, 34, 38}) Chain.Links[i].LinkShape = 5;
}

// Jump and drift speeds and the attempt series outlive a reset.
void ResetTobState(i32 mode) {
    const TobStateRecord kept = TobState;
    TobState = TobStateRecord{};
    TobState.Mode = mode;
    TobState.JumpSpeed = kept.JumpSpeed;
    TobState.DriftSpeed = kept.DriftSpeed;
    TobState.Series = kept.Series;
    for (i32 k = 0; k < TobTierCount; ++k) TobState.TierHeight[static_cast<std::size_t>(k)] = 512 + TierUnits * k;
}

void TobRestartClipAttempt() {
    TobState.Series.Attempt = 1;
    TobState.Score = 0;
}

i32 TobPoints(i32 best) {
    constexpr i32 MostPoints = 20000;
    if (best <= 0) return 0;
    if (best >= 87) return MostPoints;
    const i32 points = 300000 / (87 - best);
    return points > MostPoints ? MostPoints : points;
}

void TobUpdate() {
    const EventInput in = ReadTobInput();
    if (TobState.Mode > 0 && ScriptStandsStill(TobScript, TobState.Mode)) return;
    RunPhaseStep(TobPhases, TobState.Phase, in);
    TobReadouts();
    FollowChainAngle(TobState.LinkIndex);
}

}  // namespace pek
