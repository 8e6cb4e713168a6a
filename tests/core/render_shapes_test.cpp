// Shapes: upright with skew, continuations, rotated and turned drawing, records without
// markers, and LoadShapes on fixtures of its layout. A drawing is checked against the
// pen calls it must make, replayed from the same seed.
#include <gtest/gtest.h>

#include <vector>

#include "base/random.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "render_fixtures.h"

namespace pek {
namespace {

using testing::FreshBackBuffer;
using testing::LitBackBuffer;
using testing::ScratchDir;
using testing::WriteLdt;
using testing::DrawFrom;
using testing::Drawn;
using testing::ExpectPenCalls;
using testing::PenCall;

// Marker points carry the marker in X and 0 in Y; where a marker is drawn as a start point below,
// it lands at the origin's X plus that marker's X, like any other start point.
constexpr Point End{PolylineEnd, 0};
constexpr Point Stop{RecordEnd, 0};
constexpr Point Continue{ContinuationStart, 0};

// Replaces shape k of the global table. The record is zeroed first, so points from an earlier case
// never linger, and points past the record's size are dropped.
void SetShape(int k, const std::vector<Point>& points) {
    auto& shape = ShapeTable.Shapes[k];
    shape.fill(Point{0, 0});
    for (std::size_t i = 0; i < points.size() && i < shape.size(); ++i) shape[i] = points[i];
}

// Every drawing in these tests is made from seed 1234, so the expected calls are replayed under
// the same random state as the actual drawing.
void ExpectSameDrawing(const Drawn& actual, const std::vector<PenCall>& calls, const char* what) {
    ExpectPenCalls(actual, 1234, calls, what);
}

// Tests edit the global ShapeTable, so SetUp keeps a copy that TearDown restores. The angle tables
// are built once for the suite because the rotated and turned drawings read them.
class Shapes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BuildAngleTables(); }
    void SetUp() override {
        saved_ = ShapeTable;
        SetCamera(0, 0, 256);
    }
    void TearDown() override { ShapeTable = saved_; }

private:
    ShapeTableState saved_;
};

// One drawing case. Rotated picks DrawShapeRotated over DrawShape, and SkewOrAngle is the skew
// when upright or the angle when rotated.
struct ShapeCase {
    const char* What;
    std::vector<Point> Points;
    bool Rotated;
    i32 X, Y, SkewOrAngle;
    std::vector<PenCall> Calls;
};

