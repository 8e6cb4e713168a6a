// The back buffer and the ramp: built once at start-up (SetUpPalette) and on
// every resize (CreateBackBuffer); the renderer writes Bits, the host shows Ramp.
// The per-frame paint lives in paint.cpp.
#include "render/backbuffer.h"

#include <algorithm>

namespace pek {

BackBufferState BackBuffer;

void SetUpPalette() {
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<std::uint8_t>(i);
        const int blue = i == 0 ? 96 : i + (255 - i) * 96 / 256;
        BackBuffer.Ramp[i] = RampEntry{static_cast<std::uint8_t>(blue), level, level, 0};
        BackBuffer.RemapTable[i] = level;
    }
    BackBuffer.PaletteMode = false;
}

void CreateBackBuffer(i32 clientWidth, i32 clientHeight) {
    const i32 width = std::max(clientWidth, 0) & ~3;
    const i32 height = std::max(clientHeight, 0);
    BackBuffer.Width = width;
    BackBuffer.Height = height;
    BackBuffer.Bits.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

std::uint32_t RampArgb(int index) {
    const RampEntry& e = BackBuffer.Ramp[static_cast<unsigned>(index) & 255u];
    return 0xFF000000u | (std::uint32_t{e.Red} << 16) | (std::uint32_t{e.Green} << 8) | e.Blue;
}

}  // namespace pek
