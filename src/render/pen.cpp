// The pen and camera, used by every drawing routine above DrawLine: maps world
// and logical points to back-buffer pixels, jitters each point by a pixel and
// draws each stroke as two halves through a jittered middle.
#include "render/pen.h"

#include <cstdint>

#include "base/random.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/line.h"

namespace pek {

PenState Pen;

namespace {

struct BufferPoint {
    i32 X, Y;
};

// Products left to right, wrapped: exact whenever they stay in 32 bits.
BufferPoint MapWorld(i32 x, i32 y) {
    const i32 bx = WrapMul(WrapMul(WrapSub(x, Pen.CameraX), BackBuffer.Width), Pen.CameraZoom) / 163840;
    const i32 by = WrapMul(WrapMul(WrapSub(y, Pen.CameraY), BackBuffer.Height), Pen.CameraZoom) / 122880;
    return {bx, by};
}

BufferPoint MapScreen(i32 x, i32 y) {
    return {WrapMul(x, BackBuffer.Width) / 640, WrapMul(y, BackBuffer.Height) / 480};
}

void MovePen(BufferPoint b) {
    Pen.PenX = WrapAdd(b.X, Jitter());
    Pen.PenY = WrapAdd(b.Y, Jitter());
}

// The middle is formed in 64 bits so that it lies between the two ends even
// for ends far outside the buffer.
i32 Middle(i32 a, i32 b) { return static_cast<i32>((std::int64_t{a} + b) / 2); }

bool StrokePen(BufferPoint b) {
    const i32 tx = WrapAdd(b.X, Jitter());
    const i32 ty = WrapAdd(b.Y, Jitter());
    const i32 mx = WrapAdd(Middle(Pen.PenX, tx), Jitter());
    const i32 my = WrapAdd(Middle(Pen.PenY, ty), Jitter());
    const bool r1 = DrawLine(Pen.PenX, Pen.PenY, mx, my, Pen.PenWidth, Pen.PenColour);
    const bool r2 = DrawLine(mx, my, tx, ty, Pen.PenWidth, Pen.PenColour);
    Pen.PenX = tx;
    Pen.PenY = ty;
    return r1 && r2;
}

}  // namespace

i32 Jitter() { return RandInt(3) - 1; }

void SetPenColour(i32 index) { Pen.PenColour = index; }

void SetCamera(i32 x, i32 y, i32 zoom) {
    Pen.CameraX = x;
    Pen.CameraY = y;
    Pen.CameraZoom = zoom;
}

void MoveTo(i32 x, i32 y) { MovePen(MapWorld(x, y)); }
bool LineTo(i32 x, i32 y) { return StrokePen(MapWorld(x, y)); }
void MoveToScreen(i32 x, i32 y) { MovePen(MapScreen(x, y)); }
bool LineToScreen(i32 x, i32 y) { return StrokePen(MapScreen(x, y)); }

void LineByRotated(i32& x, i32& y, i32 dx, i32 dy, i32 angle) {
    const Rotated d = Rotate(dx, dy, angle);
    x = WrapAdd(x, d.X);
    y = WrapAdd(y, d.Y);
    LineTo(x, y);
}

}  // namespace pek