TEST_F(Shapes, DrawsThePenCallsOfTheShape) {
    // The start point is (X, Y) plus its coordinates, and each later point is an offset from the
    // one before: (200, 300) with (-12, -32) gives (188, 268), then (16, -26) gives (204, 242).
    // Skew adds the running y offset times skew over 53 to x: in the truncation case the second
    // point's running y is 10, 10 * 20 / 53 = 3, so x = 103. At angle 128, 3 * 181 / 256 = 2 for
    // each product, so (3, 3) turns to (2 - 2, 2 + 2) = (0, 4).
    const ShapeCase cases[] = {
        {"one stroke", {{0, 0}, {10, 0}, End, Stop}, false, 100, 100, 0,
         {{true, 100, 100}, {false, 110, 100}}},
        {"later points are offsets", {{-12, -32}, {16, -26}, {4, 4}, End, {2, -53}, {30, 30}, End, Stop}, false, 200, 300, 0,
         {{true, 188, 268}, {false, 204, 242}, {false, 208, 246}, {true, 202, 247}, {false, 232, 277}}},
        {"skew 53 moves a point 53 up by 53 to the left", {{0, 0}, {0, -53}, {0, 106}, End, Stop}, false, 100, 200, 53,
         {{true, 100, 200}, {false, 47, 147}, {false, 153, 253}}},
        {"skew truncates toward zero", {{0, -10}, {0, 20}, End, Stop}, false, 100, 200, 20,
         {{true, 97, 190}, {false, 103, 210}}},  // -10 * 20 / 53 = -3, not -4
        {"continuation keeps the offset of its start", {{0, 0}, {0, -53}, End, Continue, {10, 0}, {0, -10}, End, Stop},
         false, 100, 200, 53,
         {{true, 100, 200}, {false, 47, 147}, {false, 57, 147}, {false, 57, 137}}},
        {"continuation without skew", {{0, 0}, {5, 0}, End, Continue, {0, 5}, End, {1, 1}, {1, 0}, End, Stop}, false, 50, 60, 0,
         {{true, 50, 60}, {false, 55, 60}, {false, 55, 65}, {true, 51, 61}, {false, 52, 61}}},
        {"empty shape", {Stop, {1, 1}, {2, 2}, End}, false, 100, 100, 0, {}},
        {"polyline end as the first point is a point", {End, {5, 5}, End, Stop}, false, 100, 100, 0,
         {{true, -32660, 100}, {false, -32655, 105}}},
        {"an empty polyline starts one at its end marker", {{0, 0}, {5, 0}, End, End, {1, 1}, End, Stop}, false, 50, 60, 0,
         {{true, 50, 60}, {false, 55, 60}, {true, -32710, 60}, {false, -32709, 61}}},
        {"rotated a quarter turn points down", {{0, 0}, {10, 0}, End, Stop}, true, 100, 100, 256,
         {{true, 100, 100}, {false, 100, 110}}},
        {"rotated start point and offsets", {{0, -20}, {10, 0}, {0, 10}, End, Stop}, true, 300, 200, 512,
         {{true, 300, 220}, {false, 290, 220}, {false, 290, 210}}},
        {"rotated by 128 divides each product apart", {{1, 1}, {3, 3}, End, Stop}, true, 100, 100, 128,
         {{true, 100, 100}, {false, 100, 104}}},
        {"rotated continuation carries on from the current point", {{0, 0}, {10, 0}, End, Continue, {10, 0}, End, Stop}, true,
         100, 100, 256, {{true, 100, 100}, {false, 100, 110}, {false, 100, 120}}},
        {"rotated empty shape", {Stop}, true, 100, 100, 300, {}},
        // Out-of-range products wrap as 32-bit arithmetic does.
        {"extreme skew wraps", {{0, -53}, {0, 53}, End, Stop}, false, 100, 200, INT32_MIN,
         {{true, 100 - 40518559, 147}, {false, 100, 200}}},
        {"extreme rotated point wraps", {{INT32_MAX, 0}, {INT32_MIN, 1}, End, Stop}, true, 0, 0, 0,
         {{true, -1, 0}, {false, -1, 1}}},
    };
    // In the extreme skew case, -53 * INT32_MIN wraps to INT32_MIN, and that over 53 truncates to
    // -40518559. In the extreme rotated case, INT32_MAX * 256 wraps to -256, which over 256 is -1.
    for (const ShapeCase& c : cases) {
        SetShape(3, c.Points);
        const Drawn drawn = DrawFrom(1234, [&] {
            if (c.Rotated)
                DrawShapeRotated(c.X, c.Y, c.SkewOrAngle, 3);
            else
                DrawShape(c.X, c.Y, c.SkewOrAngle, 3);
        });
        ExpectSameDrawing(drawn, c.Calls, c.What);
    }
}

// A continuation as the first point carries on from wherever the pen stands,
// its offsets counted from the walk's origin (0, 0), the skew of that point
// taken once.
TEST_F(Shapes, AContinuationAsTheFirstPointDrawsFromThePen) {
    // The same shape is drawn both ways after the pen is moved to (7, 7), which is the first call
    // each time. Rotated a quarter turn, (10, 0) becomes (0, 10) and (0, -53) becomes (53, 0),
    // summed from (0, 0) rather than from (100, 200).
    const struct {
        const char* What;
        bool Rotated;
        std::vector<PenCall> Calls;
    } cases[] = {
        {"upright, skew 53", false, {{true, 7, 7}, {false, -190, 0}, {false, -190, -53}}},
        {"rotated a quarter turn", true, {{true, 7, 7}, {false, 0, 10}, {false, 53, 10}}},
    };
    SetShape(3, {Continue, {10, 0}, {0, -53}, End, Stop});
    for (const auto& c : cases) {
        const Drawn drawn = DrawFrom(1234, [&] {
            MoveTo(7, 7);
            if (c.Rotated)
                DrawShapeRotated(100, 200, 256, 3);
            else
                DrawShape(100, 200, 53, 3);
        });
        ExpectSameDrawing(drawn, c.Calls, c.What);
    }
}

