// The chain: where the forward and backward walks stop, bends, link shapes,
// the base angle, the skip-hidden walk and LoadLinkShapes. A drawing is checked
// against the pen calls it must make, replayed from the same seed.
#include <gtest/gtest.h>

#include <vector>

#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render_fixtures.h"

namespace pek {
namespace {

using testing::DrawFrom;
using testing::Drawn;
using testing::ExpectPenCalls;
using testing::LitBackBuffer;
using testing::PenCall;
using testing::ScratchDir;
using testing::WriteLdt;

constexpr u32 Seed = 4321;
constexpr Point Stop{RecordEnd, 0};

class Chains : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BuildAngleTables(); }
    void SetUp() override {
        saved_ = Chain;
        for (Link& link : Chain.Links) link = Link{0, -1};
        Chain.BaseAngle = 0;
        SetCamera(0, 0, 256);
    }
    void TearDown() override {
        Chain = saved_;
        SetCamera(0, 0, 256);
    }

    // Pen calls of a straight walk: a move to (x, y), then lines to (x, y)
    // plus 1, 2, ... n times (dx, dy).
    static void AddWalk(std::vector<PenCall>& calls, i32 x, i32 y, i32 dx, i32 dy, int n) {
        calls.push_back({true, x, y});
        for (int k = 1; k <= n; ++k) calls.push_back({false, x + k * dx, y + k * dy});
    }

private:
    ChainState saved_;
};

TEST_F(Chains, LevelChainRunsFromEdgeToEdge) {
    const Drawn drawn = DrawFrom(Seed, [] { DrawChain(32, 100, 300); });
    std::vector<PenCall> calls;
    AddWalk(calls, 100, 300, 32, 0, 17);   // links 32 .. 48; the end of 48 (644) is past the right edge
    AddWalk(calls, 100, 300, -32, 0, 4);   // links 31 .. 28; the start of 28 (-28) is past the left edge
    ExpectPenCalls(drawn, Seed, calls, "level chain");

    // Every column from 1 (a line going left stops there) to the right edge is
    // lit, and only near y 300.
    const auto lit = LitBackBuffer();
    std::vector<bool> column(640, false);
    for (const auto& p : lit) {
        EXPECT_GE(p.Y, 297);
        EXPECT_LE(p.Y, 305);
        column[p.X] = true;
    }
    for (int x = 1; x < 640; ++x) EXPECT_TRUE(column[x]) << x;
}

TEST_F(Chains, BaseAngleTurnsTheWholeChain) {
    for (Link& link : Chain.Links) link.Angle = 1024 + 64;  // only the low ten bits count
    Chain.BaseAngle = 64;
    const Drawn drawn = DrawFrom(Seed, [] { DrawChain(32, 100, 300); });
    std::vector<PenCall> calls;
    AddWalk(calls, 100, 300, 32, 0, 17);
    AddWalk(calls, 100, 300, -32, 0, 4);
    ExpectPenCalls(drawn, Seed, calls, "turned back to level");
}

TEST_F(Chains, ALinkAt64BendsTheLineDownwards) {
    Chain.Links[40].Angle = 64;
    const Drawn drawn = DrawFrom(Seed, [] { DrawChain(32, 100, 300); });
    // Link 40 runs (cos 64 / 8, sin 64 / 8) = (237 / 8, 98 / 8) = (29, 12): about 22 degrees down.
    std::vector<PenCall> calls;
    AddWalk(calls, 100, 300, 32, 0, 8);    // links 32 .. 39 end at 356
    calls.push_back({false, 385, 312});    // link 40
    for (int k = 1; k <= 8; ++k) calls.push_back({false, 385 + 32 * k, 312});  // 41 .. 48, 48 ends at 641
    AddWalk(calls, 100, 300, -32, 0, 4);
    ExpectPenCalls(drawn, Seed, calls, "bend at link 40");
}

TEST_F(Chains, WalksStopAtLink960AndLink0) {
    // At zoom 1 a link is a fraction of a pixel: the whole chain fits on screen.
    SetCamera(-40000, -40000, 1);
    const Drawn drawn = DrawFrom(Seed, [] { DrawChain(900, 0, 0); });
    std::vector<PenCall> calls;
    AddWalk(calls, 0, 0, 32, 0, 61);     // links 900 .. 960
    AddWalk(calls, 0, 0, -32, 0, 900);   // links 899 .. 0
    ExpectPenCalls(drawn, Seed, calls, "whole chain visible");

    // Starting beyond 960, only the start link is drawn forwards.
    const Drawn late = DrawFrom(Seed, [] { DrawChain(1023, 0, 0); });
    calls.clear();
    AddWalk(calls, 0, 0, 32, 0, 1);
    AddWalk(calls, 0, 0, -32, 0, 1023);
    ExpectPenCalls(late, Seed, calls, "start at the last link");
}

