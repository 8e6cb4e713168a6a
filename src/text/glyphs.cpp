// The glyph font: loads hira.ldt into GlyphTable and draws rows of text in
// square cells with the jittered pen. Called by the text queues (texts.cpp).
#include "text/glyphs.h"

#include <cstdint>

#include "render/pen.h"
#include "render/strokes.h"

namespace pek {

GlyphTableState GlyphTable;

namespace {

// Cell coordinates of a glyph: 256 is the full cell side.
constexpr i32 CellUnit = 256;

// A glyph point mapped into a cell of side `scale` whose corner is (cx, top).
// Formed in 64 bits so that any file value stays defined; the result wraps.
i32 CellToSpace(i32 origin, i32 p, i32 scale) {
    const std::int64_t offset = static_cast<std::int64_t>(p) * scale / CellUnit;
    return WrapAdd(origin, static_cast<i32>(static_cast<std::uint32_t>(offset)));
}

void PenMove(i32 x, i32 y, TextSpace space) {
    if (space == TextSpace::World) MoveTo(x, y);
    else MoveToScreen(x, y);
}

void PenLine(i32 x, i32 y, TextSpace space) {
    if (space == TextSpace::World) LineTo(x, y);
    else LineToScreen(x, y);
}

// Random draws of MoveTo and of LineTo (pen.h: x and y; end and middle).
constexpr i32 MoveDraws = 2, LineDraws = 4;

}  // namespace

// Every point is absolute in the cell.
void DrawGlyphRecord(const GlyphRecord& g, i32 cx, i32 top, i32 scale, TextSpace space) {
    WalkStrokes(
        g, StrokeGrammar::Glyph,
        [&](PolylineStart, const Point& p) {
            PenMove(CellToSpace(cx, p.X, scale), CellToSpace(top, p.Y, scale), space);
        },
        [&](const Point& p) { PenLine(CellToSpace(cx, p.X, scale), CellToSpace(top, p.Y, scale), space); });
}

i32 GlyphRecordDraws(const GlyphRecord& g) {
    i32 draws = 0;
    WalkStrokes(
        g, StrokeGrammar::Glyph, [&](PolylineStart, const Point&) { draws += MoveDraws; },
        [&](const Point&) { draws += LineDraws; });
    return draws;
}

i32 GlyphRowDraws(std::string_view text) {
    i32 draws = 0;
    for (const char ch : text) {
        const GlyphMapping m = MapCharacter(static_cast<unsigned char>(ch));
        if (m.Placement != GlyphPlacement::Empty) draws = WrapAdd(draws, GlyphRecordDraws(GlyphTable.Glyphs[m.Glyph]));
    }
    return draws;
}

i32 GlyphRowCells(std::string_view text) {
    i32 cells = 0;
    for (const char ch : text)
        if (MapCharacter(static_cast<unsigned char>(ch)).Placement != GlyphPlacement::Mark) ++cells;
    return cells;
}

GlyphMapping MapCharacter(unsigned char c) {
    if (c >= '0' && c <= '9') return {c + 1, GlyphPlacement::Normal};
    if (c == 'h') return {59, GlyphPlacement::Normal};
    if (c == 'i') return {60, GlyphPlacement::Normal};
    if (c >= 177 && c <= 221) return {c - 176, GlyphPlacement::Normal};  // ｱ..ﾝ
    switch (c) {
        case 166: return {48, GlyphPlacement::Normal};  // ｦ
        case 172: return {36, GlyphPlacement::Small};   // ｬ: ﾔ
        case 173: return {37, GlyphPlacement::Small};   // ｭ: ﾕ
        case 174: return {38, GlyphPlacement::Small};   // ｮ: ﾖ
        case 175: return {18, GlyphPlacement::Small};   // ｯ: ﾂ
        case 176: return {0, GlyphPlacement::Normal};   // ｰ
        case 222: return {46, GlyphPlacement::Mark};    // ﾞ
        case 223: return {47, GlyphPlacement::Mark};    // ﾟ
        default: return {-1, GlyphPlacement::Empty};
    }
}

SmallBox SmallGlyphBox(i32 cx, i32 y, i32 size) {
    // Five eighths of the cell, standing on its bottom edge, a sixteenth in
    // from its left: clearly smaller and lower than the kana beside it, yet
    // large enough that its strokes do not close up at small sizes.
    const i32 side = WrapMul(size, 5) / 8;
    return {WrapAdd(cx, size / 16), WrapAdd(y, WrapSub(size, side)), side};
}

LoadResult LoadGlyphFont(const std::string& path, int* readError) {
    return LoadTable(path, GlyphTable.Glyphs, GlyphCount, readError);
}

void DrawGlyphRow(std::string_view text, i32 x, i32 y, i32 size, TextSpace space) {
    i32 cx = x;
    for (const char ch : text) {
        const GlyphMapping m = MapCharacter(static_cast<unsigned char>(ch));
        switch (m.Placement) {
            case GlyphPlacement::Normal:
                DrawGlyphRecord(GlyphTable.Glyphs[m.Glyph], cx, y, size, space);
                break;
            case GlyphPlacement::Small: {
                const SmallBox b = SmallGlyphBox(cx, y, size);
                DrawGlyphRecord(GlyphTable.Glyphs[m.Glyph], b.X, b.Y, b.Size, space);
                break;
            }
            case GlyphPlacement::Mark:
                // Over the preceding kana; the mark takes no cell of its own.
                cx = WrapSub(cx, size);
                DrawGlyphRecord(GlyphTable.Glyphs[m.Glyph], cx, y, size, space);
                break;
            case GlyphPlacement::Empty:
                break;
        }
        cx = WrapAdd(cx, size);
    }
}

}  // namespace pek
