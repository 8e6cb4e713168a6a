// The fire escape's rules: the building, the run state and its reset, and the
// per-tick update that the scene table runs for scenes 13 and -6 (and the
// instructions for scene 15).
#include <array>
#include <string_view>

#include "events/event.h"
#include "events/gfi/gfi_local.h"
#include "render/chain.h"
#include "text/texts.h"

namespace pek {

GfiStateRecord GfiState;

namespace {

// Shouted on leaving the roof.
constexpr std::array<std::string_view, 8> EscapeShouts = {
    Sj<"ﾀﾞｯｼｭﾂ">, Sj<"ﾆｹﾞﾀ">, Sj<"ﾔｯﾀｰ">, Sj<"ﾀﾞｲﾌﾞ">, Sj<"ﾄﾋﾞﾀﾃ">, Sj<"ｺﾞｰ">, Sj<"ｵｵｿﾞﾗﾍ">, Sj<"ﾊﾊﾞﾀｸ">};
// Cried now and then while falling.
constexpr std::array<std::string_view, 8> FallingCries = {
    Sj<"ｵｳﾜｰ">, Sj<"ﾀｽｹﾃｰ">, Sj<"ﾋｰ">, Sj<"ﾄﾝﾃﾞﾙ">, Sj<"ｶﾞｰ">, Sj<"ｳｵ">, Sj<"ﾀｶｲ">, Sj<"ｵﾁﾙ">};

constexpr i32 RoofSpeedLimit = 30;   // above it the run loses speed and the lean stays at 120
constexpr i32 MissedBounce = -16;    // a bounce must leave faster upwards than this
constexpr i32 AttractLastPhase = 170;
constexpr i32 RecordPhase = 118;     // the result's "ｷﾛｸ", where a clip ends
constexpr i32 MostPoints = 20000;
constexpr i32 ShoutX = 280;
constexpr i32 ShoutY = 240;

// The instruction script, by the value of Mode.
constexpr ScriptStep GfiScriptSteps[] = {
    {.At = 8, .Caption = Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃﾊｼﾚ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    {.At = 80, .Caption = Sj<"ﾀﾞｯｼｭﾂｼﾃｶﾗﾓﾏｳｽｦﾔｽﾒﾙﾅ">, .X = 32, .Y = 80, .Size = 30, .Life = 48},
    {.At = 175, .Caption = Sj<"ｷｭｳｼｭﾂﾀｲﾉﾏｯﾄｦﾖｸﾐﾃ">, .X = 32, .Y = 80, .Size = 30, .Life = 50},
    {.At = 240, .Caption = Sj<"ｲﾁﾊﾞﾝﾀﾜﾝﾀﾞﾄｺﾛﾃﾞﾎﾞﾀﾝｦｵｾ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    ScriptPress(281),
    {.At = 350, .Caption = Sj<"ｼﾞｬﾝﾌﾟﾆｼｯﾊﾟｲｽﾙﾄ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    {.At = 420, .Caption = Sj<"ｷｭｳｷｭｳｼｬﾆﾀｽｹﾗﾚﾃｵﾜﾘ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
};
// The demonstration stands still while the hero looks at the mat.
constexpr ScriptRange GfiStandstills[] = {{175, 225}, {240, 280}};
constexpr InstructionScript GfiScript{.Steps = GfiScriptSteps, .Standstills = GfiStandstills};

// The input of one tick: the player's, the script's or the robot's, which
// presses now and then while the mat throws the hero back. False when the
// demonstration stands still and the tick ends here.
bool ReadGfiInput(EventInput& in) {
    GfiStateRecord& g = GfiState;
    const InputSource source = InputSourceOf(g.Mode);
    if (source == InputSource::Player) {
        in = LiveInput();
        return true;
    }
    g.Speed = WrapAdd(g.Speed, 1);
    if (source == InputSource::Script) {
        in = ScriptInput(GfiScript, g.Mode);
        return !ScriptStandsStill(GfiScript, g.Mode);
    }
    if (g.Phase == GfiMatPhase && g.FallSpeed < 16 && RandInt(8) == 0) in.Button = ActionPressed;
    // Attract play keeps Mode at -1; a clip counts its length down in it.
    if (InClip()) g.Mode = WrapSub(g.Mode, 1);
    // The rest of the tick still runs after the attract play has ended.
    AttractEndTest(g.Mode, g.Phase > AttractLastPhase);
    return true;
}

// Phase 48: the run over the roof up to its edge, and the jump off it.
void GfiRoofRun(const EventInput& in) {
    GfiStateRecord& g = GfiState;
    g.Speed = WrapAdd(g.Speed, in.Power);
    if (g.Speed > RoofSpeedLimit) {
        g.Lean = 120;
        g.Speed -= (g.Speed - RoofSpeedLimit) / 32;
    } else {
        g.Lean = WrapMul(4, g.Speed);
    }
    g.LinkOffset = WrapAdd(g.LinkOffset, g.Speed);
    g.Zoom += (128 - g.Zoom) / 16;
    g.StepDistance = WrapAdd(g.StepDistance, g.Speed);
    WrapLinks(g.LinkIndex, g.LinkOffset);
    CountStep(g.StepDistance, g.StepCount);
    if (g.LinkIndex >= GfiEdgeLink) {
        const i32 drift = RandInt(9);
        PostFloatingText(RandomText(EscapeShouts), ShoutX, ShoutY, 200, drift);
        g.LinkOffset = 0;
        g.LinkIndex = GfiEdgeLink;
        g.Phase = GfiAirPhase;
        g.FallSpeed = 0;
    }
    g.Pose = g.StepCount % 8;
}

// Phase 49: falling or flying up, drifting sideways by the rubbing.
void GfiInTheAir(const EventInput& in) {
    GfiStateRecord& g = GfiState;
    g.Speed = WrapAdd(g.Speed, in.Power);
    g.Speed -= g.Speed / 32;
    g.Zoom += (SafeDiv(20000, WrapSub(4000, g.Drop)) - g.Zoom) / 16;
    const i32 h = g.Speed / 4;
    g.LinkOffset = WrapAdd(g.LinkOffset, h);
    g.Distance = WrapAdd(g.Distance, h);
    g.Drop = WrapAdd(g.Drop, g.FallSpeed);
    g.FallSpeed = WrapAdd(g.FallSpeed, 1);
    g.StepCount = WrapAdd(g.StepCount, 1);
    if (g.Drop > GfiMatDrop) {
        g.Drop = GfiMatDrop;
        g.Phase = GfiMatPhase;
        g.ImpactSpeed = g.FallSpeed;
        g.MatSag = 0;
    }
    g.Pose = g.StepCount % 8 + 8;
    if (RandInt(16) == 0) {
        const i32 size = 100 + RandInt(100);
        const i32 drift = 10 - RandInt(21);
        PostFloatingText(RandomText(FallingCries), HeroScreenX, HeroScreenY, size, drift);
    }
}

// The jump off the mat: four fifths of what the press leaves of the impact.
void GfiBounce() {
    GfiStateRecord& g = GfiState;
    PostFloatingText("ｼﾞｬﾝﾌﾟ"_sj, HeroScreenX, HeroScreenY, 160, 0);
    g.FallSpeed = static_cast<i32>(4 * (static_cast<std::int64_t>(UAbs(g.FallSpeed)) - g.ImpactSpeed) / 5);
    if (g.FallSpeed < MissedBounce) {
        g.Phase = GfiAirPhase;
    } else {
        g.Drop = GfiMatDrop;
        g.Phase = GfiAmbulancePhase;
        g.FallSpeed = -32;
    }
}

// Phase 50: the mat gives under the hero and throws him back.
void GfiOnTheMat(const EventInput& in) {
    GfiStateRecord& g = GfiState;
    g.Zoom += (320 - g.Zoom) / 16;
    g.FallSpeed = WrapSub(g.FallSpeed, 4);
    g.MatSag = WrapAdd(g.MatSag, g.FallSpeed / 10);
    if (in.Pressed() || g.FallSpeed < WrapNeg(g.ImpactSpeed)) GfiBounce();
    const i32 shoutY = WrapSub(WrapSub(4300, g.Drop), g.MatSag);
    for (const i32 x : {166, 358}) {
        if (RandInt(6) == 0) PostFloatingText("ﾀﾒﾃ"_sj, x, shoutY, 32, 5 - RandInt(9));
    }
}

// Phase 51: the hero tumbles off the mat and the ambulance knocks the
// rescuers away.
void GfiAmbulance(const EventInput&) {
    GfiStateRecord& g = GfiState;
    g.Zoom += (80 - g.Zoom) / 8;
    g.Drop = WrapAdd(g.Drop, g.FallSpeed);
    g.FallSpeed = WrapAdd(g.FallSpeed, 1);
    g.StepCount = WrapAdd(g.StepCount, 1);
    if (g.Drop > GfiMatDrop) g.Phase = GfiResultPhase;
    g.Pose = g.StepCount % 8 + 8;
    g.AmbulanceX = WrapAdd(g.AmbulanceX, 64);
    if (g.AmbulanceX == -128) {
        PostFloatingText("ｶﾞﾝ"_sj, HeroScreenX, WrapSub(4396, g.Drop), 120, 7 + RandInt(15));
    }
    if (g.AmbulanceX >= 0) {
        g.AmbulanceX = 0;
        g.RescuerX = WrapAdd(g.RescuerX, 48);
        g.RescuerY = WrapSub(g.RescuerY, 32);
    }
}

// The result's texts: the distance, "ﾐﾘ", and the result counts.
void PostResultDistance() { PostNumberBanner(WrapMul(GfiMillimetresPerUnit, GfiState.Distance), 400, 200, 50, 160); }
constexpr ScoredResult RunResult{
    .Record = RecordPhase, .Number = 130, .Unit = 140, .PostNumber = PostResultDistance, .UnitText = Sj<"ﾐﾘ">};

// Phases 52..1000: the result, then the next step of the run or the title.
void GfiResult(const EventInput& in) {
    GfiStateRecord& g = GfiState;
    g.Phase += 1;
    g.Zoom += (200 - g.Zoom) / 16;
    if (g.Phase > 118) FadeWorld();
    if (PostScoredResult(RunResult, g.Phase))
        OfferResult(GfiEvent, g.Mode, GfiPoints(g.Distance), WrapMul(GfiMillimetresPerUnit, g.Distance));
    if (ResultEnds(g.Phase, 140, 390, in.Pressed())) LeaveEvent(GfiEvent);
}

void GfiCaption(const EventInput&) { CaptionStep(GfiState.Phase, "ｶｼﾞﾀﾞ"_sj, "ﾆｹﾞﾛ"_sj); }

// The caption, the run over the roof, the air, the mat, the missed bounce and
// the result.
constexpr PhaseRow GfiPhases[] = {
    {GfiCaptionPhase, GfiRoofPhase - 1, GfiCaption},
    {GfiRoofPhase, GfiRoofPhase, GfiRoofRun},
    {GfiAirPhase, GfiAirPhase, GfiInTheAir},
    {GfiMatPhase, GfiMatPhase, GfiOnTheMat},
    {GfiAmbulancePhase, GfiAmbulancePhase, GfiAmbulance},
    {GfiResultPhase, GfiLastDrawnPhase, GfiResult},
};

// Flames crackle up from the roof while the hero is still far from its edge.
void PostFlame() {
    if (RandInt(4) != 0) return;
    const i32 size = 32 + RandInt(32);
    const i32 drift = 11 - RandInt(23);
    const i32 x = RandInt(640);
    PostFloatingText("ﾒﾗ"_sj, x, HeroScreenY, size, drift);
}

// The readouts of play: the run speed on the roof, the distance in the air.
void GfiReadouts() {
    GfiStateRecord& g = GfiState;
    if (g.Phase < GfiAirPhase) {
        PostSpeedReadout(g.ShownSpeed, g.Speed);
        if (g.LinkIndex < 110) PostFlame();
    } else if (g.Phase == GfiAirPhase || g.Phase == GfiMatPhase) {
        PostNumberBanner(WrapMul(GfiMillimetresPerUnit, g.Distance), 528, 420, 50, 1);
        PostBanner("ﾐﾘ"_sj, 540, 440, 32, 1);
    }
}

}  // namespace

void BuildBuilding() {
    for (i32 i = 0; i < ChainLength; ++i) {
        Link& link = Chain.Links[static_cast<std::size_t>(i)];
        link.Angle = i >= GfiEdgeLink + 1 && i <= 255 ? 256 : 0;  // the wall goes straight down
        link.LinkShape = -1;
    }
    for (i32 i = 257; i < ChainLength; ++i)
        if (RandInt(16) == 0) Chain.Links[static_cast<std::size_t>(i)].LinkShape = 3;  // the street
    for (i32 i = 0; i < GfiEdgeLink; ++i)
        if (RandInt(12) == 0) Chain.Links[static_cast<std::size_t>(i)].LinkShape = 12;  // on the roof
    Chain.Links[GfiEdgeLink].LinkShape = 13;
}

void ResetGfiState(i32 mode) {
    const i32 stepCount = GfiState.StepCount;
    GfiState = GfiStateRecord{};
    GfiState.Mode = mode;
    GfiState.StepCount = stepCount;
    Chain.BaseAngle = 0;
}

void GfiRestartClipAttempt() { GfiState.Distance = 0; }

i32 GfiPoints(i32 distance) {
    const i32 points = SafeDiv(700000000, WrapSub(170000, WrapMul(GfiMillimetresPerUnit, distance)));
    return points > MostPoints || points < 0 ? MostPoints : points;
}

void GfiUpdate() {
    EventInput in;
    if (!ReadGfiInput(in)) return;
    RunPhaseStep(GfiPhases, GfiState.Phase, in);
    if (GfiState.Mode == 0) GfiReadouts();
    FollowChainAngle(GfiState.LinkIndex);
}

}  // namespace pek
