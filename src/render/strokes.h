// The one walk over a stroke record (a glyph, a figure, a link shape): its
// polylines up to their end markers, the record up to its end marker or its
// last point. Shape, glyph and chain drawing, pekcontact and the tests use it.
#pragma once
#include <cstddef>
#include <span>

#include "render/ldt.h"

namespace pek {

// How a kind of record reads the markers where a polyline would start.
enum class StrokeGrammar {
    // Figures: -32700 there continues the previous polyline from the pen's
    // place; -32760 there is taken as an ordinary first point.
    Shape,
    // Glyphs: -32760 there is an empty polyline and is passed over; -32700 is
    // an ordinary point.
    Glyph,
    // Link shapes: one open polyline up to the record end; -32760 and -32700
    // are ordinary points.
    Link,
};

enum class PolylineStart { New, Continuation };

// Calls onStart(PolylineStart, first point) at the start of each polyline
// (for a continuation, the point is the marker itself) and onPoint(point) for
// each later point of it. A record end anywhere ends the walk, and so does the
// last point of the record: data without markers never lead it further.
template <typename OnStart, typename OnPoint>
void WalkStrokes(std::span<const Point> record, StrokeGrammar grammar, OnStart&& onStart, OnPoint&& onPoint) {
    const std::size_t n = record.size();
    const auto endsPolyline = [grammar](const Point& p) {
        return p.X == RecordEnd || (p.X == PolylineEnd && grammar != StrokeGrammar::Link);
    };
    std::size_t k = 0;
    while (k < n && record[k].X != RecordEnd) {
        if (grammar == StrokeGrammar::Glyph && record[k].X == PolylineEnd) {
            ++k;
            continue;
        }
        const bool continuation = grammar == StrokeGrammar::Shape && record[k].X == ContinuationStart;
        onStart(continuation ? PolylineStart::Continuation : PolylineStart::New, record[k]);
        for (++k; k < n && !endsPolyline(record[k]); ++k) onPoint(record[k]);
        if (k < n && record[k].X == RecordEnd) return;
        ++k;  // past the polyline end
    }
}

}  // namespace pek
