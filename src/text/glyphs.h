// The glyph font (hira.ldt) and the drawing of one row of text in square cells.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "render/ldt.h"

namespace pek {

constexpr int GlyphCount = 61;
constexpr int GlyphPoints = 32;

struct GlyphTableState {
    std::array<std::array<Point, GlyphPoints>, GlyphCount> Glyphs{};
};
extern GlyphTableState GlyphTable;

enum class TextSpace { World, Screen };

// Where a character's glyph goes in its cell: normal (full size), small (a
// smaller cell at the bottom, SmallGlyphBox), mark (full size over the
// previous cell, no advance), or empty (a byte without a glyph: an empty cell).
enum class GlyphPlacement { Normal, Small, Mark, Empty };
struct GlyphMapping {
    int Glyph;  // -1 for Empty
    GlyphPlacement Placement;
};
GlyphMapping MapCharacter(unsigned char c);

// The cell a small kana (ｬｭｮｯ) is drawn in, inside the cell of side `size`
// whose corner is (cx, y): corner and side.
struct SmallBox {
    i32 X, Y, Size;
};
SmallBox SmallGlyphBox(i32 cx, i32 y, i32 size);

// Reads hira.ldt, every glyph of it (its layout checked, see DrawingLayout).
// Anything but Ok leaves the font as it was; `readError` gets the reason of
// Unreadable.
LoadResult LoadGlyphFont(const std::string& path = "hira.ldt", int* readError = nullptr);
void DrawGlyphRow(std::string_view text, i32 x, i32 y, i32 size, TextSpace space);

}  // namespace pek
