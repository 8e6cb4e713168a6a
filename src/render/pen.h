// The pen and camera: world points pass through the camera, logical points
// (640 x 480) are scaled to the back buffer; every point is jittered by one
// step and every stroke is drawn as two halves meeting at a jittered middle.
//
// Each point is placed twice with the same jitter: in the back buffer's
// device pixels, where the stroke is drawn, and on its logical grid, where a
// stroke's result (both ends inside the picture) is decided. So a drawing
// that stops at the picture's border stops at the same stroke, and takes the
// same random draws, at every device pixel ratio.
#pragma once
#include "base/int32.h"

namespace pek {

struct PenState {
    i32 PenColour = 255;
    i32 PenWidth = 4;    // device pixels
    i32 JitterStep = 1;  // device pixels of one step of the jitter
    i32 CameraX = 0, CameraY = 0, CameraZoom = 256;
    i32 PenX = 0, PenY = 0;          // in the back buffer
    i32 LogicalX = 0, LogicalY = 0;  // the same place on its logical grid
};
extern PenState Pen;

// The pen's width in a 640 x 480 client at ratio 1.
constexpr i32 BasePenWidth = 4;

// The pen for a client of w x h logical pixels at `ratio` device pixels per
// logical pixel. The picture's scale m is the ratio, or less in a client
// smaller than 640 x 480 (ratio x min(1, w / 640, h / 480)): the width is
// 4 m and the jitter's step m, each to the nearest pixel and at least 1. So
// strokes keep their weight against the picture on a scaled screen, and a
// small window (a preview) gets a pen scaled down with its picture.
struct PenFit {
    i32 Width, JitterStep;
};
PenFit PenFitFor(i32 clientWidth, i32 clientHeight, double ratio);
// Pen.PenWidth and Pen.JitterStep for that client.
void FitPen(i32 clientWidth, i32 clientHeight, double ratio);

i32 Jitter();  // RandInt(3) - 1: steps of the jitter
void SetPenColour(i32 index);
void SetCamera(i32 x, i32 y, i32 zoom);
void MoveTo(i32 x, i32 y);
bool LineTo(i32 x, i32 y);
void MoveToScreen(i32 x, i32 y);
bool LineToScreen(i32 x, i32 y);
// LineTo the world point (x, y) moved by the offset (dx, dy) turned by angle
// (each product divided by 256 apart, sums wrapping); (x, y) becomes that point.
void LineByRotated(i32& x, i32& y, i32 dx, i32 dy, i32 angle);

}  // namespace pek
