// Presenting the 8-bit back buffer: a 256-entry lookup from the ramp straight
// into the 32-bit image the window shows. Called by the main window's paint
// handler (and the saver window); measured by bench/qt.
#pragma once
#include <array>
#include <cstdint>

#include <QImage>

#include "render/backbuffer.h"

namespace pek {

using ColourLookup = std::array<std::uint32_t, 256>;

// Pixel value -> 0xFFRRGGBB, from the ramp through the remap table's inverse:
// in true-colour mode pixel value i shows ramp colour i.
void BuildColourLookup(const std::array<RampEntry, 256>& ramp, ColourLookup& lookup);

// Writes `bits` (bufferWidth x bufferHeight, one byte per pixel) into `shown`,
// a Format_RGB32 image of the client size. Columns right of the buffer (the
// client width cut to a multiple of 4) and rows below it get lookup[0], the
// background, so no column ever shows stale memory.
void PresentPixels(const std::uint8_t* bits, int bufferWidth, int bufferHeight,
                   const ColourLookup& lookup, QImage& shown);

// Makes `shown` a Format_RGB32 image of the given size (kept when it already is).
void SizeShownImage(QImage& shown, int width, int height);

}  // namespace pek
