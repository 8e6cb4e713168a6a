// The pen and camera, used by every drawing routine above DrawLine: maps world
// and logical points to back-buffer pixels (and to its logical grid), jitters
// each point by a step and draws each stroke as two halves through a jittered
// middle.
#include "render/pen.h"

#include <algorithm>
#include <cmath>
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

// A point in the back buffer and on its logical grid.
struct PenPoint {
    BufferPoint Pixel, Logical;
};

// Products left to right, wrapped: exact whenever they stay in 32 bits.
BufferPoint MapWorldOn(i32 x, i32 y, i32 width, i32 height) {
    const i32 bx = WrapMul(WrapMul(WrapSub(x, Pen.CameraX), width), Pen.CameraZoom) / 163840;
    const i32 by = WrapMul(WrapMul(WrapSub(y, Pen.CameraY), height), Pen.CameraZoom) / 122880;
    return {bx, by};
}

BufferPoint MapScreenOn(i32 x, i32 y, i32 width, i32 height) {
    return {WrapMul(x, width) / 640, WrapMul(y, height) / 480};
}

PenPoint MapWorld(i32 x, i32 y) {
    return {MapWorldOn(x, y, BackBuffer.Width, BackBuffer.Height),
            MapWorldOn(x, y, BackBuffer.LogicalWidth, BackBuffer.LogicalHeight)};
}

PenPoint MapScreen(i32 x, i32 y) {
    return {MapScreenOn(x, y, BackBuffer.Width, BackBuffer.Height),
            MapScreenOn(x, y, BackBuffer.LogicalWidth, BackBuffer.LogicalHeight)};
}

// A coordinate moved by `steps` of the jitter: logical grid, device pixels.
i32 Logical(i32 v, i32 steps) { return WrapAdd(v, steps); }
i32 Pixel(i32 v, i32 steps) { return WrapAdd(v, WrapMul(steps, Pen.JitterStep)); }

void MovePen(PenPoint p) {
    const i32 jx = Jitter();
    const i32 jy = Jitter();
    Pen.PenX = Pixel(p.Pixel.X, jx);
    Pen.PenY = Pixel(p.Pixel.Y, jy);
    Pen.LogicalX = Logical(p.Logical.X, jx);
    Pen.LogicalY = Logical(p.Logical.Y, jy);
}

// The middle is formed in 64 bits so that it lies between the two ends even
// for ends far outside the buffer.
i32 Middle(i32 a, i32 b) { return static_cast<i32>((std::int64_t{a} + b) / 2); }

bool OnLogicalGrid(i32 x, i32 y) {
    return x >= 0 && x < BackBuffer.LogicalWidth && y >= 0 && y < BackBuffer.LogicalHeight;
}

// Draws the two halves in device pixels; the result is the rasteriser's
// (both ends of each half inside the picture) as it is on the logical grid,
// whatever the back buffer's ratio.
bool StrokePen(PenPoint p) {
    const i32 jx = Jitter();
    const i32 jy = Jitter();
    const i32 jmx = Jitter();
    const i32 jmy = Jitter();
    const i32 tx = Pixel(p.Pixel.X, jx), ty = Pixel(p.Pixel.Y, jy);
    const i32 mx = Pixel(Middle(Pen.PenX, tx), jmx), my = Pixel(Middle(Pen.PenY, ty), jmy);
    DrawLine(Pen.PenX, Pen.PenY, mx, my, Pen.PenWidth, Pen.PenColour);
    DrawLine(mx, my, tx, ty, Pen.PenWidth, Pen.PenColour);
    Pen.PenX = tx;
    Pen.PenY = ty;

    const i32 ltx = Logical(p.Logical.X, jx), lty = Logical(p.Logical.Y, jy);
    const i32 lmx = Logical(Middle(Pen.LogicalX, ltx), jmx), lmy = Logical(Middle(Pen.LogicalY, lty), jmy);
    const bool inside =
        OnLogicalGrid(Pen.LogicalX, Pen.LogicalY) && OnLogicalGrid(lmx, lmy) && OnLogicalGrid(ltx, lty);
    Pen.LogicalX = ltx;
    Pen.LogicalY = lty;
    return inside;
}

}  // namespace

i32 Jitter() { return RandInt(3) - 1; }

namespace {

// To the nearest whole pixel, halves up, at least 1 (and far below the
// int32 limit for any ratio).
i32 WholePixels(double v) { return static_cast<i32>(std::clamp(std::floor(v + 0.5), 1.0, 65536.0)); }

}  // namespace

PenFit PenFitFor(i32 clientWidth, i32 clientHeight, double ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1.0;
    const double fit = std::min({1.0, std::max(clientWidth, 0) / 640.0, std::max(clientHeight, 0) / 480.0});
    const double scale = ratio * fit;
    return {WholePixels(BasePenWidth * scale), WholePixels(scale)};
}

void FitPen(i32 clientWidth, i32 clientHeight, double ratio) {
    const PenFit fit = PenFitFor(clientWidth, clientHeight, ratio);
    Pen.PenWidth = fit.Width;
    Pen.JitterStep = fit.JitterStep;
}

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
