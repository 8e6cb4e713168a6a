// The drawing data as the build leaves it: the four .ldt files beside the
// programs and the saver's built-in compact lists must describe the same
// tables, in the record layout the game's loaders expect.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "render/chain.h"
#include "render/ldt.h"
#include "render/shapes.h"
#include "render/strokes.h"
#include "saver/builtin_data.h"
#include "text/glyphs.h"
#include "text/latin.h"

namespace pek {
namespace {

// M records of N points each, the shape of every drawing table here.
template <std::size_t N, std::size_t M>
using Table = std::array<std::array<Point, N>, M>;

// Reads a .ldt file of the build with the core's record reader, as the
// game's loaders do: record after record, slots past the end left zero.
template <std::size_t N, std::size_t M>
Table<N, M> ReadLdt(const std::string& name, std::size_t* records = nullptr) {
    // Value-initialized, so a failed or short load leaves zero points rather than garbage.
    Table<N, M> t{};
    std::size_t read = 0;
    // The table is handed over as the first record's point buffer with N and M, and the loader
    // fills the M records in turn. This uses EXPECT because ASSERT cannot return from a function
    // that yields a table.
    EXPECT_EQ(LoadRecords(std::string(PEK_BUILD_DIR) + "/" + name, N, M, t[0].data(), &read), LoadResult::Ok)
        << name;
    // The record count is reported only when asked for; the shape test uses it to see that man.ldt
    // holds 29 records.
    if (records) *records = read;
    return t;
}

// The table starts uninitialized, so UnpackCompactList must write every slot, which the
// CompactList tests check by pre-filling junk. close is true for glyphs, shapes and Latin letters
// and false for links, whose last polyline gets no PolylineEnd.
template <std::size_t N, std::size_t M>
Table<N, M> Unpacked(std::span<const i32> list, bool close) {
    Table<N, M> t;
    UnpackCompactList(list, t, close);
    return t;
}

// Returns the index of the first RecordEnd, or N when the record has none; callers read N as a
// missing end marker.
template <std::size_t N>
std::size_t EndIndex(const std::array<Point, N>& rec) {
    for (std::size_t i = 0; i < N; ++i)
        if (rec[i].X == RecordEnd) return i;
    return N;
}

// Compares point by point and stops at the first difference, naming the table, record and point.
template <std::size_t N, std::size_t M>
void ExpectSameTables(const Table<N, M>& a, const Table<N, M>& b, const char* what) {
    for (std::size_t r = 0; r < M; ++r)
        for (std::size_t p = 0; p < N; ++p) {
            ASSERT_EQ(a[r][p].X, b[r][p].X) << what << " record " << r << " point " << p;
            ASSERT_EQ(a[r][p].Y, b[r][p].Y) << what << " record " << r << " point " << p;
        }
}

// A point takes 8 bytes, two 4-byte values. So 256 bytes make a 32-point record and 512 a 64-point
// one: hira.ldt holds 61 glyphs, man.ldt 29 figures and dlch.ldt 14 links.
TEST(DrawingData, FilesHaveTheirExactSizes) {
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::file_size(std::string(PEK_BUILD_DIR) + "/hira.ldt"), 61u * 256);
    EXPECT_EQ(fs::file_size(std::string(PEK_BUILD_DIR) + "/man.ldt"), 29u * 512);
    EXPECT_EQ(fs::file_size(std::string(PEK_BUILD_DIR) + "/dlch.ldt"), 14u * 256);
    EXPECT_EQ(fs::file_size(std::string(PEK_BUILD_DIR) + "/latin.ldt"), LatinGlyphCount * 256u);
}

// Each file must match its built-in list unpacked into a table of the same shape; only the links
// are unpacked without closing their last polyline.
TEST(DrawingData, FilesAndBuiltInListsGiveTheSameTables) {
    ExpectSameTables(ReadLdt<GlyphPoints, GlyphCount>("hira.ldt"),
                     Unpacked<GlyphPoints, GlyphCount>(BuiltInGlyphList(), true), "glyph");
    ExpectSameTables(ReadLdt<ShapePoints, ShapeCount>("man.ldt"),
                     Unpacked<ShapePoints, ShapeCount>(BuiltInShapeList(), true), "shape");
    ExpectSameTables(ReadLdt<LinkShapePoints, LinkShapeCount>("dlch.ldt"),
                     Unpacked<LinkShapePoints, LinkShapeCount>(BuiltInLinkList(), false), "link shape");
    ExpectSameTables(ReadLdt<GlyphPoints, LatinGlyphCount>("latin.ldt"),
                     Unpacked<GlyphPoints, LatinGlyphCount>(BuiltInLatinList(), true), "Latin letter");
}

// The game's four loaders fill the global tables from the files and copies are taken. The saver's
// UnpackBuiltInData then overwrites the same globals, and the two results are compared.
TEST(DrawingData, GameLoadersAndSaverUnpackingFillTheSameTables) {
    // The tables are program-wide: put them back afterwards.
    const auto savedGlyphs = GlyphTable;
    const auto savedShapes = ShapeTable;
    const auto savedLinks = Chain.LinkShapes;
    const auto savedLatin = LatinTable;
    const std::string dir = PEK_BUILD_DIR;
    ASSERT_EQ(LoadGlyphFont(dir + "/hira.ldt"), LoadResult::Ok);
    ASSERT_EQ(LoadLatinFont(dir + "/latin.ldt"), LoadResult::Ok);
    ASSERT_EQ(LoadShapes(dir + "/man.ldt"), LoadResult::Ok);
    ASSERT_EQ(LoadLinkShapes(dir + "/dlch.ldt"), LoadResult::Ok);
    // These are copies, because UnpackBuiltInData writes into these same globals.
    const auto glyphs = GlyphTable.Glyphs;
    const auto shapes = ShapeTable.Shapes;
    const auto links = Chain.LinkShapes;
    const auto latin = LatinTable.Glyphs;

    UnpackBuiltInData();
    ExpectSameTables(glyphs, GlyphTable.Glyphs, "glyph");
    ExpectSameTables(latin, LatinTable.Glyphs, "Latin letter");
    ExpectSameTables(links, Chain.LinkShapes, "link shape");
    // The game's loader marks the slots it did not read as empty shapes; the
    // saver's tables keep them all zero. Both draw nothing there.
    for (std::size_t s = 0; s < 29; ++s)
        for (std::size_t p = 0; p < ShapePoints; ++p) {
            ASSERT_EQ(shapes[s][p].X, ShapeTable.Shapes[s][p].X) << "shape " << s << " point " << p;
            ASSERT_EQ(shapes[s][p].Y, ShapeTable.Shapes[s][p].Y) << "shape " << s << " point " << p;
        }
    // Slots from 29 on are checked only on the saver's side, where they must be all zero.
    for (std::size_t s = 29; s < ShapeCount; ++s)
        for (const Point& p : ShapeTable.Shapes[s]) EXPECT_TRUE(p.X == 0 && p.Y == 0) << "shape " << s;

    GlyphTable = savedGlyphs;
    ShapeTable = savedShapes;
    Chain.LinkShapes = savedLinks;
    LatinTable = savedLatin;
}

// Each list is nonempty, ends with CompactListEnd and holds it nowhere else, so no value inside
// the data can stop the unpacking early.
TEST(DrawingData, EveryListEndsWithItsTerminator) {
    for (auto list : {BuiltInGlyphList(), BuiltInShapeList(), BuiltInLinkList(), BuiltInLatinList()}) {
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.back(), CompactListEnd);
        EXPECT_EQ(std::count(list.begin(), list.end(), CompactListEnd), 1);
    }
}

