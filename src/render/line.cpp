// The thick-line rasteriser, called by the pen (LineTo, LineToScreen) for every
// stroke half. Runs along the major axis with an 8-bit fixed-point slope; the
// thickness is a band below each run (shallow) or a widened row (steep).
#include "render/line.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "shell/backbuffer.h"

namespace pek {

namespace {

bool Inside(i32 x, i32 y, i32 w, i32 h) { return x >= 0 && x < w && y >= 0 && y < h; }

// Every value below stays small: the start lies inside the picture, the counts
// are cut to the picture and the minor axis moves at most once per pixel. Only
// the endpoint differences can need more than 32 bits, so they are 64-bit.
void DrawShallow(std::uint8_t* bits, i32 w, i32 h, i32 xs, i32 ys, i32 xe, i32 ye,
                 std::int64_t dx, std::int64_t dy, i32 width, std::uint8_t value) {
    const i32 ystep = ys > ye ? -1 : (ys < ye ? 1 : 0);
    const i32 slope = static_cast<i32>(dy * 256 / dx);  // dy < dx, so 0 .. 255
    const bool left = xs > xe;
    const i32 xstep = left ? -1 : 1;
    i32 count = static_cast<i32>(std::min<std::int64_t>(dx, left ? xs : w - xs));
    // Rows at H - width or lower would put the band outside; a width below 1
    // leaves only the line's own row.
    const i32 lastRow = h - std::max(width, 0);  // exclusive
    const i32 bandRows = std::max(width, 1);
    const std::ptrdiff_t rowStep = static_cast<std::ptrdiff_t>(ystep) * w;

    std::ptrdiff_t pos = static_cast<std::ptrdiff_t>(ys) * w + xs;
    i32 acc = 0;
    for (;;) {
        if (ys < 0 || ys >= lastRow) return;
        const std::ptrdiff_t runStart = pos;
        i32 run = 0;
        bool last = false;
        while (acc < 256) {
            if (count <= 0) {
                last = true;
                break;
            }
            pos += xstep;
            --count;
            acc += slope;
            ++run;
        }
        if (run > 0) {
            // The run's columns, lowest first, on its row and the band below.
            std::uint8_t* p = bits + (left ? pos + 1 : runStart);
            for (i32 r = 0; r < bandRows; ++r, p += w) std::memset(p, value, static_cast<std::size_t>(run));
        }
        if (last) return;
        acc -= 256;
        ys += ystep;
        pos += rowStep;
    }
}

void DrawSteep(std::uint8_t* bits, i32 w, i32 h, i32 xs, i32 ys, i32 xe, i32 ye,
               std::int64_t dx, std::int64_t dy, i32 width, std::uint8_t value) {
    if (width <= 0) return;  // rows of no pixels
    const bool up = ys > ye;
    const std::ptrdiff_t rowStep = up ? -static_cast<std::ptrdiff_t>(w) : w;
    i32 count = static_cast<i32>(std::min<std::int64_t>(dy, up ? ys : h - ys));
    const i32 xstep = xs > xe ? -1 : (xs < xe ? 1 : 0);
    const i32 slope = static_cast<i32>(dx * 256 / dy);  // dx <= dy, so 0 .. 256
    const i32 lastColumn = w - width;                    // exclusive; never overflows, w >= 1
    const auto span = static_cast<std::size_t>(width);

    std::ptrdiff_t pos = static_cast<std::ptrdiff_t>(ys) * w + xs;
    i32 acc = 0;
    for (;;) {
        if (xs < 0 || xs >= lastColumn) return;
        while (acc < 256) {
            if (count <= 0) return;
            std::memset(bits + pos, value, span);
            pos += rowStep;
            --count;
            acc += slope;
        }
        acc -= 256;
        xs += xstep;
        pos += xstep;
    }
}

}  // namespace

bool DrawLineOn(std::uint8_t* bits, i32 w, i32 h, i32 x0, i32 y0, i32 x1, i32 y1, i32 width,
                std::uint8_t value) {
    if (bits == nullptr || w <= 0 || h <= 0) return false;
    const bool startInside = Inside(x0, y0, w, h);
    const bool endInside = Inside(x1, y1, w, h);
    const bool result = startInside && endInside;
    i32 xs = x0, ys = y0, xe = x1, ye = y1;
    if (!startInside) {
        if (!endInside) return false;
        std::swap(xs, xe);
        std::swap(ys, ye);
    }
    const std::int64_t dx = std::abs(std::int64_t{xs} - xe);
    const std::int64_t dy = std::abs(std::int64_t{ys} - ye);
    if (dx == 0 && dy == 0) return result;
    if (dy < dx)
        DrawShallow(bits, w, h, xs, ys, xe, ye, dx, dy, width, value);
    else
        DrawSteep(bits, w, h, xs, ys, xe, ye, dx, dy, width, value);
    return result;
}

bool DrawLine(i32 x0, i32 y0, i32 x1, i32 y1, i32 width, i32 colour) {
    const i32 w = BackBuffer.Width, h = BackBuffer.Height;
    if (w <= 0 || h <= 0 ||
        BackBuffer.Bits.size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
        return false;
    const std::uint8_t value = BackBuffer.RemapTable[static_cast<u32>(colour) & 255u];
    return DrawLineOn(BackBuffer.Bits.data(), w, h, x0, y0, x1, y1, width, value);
}

}  // namespace pek
