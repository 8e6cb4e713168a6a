// The thick-line rasteriser: the only routine that writes pixels into the back
// buffer. Integer arithmetic, clipped by starting inside and stopping at the
// border. True exactly when both endpoints lie inside the buffer.
#pragma once
#include <cstdint>

#include "base/int32.h"

namespace pek {

bool DrawLine(i32 x0, i32 y0, i32 x1, i32 y1, i32 width, i32 colour);

// The same rasteriser on any byte-per-pixel picture of w x h pixels (row y
// starts at byte y * w), writing `value` as it is. DrawLine is this on the back
// buffer with entry colour of the remap table.
bool DrawLineOn(std::uint8_t* bits, i32 w, i32 h, i32 x0, i32 y0, i32 x1, i32 y1, i32 width,
                std::uint8_t value);

}  // namespace pek
