// The street race's screens: the title card (scene 2), the instructions
// demonstration on a shaped street (scene 3) and the drawing of the race
// (scenes 1 and -2). The scene table runs these.
#include "events/event.h"
#include "events/kak/kak_local.h"
#include "render/chain.h"
#include "render/shapes.h"

namespace pek {

namespace {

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

void KakStartTitleCard() { StartTitleCardScene(KakState.Phase, SceneKakTitleCard); }

void KakTitleCardUpdate() { TitleCardStep(KakState.Phase, KakName, 50, KakStartInstructions); }

// Five runners in a row, moving right by 5 per tick.
void KakTitleCardDraw() {
    const i32 phase = KakState.Phase;
    const i32 pose = RunCycle[static_cast<std::size_t>(phase & 15)];
    const i32 x0 = WrapMul(5, phase);
    for (i32 k = 0; k < 5; ++k) DrawShapeRotated(x0 - 32 * k, 428, 960, pose);
}

// Texts are not cleared and the mouse stays captured from the title card.
void KakStartInstructions() {
    BuildStreet();
    for (const SlopeRun& run : DemonstrationSlopes) {
        for (i32 i = run.First; i <= run.Last; ++i) Chain.Links[static_cast<std::size_t>(i)].Angle = run.Angle;
    }
    ResetKakState(1);
    SetScene(SceneKakInstructions);
}

void KakInstructionsUpdate() { InstructionsStep(KakUpdate, KakState.Mode, InstructionsLastTick, KakStartPlay); }

// The demonstration runs at once, without countdown; the pen colour stays.
void KakInstructionsDraw() {
    StartOnFirstFrame(KakState.Phase, RunningPhase);
    SetHeroCamera(KakState.Zoom);
    DrawKakWorld();
}

// The countdown starts with the first frame drawn.
void KakDraw() {
    StartOnFirstFrame(KakState.Phase, 1);
    BeginWorldDraw(KakState.Zoom);
    DrawKakWorld();
    EndWorldDraw();
}

}  // namespace pek
