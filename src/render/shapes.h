// The shape table (man.ldt): the figures, drawn upright with a skew or rotated.
#pragma once
#include <array>
#include <string>

#include "render/ldt.h"

namespace pek {

constexpr int ShapeCount = 32;
constexpr int ShapePoints = 64;

struct ShapeTableState {
    std::array<std::array<Point, ShapePoints>, ShapeCount> Shapes{};
};
extern ShapeTableState ShapeTable;

LoadResult LoadShapes(const std::string& path = "man.ldt");
void DrawShape(i32 x, i32 y, i32 skew, i32 shape);
void DrawShapeRotated(i32 x, i32 y, i32 angle, i32 shape);

}  // namespace pek
