// The stroke-record walk: where polylines start and end, continuations, empty
// polylines, the record end and records without markers, for each grammar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/strokes.h"

namespace pek {
namespace {

constexpr Point End{PolylineEnd, 0};
constexpr Point Stop{RecordEnd, 7};
constexpr Point Continue{ContinuationStart, 0};

// The walk's calls as text: "S x,y" a new polyline, "C" a continuation,
// "P x,y" a later point.
std::string Walked(const std::vector<Point>& record, StrokeGrammar grammar) {
    std::string out;
    const auto put = [&out](const char* tag, const Point& p) {
        out += (out.empty() ? "" : " ") + std::string(tag) + std::to_string(p.X) + "," + std::to_string(p.Y);
    };
    WalkStrokes(
        record, grammar,
        [&](PolylineStart kind, const Point& p) {
            if (kind == PolylineStart::Continuation) out += out.empty() ? "C" : " C";
            else put("S", p);
        },
        [&](const Point& p) { put("P", p); });
    return out;
}

struct WalkCase {
    const char* What;
    StrokeGrammar Grammar;
    std::vector<Point> Record;
    const char* Calls;
};

TEST(WalkStrokes, CallsBackPerPolylineStartAndPoint) {
    using G = StrokeGrammar;
    const WalkCase cases[] = {
        {"two polylines", G::Shape, {{1, 2}, {3, 4}, End, {5, 6}, End, Stop, {9, 9}}, "S1,2 P3,4 S5,6"},
        {"nothing after the record end", G::Glyph, {Stop, {1, 1}, {2, 2}, End}, ""},
        {"a record end inside a polyline ends the record", G::Shape, {{1, 1}, {2, 2}, Stop, {3, 3}, End}, "S1,1 P2,2"},
        {"an empty record", G::Link, {}, ""},
        {"without markers, the last point ends the walk", G::Shape, {{1, 1}, {2, 2}, {3, 3}}, "S1,1 P2,2 P3,3"},
        {"a polyline end as the last point", G::Glyph, {{1, 1}, {2, 2}, End}, "S1,1 P2,2"},
        // Figures: continuations, and a polyline end where a polyline starts.
        {"a continuation after a polyline", G::Shape, {{1, 1}, End, Continue, {2, 2}, End, Stop}, "S1,1 C P2,2"},
        {"a continuation as the first point", G::Shape, {Continue, {2, 2}, End, Stop}, "C P2,2"},
        {"a continuation marker inside a polyline is a point", G::Shape, {{1, 1}, Continue, End, Stop},
         "S1,1 P-32700,0"},
        {"a polyline end as the first point starts a polyline", G::Shape, {End, {2, 2}, End, Stop}, "S-32760,0 P2,2"},
        {"an empty polyline starts one at its end marker", G::Shape, {{1, 1}, End, End, {2, 2}, End, Stop},
         "S1,1 S-32760,0 P2,2"},
        // Glyphs: empty polylines are passed over, a continuation marker is a point.
        {"glyph: a polyline end as the first point", G::Glyph, {End, {2, 2}, {3, 3}, End, Stop}, "S2,2 P3,3"},
        {"glyph: an empty polyline", G::Glyph, {{1, 1}, End, End, End, {2, 2}, End, Stop}, "S1,1 S2,2"},
        {"glyph: a continuation marker starts a polyline", G::Glyph, {Continue, {2, 2}, End, Stop},
         "S-32700,0 P2,2"},
        {"glyph: only empty polylines", G::Glyph, {End, End, End}, ""},
        // Link shapes: one polyline up to the record end.
        {"link: polyline ends and continuations are points", G::Link, {{1, 1}, End, Continue, {2, 2}, Stop, {3, 3}},
         "S1,1 P-32760,0 P-32700,0 P2,2"},
        {"link: a polyline end first", G::Link, {End, {2, 2}}, "S-32760,0 P2,2"},
    };
    for (const WalkCase& c : cases) EXPECT_EQ(Walked(c.Record, c.Grammar), c.Calls) << c.What;
}

// The walk reads only the span it is given, even when the points after it
// would go on: a table's records sit side by side in memory.
TEST(WalkStrokes, NeverReadsPastTheRecord) {
    const std::vector<Point> table = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, End, Stop};
    for (StrokeGrammar g : {StrokeGrammar::Shape, StrokeGrammar::Glyph, StrokeGrammar::Link}) {
        std::string out;
        WalkStrokes(
            std::span<const Point>(table).first(2), g, [&](PolylineStart, const Point& p) { out += std::to_string(p.X); },
            [&](const Point& p) { out += std::to_string(p.X); });
        EXPECT_EQ(out, "12");
    }
}

}  // namespace
}  // namespace pek
