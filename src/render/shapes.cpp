// The shape table (man.ldt) and the two ways the events draw a figure: upright
// with a horizontal skew, or rotated about its origin. Loaded by start-up,
// drawn by the event screens and the saver. A third way, turned about the
// vertical axis, draws the swinging figures of the person throw.
#include "render/shapes.h"

#include "render/angles.h"
#include "render/pen.h"

namespace pek {

namespace {

using Shape = std::array<Point, ShapePoints>;

const Shape* ShapeAt(i32 shape) {
    if (shape < 0 || shape >= ShapeCount) return nullptr;
    return &ShapeTable.Shapes[static_cast<std::size_t>(shape)];
}

// A polyline runs up to its end marker. A shape end inside a polyline ends
// the shape too, and so does the end of the record: data without markers
// never lead the walk past the record's 64 points.
bool EndsPolyline(const Point& p) { return p.X == PolylineEnd || p.X == RecordEnd; }

}  // namespace

ShapeTableState ShapeTable;

LoadResult LoadShapes(const std::string& path) {
    // Shapes the file does not hold are empty after a load.
    ShapeTableState loaded;
    const LoadResult result = LoadTable(path, loaded.Shapes);
    if (result == LoadResult::Ok) ShapeTable = loaded;
    return result;
}

void DrawShape(i32 x, i32 y, i32 skew, i32 shape) {
    const Shape* s = ShapeAt(shape);
    if (!s) return;
    const Shape& points = *s;
    // The horizontal shift of a point cy: (cy - y) * skew / 53, truncated.
    const auto offset = [&](i32 cy) { return WrapMul(WrapSub(cy, y), skew) / 53; };
    i32 cx = 0, cy = 0;
    std::size_t k = 0;
    while (k < ShapePoints && points[k].X != RecordEnd) {
        if (points[k].X == ContinuationStart) {
            // Carry on from where the pen is: the offset of the current point
            // becomes part of cx, and the points that follow are not sheared.
            cx = WrapAdd(cx, offset(cy));
            for (++k; k < ShapePoints && !EndsPolyline(points[k]); ++k) {
                cx = WrapAdd(cx, points[k].X);
                cy = WrapAdd(cy, points[k].Y);
                LineTo(cx, cy);
            }
        } else {
            cx = WrapAdd(x, points[k].X);
            cy = WrapAdd(y, points[k].Y);
            MoveTo(WrapAdd(cx, offset(cy)), cy);
            for (++k; k < ShapePoints && !EndsPolyline(points[k]); ++k) {
                cx = WrapAdd(cx, points[k].X);
                cy = WrapAdd(cy, points[k].Y);
                LineTo(WrapAdd(cx, offset(cy)), cy);
            }
        }
        if (k < ShapePoints && points[k].X == RecordEnd) return;
        ++k;  // past the polyline end
    }
}

// A continuation marker here extends the previous polyline from the current
// point, its offsets rotated like every other offset (the scenes' rotated
// figures do not use continuations; this keeps such a figure in one piece).
void DrawShapeRotated(i32 x, i32 y, i32 angle, i32 shape) {
    const Shape* s = ShapeAt(shape);
    if (!s) return;
    const Shape& points = *s;
    i32 cx = 0, cy = 0;
    std::size_t k = 0;
    while (k < ShapePoints && points[k].X != RecordEnd) {
        if (points[k].X != ContinuationStart) {
            const Rotated start = Rotate(points[k].X, points[k].Y, angle);
            cx = WrapAdd(x, start.X);
            cy = WrapAdd(y, start.Y);
            MoveTo(cx, cy);
        }
        for (++k; k < ShapePoints && !EndsPolyline(points[k]); ++k) {
            const Rotated step = Rotate(points[k].X, points[k].Y, angle);
            cx = WrapAdd(cx, step.X);
            cy = WrapAdd(cy, step.Y);
            LineTo(cx, cy);
        }
        if (k < ShapePoints && points[k].X == RecordEnd) return;
        ++k;
    }
}

void DrawShapeTurned(i32 x, i32 y, i32 angle, i32 shape) {
    const Shape* s = ShapeAt(shape);
    if (!s) return;
    const Shape& points = *s;
    const i32 cosine = CosOf(angle);
    const i32 bob = SinOf(angle) / 64;
    const auto scaled = [cosine](i32 dx) { return WrapMul(dx, cosine) / 256; };
    i32 cx = 0, cy = 0;
    std::size_t k = 0;
    while (k < ShapePoints && points[k].X != RecordEnd) {
        const bool continuation = points[k].X == ContinuationStart;
        if (!continuation) {
            cx = WrapAdd(x, scaled(points[k].X));
            cy = WrapAdd(WrapAdd(y, points[k].Y), bob);
            MoveTo(cx, cy);
        }
        for (++k; k < ShapePoints && !EndsPolyline(points[k]); ++k) {
            cx = WrapAdd(cx, continuation ? points[k].X : scaled(points[k].X));
            cy = WrapAdd(cy, points[k].Y);
            LineTo(cx, cy);
        }
        if (k < ShapePoints && points[k].X == RecordEnd) return;
        ++k;
    }
}

}  // namespace pek