// Turned about the vertical axis: CosTable[0] 256, [128] 181, [256] 0,
// [512] -256, [768] 0; SinTable[256] 256, [512] 0, [768] -256.
TEST_F(Shapes, TurnedShapesScaleTheirWidthAndBob) {
    // By the expectations, each offset's x is scaled by CosTable[Angle] / 256 and truncated, y is
    // kept, and every point drops by SinTable[Angle] / 64. At 128 that drop is 181 / 64 = 2, and
    // -10 * 181 / 256 = -7, so (-10, 0) lands at (93, 202).
    struct TurnedCase {
        const char* What;
        std::vector<Point> Points;
        i32 Angle;
        std::vector<PenCall> Calls;
    };
    // Facing, bar runs from (110, 180) to (120, 180).
    const std::vector<Point> bar = {{10, -20}, {10, 0}, End, Stop};
    const TurnedCase cases[] = {
        {"facing: as drawn", bar, 0, {{true, 110, 180}, {false, 120, 180}}},
        {"a quarter turn collapses onto x and bobs down 4", bar, 256, {{true, 100, 184}, {false, 100, 184}}},
        {"half a turn mirrors", bar, 512, {{true, 90, 180}, {false, 80, 180}}},
        {"three quarters collapse and bob up 4", bar, 768, {{true, 100, 176}, {false, 100, 176}}},
        {"each offset scaled and truncated apart", {{-10, 0}, {10, 5}, {-10, 5}, End, Stop}, 128,
         {{true, 93, 202}, {false, 100, 207}, {false, 93, 212}}},  // and bobs down 181 div 64
        {"a continuation is added unscaled", {{0, 0}, {10, 0}, End, Continue, {10, 5}, End, Stop}, 256,
         {{true, 100, 204}, {false, 100, 204}, {false, 110, 209}}},
        {"each polyline starts anew", {{5, 0}, {5, 0}, End, {-5, -10}, {0, -10}, End, Stop}, 512,
         {{true, 95, 200}, {false, 90, 200}, {true, 105, 190}, {false, 105, 180}}},
        {"empty shape", {Stop}, 100, {}},
    };
    for (const TurnedCase& c : cases) {
        SetShape(3, c.Points);
        const Drawn drawn = DrawFrom(1234, [&] { DrawShapeTurned(100, 200, c.Angle, 3); });
        ExpectSameDrawing(drawn, c.Calls, c.What);
    }
}

// Lit pixels are checked here instead of pen calls. The box allows a pixel around the stroke from
// (100, 100) to (110, 100) and a few rows below it.
TEST_F(Shapes, UprightStrokeLandsWhereTheCameraPutsIt) {
    SetShape(0, {{0, 0}, {10, 0}, End, Stop});
    DrawFrom(5, [] { DrawShape(100, 100, 0, 0); });
    const auto lit = LitBackBuffer();
    ASSERT_FALSE(lit.empty());
    for (const auto& p : lit) {
        EXPECT_GE(p.X, 99);
        EXPECT_LE(p.X, 111);
        EXPECT_GE(p.Y, 99);
        EXPECT_LE(p.Y, 104);
    }
}

// A record without any marker is walked to its 64th point and no further:
// the next shape's strokes must not appear.
TEST_F(Shapes, RecordsWithoutMarkersStopAtTheirLastPoint) {
    // No point is a marker, so the walk takes all ShapePoints of them: the start at (101, 101),
    // then ShapePoints - 1 one-pixel steps down the diagonal.
    std::vector<Point> noMarkers(ShapePoints, Point{1, 1});
    std::vector<PenCall> calls{{true, 101, 101}};
    for (int i = 1; i < ShapePoints; ++i) calls.push_back({false, 101 + i, 101 + i});
    for (bool rotated : {false, true}) {
        SetShape(5, noMarkers);
        // Shape 6 holds strokes far off that diagonal, so any call from them would show the walk
        // ran on past shape 5.
        SetShape(6, {{300, 0}, {0, 300}, End, Stop});
        const Drawn drawn = DrawFrom(1234, [&] {
            if (rotated)
                DrawShapeRotated(100, 100, 0, 5);
            else
                DrawShape(100, 100, 0, 5);
        });
        ExpectSameDrawing(drawn, calls, rotated ? "rotated" : "upright");
    }
    // The same for a polyline whose end marker is the record's last point but
    // that is followed by nothing, and for the table's last shape.
    std::vector<Point> lastIsEnd(ShapePoints, Point{0, 1});
    lastIsEnd.back() = End;
    SetShape(31, lastIsEnd);
    // The end marker at the last index is not drawn. The calls run from (10, 11) through
    // ShapePoints - 2 more points straight down.
    std::vector<PenCall> down{{true, 10, 11}};
    for (int i = 1; i < ShapePoints - 1; ++i) down.push_back({false, 10, 11 + i});
    ExpectSameDrawing(DrawFrom(1234, [] { DrawShape(10, 10, 0, 31); }), down, "last shape");
    ExpectSameDrawing(DrawFrom(1234, [] { DrawShapeRotated(10, 10, 0, 31); }), down, "last shape rotated");
}

