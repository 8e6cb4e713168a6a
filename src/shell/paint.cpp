// One frame into the back buffer: the clear to ramp colour 0, then the scene
// and its texts. The host's paint handler calls PaintFrame and then shows Bits.
#include <algorithm>

#include "render/backbuffer.h"
#include "shell/scenes.h"

namespace pek {

void PaintFrame() {
    std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), BackBuffer.RemapTable[0]);
    DrawScene();
}

}  // namespace pek
