// The person throw's rules: the cliff, the state and its resets, and the
// per-tick update that the scene table runs for scenes 4 and -3 (and the
// instructions for 6).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "events/event.h"
#include "events/hng/hng_local.h"
#include "render/angles.h"
#include "render/chain.h"
#include "text/texts.h"

namespace pek {

HngStateRecord HngState;

const std::array<std::string_view, 8> HngSwingCries = {
    Sj<"ﾏﾜﾙｰ">, Sj<"ﾔﾒﾛｰ">, Sj<"ｸﾞﾙｸﾞﾙ">, Sj<"ｱｳｱｳ">, Sj<"ｼﾇｰ">, Sj<"ｶﾞｰ">, Sj<"ﾋｲ">, Sj<"ﾜｰ">};
const std::array<std::string_view, 8> HngFlightCries = {
    Sj<"ｵﾁﾙｰ">, Sj<"ﾀｽｹﾃｰ">, Sj<"ｳﾜｰ">, Sj<"ﾋｲｰ">, Sj<"ｳｷﾞｰ">, Sj<"ｱｰ">, Sj<"ﾋﾄﾃﾞﾅｼｰ">, Sj<"ｳｳｰ">};
const std::array<std::string_view, 8> HngLandingSounds = {
    Sj<"ｸﾞﾁｬ">, Sj<"ﾍﾞﾁ">, Sj<"ｸﾞｻ">, Sj<"ﾍﾞｼｬ">, Sj<"ｶﾞﾝ">, Sj<"ｺﾞﾂ">, Sj<"ｶﾞﾁ">, Sj<"ﾄﾞﾝ">};

namespace {

// The cliff face, links 49..79: around 256, straight down.
constexpr std::array<i32, 31> CliffFace = {295, 293, 290, 292, 290, 290, 288, 280, 270, 275, 277,
                                           276, 280, 271, 272, 278, 271, 260, 266, 270, 275, 270,
                                           269, 268, 256, 250, 248, 252, 262, 265, 256};
// The foot of the face: half-way between the face and the flat ground, a
// slope of scree that turns the last straight-down link into the level.
constexpr i32 FootAngle = 128;

constexpr i32 EdgePosition = 32 * HngEdgeLink;  // course position of the edge
constexpr i32 WalkPerTick = 4;
constexpr i32 RobotFirstPress = -140;  // the robot presses once Mode is below this
constexpr i32 ClipFirstPressLink = 40; // a clip's robot presses from this link on
constexpr i32 RecordPhase = 128;       // the result's "ｷﾛｸ", where a clip ends
constexpr i32 RobotSureHold = 10;
constexpr i32 AttractLastPhase = 170;
constexpr i32 ThrowDivisor = 80000;
constexpr i32 MostPoints = 20000;

// Every floating text of the event rises at the hero's place.
constexpr i32 ShoutX = 240;
constexpr i32 ShoutY = 240;

// The launch-angle readout while aiming and at the throw.
constexpr i32 ReadoutX = 350;
constexpr i32 ReadoutY = 200;

// The instruction script, by the value of Mode.
constexpr ScriptStep HngScriptSteps[] = {
    ScriptCaption(8, Sj<"ﾏｳｽｸﾞﾘｸﾞﾘﾃﾞﾋﾄｦﾏﾜｼﾏｽ">, 48),
    ScriptCaption(64, Sj<"ｶﾞｹﾉﾊｼｷﾞﾘｷﾞﾘﾏﾃﾞﾈﾊﾞｯﾃ">, 48),
    ScriptCaption(115, Sj<"ｱﾀﾏｶﾞｶﾞｹｶﾞﾜﾆﾑｲﾀﾄｷﾆ">, 110),
    ScriptPress(120),
    {.At = 121, .Caption = Sj<"ﾎﾞﾀﾝﾃﾞﾅｹﾞﾛ">, .X = 320, .Y = 120, .Size = 30, .Life = 105},
    ScriptCaption(230, Sj<"ﾎﾞﾀﾝｦｵｽﾅｶﾞｻﾃﾞ">, 100),
    {.At = 235, .Caption = Sj<"ｶｸﾄﾞｶﾞﾁｮｳｾｲﾃﾞｷﾙ">, .X = 180, .Y = 120, .Size = 30, .Life = 95},
};
constexpr ScriptRange HngScriptHolds[] = {{121, 290}};
// While the captions are read the demonstration stands still; in the second
// stretch the launch angle is shown.
constexpr ScriptRange AngleShownStill{235, 280};
constexpr ScriptRange HngScriptStandstills[] = {{121, 230}, AngleShownStill};
constexpr InstructionScript HngScript{
    .Steps = HngScriptSteps, .Standstills = HngScriptStandstills, .Holds = HngScriptHolds};

constexpr SpeedReadoutStyle SwingReadout{Sj<"ﾏｲﾋﾞｮｳ">, 10, Sj<"ﾄﾞ">};

// 13 x |units| ending at rightX and, for a negative value, "ﾏｲﾅｽ" in size 32
// just before it, minusDrop lower.
void PostMillimetres(i32 units, i32 rightX, i32 y, i32 size, i32 life, i32 minusDrop) {
    const i32 mm = static_cast<i32>(UAbs(units) * static_cast<u32>(HngMillimetresPerUnit));
    PostNumberBanner(mm, rightX, y, size, life);
    if (units >= 0) return;
    const i32 digits = static_cast<i32>(DecimalText(mm).size());
    PostBanner("ﾏｲﾅｽ"_sj, WrapSub(WrapSub(rightX, WrapMul(size, digits)), 128), WrapAdd(y, minusDrop), 32, life);
}

// An attempt's score in its row at the right edge.
void PostAttemptMillimetres(i32 units, i32 row) { PostMillimetres(units, 640, 32 * row, 32, 960, 0); }

// A clip shows no angle readouts.
void PostAngleReadout(i32 angle, i32 x, i32 y, i32 size, i32 life) {
    if (InClip()) return;
    PostBanner(AngleReadoutText(angle), x, y, size, life);
}

// The robot of attract play: it swings faster by itself, presses now and
// then (more often with the head towards the cliff) and then holds the button
// for a while. It presses after 140 ticks of attract play; in a clip once the
// hero is eight links into his walk, and twice as readily towards the cliff.
// The rest of the tick still runs after the play has ended.
EventInput RobotInput() {
    HngStateRecord& h = HngState;
    EventInput in;
    h.SwingSpeed = WrapAdd(h.SwingSpeed, 1);
    const bool clip = InClip();
    if (h.RobotHold > 0) {
        h.RobotHold = WrapAdd(h.RobotHold, 1);
        if (h.RobotHold <= RobotSureHold || RandInt(5) != 0) in.Button = ActionHeld;
    } else if (clip ? h.LinkIndex >= ClipFirstPressLink : h.Mode < RobotFirstPress) {
        const bool towardsCliff = h.SwingAngle < 200 || h.SwingAngle > 800;
        if (RandInt(towardsCliff ? (clip ? 7 : 14) : 56) == 0) {
            in.Button = ActionPressed;
            h.RobotHold = 1;
        }
    }
    h.Mode = WrapSub(h.Mode, 1);
    AttractEndTest(h.Mode, h.Phase > AttractLastPhase);
    return in;
}

// The input of one tick. False when the instructions stand still and the
// tick ends here.
bool ReadHngInput(EventInput& in) {
    HngStateRecord& h = HngState;
    const InputSource source = InputSourceOf(h.Mode);
    if (source == InputSource::Player) {
        in = LiveInput();
        h.SwingSpeed = WrapAdd(h.SwingSpeed, in.Power);
    } else if (source == InputSource::Script) {
        h.SwingSpeed = WrapAdd(h.SwingSpeed, 1);
        in = ScriptInput(HngScript, h.Mode);
        if (h.Mode >= AngleShownStill.First && h.Mode <= AngleShownStill.Last)
            PostAngleReadout(h.LaunchAngle, ReadoutX, ReadoutY, 64, 1);
        if (ScriptStandsStill(HngScript, h.Mode)) return false;
    } else {
        in = RobotInput();
    }
    return true;
}

void HngCaption(const EventInput&) {
    HngStateRecord& h = HngState;
    if (h.Phase == 1 && h.Series.Attempt > 1) PostEarlierScores(h.Series, PostAttemptMillimetres);
    CaptionStep(h.Phase, AttemptCaption(h.Series.Attempt), "ﾊｼﾞﾒ"_sj, ShoutX);
}

// The swing turns by the speed, at most 64 a tick; speed beyond that drains
// by a thirty-second a tick while the person cries now and then.
void HngSwing() {
    HngStateRecord& h = HngState;
    if (h.SwingSpeed < HngTopSwing) {
        h.SwingAngle = WrapAdd(h.SwingAngle, h.SwingSpeed);
    } else {
        if (RandInt(16) == 0) {
            const std::string_view cry = RandomText(HngSwingCries);
            const i32 size = 36 + RandInt(24);
            PostFloatingText(cry, ShoutX, ShoutY, size, RandInt(15) - 7);
        }
        h.SwingAngle += HngTopSwing;
        h.SwingSpeed = WrapSub(h.SwingSpeed, WrapSub(h.SwingSpeed, HngTopSwing) / 32);
    }
    h.SwingAngle &= 1023;
}

// The hero walks on; past the last link he stands on, the offset grows.
void HngWalk() {
    HngStateRecord& h = HngState;
    h.LinkOffset += WalkPerTick;
    h.Distance += WalkPerTick;
    WrapLink(h.LinkIndex, h.LinkOffset);
    if (h.LinkIndex > HngLastStandingLink) {
        h.LinkIndex = HngLastStandingLink;
        h.LinkOffset += 32;
    }
}

// Over the edge before throwing: the person flies off slowly and the hero falls.
void HngRingOut() {
    HngStateRecord& h = HngState;
    PostBanner("ﾘﾝｸﾞｱｳﾄ"_sj, 128, 200, 64, 100);
    h.Phase = HngFlight;
    h.PersonVX = 8;
    h.PersonVY = -4;
    h.HeroFallX = h.LinkOffset;
    h.HeroFallY = h.Drop;
    h.HeroFallVX = 4;
    h.HeroFallVY = -8;
}

void HngSwinging(const EventInput& in) {
    HngStateRecord& h = HngState;
    HngSwing();
    HngWalk();
    h.Zoom = WrapAdd(h.Zoom, WrapSub(WrapAdd(h.SwingSpeed, 128), h.Zoom) / 8);
    if (in.Pressed()) {
        // The facing angle: how far the person's head is turned from the cliff.
        const i32 facing = h.SwingAngle > 512 ? 1024 - h.SwingAngle : h.SwingAngle;
        PostAngleReadout(facing, 100, 128, 48, 64);
        h.Phase = HngAiming;
    }
    if (h.Distance >= 0) HngRingOut();
}

// The throw on release: the swing's speed along its direction, split by the
// launch angle.
void HngThrow() {
    HngStateRecord& h = HngState;
    if (h.LaunchAngle > HngMostLaunchAngle) h.LaunchAngle = HngMostLaunchAngle;
    const std::int64_t c = std::int64_t{CosOf(h.SwingAngle)} * h.SwingSpeed;
    h.PersonVX = static_cast<i32>(c * CosOf(h.LaunchAngle) / ThrowDivisor);
    h.PersonVY = static_cast<i32>(-(c * SinOf(h.LaunchAngle)) / ThrowDivisor);
    h.Phase = HngFlight;
    PostAngleReadout(h.LaunchAngle, ReadoutX, ReadoutY, 64, 32);
}

void HngAim(const EventInput& in) {
    HngStateRecord& h = HngState;
    if (h.SwingAngle > 256 && h.SwingAngle < 768) {
        // The head points away from the cliff: the person goes backwards.
        h.PersonVX = -16;
        h.PersonVY = -10;
        h.Phase = HngFlight;
    }
    h.LaunchAngle += 8;
    PostAngleReadout(h.LaunchAngle, ReadoutX, ReadoutY, 64, 1);
    if (in.Down() && h.LaunchAngle <= HngMostLaunchAngle) return;
    HngThrow();
}

void HngFly(const EventInput&) {
    HngStateRecord& h = HngState;
    h.LinkOffset = WrapAdd(h.LinkOffset, h.PersonVX);
    h.Distance = WrapAdd(h.Distance, h.PersonVX);
    h.Drop = WrapAdd(h.Drop, h.PersonVY);
    h.PersonVY = WrapAdd(h.PersonVY, 1);
    if (RandInt(12) == 0) {
        const std::string_view cry = RandomText(HngFlightCries);
        const i32 size = 148 + RandInt(100);
        PostFloatingText(cry, ShoutX, ShoutY, size, RandInt(25) - 12);
    }
    if (h.Distance < 0 && h.Drop > 0) {
        PostBanner("ｹｲｵｳ"_sj, 150, 200, 80, 80);
        h.Phase = HngKnockOut;
    }
    if (h.Drop > HngFootDrop) h.Phase = HngLanding;
    if (h.LinkOffset > 64) h.Zoom = 20000 / h.LinkOffset + 32;
    h.PoseCounter = (h.PoseCounter + 1) % 8;
}

void HngLand(const EventInput&) {
    HngStateRecord& h = HngState;
    PostFloatingText(RandomText(HngLandingSounds), ShoutX, ShoutY, 64, 0);
    h.Drop = HngFootDrop;
    h.PersonVX = 0;
    h.Phase = HngResult;
}

void HngKnockedOut(const EventInput&) {
    HngStateRecord& h = HngState;
    h.Drop = 0;
    h.PersonVX = 0;
    h.Phase = HngResult;
}

// The end of the third attempt: the best of three, its points and its table.
void HngGameResult() {
    HngStateRecord& h = HngState;
    const i32 best = PostSeriesResult(h.Series, PostAttemptMillimetres);
    h.Distance = best;
    const i32 mm = WrapMul(HngMillimetresPerUnit, best);
    OfferResult(HngEvent, h.Mode, HngPoints(mm), mm);
}

// The result's texts: the distance with its sign, "ﾐﾘ", the attempt's score.
void PostResultDistance() { PostMillimetres(HngState.Distance, 400, 200, 50, 160, 20); }
constexpr ScoredResult AttemptResult{
    .Record = RecordPhase, .Number = 140, .Unit = 150, .PostNumber = PostResultDistance, .UnitText = Sj<"ﾐﾘ">};

// The result of an attempt. Attract play leaves by its own rule only: its
// robot must not start another attempt, which would be one of live play.
void HngResultStep(const EventInput& in) {
    HngStateRecord& h = HngState;
    h.Zoom += (256 - h.Zoom) / 64;
    h.Phase = WrapAdd(h.Phase, 1);
    if (h.Phase > 128) FadeWorld();
    if (PostScoredResult(AttemptResult, h.Phase) && EnterAttemptScore(h.Series, h.Distance)) HngGameResult();
    if (h.Mode >= 0 && ResultEnds(h.Phase, 150, 400, in.Pressed())) EndAttempt(HngEvent);
}

// The attempt's caption, the swing, the aim, the flight, the landing or the
// knock-out, and the result.
constexpr PhaseRow HngPhases[] = {
    {1, RunningPhase - 1, HngCaption},
    {RunningPhase, RunningPhase, HngSwinging},
    {HngAiming, HngAiming, HngAim},
    {HngFlight, HngFlight, HngFly},
    {HngLanding, HngLanding, HngLand},
    {HngKnockOut, HngKnockOut, HngKnockedOut},
    {HngResult, HighestPhase, HngResultStep},
};

// The hero who walked over the edge falls until he lies at the foot.
void HngHeroFall() {
    HngStateRecord& h = HngState;
    if (h.HeroFallX == HngNotFalling) return;
    h.HeroFallX = WrapAdd(h.HeroFallX, h.HeroFallVX);
    h.HeroFallY = WrapAdd(h.HeroFallY, h.HeroFallVY);
    h.HeroFallVY = WrapAdd(h.HeroFallVY, 1);
    if (h.HeroFallY > HngHeroRestDrop) {
        h.HeroFallY = HngHeroRestDrop;
        h.HeroFallVX = 0;
    }
}

// The swing speed before the throw and the distance in flight, in play only.
void HngReadouts() {
    HngStateRecord& h = HngState;
    if (h.Phase <= RunningPhase) PostSpeedReadout(h.ShownSpeed, h.SwingSpeed, SwingReadout);
    if (h.Phase == HngFlight) {
        PostMillimetres(h.Distance, 528, 420, 50, 1, 20);
        PostBanner("ﾐﾘ"_sj, 540, 440, 32, 1);
    }
}

}  // namespace

std::string AngleReadoutText(i32 angle) {
    return DecimalText(WrapMul(angle, 360) / 1024) + std::string("ﾄﾞ"_sj);
}

void BuildCliff() {
    for (i32 i = 0; i < ChainLength; ++i) {
        Link& link = Chain.Links[static_cast<std::size_t>(i)];
        link.Angle = 0;
        link.LinkShape = -1;
        if (i < HngLastStandingLink) {
            if (RandInt(8) == 0) link.LinkShape = 4;
        } else if (i == HngLastStandingLink || i > HngFootLink) {
            if (RandInt(20) == 0) link.LinkShape = 2;
        } else if (i < HngFootLink) {
            link.Angle = CliffFace[static_cast<std::size_t>(i - HngEdgeLink)];
        } else {
            link.Angle = FootAngle;
        }
    }
}

// Attempt and its scores stay; so does where a falling hero was.
void ResetHngState(i32 mode) {
    HngStateRecord& h = HngState;
    h.LinkIndex = HngStartLink;
    h.LinkOffset = 0;
    h.Drop = 0;
    h.SwingAngle = 512;
    h.SwingSpeed = 0;
    h.ShownSpeed = 0;
    h.LaunchAngle = 0;
    h.PoseCounter = 0;
    h.Zoom = 256;
    h.HeroFallX = HngNotFalling;
    h.Phase = 0;
    h.Distance = 32 * HngStartLink - EdgePosition;
    h.Mode = mode;
    Chain.BaseAngle = 0;
}

void HngRestartClipAttempt() {
    HngState.Series.Attempt = 1;
    HngState.RobotHold = 0;
}

i32 HngPoints(i32 millimetres) {
    if (millimetres < 5000) return 0;
    if (millimetres >= 220000) return MostPoints;
    return 800000000 / (260000 - millimetres);
}

void HngUpdate() {
    EventInput in;
    if (!ReadHngInput(in)) return;
    RunPhaseStep(HngPhases, HngState.Phase, in);
    HngHeroFall();
    if (HngState.Mode == 0) HngReadouts();
    FollowChainAngle(HngState.LinkIndex);
}

}  // namespace pek
