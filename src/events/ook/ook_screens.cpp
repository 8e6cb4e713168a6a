// The tug of war's screens: the title card's picture (scene 11) and the
// drawing of the contest (scenes 10, -5 and 12), which the kit's frames draw.
#include "events/event.h"
#include "events/ook/ook_local.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"

namespace pek {

namespace {

constexpr i32 MiddleShape = 27;
constexpr i32 RivalShape = 28;
// With every rope and body value 0: the rival and the rope's ends, 64 either
// side of the person in the middle.
constexpr i32 RivalX = 358;
constexpr i32 RopeLeftX = 262;
constexpr i32 RopeRightX = 326;
constexpr i32 RopeY = 248;
constexpr i32 RopeSag = 2;

}  // namespace

// The field, the hero skewed by his lean, the person in the middle pulled
// out of shape by the rope's stretch, the rope and the rival.
void DrawOokWorld() {
    const OokStateRecord& o = OokState;
    DrawChainSkipHidden(o.LinkIndex, WrapAdd(WrapSub(HeroScreenX, o.LinkOffset), o.HeroBody),
                        WrapSub(HeroScreenY, o.GroundOffset));
    DrawShape(WrapAdd(HeroScreenX, o.HeroBody), HeroScreenY, o.HeroBody, o.Pose);
    const i32 g = WrapAdd(o.HeroRope, o.HeroBody);
    const i32 stretch = WrapSub(WrapAdd(g, o.RivalRope), o.RivalBody);
    DrawShape(WrapAdd(OokMiddleX, g), HeroScreenY, WrapSub(g, stretch / 2), MiddleShape);
    MoveTo(RopeLeftX, RopeY);
    LineTo(WrapAdd(RopeLeftX, WrapAdd(stretch, 64) / 2), RopeY + RopeSag);
    LineTo(WrapAdd(RopeRightX, stretch), RopeY);
    DrawShape(WrapAdd(WrapAdd(RivalX, stretch), o.RivalBody), HeroScreenY, o.RivalBody, RivalShape);
}

// The hero walks in from the right, 5 per tick, dragging the rope behind him.
void OokTitleCardDraw() {
    const i32 phase = OokState.Phase;
    SetPenColour(255);
    DrawShape(640 - WrapMul(5, phase), 428, 0, (phase % 4) + 23);
    MoveToScreen(670 - WrapMul(5, phase), 376);
    LineToScreen(640, 376);
}

}  // namespace pek
