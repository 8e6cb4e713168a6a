// One frame into the back buffer: the clear to ramp colour 0, then the scene
// and its texts. The host calls PaintFrame and then shows Bits, the changed
// tiles (TileChanged) being all that differs from the frame before.
#include "render/backbuffer.h"
#include "shell/scenes.h"

namespace pek {

void PaintFrame() {
    ClearBackBuffer(BackBuffer.RemapTable[0]);
    DrawScene();
}

}  // namespace pek
