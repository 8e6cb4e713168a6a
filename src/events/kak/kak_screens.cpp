// The street race's screens: the title card's picture (scene 2), the
// instructions' shaped street (scene 3) and the drawing of the race (scenes
// 1, -2 and 3), which the kit's frames draw.
#include "events/event.h"
#include "events/kak/kak_local.h"
#include "render/chain.h"
#include "render/shapes.h"

namespace pek {

namespace {

// The demonstration street: level, then a step up into a climb at link 128
// (jumped over) and a step down at link 210 (run into).
struct SlopeRun {
    i32 First, Last, Angle;
};
constexpr SlopeRun DemonstrationSlopes[] = {{48, 127, 0}, {128, 209, 80}, {210, 280, -120}};

}  // namespace

void BuildDemonstrationStreet() {
    BuildStreet();
    for (const SlopeRun& run : DemonstrationSlopes) {
        for (i32 i = run.First; i <= run.Last; ++i) Chain.Links[static_cast<std::size_t>(i)].Angle = run.Angle;
    }
}

// The street from the hero's link, turned by the base angle, and the hero
// leaning forward with his speed and tipping by the lean's lag.
void DrawKakWorld() {
    const KakStateRecord& k = KakState;
    DrawChain(k.LinkIndex, HeroScreenX - k.LinkOffset, HeroScreenY + k.Height);
    const i32 angle = (k.Lean - Chain.BaseAngle + 4 * k.Speed) & 1023;
    DrawShapeRotated(HeroScreenX, HeroScreenY, angle, k.Pose);
}

// Five runners in a row, moving right by 5 per tick.
void KakTitleCardDraw() {
    const i32 phase = KakState.Phase;
    const i32 pose = RunCycle[static_cast<std::size_t>(phase & 15)];
    const i32 x0 = WrapMul(5, phase);
    for (i32 k = 0; k < 5; ++k) DrawShapeRotated(x0 - 32 * k, 428, 960, pose);
}

}  // namespace pek
