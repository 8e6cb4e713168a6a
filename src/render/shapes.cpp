// The shape table (man.ldt) and the two ways the events draw a figure: upright
// with a horizontal skew, or rotated about its origin. Loaded by start-up,
// drawn by the event screens and the saver. A third way, turned about the
// vertical axis, draws the swinging figures of the person throw.
#include "render/shapes.h"

#include "render/angles.h"
#include "render/pen.h"
#include "render/strokes.h"

namespace pek {

namespace {

using Shape = std::array<Point, ShapePoints>;

const Shape* ShapeAt(i32 shape) {
    if (shape < 0 || shape >= ShapeCount) return nullptr;
    return &ShapeTable.Shapes[static_cast<std::size_t>(shape)];
}

}  // namespace

ShapeTableState ShapeTable;

LoadResult LoadShapes(const std::string& path, int* readError) {
    // Shapes the file does not hold are empty after a load.
    ShapeTableState loaded;
    const LoadResult result = LoadTable(path, loaded.Shapes, ShapeFileRecords, readError);
    if (result == LoadResult::Ok) ShapeTable = loaded;
    return result;
}

void DrawShape(i32 x, i32 y, i32 skew, i32 shape) {
    const Shape* s = ShapeAt(shape);
    if (!s) return;
    // The horizontal shift of a point cy: (cy - y) * skew / 53, truncated.
    const auto offset = [&](i32 cy) { return WrapMul(WrapSub(cy, y), skew) / 53; };
    i32 cx = 0, cy = 0;
    bool sheared = true;
    const auto start = [&](PolylineStart kind, const Point& p) {
        if (kind == PolylineStart::Continuation) {
            // Carry on from where the pen is: the offset of the current point
            // becomes part of cx, and the points that follow are not sheared.
            cx = WrapAdd(cx, offset(cy));
            sheared = false;
            return;
        }
        cx = WrapAdd(x, p.X);
        cy = WrapAdd(y, p.Y);
        sheared = true;
        MoveTo(WrapAdd(cx, offset(cy)), cy);
    };
    const auto step = [&](const Point& p) {
        cx = WrapAdd(cx, p.X);
        cy = WrapAdd(cy, p.Y);
        LineTo(sheared ? WrapAdd(cx, offset(cy)) : cx, cy);
    };
    WalkStrokes(*s, StrokeGrammar::Shape, start, step);
}

// A continuation marker here extends the previous polyline from the current
// point, its offsets rotated like every other offset (the scenes' rotated
// figures do not use continuations; this keeps such a figure in one piece).
void DrawShapeRotated(i32 x, i32 y, i32 angle, i32 shape) {
    const Shape* s = ShapeAt(shape);
    if (!s) return;
    i32 cx = 0, cy = 0;
    const auto start = [&](PolylineStart kind, const Point& p) {
        if (kind == PolylineStart::Continuation) return;
        const Rotated at = Rotate(p.X, p.Y, angle);
        cx = WrapAdd(x, at.X);
        cy = WrapAdd(y, at.Y);
        MoveTo(cx, cy);
    };
    const auto step = [&](const Point& p) { LineByRotated(cx, cy, p.X, p.Y, angle); };
    WalkStrokes(*s, StrokeGrammar::Shape, start, step);
}

void DrawShapeTurned(i32 x, i32 y, i32 angle, i32 shape) {
    const Shape* s = ShapeAt(shape);
    if (!s) return;
    const i32 cosine = CosOf(angle);
    const i32 bob = SinOf(angle) / 64;
    const auto scaled = [cosine](i32 dx) { return WrapMul(dx, cosine) / 256; };
    i32 cx = 0, cy = 0;
    bool continuation = false;
    const auto start = [&](PolylineStart kind, const Point& p) {
        continuation = kind == PolylineStart::Continuation;
        if (continuation) return;
        cx = WrapAdd(x, scaled(p.X));
        cy = WrapAdd(WrapAdd(y, p.Y), bob);
        MoveTo(cx, cy);
    };
    const auto step = [&](const Point& p) {
        cx = WrapAdd(cx, continuation ? p.X : scaled(p.X));
        cy = WrapAdd(cy, p.Y);
        LineTo(cx, cy);
    };
    WalkStrokes(*s, StrokeGrammar::Shape, start, step);
}

}  // namespace pek
