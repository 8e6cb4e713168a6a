// Angle tables: 1024 units per turn, sine and cosine scaled by 256, and the
// arctangent behind AngleOf (clockwise from straight up, y growing downwards).
#pragma once
#include <array>

#include "base/int32.h"

namespace pek {

struct AngleTablesState {
    std::array<i32, 1024> Sin{};
    std::array<i32, 1024> Cos{};
    std::array<i32, 257> Atan{};
};
extern AngleTablesState AngleTables;

void BuildAngleTables();
inline i32 SinOf(i32 angle) { return AngleTables.Sin[static_cast<u32>(angle) & 1023u]; }
inline i32 CosOf(i32 angle) { return AngleTables.Cos[static_cast<u32>(angle) & 1023u]; }
i32 AngleOf(i32 x, i32 y);

// The rotation every rotating caller uses: each product divided by 256 apart.
struct Rotated { i32 X, Y; };
Rotated Rotate(i32 x, i32 y, i32 angle);

}  // namespace pek
