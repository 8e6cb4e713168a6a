// The glyph font (hira.ldt) and the drawing of one row of text in square cells.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "render/ldt.h"

namespace pek {

constexpr int GlyphCount = 61;
constexpr int GlyphPoints = 32;

// One glyph: polylines of points absolute in a cell of side 256 (hira.ldt,
// latin.ldt).
using GlyphRecord = std::array<Point, GlyphPoints>;

struct GlyphTableState {
    std::array<GlyphRecord, GlyphCount> Glyphs{};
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

// Glyph cells the row takes: marks share the cell before them.
i32 GlyphRowCells(std::string_view text);

// Draws one glyph record scaled to a cell of side `scale` whose corner is
// (cx, top), with the jittered pen.
void DrawGlyphRecord(const GlyphRecord& g, i32 cx, i32 top, i32 scale, TextSpace space);

// The random draws the pen takes for a glyph record (two for each polyline's
// first point, four for every later point, as MoveTo and LineTo take them;
// empty polylines are passed over as the drawing passes them), and for a
// whole row of DrawGlyphRow. Neither depends on the place, the size or the
// camera: the pen draws every stroke, inside the picture or not.
i32 GlyphRecordDraws(const GlyphRecord& g);
i32 GlyphRowDraws(std::string_view text);

}  // namespace pek