TEST_F(Chains, StartsOutsideTheChainDrawNothing) {
    for (i32 start : {-1, ChainLength, INT32_MIN, INT32_MAX}) {
        const Drawn drawn = DrawFrom(Seed, [start] {
            DrawChain(start, 100, 300);
            DrawChainSkipHidden(start, 100, 300);
        });
        ExpectPenCalls(drawn, Seed, {}, "start " + std::to_string(start));
    }
}

TEST_F(Chains, LinkShapesStandOnTheirLinkAndTurnWithIt) {
    Chain.LinkShapes[2] = {};
    const Point box[] = {{0, -64}, {128, 0}, {0, 64}, Stop};
    std::copy(std::begin(box), std::end(box), Chain.LinkShapes[2].begin());
    Chain.Links[34].LinkShape = 2;  // forward walk: drawn before the link's line
    Chain.Links[30].LinkShape = 2;  // backward walk: drawn after the link's line
    Chain.Links[30].Angle = 256;    // link 30 points straight down: the box turns with it
    const Drawn drawn = DrawFrom(Seed, [] { DrawChain(32, 100, 300); });

    std::vector<PenCall> calls;
    AddWalk(calls, 100, 300, 32, 0, 2);  // links 32, 33
    calls.insert(calls.end(), {{true, 164, 300}, {false, 164, 236}, {false, 292, 236}, {false, 292, 300}, {true, 164, 300}});
    for (int k = 1; k <= 15; ++k) calls.push_back({false, 164 + 32 * k, 300});  // links 34 .. 48
    calls.insert(calls.end(), {{true, 100, 300}, {false, 68, 300}});            // link 31
    // Link 30 runs down by 32, so its start is (68, 268); the box is turned a
    // quarter: (0, -64) becomes (64, 0), (128, 0) becomes (0, 128).
    calls.insert(calls.end(), {{false, 68, 268}, {true, 68, 268}, {false, 132, 268}, {false, 132, 396},
                               {false, 68, 396}, {true, 68, 268}});
    for (int k = 1; k <= 3; ++k) calls.push_back({false, 68 - 32 * k, 268});    // links 29 .. 27
    ExpectPenCalls(drawn, Seed, calls, "link shapes");
}

TEST_F(Chains, LinkShapeWithoutEndMarkerStopsAtItsLastPoint) {
    Chain.LinkShapes[13].fill(Point{1, 0});
    Chain.LinkShapes[12] = {};  // the neighbouring records must not be read
    Chain.LinkShapes[12][0] = Point{0, 100};
    Chain.Links[40].LinkShape = 13;
    SetCamera(0, 0, 256);
    const Drawn drawn = DrawFrom(Seed, [] { DrawChainSkipHidden(40, 300, 200); });
    std::vector<PenCall> calls;
    AddWalk(calls, 300, 200, 0, 0, 0);
    AddWalk(calls, 300, 200, 1, 0, LinkShapePoints);
    calls.push_back({true, 300, 200});
    for (int k = 1; k <= 11; ++k) calls.push_back({false, 300 + 32 * k, 200});  // links 40 .. 50
    AddWalk(calls, 300, 200, -32, 0, 10);                                      // links 39 .. 30
    ExpectPenCalls(drawn, Seed, calls, "32 offsets, no marker");
}

// A link shape has no polyline ends: every point up to the record end,
// whatever its value, is an offset from the one before.
TEST_F(Chains, LinkShapeMarkersOtherThanTheEndAreOffsets) {
    Chain.LinkShapes[5] = {};
    const Point odd[] = {{5, 0}, {PolylineEnd, 0}, {ContinuationStart, 3}, Stop, {9, 9}};
    std::copy(std::begin(odd), std::end(odd), Chain.LinkShapes[5].begin());
    Chain.Links[32].LinkShape = 5;
    const Drawn drawn = DrawFrom(Seed, [] { DrawChain(32, 100, 300); });
    std::vector<PenCall> calls{{true, 100, 300}, {true, 100, 300}, {false, 105, 300}, {false, 105 - 32760, 300},
                               {false, 105 - 32760 - 32700, 303}, {true, 100, 300}};
    for (int k = 1; k <= 17; ++k) calls.push_back({false, 100 + 32 * k, 300});  // links 32 .. 48
    AddWalk(calls, 100, 300, -32, 0, 4);                                       // links 31 .. 28
    ExpectPenCalls(drawn, Seed, calls, "offsets up to the record end");
}

TEST_F(Chains, SkipHiddenWalksIntoView) {
    // The chain starts 300 units left of the screen.
    const Drawn hidden = DrawFrom(Seed, [] { DrawChain(32, -300, 300); });
    EXPECT_TRUE(std::all_of(hidden.Bits.begin(), hidden.Bits.end(), [](auto b) { return b == 0; }))
        << "the first link lies wholly outside: nothing is drawn";

    const Drawn skipped = DrawFrom(Seed, [] { DrawChainSkipHidden(32, -300, 300); });
    std::vector<PenCall> calls;
    // Links 32 .. 41 end outside or start outside; 42 (20 .. 52) is the first
    // wholly inside; 61 (628 .. 660) leaves the screen and ends the walk.
    AddWalk(calls, -300, 300, 32, 0, 30);
    AddWalk(calls, -300, 300, -32, 0, 1);
    ExpectPenCalls(skipped, Seed, calls, "skip hidden");

    // Just off screen, DrawChain draws the one link that enters the screen.
    DrawFrom(Seed, [] { DrawChain(32, -10, 300); });
    for (const auto& p : LitBackBuffer()) EXPECT_LE(p.X, 24);
    EXPECT_FALSE(LitBackBuffer().empty());
}

