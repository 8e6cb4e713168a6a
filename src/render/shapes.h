// The shape table (man.ldt): the figures, drawn upright with a skew, rotated,
// or turned about the vertical axis.
#pragma once
#include <array>
#include <string>

#include "render/ldt.h"

namespace pek {

constexpr int ShapeCount = 32;
constexpr int ShapePoints = 64;
// The figures man.ldt must hold (0 to 28: every one the events and the saver
// draw); the table has room for ShapeCount.
constexpr int ShapeFileRecords = 29;

using ShapeRecords = std::array<std::array<Point, ShapePoints>, ShapeCount>;

// Shapes not loaded are empty (their first point ends the record) rather than
// 64 points at the origin.
constexpr ShapeRecords NoShapes() { return EmptyRecords<ShapePoints, ShapeCount>(); }

struct ShapeTableState {
    ShapeRecords Shapes = NoShapes();
};
extern ShapeTableState ShapeTable;

// Reads man.ldt (its layout checked, see DrawingLayout): the figures it does
// not hold are empty afterwards. Anything but Ok leaves the table as it was;
// `readError` gets the reason of Unreadable.
LoadResult LoadShapes(const std::string& path = "man.ldt", int* readError = nullptr);
void DrawShape(i32 x, i32 y, i32 skew, i32 shape);
void DrawShapeRotated(i32 x, i32 y, i32 angle, i32 shape);
// A shape as if turned about the vertical axis through x by `angle`: every
// horizontal offset is scaled by the cosine (collapsing onto a vertical line
// at 256 and 768, mirrored at 512), and the figure bobs down by sine div 64
// (4 units at most). A continuation adds its offsets unscaled.
void DrawShapeTurned(i32 x, i32 y, i32 angle, i32 shape);

}  // namespace pek
