// The pen and camera: world points pass through the camera, logical points
// (640 x 480) are scaled to the back buffer; every point is jittered by one
// pixel and every stroke is drawn as two halves meeting at a jittered middle.
#pragma once
#include "base/int32.h"

namespace pek {

struct PenState {
    i32 PenColour = 255;
    i32 PenWidth = 4;
    i32 CameraX = 0, CameraY = 0, CameraZoom = 256;
    i32 PenX = 0, PenY = 0;
};
extern PenState Pen;

i32 Jitter();  // RandInt(3) - 1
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
