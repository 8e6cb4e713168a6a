// The Latin hand: loads latin.ldt into LatinTable, measures rows by the width
// of each letter's strokes and draws them with the jittered pen.
#include "text/latin.h"

#include <cstdint>

#include "render/pen.h"
#include "render/strokes.h"

namespace pek {

LatinTableState LatinTable;

namespace {

// Cell units (256 the cell's side): the gap after a letter and the advance of
// a blank.
constexpr i32 LetterGap = 44;
constexpr i32 BlankAdvance = 96;
constexpr i32 CellUnit = 256;
// Every character also moves the row on by the pen's width, in the text's
// units: the pen falls to the right of each stroke, and a gap of cell units
// alone would close up in small cells.
constexpr i32 PenAdvance = BasePenWidth;

constexpr int FirstDigit = 26;
constexpr int FirstMark = 36;

// The leftmost and rightmost x of a record's points; Empty when it has none.
struct InkSpan {
    bool Empty = true;
    i32 Left = 0, Right = 0;
};

InkSpan SpanOf(const GlyphRecord& g) {
    InkSpan s;
    const auto take = [&](const Point& p) {
        if (s.Empty || p.X < s.Left) s.Left = p.X;
        if (s.Empty || p.X > s.Right) s.Right = p.X;
        s.Empty = false;
    };
    WalkStrokes(g, StrokeGrammar::Glyph, [&](PolylineStart, const Point& p) { take(p); }, take);
    return s;
}

// How far along a row: cell units, and the characters passed (each a pen's
// width).
struct RowOffset {
    std::int64_t Units = 0;
    std::int64_t Characters = 0;
};

// The offset in the text's units for cells of side `size`, formed in 64 bits
// and wrapped, so that any record and size stay defined.
i32 Scaled(RowOffset at, i32 size) {
    const std::int64_t v = at.Units * size / CellUnit + at.Characters * PenAdvance;
    return static_cast<i32>(static_cast<std::uint32_t>(v));
}

// How far the row moves on after character c: its strokes' width and the gap,
// or a blank.
std::int64_t AdvanceUnits(unsigned char c) {
    const int k = LatinGlyphFor(c);
    if (k < 0) return BlankAdvance;
    const InkSpan s = SpanOf(LatinTable.Glyphs[static_cast<std::size_t>(k)]);
    if (s.Empty) return BlankAdvance;
    return std::int64_t{s.Right} - s.Left + LetterGap;
}

}  // namespace

LoadResult LoadLatinFont(const std::string& path, int* readError) {
    return LoadTable(path, LatinTable.Glyphs, LatinGlyphCount, readError);
}

int LatinGlyphFor(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= '0' && c <= '9') return FirstDigit + (c - '0');
    const std::size_t mark = c == 0 ? std::string_view::npos : LatinMarks.find(static_cast<char>(c));
    if (mark != std::string_view::npos) return FirstMark + static_cast<int>(mark);
    return -1;
}

i32 LatinRowWidth(std::string_view text, i32 size) {
    if (text.empty()) return 0;
    // The last character's gap and pen's width lie beyond the row.
    RowOffset end{-LetterGap, -1};
    for (const char ch : text) {
        end.Units += AdvanceUnits(static_cast<unsigned char>(ch));
        ++end.Characters;
    }
    return Scaled(end, size);
}

void DrawLatinRow(std::string_view text, i32 x, i32 y, i32 size, TextSpace space) {
    RowOffset at;  // from x to the current letter's left edge
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const int k = LatinGlyphFor(c);
        if (k >= 0) {
            const GlyphRecord& g = LatinTable.Glyphs[static_cast<std::size_t>(k)];
            const InkSpan s = SpanOf(g);
            // The record's cell placed so that its leftmost stroke starts here.
            const i32 cell = WrapSub(WrapAdd(x, Scaled(at, size)), Scaled({s.Left, 0}, size));
            DrawGlyphRecord(g, cell, y, size, space);
        }
        at.Units += AdvanceUnits(c);
        ++at.Characters;
    }
}

}  // namespace pek
