// The street race's rules: the street, the race state and its reset, and the
// per-tick update that the scene table runs for scenes 1 and -2 (and the
// instructions for scene 3).
#include <array>
#include <string_view>

#include "events/event.h"
#include "events/kak/kak_local.h"
#include "render/chain.h"
#include "text/texts.h"

namespace pek {

KakStateRecord KakState;

namespace {

// Posted on a stumble.
constexpr std::array<std::string_view, 8> PainCries = {
    Sj<"ｳﾜｯﾄ">, Sj<"ｵｳ">, Sj<"ｸﾞﾜｯ">, Sj<"ｯﾂ">, Sj<"ｺｹﾙｺｹﾙ">, Sj<"ｲﾃｯ">, Sj<"ｶﾞﾂ">, Sj<"ｱｳ">};
// Posted on a jump.
constexpr std::array<std::string_view, 8> JumpShouts = {
    Sj<"ｻｲｷｮｰ">, Sj<"ﾋｬｯﾎｰ">, Sj<"ﾎﾚ">, Sj<"ﾄｰ">, Sj<"ﾀｰ">, Sj<"ｿｲﾔ">, Sj<"ﾄﾋﾞﾏｽ">, Sj<"ｳﾘｬ">};
// Sounds of strain, now and then while running flat out.
constexpr std::array<std::string_view, 8> StrainShouts = {
    Sj<"ﾋｲ">, Sj<"ｺﾗ">, Sj<"ｾﾞｲ">, Sj<"ﾊｱ">, Sj<"ｳｶﾞｰ">, Sj<"ｳｲ">, Sj<"ｷﾂｲｯｽ">, Sj<"ｱｶﾞ">};

constexpr i32 StumbleThreshold = 8;
constexpr i32 LeanCorrection = 9;
constexpr i32 StumbleCost = 3;
constexpr i32 Gravity = 2;
constexpr i32 InstructionSpeed = 20;
constexpr i32 BestTimeMs = 25400;  // times up to this are worth the most points
constexpr i32 MostPoints = 20000;

// The floating texts of the race all rise from the hero's head.
constexpr i32 ShoutX = 280;
constexpr i32 ShoutY = 240;

// The instruction script, by the value of Mode.
constexpr ScriptStep KakScriptSteps[] = {
    {.At = 16, .Caption = Sj<"ﾏｳｽｦｸﾞﾘｸﾞﾘｼﾃﾊｼﾘﾏｼｮｳ">, .X = 32, .Y = 80, .Size = 30, .Life = 64},
    {.At = 110, .Caption = Sj<"ﾀﾞﾝｻｶﾞﾐｴﾀﾗﾎﾞﾀﾝﾃﾞｼﾞｬﾝﾌﾟ">, .X = 32, .Y = 80, .Size = 30, .Life = 80},
    ScriptPress(150),
    {.At = 220, .Caption = Sj<"ﾀﾞﾝｻﾆｿﾉﾏﾏﾂｯｺﾑﾄｵｿｸﾅﾙ">, .X = 32, .Y = 80, .Size = 30, .Life = 100},
    {.At = 400, .Caption = Sj<"ｿﾝﾅﾄｺﾛﾃﾞｽ">, .X = 32, .Y = 80, .Size = 30, .Life = 80},
};
constexpr InstructionScript KakScript{.Steps = KakScriptSteps};

// The input of one tick: the player's rubbing, the script's fixed speed, or
// the robot's steady acceleration and random jumps.
EventInput ReadKakInput() {
    KakStateRecord& k = KakState;
    EventInput in;
    const InputSource source = InputSourceOf(k.Mode);
    if (source == InputSource::Player) {
        in = LiveInput();
        k.Speed = WrapAdd(k.Speed, in.Power);
    } else if (source == InputSource::Script) {
        k.Speed = InstructionSpeed;
        in = ScriptInput(KakScript, k.Mode);
    } else {
        k.Speed += 1;
        if (RandInt(32) == 0) in.Button = ActionPressed;
        k.Mode = WrapSub(k.Mode, 1);
        // The rest of the tick still runs after the attract play has ended.
        AttractEndTest(k.Mode, k.Mode < -AttractTicks);
    }
    if (k.Speed >= KakSpeedCap) k.Speed = KakSpeedCap;
    return in;
}

void KakCaption(const EventInput&) { CaptionStep(KakState.Phase, "ﾖｰｲ"_sj, "ﾄﾞﾝ"_sj); }

void KakRunning(const EventInput&) {
    KakStateRecord& k = KakState;
    k.LinkOffset += k.Speed;
    k.TimeMs = WrapAdd(k.TimeMs, TickMs);  // every running tick counts 33 ms
    k.Zoom += (k.Speed * k.Speed / 3 + 128 - k.Zoom) / 8;
    // Flat out, the hero groans now and then.
    if (k.Speed >= KakSpeedCap && RandInt(32) == 0) {
        const std::string_view shout = RandomText(StrainShouts);
        const i32 size = 8 + RandInt(32);
        PostFloatingText(shout, 300, ShoutY, size, RandInt(5) - 2);
    }
    if (k.LinkIndex > KakGoalLink) k.Phase = -1;
}

// The result texts by the Phase just reached, counting down from -1.
void KakResultTexts() {
    KakStateRecord& k = KakState;
    if (ClipHidesResult(false)) return;  // a clip of the race ends only by its cut
    if (PostTimedResult(WrapNeg(k.Phase), k.TimeMs)) OfferResult(KakEvent, k.Mode, KakPoints(k.TimeMs), k.TimeMs);
}

void KakAfterGoal(const EventInput& in) {
    KakStateRecord& k = KakState;
    PostBanner("ｺﾞｰﾙｲﾝ"_sj, 640 + 10 * k.Phase, 150, 72, 1);
    if (k.Phase % 16 == 0 && k.Phase > -200) {
        const i32 size = 20 + RandInt(80);
        PostFloatingText("ｺﾞｰﾙ"_sj, ShoutX, ShoutY, size, RandInt(15) - 7);
    }
    k.Phase -= 1;
    if (k.LinkIndex < KakRunOutLink) k.LinkOffset += k.Speed;
    k.Zoom += (85 - k.Zoom) / 8;
    if (k.Phase < -200) FadeWorld();
    KakResultTexts();
    // Ticks since the goal: a press leaves from 161 on, the result ends by itself after 410.
    if (ResultEnds(WrapNeg(k.Phase), 160, 410, in.Pressed())) LeaveEvent(KakEvent);
}

// The caption before the start, the race, and the run-on after the goal.
constexpr PhaseRow KakPhases[] = {
    {1, RunningPhase - 1, KakCaption},
    {RunningPhase, RunningPhase, KakRunning},
    {LowestPhase, -1, KakAfterGoal},
};

void KakMove() {
    KakStateRecord& k = KakState;
    k.StepDistance += k.Speed;
    WrapLink(k.LinkIndex, k.LinkOffset);
    CountStep(k.StepDistance, k.StepCount);
}

// True while the hero stumbles on the ground this tick.
bool KakStumble(i32 stepCountAtStart) {
    KakStateRecord& k = KakState;
    const i32 d = k.Lean - Chain.BaseAngle;
    bool stumbling = false;
    if (d > StumbleThreshold) {
        k.Lean -= LeanCorrection;
        stumbling = true;
    } else if (d < -StumbleThreshold) {
        k.Lean += LeanCorrection;
        stumbling = true;
    } else {
        k.Lean = Chain.BaseAngle;
    }
    if (k.Height != 0) stumbling = false;  // in the air the body turns freely
    if (stumbling) {
        k.Speed = k.Speed <= StumbleCost - 1 ? 0 : k.Speed - StumbleCost;
        k.StepCount = stepCountAtStart + 1;
        if (RandInt(5) == 0) {
            const std::string_view cry = RandomText(PainCries);
            const i32 size = 24 + RandInt(32);
            PostFloatingText(cry, ShoutX, ShoutY, size, RandInt(15) - 7);
        }
    }
    return stumbling;
}

void KakJump(const EventInput& in) {
    KakStateRecord& k = KakState;
    if (!in.Pressed() || k.Height != 0) return;
    k.JumpSpeed = k.Speed / 16 + 12;
    const std::string_view shout = RandomText(JumpShouts);
    PostFloatingText(shout, ShoutX, ShoutY, 50, RandInt(9) - 5);
}

void KakFlight() {
    KakStateRecord& k = KakState;
    if (k.JumpSpeed == KakGround) return;
    k.Height += k.JumpSpeed;
    k.JumpSpeed -= Gravity;
    if (k.Height <= 0) {
        k.Height = 0;
        k.JumpSpeed = KakGround;
    }
}

void KakChoosePose(bool stumbling) {
    KakStateRecord& k = KakState;
    if (k.JumpSpeed > 0) {
        k.Pose = 16;
    } else if (stumbling) {
        k.Pose = k.StepCount % 8 + 8;
    } else {
        k.Pose = k.StepCount % 8;
    }
}

// The speed readout and the race clock, in play before the goal.
void KakReadouts() {
    KakStateRecord& k = KakState;
    PostSpeedReadout(k.ShownSpeed, k.Speed);
    PostClockReadout(k.TimeMs);
}

}  // namespace

void BuildStreet() {
    i32 a = 0;  // slope
    i32 n = 0;  // drift of the slope per link
    for (i32 i = 0; i < ChainLength; ++i) {
        if (a > 250) a = 250;
        if (a < -250) a = -250;
        Link& link = Chain.Links[static_cast<std::size_t>(i)];
        link.Angle = a;
        link.LinkShape = -1;
        if (i >= 49 && i <= 775) {
            n += RandInt(3) - 1;
            if (n > 16 || n < -16) n = 0;
            if (a > 192) {
                n = -4;
            } else if (a < -192) {
                n = 4;
            }
            a += n;
            if (RandInt(32) == 0) {  // a step
                n = RandInt(40) - 20;
                a += RandInt(256) - 128;
            }
            if (RandInt(16) == 0) {
                const i32 pick = RandInt(10);
                link.LinkShape = pick <= 3 ? 3 : pick <= 5 ? 1 : pick == 6 ? 2 : 4;
            }
        }
    }
    Chain.Links[38].LinkShape = 0;
    Chain.Links[766].LinkShape = 0;
    Chain.Links[786].LinkShape = 5;
    Chain.Links[796].LinkShape = 5;
}

void ResetKakState(i32 mode) {
    KakState = KakStateRecord{};
    KakState.Mode = mode;
    Chain.BaseAngle = 0;
}

i32 KakPoints(i32 timeMs) {
    if (timeMs <= BestTimeMs) return MostPoints;
    const i32 points = 20000000 / (timeMs - BestTimeMs);
    return points > MostPoints ? MostPoints : points;
}

void KakUpdate() {
    KakStateRecord& k = KakState;
    const i32 stepCountAtStart = k.StepCount;
    const EventInput in = ReadKakInput();
    RunPhaseStep(KakPhases, k.Phase, in);
    KakMove();
    const bool stumbling = KakStumble(stepCountAtStart);
    KakJump(in);
    KakFlight();
    KakChoosePose(stumbling);
    if (k.Mode == 0 && k.Phase >= 0) KakReadouts();
    FollowChainAngle(k.LinkIndex);
}

}  // namespace pek
