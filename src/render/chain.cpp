// The chain: the ground line every event fills, walks and draws, and the link
// shapes (dlch.ldt) that stand on its links. Loaded by start-up; drawn by the
// event screens and the saver's clips.
#include "render/chain.h"

#include "render/angles.h"
#include "render/pen.h"
#include "render/strokes.h"

namespace pek {

namespace {

// The forward walk goes no further than this link.
constexpr i32 LastForwardLink = 960;

bool IsLink(i32 i) { return i >= 0 && i < ChainLength; }

// Drawn direction of link i: its angle less the base angle, low ten bits.
i32 Direction(i32 i) { return WrapSub(Chain.Links[static_cast<std::size_t>(i)].Angle, Chain.BaseAngle) & 1023; }

bool IsLinkShape(i32 shape) { return shape >= 0 && shape < LinkShapeCount; }

// The offsets of a link shape from (px, py) up to its end, each turned by
// angle d when `turned`. Every point up to the record end is an offset.
void DrawLinkOffsets(i32 shape, i32 px, i32 py, bool turned, i32 d) {
    MoveTo(px, py);
    const auto step = [&](const Point& p) {
        if (turned) {
            LineByRotated(px, py, p.X, p.Y, d);
            return;
        }
        px = WrapAdd(px, p.X);
        py = WrapAdd(py, p.Y);
        LineTo(px, py);
    };
    WalkStrokes(Chain.LinkShapes[static_cast<std::size_t>(shape)], StrokeGrammar::Link,
                [&](PolylineStart, const Point& p) { step(p); }, step);
}

// The link shape of link i, standing on the link point (px, py) and turned
// with the link; the pen goes back to the link point afterwards.
void DrawLinkShape(i32 i, i32 px, i32 py) {
    const i32 shape = Chain.Links[static_cast<std::size_t>(i)].LinkShape;
    if (!IsLinkShape(shape)) return;
    DrawLinkOffsets(shape, px, py, true, Direction(i));
    MoveTo(px, py);
}

// One link forwards from (cx, cy): the point moves to the link's end.
void StepForward(i32 i, i32& cx, i32& cy) {
    const i32 d = Direction(i);
    cx = WrapAdd(cx, CosOf(d) / 8);
    cy = WrapAdd(cy, SinOf(d) / 8);
}

// Backwards from the start link: each link's line, then its shape, until a
// line leaves the buffer or link 0 has been drawn.
void WalkBackward(i32 start, i32 x, i32 y) {
    i32 cx = x, cy = y;
    MoveTo(cx, cy);
    for (i32 i = start; i > 0;) {
        --i;
        const i32 d = Direction(i);
        cx = WrapSub(cx, CosOf(d) / 8);
        cy = WrapSub(cy, SinOf(d) / 8);
        if (!LineTo(cx, cy)) return;
        DrawLinkShape(i, cx, cy);
    }
}

}  // namespace

ChainState Chain;

LoadResult LoadLinkShapes(const std::string& path, int* readError) {
    LinkShapeRecords loaded = NoLinkShapes();
    const LoadResult result = LoadTable(path, loaded, LinkShapeCount, readError);
    if (result == LoadResult::Ok) Chain.LinkShapes = loaded;
    return result;
}

void DrawLinkShapeAt(i32 x, i32 y, i32 shape) {
    if (IsLinkShape(shape)) DrawLinkOffsets(shape, x, y, false, 0);
}

void FollowChainAngle(i32 link) {
    if (!IsLink(link)) return;
    Chain.BaseAngle = WrapAdd(WrapMul(3, Chain.BaseAngle), Chain.Links[static_cast<std::size_t>(link)].Angle) / 4;
}

// A start outside the chain draws nothing. A start beyond link 960 draws its
// own link only, so that the walk never leaves the chain's end.
void DrawChain(i32 start, i32 x, i32 y) {
    if (!IsLink(start)) return;
    i32 cx = x, cy = y;
    MoveTo(cx, cy);
    for (i32 i = start;; ++i) {
        DrawLinkShape(i, cx, cy);
        StepForward(i, cx, cy);
        if (!LineTo(cx, cy) || i >= LastForwardLink) break;
    }
    WalkBackward(start, x, y);
}

void DrawChainSkipHidden(i32 start, i32 x, i32 y) {
    if (!IsLink(start)) return;
    i32 cx = x, cy = y;
    bool seen = false;
    MoveTo(cx, cy);
    for (i32 i = start;; ++i) {
        DrawLinkShape(i, cx, cy);
        StepForward(i, cx, cy);
        if (i > LastForwardLink) break;  // the shape of link 961 is drawn, its line is not
        if (LineTo(cx, cy))
            seen = true;
        else if (seen)
            break;
    }
    WalkBackward(start, x, y);
}

}  // namespace pek
