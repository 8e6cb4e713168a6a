// The screen saver's built-in drawing data: the compact lists that the data
// compiler generates from data/ (library pekdata_builtin) and their unpacking
// into the glyph, shape, link-shape and Latin tables. The saver window
// unpacks once.
#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "render/ldt.h"

namespace pek {

constexpr i32 CompactListEnd = -99999;

// The generated lists (pekdata_builtin), -99999 included.
std::span<const i32> BuiltInGlyphList();
std::span<const i32> BuiltInShapeList();
std::span<const i32> BuiltInLinkList();
std::span<const i32> BuiltInLatinList();

// Unpacks one compact list into a table of fixed-size records. The table is
// cleared first, so points after each end marker and records the list does
// not reach are zero. With `closeLastPolyline` (glyphs, shapes) a record end
// writes a polyline end and then the record end; without it (link shapes) only
// the record end. Writing stops at the end of a record or of the table
// whatever the list holds.
template <std::size_t Points, std::size_t Records>
void UnpackCompactList(std::span<const i32> list, std::array<std::array<Point, Points>, Records>& table,
                       bool closeLastPolyline) {
    for (auto& record : table) record.fill(Point{});
    std::size_t record = 0, point = 0;
    auto put = [&](i32 x, i32 y) {
        if (point < Points) table[record][point] = {x, y};
        ++point;
    };
    for (std::size_t i = 0; i < list.size() && record < Records; ++i) {
        const i32 v = list[i];
        if (v == CompactListEnd) break;
        if (v == PolylineEnd) {
            put(PolylineEnd, 0);
        } else if (v == RecordEnd) {
            if (closeLastPolyline) put(PolylineEnd, 0);
            put(RecordEnd, 0);
            ++record;
            point = 0;
        } else {
            const i32 y = i + 1 < list.size() ? list[++i] : 0;
            put(v, y);
        }
    }
}

// Fills GlyphTable, ShapeTable (slots 29 to 31 stay zero), the chain's
// LinkShapes and the Latin hand's LatinTable from the built-in lists, in the
// layout the game's loaders fill.
void UnpackBuiltInData();

}  // namespace pek
