// The thick-line rasteriser, called by the pen (LineTo, LineToScreen) for every
// stroke half. Runs along the major axis with an 8-bit fixed-point slope; the
// thickness is a band below each run (shallow) or a widened row (steep).
#include "render/line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "render/backbuffer.h"

namespace pek {

namespace {

bool Inside(i32 x, i32 y, i32 w, i32 h) { return x >= 0 && x < w && y >= 0 && y < h; }

// Positions along the major axis from one minor-axis step to the next are
// 256 / slope or one more, whichever first brings the accumulator to 256; the
// quotient comes from this table so that a line costs a single division.
constexpr std::array<i32, 257> MakeStepTable() {
    std::array<i32, 257> table{};
    for (i32 slope = 1; slope <= 256; ++slope) table[slope] = 256 / slope;
    return table;
}
constexpr std::array<i32, 257> StepTable = MakeStepTable();

// Positions until acc + n * slope reaches 256; all that remain when slope is 0.
inline i32 PositionsToStep(i32 acc, i32 slope, i32 count) {
    if (slope == 0) return count;
    const i32 n = StepTable[slope];
    return acc + n * slope >= 256 ? n : n + 1;
}

// Writes a run of `run` bytes. Runs from Lo to 2 * Lo bytes long are two
// fixed-size stores that may overlap; the run lengths of a line are two
// neighbouring values, so a line keeps to one size class (except perhaps its
// cut-off last run). Lo 0 means plain memset.
template <int Lo>
struct RunWriter {
    std::uint8_t Value;
    void operator()(std::uint8_t* p, i32 run) const {
        if constexpr (Lo > 0) {
            if (run >= Lo) {
                const std::uint64_t pattern = Value * 0x0101010101010101ull;
                std::memcpy(p, &pattern, Lo);
                std::memcpy(p + run - Lo, &pattern, Lo);
                return;
            }
        }
        std::memset(p, Value, static_cast<std::size_t>(run));
    }
};

// Every value below stays small: the start lies inside the picture, the counts
// are cut to the picture and the minor axis moves at most once per position.
// Only the endpoint differences can need more than 32 bits, so they are 64-bit.
template <typename Writer>
void WalkShallow(std::uint8_t* bits, i32 w, i32 xs, i32 ys, i32 ystep, i32 slope, bool left, i32 count,
                 i32 lastRow, i32 bandRows, Writer write) {
    const std::ptrdiff_t rowStep = static_cast<std::ptrdiff_t>(ystep) * w;
    std::ptrdiff_t pos = static_cast<std::ptrdiff_t>(ys) * w + xs;  // the run's first pixel
    i32 acc = 0;
    while (count > 0 && ys >= 0 && ys < lastRow) {
        // A run: the pixels on this row, and the same columns on the band
        // rows below it, however the line climbs.
        const i32 n = PositionsToStep(acc, slope, count);
        const i32 run = std::min(n, count);
        std::uint8_t* p = bits + (left ? pos - run + 1 : pos);
        for (i32 r = 0; r < bandRows; ++r, p += w) write(p, run);
        count -= run;
        acc += n * slope - 256;
        pos += (left ? -n : n) + rowStep;
        ys += ystep;
    }
}

void DrawShallow(std::uint8_t* bits, i32 w, i32 h, i32 xs, i32 ys, i32 xe, i32 ye,
                 std::int64_t dx, std::int64_t dy, i32 width, std::uint8_t value) {
    const i32 ystep = ys > ye ? -1 : (ys < ye ? 1 : 0);
    const i32 slope = static_cast<i32>(dy * 256 / dx);  // dy < dx, so 0 .. 255
    const bool left = xs > xe;
    const i32 count = static_cast<i32>(std::min<std::int64_t>(dx, left ? xs : w - xs));
    // Rows at H - width or lower would put the band outside; a width below 1
    // leaves only the line's own row.
    const i32 lastRow = h - std::max(width, 0);  // exclusive
    const i32 bandRows = std::max(width, 1);
    const i32 shortest = slope == 0 ? 256 : StepTable[slope];  // runs are this or one more
    if (shortest >= 16)
        WalkShallow(bits, w, xs, ys, ystep, slope, left, count, lastRow, bandRows, RunWriter<0>{value});
    else if (shortest >= 8)
        WalkShallow(bits, w, xs, ys, ystep, slope, left, count, lastRow, bandRows, RunWriter<8>{value});
    else if (shortest >= 4)
        WalkShallow(bits, w, xs, ys, ystep, slope, left, count, lastRow, bandRows, RunWriter<4>{value});
    else if (shortest >= 2)
        WalkShallow(bits, w, xs, ys, ystep, slope, left, count, lastRow, bandRows, RunWriter<2>{value});
    else
        WalkShallow(bits, w, xs, ys, ystep, slope, left, count, lastRow, bandRows, RunWriter<1>{value});
}

// The steep walk, with `fill` writing one widened row at a position.
template <typename Fill>
void WalkSteep(i32 xs, i32 ys, i32 xe, i32 ye, std::int64_t dx, std::int64_t dy, i32 w, i32 h,
               i32 lastColumn, Fill fill) {
    const bool up = ys > ye;
    const std::ptrdiff_t rowStep = up ? -static_cast<std::ptrdiff_t>(w) : w;
    i32 count = static_cast<i32>(std::min<std::int64_t>(dy, up ? ys : h - ys));
    const i32 xstep = xs > xe ? -1 : (xs < xe ? 1 : 0);
    const i32 slope = static_cast<i32>(dx * 256 / dy);  // dx <= dy, so 0 .. 256

    std::ptrdiff_t pos = static_cast<std::ptrdiff_t>(ys) * w + xs;
    i32 acc = 0;
    while (count > 0 && xs >= 0 && xs < lastColumn) {
        const i32 n = PositionsToStep(acc, slope, count);
        const i32 rows = std::min(n, count);
        for (i32 r = 0; r < rows; ++r, pos += rowStep) fill(pos);
        count -= rows;
        acc += n * slope - 256;
        xs += xstep;
        pos += xstep;
    }
}

void DrawSteep(std::uint8_t* bits, i32 w, i32 h, i32 xs, i32 ys, i32 xe, i32 ye,
               std::int64_t dx, std::int64_t dy, i32 width, std::uint8_t value) {
    if (width <= 0) return;              // rows of no pixels
    const i32 lastColumn = w - width;    // exclusive; never overflows, w >= 1
    // The pen's width 4 and the hairline get fixed-size writes.
    if (width == 1) {
        WalkSteep(xs, ys, xe, ye, dx, dy, w, h, lastColumn, [=](std::ptrdiff_t pos) { bits[pos] = value; });
    } else if (width == 4) {
        WalkSteep(xs, ys, xe, ye, dx, dy, w, h, lastColumn,
                  [=](std::ptrdiff_t pos) { std::memset(bits + pos, value, 4); });
    } else {
        const auto span = static_cast<std::size_t>(width);
        WalkSteep(xs, ys, xe, ye, dx, dy, w, h, lastColumn,
                  [=](std::ptrdiff_t pos) { std::memset(bits + pos, value, span); });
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
    if (Inside(x0, y0, w, h) || Inside(x1, y1, w, h)) {
        // The line's box: the walk stays between the endpoints, the thickness
        // goes right (steep) or down (shallow). Worked out in 64 bits, then cut
        // to just outside the picture, as an endpoint far outside may lie near
        // the ends of the 32-bit range.
        const std::int64_t thick = std::max(width, 1);
        const auto cut = [](std::int64_t v, i32 size) {
            return static_cast<i32>(std::clamp<std::int64_t>(v, -1, size));
        };
        MarkDrawn(cut(std::int64_t{std::min(x0, x1)}, w), cut(std::int64_t{std::min(y0, y1)}, h),
                  cut(std::max(x0, x1) + thick - 1, w), cut(std::max(y0, y1) + thick - 1, h));
    }
    return DrawLineOn(BackBuffer.Bits.data(), w, h, x0, y0, x1, y1, width, value);
}

}  // namespace pek
