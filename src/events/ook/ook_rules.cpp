// The tug of war's rules: the field, the contest state and its reset, and the
// per-tick update that the scene table runs for scenes 10 and -5 (and the
// instructions for scene 12).
#include <array>
#include <string_view>

#include "events/event.h"
#include "events/ook/ook_local.h"
#include "render/chain.h"
#include "text/texts.h"

namespace pek {

OokStateRecord OokState;

namespace {

// The hero's shouts as he starts a pull.
constexpr std::array<std::string_view, 8> PullShouts = {
    Sj<"ｴｽ">, Sj<"ｵｳ">, Sj<"ﾖｲｼｮ">, Sj<"ｿｲﾔ">, Sj<"ﾋｹ">, Sj<"ｿﾘｬ">, Sj<"ｳﾘ">, Sj<"ｵﾗ">};
// Cries of the person in the middle while someone pulls.
constexpr std::array<std::string_view, 8> MiddleCries = {
    Sj<"ｲﾃ">, Sj<"ｳｷﾞｬ">, Sj<"ﾔﾒﾛｰ">, Sj<"ﾉﾋﾞﾙｰ">, Sj<"ｸﾞﾜｰ">, Sj<"ﾋｴｰ">, Sj<"ｳｶﾞｶﾞ">, Sj<"ｱｳｰ">};
// What the person in the middle says once it is over.
constexpr std::array<std::string_view, 8> MiddleRemarks = {
    Sj<"ｲﾃｲﾝﾀﾞﾖ">, Sj<"ｲｲｶｹﾞﾝｲｼﾅｻｲﾖ">, Sj<"ｲﾃﾏｳｿﾞｺﾗ">, Sj<"ﾅﾆｽﾝﾀﾞ">,
    Sj<"ｼﾇｶﾄｵﾓｯﾀ">, Sj<"ﾉﾊﾞｼｽｷﾞ">, Sj<"ﾊｲｼｭｳﾘｮｳ">, Sj<"ｿｺﾏﾃﾞ">};

constexpr i32 MillimetresPerUnit = 13;
constexpr i32 DampingScale = 2000;   // leaning gets harder the further one leans
constexpr i32 RivalScriptStart = 250;  // in the instructions the rival grows only after this
constexpr i32 MiddleY = 260;
constexpr i32 MostPoints = 20000;
constexpr i32 ResultMinimum = 160;   // a press leaves after this Phase
constexpr i32 ResultMaximum = 410;   // the result leaves by itself after this Phase

// The instruction script, by the value of Mode.
constexpr ScriptStep OokScriptSteps[] = {
    {.At = 8, .Caption = Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃｶﾗﾀﾞｦｶﾀﾑｹ">, .X = 32, .Y = 80, .Size = 30, .Life = 52},
    {.At = 70, .Caption = Sj<"ｱﾙﾃｲﾄﾞｶﾀﾑｲﾀﾗ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    {.At = 141, .Caption = Sj<"ﾎﾞﾀﾝﾃﾞﾋｷﾖｾﾛ">, .X = 32, .Y = 80, .Size = 30, .Life = 80},
    ScriptPress(142),
    {.At = 241, .Caption = Sj<"ｺﾚｦｸﾘｶｴｼﾃﾄﾞﾝﾄﾞﾝﾋｯﾊﾟﾚ">, .X = 32, .Y = 80, .Size = 30, .Life = 80},
    ScriptPress(250),
    ScriptPress(300),
    ScriptPress(350),
    {.At = 360, .Caption = Sj<"ﾃｷﾓﾋｯﾊﾟﾙﾉﾃﾞﾕﾀﾞﾝｽﾙﾅ">, .X = 32, .Y = 80, .Size = 30, .Life = 72},
    ScriptPress(400),
};
constexpr ScriptRange OokStandstills[] = {{70, 140}, {155, 240}};
constexpr InstructionScript OokScript{.Steps = OokScriptSteps, .Standstills = OokStandstills};

// The input of one tick: the player's rubbing and button, the script's
// steady leaning, or the robot's steady leaning and random pulls.
EventInput ReadOokInput() {
    OokStateRecord& o = OokState;
    const InputSource source = InputSourceOf(o.Mode);
    if (source == InputSource::Player) return LiveInput();
    o.Drive = WrapAdd(o.Drive, 1);
    if (source == InputSource::Script) return ScriptInput(OokScript, o.Mode);
    EventInput in;
    if (RandInt(20) == 0) in.Button = ActionPressed;
    o.Mode = WrapSub(o.Mode, 1);
    // The rest of the tick still runs after the attract play has ended.
    AttractEndTest(o.Mode, o.Mode < -AttractTicks);
    return in;
}

// The hero leans back by rubbing, or carries on a pull.
void OokHero(i32 power) {
    OokStateRecord& o = OokState;
    if (o.PullTimer == 0) {
        o.Drive = WrapAdd(o.Drive, power);
        o.Drive = WrapSub(o.Drive, WrapMul(o.Drive, o.HeroRope) / DampingScale);
        o.LinkOffset = WrapSub(o.LinkOffset, o.Drive);
        o.HeroRope = WrapAdd(o.HeroRope, o.Drive);
        o.Zoom += (180 - o.Zoom) / 16;
        o.StepDistance = WrapAdd(o.StepDistance, o.Drive);
        o.HeroBody = WrapNeg(o.HeroRope);
        return;
    }
    o.HeroBody -= o.HeroBody / 6;
    o.HeroRope = WrapSub(o.HeroRope, WrapAdd(o.HeroRope, o.HeroBody) / 6);
    o.PullTimer -= 1;
    if (o.PullTimer == 0) o.HeroRope = WrapNeg(o.HeroBody);
    o.Zoom += (320 - o.Zoom) / 8;
}

// The rival leans, gaining strength in the first 20 seconds, and now and
// then pulls the group away from the finish.
void OokRival() {
    OokStateRecord& o = OokState;
    if (o.RivalPullTimer == 0) {
        const bool growing = o.Mode <= 0 || o.Mode > RivalScriptStart;
        if (growing && o.ElapsedMs < OokRivalGrowthMs) o.RivalDrive = WrapAdd(o.RivalDrive, 1);
        o.RivalDrive = WrapSub(o.RivalDrive, WrapMul(o.RivalDrive, o.RivalRope) / DampingScale);
        o.RivalRope = WrapAdd(o.RivalRope, o.RivalDrive);
        o.RivalBody = o.RivalRope;
        if (RandInt(16) == 0) {
            o.RivalPullTimer = OokPullTicks;
            o.RivalDrive = 0;
        }
        return;
    }
    o.RivalBody -= o.RivalBody / 6;
    const i32 f = WrapSub(o.RivalRope, o.RivalBody) / 6;
    o.LinkOffset = WrapAdd(o.LinkOffset, f);
    o.RivalRope = WrapSub(o.RivalRope, f);
    o.RivalPullTimer -= 1;
    if (o.RivalPullTimer == 0) o.RivalRope = o.RivalBody;
}

// The rope evens out the two shares and its stretch drags the group.
void OokRope() {
    OokStateRecord& o = OokState;
    const i32 s = WrapSub(WrapAdd(WrapAdd(o.HeroRope, o.HeroBody), o.RivalRope), o.RivalBody);
    const i32 k = WrapSub(o.HeroRope, s / 2) / 64;
    o.HeroRope = WrapSub(o.HeroRope, k);
    o.RivalRope = WrapAdd(o.RivalRope, k);
    const i32 t = s / 128;
    o.HeroRope = WrapSub(o.HeroRope, t);
    o.LinkOffset = WrapSub(o.LinkOffset, t);
    o.RivalRope = WrapSub(o.RivalRope, t);
}

// While anyone pulls, the person in the middle cries out now and then.
void OokCry() {
    const OokStateRecord& o = OokState;
    if (o.PullTimer == 0 && o.RivalPullTimer == 0) return;
    if (RandInt(16) != 0 || o.Mode > 0) return;
    const i32 drift = 5 - RandInt(9);
    const std::string_view cry = RandomText(MiddleCries);
    PostFloatingText(cry, WrapAdd(WrapAdd(o.HeroRope, o.HeroBody), OokMiddleX), MiddleY, 80, drift);
}

// A press while leaning starts a pull.
void OokPull(const EventInput& in) {
    OokStateRecord& o = OokState;
    if (o.PullTimer != 0 || !in.Pressed()) return;
    const i32 size = 32 + RandInt(32);
    const i32 drift = WrapNeg(RandInt(9));
    const std::string_view shout = RandomText(PullShouts);
    PostFloatingText(shout, HeroScreenX, MiddleY, size, drift);
    o.PullTimer = OokPullTicks;
    o.Drive = 0;
}

void OokContest(const EventInput& in) {
    OokStateRecord& o = OokState;
    o.ElapsedMs = WrapAdd(o.ElapsedMs, TickMs);
    OokHero(in.Power);
    OokRival();
    OokRope();
    WrapLink(o.LinkIndex, o.LinkOffset);
    CountStep(o.StepDistance, o.StepCount);
    o.Pose = o.StepCount % 4 + 23;
    OokCry();
    OokPull(in);
    if (OokProgress() < OokFinishQ && o.Mode == 0) o.Phase = OokResultPhase;
}

// The result texts by the Phase just reached.
void OokResultTexts() {
    const OokStateRecord& o = OokState;
    if (ClipHidesResult(false)) return;  // a clip never finishes the contest anyway
    if (o.Phase == 72) {
        const std::string_view remark = RandomText(MiddleRemarks);
        PostFloatingText(remark, WrapAdd(WrapAdd(o.HeroRope, o.HeroBody), OokMiddleX), MiddleY, 56, 0);
    }
    if (PostTimedResult(o.Phase, o.ElapsedMs)) OfferResult(OokEvent, o.Mode, OokPoints(o.ElapsedMs), o.ElapsedMs);
}

// After the finish: everything eases back, the view widens, the world fades.
void OokResult(const EventInput& in) {
    OokStateRecord& o = OokState;
    o.Phase = WrapAdd(o.Phase, 1);
    o.HeroRope -= o.HeroRope / 8;
    o.RivalRope -= o.RivalRope / 8;
    o.HeroBody -= o.HeroBody / 8;
    o.RivalBody -= o.RivalBody / 8;
    o.Zoom += (256 - o.Zoom) / 16;
    if (o.Phase > 128) FadeWorld();
    OokResultTexts();
    if (ResultEnds(o.Phase, ResultMinimum, ResultMaximum, in.Pressed())) LeaveEvent(OokEvent);
}

void OokCaption(const EventInput&) { CaptionStep(OokState.Phase, "ｵｻﾊﾞｷ"_sj, "ｶｲｼ"_sj); }

// The caption, the contest and the result. The result has no upper end:
// however long the name entry stays open, it still leaves once it has closed.
constexpr PhaseRow OokPhases[] = {
    {1, RunningPhase - 1, OokCaption},
    {RunningPhase, RunningPhase, OokContest},
    {OokResultPhase, HighestPhase, OokResult},
};

// The distance still to go and the contest clock, in play before the finish.
void OokReadouts() {
    const OokStateRecord& o = OokState;
    PostBanner("ｱﾄ"_sj, 200, 440, 32, 1);
    PostNumberBanner(OokRemaining(OokProgress()), 528, 420, 50, 1);
    PostBanner("ﾐﾘ"_sj, 540, 440, 32, 1);
    PostClockReadout(o.ElapsedMs);
}

}  // namespace

void BuildTugField(FinishMark mark) {
    for (Link& link : Chain.Links) {
        link.Angle = 0;
        link.LinkShape = RandInt(12) == 0 ? 1 + RandInt(4) : -1;
    }
    Chain.Links[508].LinkShape = 5;
    for (std::size_t i = 509; i <= 519; ++i) Chain.Links[i].LinkShape = -1;
    Chain.Links[520].LinkShape = 5;
    if (mark == FinishMark::With) Chain.Links[450].LinkShape = 6;
}

void ResetOokState(i32 mode) {
    OokState = OokStateRecord{};
    OokState.Mode = mode;
}

i32 OokProgress() {
    const OokStateRecord& o = OokState;
    return WrapAdd(WrapAdd(WrapMul(32, o.LinkIndex), o.LinkOffset), o.HeroRope);
}

i32 OokRemaining(i32 q) {
    const i32 remaining = WrapMul(MillimetresPerUnit, WrapSub(q, OokFinishQ));
    return remaining < 0 ? 0 : remaining;
}

i32 OokPoints(i32 elapsedMs) {
    const i32 points = SafeDiv(150000000, elapsedMs);
    return points > MostPoints || points < 0 ? MostPoints : points;
}

void OokUpdate() {
    OokStateRecord& o = OokState;
    const EventInput in = ReadOokInput();
    if (o.Mode > 0 && ScriptStandsStill(OokScript, o.Mode)) return;
    RunPhaseStep(OokPhases, o.Phase, in);
    if (o.Phase < OokResultPhase && o.Mode == 0) OokReadouts();
    FollowChainAngle(o.LinkIndex);
}

}  // namespace pek
