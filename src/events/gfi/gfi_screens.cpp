// The fire escape's screens: the title card's picture (scene 14) and the
// drawing of the roof, the fall, the mat and the ambulance (scenes 13, -6 and
// 15), which the kit's frames draw.
#include "events/event.h"
#include "events/gfi/gfi_local.h"
#include "render/angles.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"

namespace pek {

namespace {

constexpr i32 LeftRescuer = 23;   // man.ldt shapes of the two rescuers
constexpr i32 RightRescuer = 28;
constexpr i32 AmbulanceShape = 11;  // link shape
constexpr i32 LeftRescuerX = 166;
constexpr i32 RightRescuerX = 358;
constexpr i32 StreetY = 4364;     // world y of the street below the roof, before Drop
constexpr i32 MatY = 4312;        // the mat's height, before Drop

// The chain from the hero's link, raised by `lift` (the mat's sag).
void DrawBuilding(i32 lift) {
    const GfiStateRecord& g = GfiState;
    DrawChainSkipHidden(g.LinkIndex, WrapSub(HeroScreenX, g.LinkOffset), HeroScreenY - g.Drop - lift);
}

// The two rescuers standing at the street, raised by `lift`.
void DrawRescuers(i32 lift) {
    const i32 y = StreetY - GfiState.Drop - lift;
    DrawShape(LeftRescuerX, y, 0, LeftRescuer);
    DrawShape(RightRescuerX, y, 0, RightRescuer);
}

void DrawFlatMat() {
    const i32 y = MatY - GfiState.Drop;
    MoveTo(198, y);
    LineTo(326, y);
}

// Ends held up by the rescuers, the middle pressed down under the hero.
void DrawSaggingMat() {
    const GfiStateRecord& g = GfiState;
    const i32 ends = MatY - g.Drop - g.MatSag;
    MoveTo(198, ends);
    LineTo(262, MatY + 2 - g.Drop);
    LineTo(326, ends);
}

void DrawFlyingRescuers() {
    const GfiStateRecord& g = GfiState;
    const i32 y = WrapAdd(StreetY - g.Drop, g.RescuerY);
    const i32 skew = WrapNeg(g.RescuerX) / 8;
    DrawShape(WrapAdd(LeftRescuerX, g.RescuerX), y, skew, LeftRescuer);
    DrawShape(WrapAdd(RightRescuerX, g.RescuerX), y, skew, RightRescuer);
}

void DrawAmbulance() {
    const GfiStateRecord& g = GfiState;
    DrawLinkShapeAt(WrapAdd(LeftRescuerX, g.AmbulanceX), StreetY - g.Drop, AmbulanceShape);
}

void DrawHero(i32 angle) { DrawShapeRotated(HeroScreenX, HeroScreenY, angle, GfiState.Pose); }

// Phase 51: the hero tumbles; the rescuers hold the mat until the ambulance
// knocks them away.
void DrawMissedBounce() {
    const GfiStateRecord& g = GfiState;
    DrawBuilding(0);
    DrawHero(AngleOf(g.Speed, g.FallSpeed));
    if (g.RescuerX == 0) {
        DrawRescuers(0);
        DrawFlatMat();
    } else {
        DrawFlyingRescuers();
    }
    DrawAmbulance();
}

}  // namespace

void DrawGfiWorld() {
    const GfiStateRecord& g = GfiState;
    if (g.Phase < GfiAirPhase) {
        DrawChain(g.LinkIndex, WrapSub(HeroScreenX, g.LinkOffset), HeroScreenY - g.Drop);
        DrawHero(g.Lean);
    } else if (g.Phase == GfiAirPhase) {
        DrawBuilding(0);
        DrawHero(AngleOf(g.Speed, g.FallSpeed));
        DrawRescuers(0);
        DrawFlatMat();
    } else if (g.Phase == GfiMatPhase) {
        DrawBuilding(g.MatSag);
        DrawHero(AngleOf(g.Speed, g.ImpactSpeed));
        DrawRescuers(g.MatSag);
        DrawSaggingMat();
    } else if (g.Phase == GfiAmbulancePhase) {
        DrawMissedBounce();
    } else if (g.Phase <= GfiLastDrawnPhase) {
        DrawBuilding(0);
        DrawAmbulance();
    }
}

// The two rescuers walk to the right with their mat, swaying.
void GfiTitleCardDraw() {
    const i32 phase = GfiState.Phase;
    const i32 x = WrapMul(5, phase);
    const i32 skew = 9 - 3 * (phase % 8);
    DrawShape(x - 64, 428, skew, LeftRescuer);
    DrawShape(x + 128, 428, skew, RightRescuer);
    MoveTo(x - 32, 376);
    LineTo(x + 96, 376);
}

}  // namespace pek
