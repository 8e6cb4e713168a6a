// The vaulting box's screens: the title card's picture (scene 8) and the
// drawing of the event's world (scenes 7, -4 and 9), which the kit's frames
// draw.
#include "events/event.h"
#include "events/tob/tob_local.h"
#include "render/angles.h"
#include "render/chain.h"
#include "render/shapes.h"

namespace pek {

namespace {

constexpr i32 ArrowShape = 6;
constexpr i32 TierShape = 9;
constexpr i32 LidShape = 10;

// Link shape `shape` standing unturned at the box, `dx` along the course and
// `h` above the ground line.
void DrawBoxTier(i32 dx, i32 h, i32 shape) {
    const TobStateRecord& t = TobState;
    const i32 x = WrapAdd(WrapSub(HeroScreenX + 32 * (TobBoxLink - t.LinkIndex), t.LinkOffset), dx);
    DrawLinkShapeAt(x, WrapSub(WrapAdd(HeroScreenY, t.Height), h), shape);
}

// The stack: tiers 0..TopTier, the top one as the lid when `lid` is set.
void DrawStack(bool lid) {
    const TobStateRecord& t = TobState;
    const i32 top = t.TopTier < TobTierCount ? t.TopTier : TobTierCount - 1;
    for (i32 k = 0; k <= top; ++k) {
        const i32 shape = lid && k == t.TopTier ? LidShape : TierShape;
        DrawBoxTier(0, t.TierHeight[static_cast<std::size_t>(k)], shape);
    }
}

void DrawHero(i32 angle) { DrawShapeRotated(HeroScreenX, HeroScreenY, angle & 1023, TobState.Pose); }

}  // namespace

// The hero, then the props by Phase; the tiers cover the hero.
void DrawTobWorld() {
    const TobStateRecord& t = TobState;
    DrawChain(t.LinkIndex, HeroScreenX - t.LinkOffset, WrapAdd(HeroScreenY, t.Height));
    const i32 p = t.Phase;
    if (p <= 49) {
        DrawHero(WrapMul(4, t.Speed));  // leaning forward with speed
        // The arrow: a take-off that ends its tick here lands on the box.
        DrawBoxTier(WrapMul(-13, t.Speed), 0, ArrowShape);
    } else if (p <= 54) {
        DrawHero(0);
    } else if (p == 55) {
        DrawHero(0);
        DrawStack(false);
    } else if (p <= 57) {
        DrawHero(0);
        DrawStack(true);
    } else if (p < 512) {
        DrawHero(AngleOf(t.DriftSpeed, WrapNeg(t.Speed)));  // along his path off the stack
        DrawStack(true);
    } else {
        DrawHero(0);
    }
}

// Six heroes flap upwards across the screen, rising by 5 per tick.
void TobTitleCardDraw() {
    const i32 phase = TobState.Phase;
    const i32 pose = TobFlapPose(phase);
    for (i32 i = 0; i < 6; ++i) {
        const i32 x = ((300 * i) & 511) + 38;
        DrawShapeRotated(x, WrapSub(356 + 100 * i, WrapMul(5, phase)), 0, pose);
    }
}

}  // namespace pek