// Spot checks of unpacked records against points written out by hand; every point past the listed
// ones must be zero. The link has no PolylineEnd because links are unpacked unclosed, while the
// glyph and the figure close every polyline.
TEST(DrawingData, TellingRecordsUnpackAsDrawn) {
    const auto glyphs = Unpacked<GlyphPoints, GlyphCount>(BuiltInGlyphList(), true);
    const auto links = Unpacked<LinkShapePoints, LinkShapeCount>(BuiltInLinkList(), false);
    const auto shapes = Unpacked<ShapePoints, ShapeCount>(BuiltInShapeList(), true);
    struct Case {
        const char* What;
        const Point* Record;
        std::size_t Size;
        std::vector<Point> Want;
    };
    const Case cases[] = {
        {"glyph 0, the long-vowel bar", glyphs[0].data(), GlyphPoints,
         {{41, 128}, {227, 111}, {PolylineEnd, 0}, {RecordEnd, 0}}},
        {"link 7, the springboard", links[7].data(), LinkShapePoints, {{60, -16}, {64, 0}, {RecordEnd, 0}}},
        {"link 9, the 128 x 64 box tier", links[9].data(), LinkShapePoints,
         {{0, -64}, {128, 0}, {0, 64}, {RecordEnd, 0}}},
        {"shape 18, the hero alone", shapes[18].data(), ShapePoints,
         {{-12, -32}, {16, -26}, {PolylineEnd, 0}, {-12, -32}, {-19, 32}, {PolylineEnd, 0},
          {2, -53}, {30, 30}, {PolylineEnd, 0}, {16, -96}, {-20, 10}, {0, 20}, {20, 10},
          {20, -10}, {0, -20}, {-20, -10}, {PolylineEnd, 0}, {RecordEnd, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        for (std::size_t i = 0; i < c.Size; ++i) {
            // Points beyond the expected list compare against a zero point.
            const Point want = i < c.Want.size() ? c.Want[i] : Point{};
            EXPECT_EQ(c.Record[i].X, want.X) << "point " << i;
            EXPECT_EQ(c.Record[i].Y, want.Y) << "point " << i;
        }
    }
}

// Glyphs, Latin letters and the 29 figures must be closed records. That means an end marker inside
// the slot, a PolylineEnd right before it, none first and never two in a row, then RecordEnd and
// zeros after it. Links need at least one point and no PolylineEnd at all.
TEST(DrawingData, RecordsEndTheWayTheirDrawingsExpect) {
    const auto glyphs = ReadLdt<GlyphPoints, GlyphCount>("hira.ldt");
    const auto shapes = ReadLdt<ShapePoints, ShapeCount>("man.ldt");
    const auto links = ReadLdt<LinkShapePoints, LinkShapeCount>("dlch.ldt");
    const auto latin = ReadLdt<GlyphPoints, LatinGlyphCount>("latin.ldt");
    auto closed = [](const auto& rec, std::size_t index, const char* what) {
        const std::size_t end = EndIndex(rec);
        ASSERT_LT(end, rec.size()) << what << " " << index << " has no end marker";
        // The shortest closed record is two points and a PolylineEnd, which puts RecordEnd at
        // index 3, as in glyph 0.
        ASSERT_GE(end, 3u) << what << " " << index << " is empty";
        EXPECT_EQ(rec[end - 1].X, PolylineEnd) << what << " " << index;
        EXPECT_NE(rec[0].X, PolylineEnd) << what << " " << index;
        for (std::size_t i = 1; i < end; ++i)
            EXPECT_FALSE(rec[i].X == PolylineEnd && rec[i - 1].X == PolylineEnd)
                << what << " " << index << " has an empty polyline at " << i;
        // At the end index only RecordEnd with y 0 is allowed; after it, only zero points.
        for (std::size_t i = end; i < rec.size(); ++i)
            EXPECT_TRUE(rec[i].X == (i == end ? RecordEnd : 0) && rec[i].Y == 0)
                << what << " " << index << " point " << i << " after the end";
    };
    for (std::size_t g = 0; g < glyphs.size(); ++g) closed(glyphs[g], g, "glyph");
    for (std::size_t g = 0; g < latin.size(); ++g) closed(latin[g], g, "Latin letter");
    // Only man.ldt's first 29 records are figures; later slots are empty.
    for (std::size_t s = 0; s < 29; ++s) closed(shapes[s], s, "shape");
    for (std::size_t l = 0; l < links.size(); ++l) {
        const std::size_t end = EndIndex(links[l]);
        ASSERT_LT(end, links[l].size()) << "link " << l;
        EXPECT_GE(end, 1u) << "link " << l << " draws nothing";
        for (std::size_t i = 0; i < end; ++i)
            EXPECT_NE(links[l][i].X, PolylineEnd) << "link " << l << " point " << i;
    }
}

// The loader reads exactly 29 records from man.ldt. Every slot from 29 up to ShapeCount must be
// zero points, both when loaded and when unpacked.
TEST(DrawingData, ShapeSlotsPastTheFiguresStayEmpty) {
    std::size_t records = 0;
    const auto loaded = ReadLdt<ShapePoints, ShapeCount>("man.ldt", &records);
    EXPECT_EQ(records, 29u);
    const auto unpacked = Unpacked<ShapePoints, ShapeCount>(BuiltInShapeList(), true);
    for (std::size_t s = 29; s < ShapeCount; ++s)
        for (std::size_t i = 0; i < ShapePoints; ++i) {
            EXPECT_TRUE(unpacked[s][i].X == 0 && unpacked[s][i].Y == 0) << "built-in shape " << s;
            EXPECT_TRUE(loaded[s][i].X == 0 && loaded[s][i].Y == 0) << "loaded shape " << s;
        }
}

// Every point before the end marker, other than PolylineEnd markers, must lie in 0 to 256 on both
// axes, ends included.
template <std::size_t M>
void ExpectInsideCells(const Table<GlyphPoints, M>& glyphs, const char* what) {
    for (std::size_t g = 0; g < glyphs.size(); ++g)
        for (std::size_t i = 0; i < EndIndex(glyphs[g]); ++i) {
            const Point p = glyphs[g][i];
            if (p.X == PolylineEnd) continue;
            EXPECT_TRUE(p.X >= 0 && p.X <= 256 && p.Y >= 0 && p.Y <= 256)
                << what << " " << g << " point " << i << " (" << p.X << ", " << p.Y << ")";
        }
}

TEST(DrawingData, GlyphsStayInsideTheirCells) {
    ExpectInsideCells(ReadLdt<GlyphPoints, GlyphCount>("hira.ldt"), "glyph");
    ExpectInsideCells(ReadLdt<GlyphPoints, LatinGlyphCount>("latin.ldt"), "Latin letter");
}

// The absolute points of a figure: every polyline's first point is relative
// to the origin, later ones (and a continuation's) are offsets.
std::vector<Point> FigurePoints(const std::array<Point, ShapePoints>& rec) {
    std::vector<Point> pts;
    Point at;
    // WalkStrokes reports each polyline start with its kind and each later point as an offset. A
    // new polyline's point is absolute and becomes the current position. A continuation start adds
    // nothing, so its offsets go on from the previous polyline's last point. In shape 18, (−12,
    // −32) then the offset (16, −26) gives (4, −58).
    WalkStrokes(
        rec, StrokeGrammar::Shape,
        [&](PolylineStart kind, const Point& p) {
            if (kind == PolylineStart::New) pts.push_back(at = p);
        },
        [&](const Point& p) { pts.push_back(at = {at.X + p.X, at.Y + p.Y}); });
    return pts;
}

// A figure passes if any of its absolute points lies within Reach of the spot on both axes, a
// square rather than a circle; the middle person gets the widest reach, 8.
TEST(DrawingData, FiguresHoldTheRopeAndTheMatWhereTheScenesDrawThem) {
    const auto shapes = ReadLdt<ShapePoints, ShapeCount>("man.ldt");
    struct Case {
        const char* What;
        int Shape;
        Point Spot;
        i32 Reach;
    };
    // The tug of war draws its rope from 32 right of the hero at 52 up, through
    // the middle person's waist, to 32 left of the rival; the rescuers hold
    // the mat at the same hand points.
    const Case cases[] = {
        {"pulling 1", 23, {32, -52}, 3}, {"pulling 2", 24, {32, -52}, 3}, {"pulling 3", 25, {32, -52}, 3},
        {"pulling 4", 26, {32, -52}, 3}, {"the rival", 28, {-32, -52}, 3}, {"the person in the middle", 27, {0, -50}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        bool found = false;
        for (const Point& p : FigurePoints(shapes[static_cast<std::size_t>(c.Shape)]))
            found = found || (std::abs(p.X - c.Spot.X) <= c.Reach && std::abs(p.Y - c.Spot.Y) <= c.Reach);
        EXPECT_TRUE(found) << "shape " << c.Shape << " has no point near (" << c.Spot.X << ", " << c.Spot.Y << ")";
    }
}

TEST(DrawingData, StandingFiguresStandOnTheGroundLine) {
    const auto shapes = ReadLdt<ShapePoints, ShapeCount>("man.ldt");
    // y grows downward with the ground at 0. So the lowest point, the largest y, must be exactly
    // 0, and the top, the smallest y, must fall strictly between −130 and −60.
    for (int k : {18, 20, 21, 23, 24, 25, 26, 27, 28}) {
        i32 lowest = -100000, highest = 100000;
        for (const Point& p : FigurePoints(shapes[static_cast<std::size_t>(k)])) {
            lowest = std::max(lowest, p.Y);
            highest = std::min(highest, p.Y);
        }
        EXPECT_EQ(lowest, 0) << "shape " << k << " does not touch the ground at y 0";
        EXPECT_LT(highest, -60) << "shape " << k << " is too short";
        EXPECT_GT(highest, -130) << "shape " << k << " is too tall";
    }
}

// Glyphs 46 and 47 must keep every drawn point at x 160 or more and y 96 or less.
TEST(DrawingData, VoicingMarksStayInTheUpperRightOfTheCell) {
    const auto glyphs = ReadLdt<GlyphPoints, GlyphCount>("hira.ldt");
    for (std::size_t g : {46u, 47u})
        for (std::size_t i = 0; i < EndIndex(glyphs[g]); ++i) {
            const Point p = glyphs[g][i];
            if (p.X == PolylineEnd) continue;
            EXPECT_TRUE(p.X >= 160 && p.Y <= 96) << "glyph " << g << " point (" << p.X << ", " << p.Y << ")";
        }
}

// With close on, the unpacker adds a PolylineEnd after each record's last point, before RecordEnd;
// with it off, RecordEnd follows the last point directly. The list ends after two records, so
// record 2 must be left all zero.
TEST(CompactList, UnpacksMarkersIntoRecords) {
    // Two records: a polyline end inside the first, a continuation marker
    // (stored with its y) in the second; then the list ends early.
    const i32 list[] = {1, 2, 3, 4, -32760, 5, 6, -32768, -32700, 0, 7, 8, -32768, -99999};
    struct Case {
        const char* What;
        bool Close;
        std::vector<Point> First, Second;
    };
    const Case cases[] = {
        {"glyphs and shapes close the last polyline", true,
         {{1, 2}, {3, 4}, {PolylineEnd, 0}, {5, 6}, {PolylineEnd, 0}, {RecordEnd, 0}},
         {{ContinuationStart, 0}, {7, 8}, {PolylineEnd, 0}, {RecordEnd, 0}}},
        {"link shapes only end the record", false,
         {{1, 2}, {3, 4}, {PolylineEnd, 0}, {5, 6}, {RecordEnd, 0}},
         {{ContinuationStart, 0}, {7, 8}, {RecordEnd, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Table<8, 3> t;
        // Junk in every slot shows that unpacking zeroes whatever it does not write.
        for (auto& r : t) r.fill({99, 99});  // stale content must not survive
        UnpackCompactList(list, t, c.Close);
        for (std::size_t i = 0; i < 8; ++i) {
            const Point a = i < c.First.size() ? c.First[i] : Point{};
            const Point b = i < c.Second.size() ? c.Second[i] : Point{};
            EXPECT_TRUE(t[0][i].X == a.X && t[0][i].Y == a.Y) << "record 0 point " << i;
            EXPECT_TRUE(t[1][i].X == b.X && t[1][i].Y == b.Y) << "record 1 point " << i;
            EXPECT_TRUE(t[2][i].X == 0 && t[2][i].Y == 0) << "record 2, not in the list, point " << i;
        }
    }
}

// Slots hold 3 points here. The first record's fourth point and its markers are dropped, so that
// slot ends with (3, 3) and no end marker. The second record fits exactly as point, PolylineEnd,
// RecordEnd, and the third has no slot.
TEST(CompactList, StopsAtTheEndOfARecordAndOfTheTable) {
    // A record longer than its slot and more records than the table holds.
    const i32 list[] = {1, 1, 2, 2, 3, 3, 4, 4, -32768, 5, 5, -32768, 6, 6, -32768, -99999};
    Table<3, 2> t;
    UnpackCompactList(list, t, true);
    EXPECT_EQ(t[0][2].X, 3) << "points beyond the slot are dropped";
    EXPECT_EQ(t[1][0].X, 5) << "the next record starts at its own slot";
    EXPECT_EQ(t[1][1].X, PolylineEnd);
    EXPECT_EQ(t[1][2].X, RecordEnd);
}

}  // namespace
}  // namespace pek
