// The person throw's screens: the title card's picture (scene 5) and the
// drawing of the cliff, the swing and the flight (scenes 4, -3 and 6), which
// the kit's frames draw.
#include "events/event.h"
#include "events/hng/hng_local.h"
#include "render/angles.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"

namespace pek {

namespace {

constexpr i32 SwingingHeroShape = 17;
constexpr i32 HeroAloneShape = 18;
constexpr i32 FallingHeroShape = 19;
constexpr i32 FirstTumblingShape = 8;

// Until the throw the reference point is the hero: the cliff passes under
// him as he walks, and in aiming a line shows the launch angle.
void DrawSwing() {
    const HngStateRecord& h = HngState;
    DrawChain(h.LinkIndex, HeroScreenX - h.LinkOffset, HeroScreenY - h.Drop);
    DrawShapeTurned(HeroScreenX, HeroScreenY, h.SwingAngle, SwingingHeroShape);
    if (h.Phase != HngAiming) return;
    MoveTo(HeroScreenX, HeroScreenY);
    LineTo(HeroScreenX + CosOf(h.LaunchAngle) / 4, HeroScreenY - SinOf(h.LaunchAngle) / 4);
}

// From the throw on the reference point is the person, tumbling along his
// path; the hero stays at the edge or falls after him.
void DrawFlight() {
    const HngStateRecord& h = HngState;
    const i32 groundX = WrapSub(HeroScreenX, h.LinkOffset);
    const i32 groundY = WrapSub(HeroScreenY, h.Drop);
    DrawChainSkipHidden(h.LinkIndex, groundX, groundY);
    DrawShapeRotated(HeroScreenX, HeroScreenY, AngleOf(h.PersonVX, h.PersonVY), h.PoseCounter + FirstTumblingShape);
    if (h.HeroFallX > HngNotFalling) {
        const i32 angle = (AngleOf(h.HeroFallVX, h.HeroFallVY) - 256) & 1023;
        DrawShapeRotated(WrapAdd(groundX, h.HeroFallX), WrapAdd(groundY, h.HeroFallY), angle, FallingHeroShape);
    } else {
        DrawShapeTurned(groundX, groundY, h.SwingAngle, HeroAloneShape);
    }
}

}  // namespace

void DrawHngWorld() {
    if (HngState.Phase <= HngAiming)
        DrawSwing();
    else
        DrawFlight();
}

// The hero walks in from the left, spinning the person fast.
void HngTitleCardDraw() {
    const i32 phase = HngState.Phase;
    DrawShapeTurned(WrapMul(5, phase), 428, WrapMul(80, phase) & 1023, SwingingHeroShape);
}

}  // namespace pek
