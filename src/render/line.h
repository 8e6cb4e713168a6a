// The thick-line rasteriser: the only routine that writes pixels into the back
// buffer. Integer arithmetic, clipped by starting inside and stopping at the
// border. True exactly when both endpoints lie inside the buffer.
#pragma once
#include "base/int32.h"

namespace pek {

bool DrawLine(i32 x0, i32 y0, i32 x1, i32 y1, i32 width, i32 colour);

}  // namespace pek