// Every back-buffer bit must stay 0 for -1, one past the table, and both int32 extremes.
TEST_F(Shapes, ShapeNumbersOutsideTheTableDrawNothing) {
    for (i32 k : {-1, ShapeCount, INT32_MIN, INT32_MAX}) {
        const Drawn upright = DrawFrom(8, [k] { DrawShape(100, 100, 0, k); });
        const Drawn rotated = DrawFrom(8, [k] { DrawShapeRotated(100, 100, 0, k); });
        for (auto px : upright.Bits) ASSERT_EQ(px, 0) << k;
        for (auto px : rotated.Bits) ASSERT_EQ(px, 0) << k;
    }
}

TEST_F(Shapes, LoadShapesReadsRecordsAndEmptiesTheRest) {
    ScratchDir dir;
    std::vector<Point> file;
    // Pads each record with zero points to ShapePoints, so a file is always a whole number of
    // records and few.ldt and big.ldt differ only in their count.
    auto addRecord = [&file](std::vector<Point> points) {
        points.resize(ShapePoints, Point{0, 0});
        file.insert(file.end(), points.begin(), points.end());
    };
    addRecord({{0, 0}, {10, 0}, End, Stop});
    addRecord({{5, 5}, {0, -10}, End, Stop});
    for (int k = 2; k < ShapeFileRecords; ++k) addRecord({Stop});
    WriteLdt(dir.File("man.ldt"), file);

    // This slot lies past what man.ldt holds; filling it first shows that loading empties it.
    SetShape(ShapeFileRecords, {{0, 0}, {1, 1}, End, Stop});
    ASSERT_EQ(LoadShapes(dir.File("man.ldt")), LoadResult::Ok);
    EXPECT_EQ(ShapeTable.Shapes[0][1].X, 10);
    EXPECT_EQ(ShapeTable.Shapes[1][0].X, 5);
    EXPECT_EQ(ShapeTable.Shapes[1][1].Y, -10);
    EXPECT_EQ(ShapeTable.Shapes[ShapeFileRecords][0].X, RecordEnd) << "a shape the file does not hold is empty";
    const Drawn none = DrawFrom(1, [] { DrawShape(100, 100, 0, ShapeFileRecords); });
    for (auto px : none.Bits) ASSERT_EQ(px, 0);

    // As many records as the table holds.
    file.clear();
    // Each record's start X is its own index. So Shapes[ShapeCount - 1][0].X equal to ShapeCount -
    // 1 shows the last record loaded, and below it shows a refused file left the table as it was.
    for (int k = 0; k < ShapeCount; ++k) addRecord({{k, 0}, {1, 0}, End, Stop});
    WriteLdt(dir.File("full.ldt"), file);
    ASSERT_EQ(LoadShapes(dir.File("full.ldt")), LoadResult::Ok);
    EXPECT_EQ(ShapeTable.Shapes[ShapeCount - 1][0].X, ShapeCount - 1);

    // Too many records, too few, a ragged tail: damaged, and nothing changes.
    const std::vector<Point> full = file;
    addRecord({{99, 0}, Stop});
    WriteLdt(dir.File("big.ldt"), file);
    const std::vector<Point> few(full.begin(), full.begin() + (ShapeFileRecords - 1) * ShapePoints);
    WriteLdt(dir.File("few.ldt"), few);
    WriteLdt(dir.File("ragged.ldt"), full, 100);
    for (const char* name : {"big.ldt", "few.ldt", "ragged.ldt"}) {
        EXPECT_EQ(LoadShapes(dir.File(name)), LoadResult::Damaged) << name;
        EXPECT_EQ(ShapeTable.Shapes[ShapeCount - 1][0].X, ShapeCount - 1) << name << ": a damaged file changes nothing";
    }

    EXPECT_EQ(LoadShapes(dir.File("absent.ldt")), LoadResult::Missing);
    EXPECT_EQ(ShapeTable.Shapes[ShapeCount - 1][0].X, ShapeCount - 1) << "a missing file changes nothing";
}

}  // namespace
}  // namespace pek