TEST_F(Chains, SkipHiddenStopsAfterTheShapeOfLink961) {
    SetCamera(-40000, -40000, 1);
    Chain.LinkShapes[0] = {};
    Chain.LinkShapes[0][0] = Point{0, -64};
    Chain.LinkShapes[0][1] = Stop;
    Chain.Links[961].LinkShape = 0;
    const Drawn drawn = DrawFrom(Seed, [] { DrawChainSkipHidden(950, 0, 0); });
    std::vector<PenCall> calls;
    AddWalk(calls, 0, 0, 32, 0, 11);  // links 950 .. 960
    calls.insert(calls.end(), {{true, 352, 0}, {false, 352, -64}, {true, 352, 0}});
    AddWalk(calls, 0, 0, -32, 0, 950);
    ExpectPenCalls(drawn, Seed, calls, "end of chain");
}

TEST_F(Chains, SkipHiddenMatchesDrawChainWhenTheStartIsOnScreen) {
    Chain.Links[40].Angle = 64;
    Chain.Links[20].Angle = -30;
    const Drawn plain = DrawFrom(Seed, [] { DrawChain(32, 100, 300); });
    const Drawn skip = DrawFrom(Seed, [] { DrawChainSkipHidden(32, 100, 300); });
    EXPECT_EQ(plain.Seed, skip.Seed);
    EXPECT_TRUE(plain.Bits == skip.Bits);
}

TEST_F(Chains, FollowChainAngleMovesAQuarterOfTheWay) {
    struct Case { i32 LinkAngle; std::vector<i32> Bases; };
    const Case cases[] = {
        {100, {25, 43, 57, 67}},
        {-100, {-25, -43, -57, -67}},  // truncation toward zero
        {3, {0, 0}},
        {INT32_MAX, {536870911, -134217729}},  // 3 * base + angle wraps as 32-bit arithmetic
    };
    for (const Case& c : cases) {
        Chain.BaseAngle = 0;
        Chain.Links[7].Angle = c.LinkAngle;
        for (i32 expected : c.Bases) {
            FollowChainAngle(7);
            EXPECT_EQ(Chain.BaseAngle, expected) << c.LinkAngle;
        }
    }
    Chain.BaseAngle = 40;
    FollowChainAngle(-1);
    FollowChainAngle(ChainLength);
    EXPECT_EQ(Chain.BaseAngle, 40) << "a link outside the chain leaves the base angle";
}

TEST_F(Chains, LoadLinkShapes) {
    ScratchDir dir;
    std::vector<Point> file;
    auto addRecord = [&file](std::vector<Point> points) {
        points.resize(LinkShapePoints, Point{0, 0});
        file.insert(file.end(), points.begin(), points.end());
    };
    addRecord({{0, -64}, {128, 0}, {0, 64}, Stop});
    addRecord({{5, 5}, Stop});
    for (int k = 2; k < LinkShapeCount; ++k) addRecord({{k, 0}, Stop});
    WriteLdt(dir.File("dlch.ldt"), file);

    Chain.LinkShapes[9][0] = Point{7, 7};
    ASSERT_EQ(LoadLinkShapes(dir.File("dlch.ldt")), LoadResult::Ok);
    EXPECT_EQ(Chain.LinkShapes[0][0].Y, -64);
    EXPECT_EQ(Chain.LinkShapes[0][1].X, 128);
    EXPECT_EQ(Chain.LinkShapes[1][1].X, RecordEnd);
    EXPECT_EQ(Chain.LinkShapes[9][0].X, 9);

    // Every link shape must be there, and no more: otherwise nothing changes.
    const std::vector<Point> whole = file;
    addRecord({{99, 0}, Stop});
    WriteLdt(dir.File("big.ldt"), file);
    WriteLdt(dir.File("short.ldt"), std::vector<Point>(whole.begin(), whole.end() - LinkShapePoints));
    WriteLdt(dir.File("ragged.ldt"), whole, 33);
    for (const char* name : {"big.ldt", "short.ldt", "ragged.ldt"}) {
        EXPECT_EQ(LoadLinkShapes(dir.File(name)), LoadResult::Damaged) << name;
        EXPECT_EQ(Chain.LinkShapes[LinkShapeCount - 1][0].X, LinkShapeCount - 1) << name;
    }

    EXPECT_EQ(LoadLinkShapes(dir.File("absent.ldt")), LoadResult::Missing);
    EXPECT_EQ(Chain.LinkShapes[LinkShapeCount - 1][0].X, LinkShapeCount - 1);
}

}  // namespace
}  // namespace pek
