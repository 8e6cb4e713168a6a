// The back buffer: an 8-bit picture, one byte per pixel, whose width is cut to
// a multiple of 4, and the program's 256 colours (the blue-tinted ramp). The
// renderer writes pixel values straight into Bits; the host shows them through
// Ramp.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/int32.h"

namespace pek {

struct RampEntry {
    std::uint8_t Blue, Green, Red, Reserved;
};

struct BackBufferState {
    std::array<RampEntry, 256> Ramp{};
    std::array<std::uint8_t, 256> RemapTable{};
    bool PaletteMode = false;
    std::vector<std::uint8_t> Bits;  // row y starts at byte y * Width
    i32 Width = 0, Height = 0;
};
extern BackBufferState BackBuffer;

// The ramp and the remap table. Palette displays no longer exist on the
// systems we run on, so the remap table is the identity and PaletteMode false.
void SetUpPalette();
// (Re)creates the back buffer for a client area of the given size.
void CreateBackBuffer(i32 clientWidth, i32 clientHeight);
// The ramp colour of a ramp index as 0xFFRRGGBB.
std::uint32_t RampArgb(int index);

}  // namespace pek
