// The angle tables, built once at start-up, and AngleOf and Rotate on top of
// them; used by shapes, chains, the title and the events.
#include "render/angles.h"

#include <cmath>
#include <cstdint>

namespace pek {

AngleTablesState AngleTables;

namespace {

// Radians per angle unit: deliberately this value, not 2 pi / 1024; it decides
// a handful of table entries.
constexpr double AngleStep = 0.006136;

i32 Nearest(double v) { return static_cast<i32>(std::lround(v)); }

}  // namespace

void BuildAngleTables() {
    for (int a = 0; a < 1024; ++a) {
        AngleTables.Sin[a] = Nearest(std::sin(a * AngleStep) * 256);
        AngleTables.Cos[a] = Nearest(std::cos(a * AngleStep) * 256);
    }
    const i32 sinQuarter[4] = {0, 256, 0, -256};
    const i32 cosQuarter[4] = {256, 0, -256, 0};
    for (int q = 0; q < 4; ++q) {
        AngleTables.Sin[q * 256] = sinQuarter[q];
        AngleTables.Cos[q * 256] = cosQuarter[q];
    }
    // Entry i: the smallest angle whose tangent, scaled by 256 and rounded, reaches i.
    i32 a = 0;
    for (int i = 0; i <= 256; ++i) {
        while (Nearest(std::tan(a * AngleStep) * 256) < i) ++a;
        AngleTables.Atan[i] = a;
    }
}

i32 AngleOf(i32 x, i32 y) {
    if (x == 0 && y == 0) return 0;
    // In 64 bits so that the table index stays within 0 .. 256 for any input.
    const std::int64_t ax = UAbs(x), ay = UAbs(y);
    const bool flat = ay < ax;
    const i32 t = AngleTables.Atan[flat ? ay * 256 / ax : ax * 256 / ay];
    i32 angle;
    if (x >= 0) {
        if (y < 0)
            angle = flat ? 256 - t : t;
        else
            angle = flat ? 256 + t : 512 - t;
    } else {
        if (y >= 0)
            angle = flat ? 768 - t : 512 + t;
        else
            angle = flat ? 768 + t : 1024 - t;
    }
    return angle & 1023;
}

Rotated Rotate(i32 x, i32 y, i32 angle) {
    const i32 c = CosOf(angle), s = SinOf(angle);
    // Each product over 256 on its own, truncated toward zero.
    const auto part = [](i32 v, i32 f) { return WrapMul(v, f) / 256; };
    return {WrapSub(part(x, c), part(y, s)), WrapAdd(part(x, s), part(y, c))};
}

}  // namespace pek
