// The street race's screens: the title card (scene 2), the instructions
// demonstration on a shaped street (scene 3) and the drawing of the race
// (scenes 1 and -2). The scene table runs these.
#include "events/event.h"
#include "events/kak/kak.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "shell/input.h"
#include "shell/scenes.h"
#include "text/texts.h"

namespace pek {

namespace {

constexpr i32 TitleCardLastTick = 165;
constexpr i32 InstructionsLastTick = 520;

// The demonstration street: level, then a step up into a climb at link 128
// (jumped over) and a step down at link 210 (run into).
struct SlopeRun {
    i32 First, Last, Angle;
};
constexpr SlopeRun DemonstrationSlopes[] = {{48, 127, 0}, {128, 209, 80}, {210, 280, -120}};

// The street from the hero's link, turned by the base angle, and the hero
// leaning forward with his speed and tipping by the lean's lag.
void DrawKakWorld() {
    const KakStateRecord& k = KakState;
    DrawChain(k.LinkIndex, HeroScreenX - k.LinkOffset, HeroScreenY + k.Height);
    const i32 angle = (k.Lean - Chain.BaseAngle + 4 * k.Speed) & 1023;
    DrawShapeRotated(HeroScreenX, HeroScreenY, angle, k.Pose);
}

}  // namespace

void KakStartTitleCard() {
    PrepareTitleCard();
    KakState.Phase = 0;
    SetScene(SceneKakTitleCard);
}

void KakTitleCardUpdate() {
    KakState.Phase += 1;
    PostBanner("ｶｹﾇｹﾛﾄﾞｳｹﾞﾝｻﾞｶ"_sj, 50, 200, 50, 1);
    const InputSample in = ReadInput();
    if (in.Button == ActionPressed || KakState.Phase > TitleCardLastTick) KakStartInstructions();
}

void KakTitleCardDraw() {
    const i32 phase = KakState.Phase;
    const i32 pose = RunCycle[static_cast<std::size_t>(phase & 15)];
    const i32 x0 = WrapMul(5, phase);
    for (i32 k = 0; k < 5; ++k) DrawShapeRotated(x0 - 32 * k, 428, 960, pose);
}

void KakStartInstructions() {
    BuildStreet();
    for (const SlopeRun& run : DemonstrationSlopes) {
        for (i32 i = run.First; i <= run.Last; ++i) Chain.Links[static_cast<std::size_t>(i)].Angle = run.Angle;
    }
    ResetKakState(1);
    SetScene(SceneKakInstructions);
}

void KakInstructionsUpdate() {
    PostBanner("ｷｮｳｷﾞｾﾂﾒｲ"_sj, 0, 0, 48, 1);
    KakUpdate();
    KakState.Mode += 1;
    const InputSample in = ReadInput();
    if (in.Button == ActionPressed || KakState.Mode > InstructionsLastTick) KakStartPlay();
}

void KakInstructionsDraw() {
    if (KakState.Phase == 0) KakState.Phase = KakRunningPhase;  // no countdown
    SetHeroCamera(KakState.Zoom);
    DrawKakWorld();
}

void KakDraw() {
    if (KakState.Phase == 0) KakState.Phase = 1;  // the countdown starts now
    SetHeroCamera(KakState.Zoom);
    SetPenColour(EventWorld.FadeLevel);
    DrawKakWorld();
    SetPenColour(255);
}

}  // namespace pek
