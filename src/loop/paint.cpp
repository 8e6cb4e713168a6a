// One frame into the back buffer: the clear to ramp colour 0, then the scene
// and its texts. The host calls PaintFrame and then shows Bits, the changed
// tiles (TileChanged) being all that differs from the frame before; after a
// resize it calls ResizeClient first.
#include "loop/input.h"
#include "loop/scenes.h"
#include "render/backbuffer.h"
#include "render/pen.h"

namespace pek {

void (*PaintFrameHook)() = nullptr;

void DrawFrame() {
    ClearBackBuffer(BackBuffer.RemapTable[0]);
    DrawScene();
    Scenes.FramesDrawn += 1;
}

void PaintFrame() {
    if (PaintFrameHook)
        PaintFrameHook();
    else
        DrawFrame();
}

void ResizeClient(i32 width, i32 height, double ratio) {
    SetInputClientSize(width, height);
    CreateBackBuffer(width, height, ratio);
    FitPen(width, height, ratio);
}

}  // namespace pek
