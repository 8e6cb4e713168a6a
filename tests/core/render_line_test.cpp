// DrawLine: exact pixels of the sample lines, clipping at every border, the
// thickness limits, a sweep of random and extreme segments that must never
// write a byte outside the picture, and the tiles it marks as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "base/random.h"
#include "render/backbuffer.h"
#include "render/line.h"
#include "render_fixtures.h"

namespace pek {
namespace {

using testing::FreshBackBuffer;
using testing::LitBackBuffer;
using testing::LitPixels;
using testing::Pixel;

// An inclusive rectangle of pixels, used to write the expected pixels of a parametrized case
// compactly.
struct Rect {
    int X0, Y0, X1, Y1;  // inclusive corners
};

// Expands each rectangle into its pixels. The std::set drops pixels that overlapping rectangles
// share and sorts them, and this sorted list is what the parametrized test compares, element by
// element, with LitBackBuffer().
std::vector<Pixel> PixelsOf(const std::vector<Rect>& rects) {
    std::set<Pixel> all;
    for (const Rect& r : rects)
        for (int y = r.Y0; y <= r.Y1; ++y)
            for (int x = r.X0; x <= r.X1; ++x) all.insert({x, y});
    return {all.begin(), all.end()};
}

TEST(DrawLine, WidthOneShallowLineMakesRunsOfTwoAndLeavesTheEndPoint) {
    FreshBackBuffer();
    EXPECT_TRUE(DrawLine(0, 0, 10, 5, 1, 255));
    // With dx 10 and dy 5, each row gets a run of two pixels. There are ten pixels in all, one per
    // column from 0 to 9, and the end point (10,5) itself is never lit.
    const std::vector<Pixel> expected = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2},
                                         {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}};
    EXPECT_EQ(LitBackBuffer(), expected);
}

// One sample segment: its ends, its width, the result DrawLine must return, and the rectangles
// that together cover exactly the pixels it lights. An empty Lit means nothing may be written.
struct LineCase {
    const char* What;
    i32 X0, Y0, X1, Y1, Width;
    bool Result;
    std::vector<Rect> Lit;
};

class DrawLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(DrawLineCases, WritesExactlyThesePixels) {
    const LineCase& c = GetParam();
    // At 640 x 480 the border cases meet the last column 639 and the last row 479.
    FreshBackBuffer(640, 480);
    EXPECT_EQ(DrawLine(c.X0, c.Y0, c.X1, c.Y1, c.Width, 255), c.Result);
    EXPECT_EQ(LitBackBuffer(), PixelsOf(c.Lit));
}

// The border cases use the 640 x 480 buffer. For a shallow line of width 4, start row 476 (480 -
// 4) draws nothing, while row 475 draws rows 475 to 478. The steep cases mirror this with columns
// 636 and 635. A clipped line returns false even though it still draws its inside part.
INSTANTIATE_TEST_SUITE_P(
    Samples, DrawLineCases,
    ::testing::Values(
        LineCase{"horizontal width 4 is a block below the line", 10, 10, 20, 10, 4, true, {{10, 10, 19, 13}}},
        LineCase{"vertical width 4 widens to the right", 10, 10, 10, 20, 4, true, {{10, 10, 13, 19}}},
        LineCase{"leftwards out of the buffer stops at column 1", 5, 5, -20, 5, 1, false, {{1, 5, 5, 5}}},
        LineCase{"the inside end becomes the start", -20, 5, 5, 5, 1, false, {{1, 5, 5, 5}}},
        LineCase{"both ends outside draws nothing", -10, 100, 700, 100, 4, false, {}},
        LineCase{"rightwards stops at the last column", 630, 100, 700, 100, 1, false, {{630, 100, 639, 100}}},
        LineCase{"downwards stops at the last row", 100, 470, 100, 600, 4, false, {{100, 470, 103, 479}}},
        LineCase{"upwards stops at row 1", 100, 5, 100, -40, 1, false, {{100, 1, 100, 5}}},
        LineCase{"shallow start row H - width draws nothing", 10, 476, 30, 476, 4, true, {}},
        LineCase{"shallow start row just above the limit", 10, 475, 30, 475, 4, true, {{10, 475, 29, 478}}},
        LineCase{"steep start column W - width draws nothing", 636, 10, 636, 30, 4, true, {}},
        LineCase{"steep start column just left of the limit", 635, 10, 635, 30, 4, true, {{635, 10, 638, 29}}},
        LineCase{"width 0 shallow is one pixel thick", 10, 10, 20, 10, 0, true, {{10, 10, 19, 10}}},
        LineCase{"width 0 steep draws nothing", 10, 10, 10, 20, 0, true, {}},
        LineCase{"negative width shallow is one pixel thick", 10, 10, 20, 10, -3, true, {{10, 10, 19, 10}}},
        LineCase{"width 1 steep", 10, 10, 10, 20, 1, true, {{10, 10, 10, 19}}},
        LineCase{"a single point draws nothing", 10, 10, 10, 10, 4, true, {}},
        LineCase{"45 degrees is steep with a column step per row", 10, 10, 15, 15, 2, true,
                 {{10, 10, 11, 10}, {11, 11, 12, 11}, {12, 12, 13, 12}, {13, 13, 14, 13}, {14, 14, 15, 14}}},
        LineCase{"climbing shallow line keeps its band below each run", 0, 10, 10, 5, 2, true,
                 {{0, 10, 1, 11}, {2, 9, 3, 10}, {4, 8, 5, 9}, {6, 7, 7, 8}, {8, 6, 9, 7}}},
        LineCase{"leftwards and down", 20, 0, 10, 5, 1, true,
                 {{19, 0, 20, 0}, {17, 1, 18, 1}, {15, 2, 16, 2}, {13, 3, 14, 3}, {11, 4, 12, 4}}},
        LineCase{"steep upwards and right", 10, 20, 15, 10, 1, true,
                 {{10, 19, 10, 20}, {11, 17, 11, 18}, {12, 15, 12, 16}, {13, 13, 13, 14}, {14, 11, 14, 12}}},
        LineCase{"slope below 1/256 never leaves its row", 0, 0, 300, 1, 1, true, {{0, 0, 299, 0}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        // Test names come from What, with every character that is not a letter or digit turned
        // into '_'. For example, "45 degrees is steep..." becomes "45_degrees_is_steep...".
        std::string name = info.param.What;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(DrawLine, WritesTheRemappedColour) {
    FreshBackBuffer(64, 48);
    // Colour 200 maps to 17, so the drawn byte must be 17 rather than 200.
    BackBuffer.RemapTable[200] = 17;
    DrawLine(1, 1, 30, 1, 1, 200);
    // Pixel (5,1) lies on the line from (1,1) to (30,1), at index 1 * 64 + 5.
    EXPECT_EQ(BackBuffer.Bits[1 * 64 + 5], 17);
    DrawLine(1, 3, 30, 3, 1, 200 + 256);  // only the low eight bits name a ramp entry
    EXPECT_EQ(BackBuffer.Bits[3 * 64 + 5], 17);
}

TEST(DrawLine, NothingWithoutABuffer) {
    // A 0 x 0 buffer gives false, since no endpoint can lie inside it.
    FreshBackBuffer(0, 0);
    EXPECT_FALSE(DrawLine(0, 0, 10, 10, 4, 255));
    FreshBackBuffer(2, 10);  // cut to width 0
    EXPECT_FALSE(DrawLine(0, 0, 0, 5, 1, 255));
}

// A picture with guard bytes before and after it.
struct GuardedPicture {
    // Stray writes that land within 4096 bytes before or after the picture change these guard
    // bytes and are caught.
    static constexpr std::size_t Guard = 4096;
    static constexpr std::uint8_t GuardValue = 0xA5;
    int W, H;
    std::vector<std::uint8_t> Bytes;
    // The vector holds both guards and the w * h picture, all filled with GuardValue, and then
    // only the picture is zeroed. For 8 x 6, that is 8192 + 48 bytes, with the picture at bytes
    // 4096 to 4143.
    GuardedPicture(int w, int h) : W(w), H(h), Bytes(Guard * 2 + static_cast<std::size_t>(w) * h, GuardValue) {
        std::fill(Bytes.begin() + Guard, Bytes.end() - Guard, 0);
    }
    // Points past the front guard, so index 0 is pixel (0,0).
    std::uint8_t* Bits() { return Bytes.data() + Guard; }
    // True only while every byte of both guards still holds GuardValue.
    bool GuardsIntact() const {
        return std::all_of(Bytes.begin(), Bytes.begin() + Guard, [](auto b) { return b == GuardValue; }) &&
               std::all_of(Bytes.end() - Guard, Bytes.end(), [](auto b) { return b == GuardValue; });
    }
};

// Each call picks one of four kinds with equal odds. The specials cover values just past each
// border and the int32 limits, where coordinate differences overflow. The second kind stays close
// around the picture, the third joins two 16-bit draws into any 32-bit pattern, negatives
// included, and the last spans about two sizes on either side.
i32 PickCoordinate(i32 size) {
    const i32 specials[] = {INT32_MIN, INT32_MIN + 1, -1000000000, -size - 1, -size, -2, -1, 0, 1,
                            size / 2,  size - 2,     size - 1,     size,      size + 1, 1000000000,
                            INT32_MAX - 1, INT32_MAX};
    switch (RandInt(4)) {
        case 0: return specials[RandInt(std::size(specials))];
        case 1: return RandInt(size + 20) - 10;
        case 2: return static_cast<i32>(static_cast<u32>(RandInt(65536)) << 16 | static_cast<u32>(RandInt(65536)));
        default: return RandInt(4 * size + 1) - 2 * size;
    }
}

// The widths cover non-positive values, small thicknesses, the picture's own width and height with
// one less, and huge values near INT32_MAX.
i32 PickWidth(int w, int h) {
    const i32 widths[] = {INT32_MIN, -100, -1, 0, 1, 2, 3, 4, 5, 7, w - 1, w, h - 1, h, 1000, INT32_MAX - 1, INT32_MAX};
    return widths[RandInt(std::size(widths))];
}

// The fixed seed makes every run replay the same 20000 segments per size. The sizes include a 1 x
// 1 picture and one-row and one-column pictures.
TEST(DrawLine, NeverWritesOutsideThePictureForAnySegment) {
    SeedRandom(20240601);
    const int sizes[][2] = {{1, 1}, {4, 1}, {1, 7}, {8, 6}, {12, 3}, {64, 48}, {100, 37}};
    for (const auto& size : sizes) {
        GuardedPicture picture(size[0], size[1]);
        for (int i = 0; i < 20000; ++i) {
            const i32 x0 = PickCoordinate(picture.W), y0 = PickCoordinate(picture.H);
            const i32 x1 = PickCoordinate(picture.W), y1 = PickCoordinate(picture.H);
            const i32 width = PickWidth(picture.W, picture.H);
            const bool inside0 = x0 >= 0 && x0 < picture.W && y0 >= 0 && y0 < picture.H;
            const bool inside1 = x1 >= 0 && x1 < picture.W && y1 >= 0 && y1 < picture.H;
            const bool r = DrawLineOn(picture.Bits(), picture.W, picture.H, x0, y0, x1, y1, width, 1);
            // The result must be true exactly when both ends lie inside the picture. Any segment
            // that clipping shortens gives false.
            ASSERT_EQ(r, inside0 && inside1) << x0 << "," << y0 << " " << x1 << "," << y1;
            ASSERT_TRUE(picture.GuardsIntact())
                << picture.W << "x" << picture.H << ": " << x0 << "," << y0 << " -> " << x1 << "," << y1
                << " width " << width;
        }
    }
}

// A width-1 line between two points away from the last row and column covers
// exactly one pixel per position along its major axis, from the start pixel up
// to, not including, the end point, inside the box the two points span.
TEST(DrawLine, WidthOneLinesCoverEachMajorPositionOnce) {
    SeedRandom(7);
    const int w = 80, h = 60;
    GuardedPicture picture(w, h);
    for (int i = 0; i < 3000; ++i) {
        // Only the picture bytes are cleared, so the guards keep their value between iterations.
        std::fill(picture.Bits(), picture.Bits() + w * h, 0);
        // RandInt(w - 1) and RandInt(h - 1) keep both ends off the last column and row, as the
        // comment above requires.
        const i32 x0 = RandInt(w - 1), y0 = RandInt(h - 1), x1 = RandInt(w - 1), y1 = RandInt(h - 1);
        ASSERT_TRUE(DrawLineOn(picture.Bits(), w, h, x0, y0, x1, y1, 1, 1));
        const auto lit = LitPixels(picture.Bits(), w, h);
        const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
        // The count equals the longer axis length. For example, (0,0) to (10,5) lights 10 pixels.
        ASSERT_EQ(static_cast<int>(lit.size()), std::max(dx, dy)) << x0 << "," << y0 << " -> " << x1 << "," << y1;
        // Equal ends light nothing, so there is no start pixel to check.
        if (lit.empty()) continue;
        EXPECT_TRUE(std::find(lit.begin(), lit.end(), Pixel{x0, y0}) != lit.end());
        EXPECT_TRUE(std::find(lit.begin(), lit.end(), Pixel{x1, y1}) == lit.end());
        for (const Pixel& p : lit) {
            ASSERT_GE(p.X, std::min(x0, x1));
            ASSERT_LE(p.X, std::max(x0, x1));
            ASSERT_GE(p.Y, std::min(y0, y1));
            ASSERT_LE(p.Y, std::max(y0, y1));
        }
    }
}

// The back buffer's tile marks must cover every pixel a line writes, or the
// clear would leave it behind and the host would not show it. Endpoints near
// tile borders, far outside and at the ends of the range, every thickness.
TEST(DrawLine, MarksEveryTileItWritesAndTheMarksStayNearTheLine) {
    SeedRandom(424242);
    const int sizes[][2] = {{40, 40}, {100, 37}, {643, 100}, {33, 200}};
    for (const auto& size : sizes) {
        FreshBackBuffer(size[0], size[1]);
        // This reads the size back from the buffer, since FreshBackBuffer can leave a size other
        // than the one asked for, as the cut 2 x 10 buffer above shows.
        const int w = BackBuffer.Width, h = BackBuffer.Height;
        for (int i = 0; i < 4000; ++i) {
            // The clear also resets the marks, as the wholly-outside check at the end relies on.
            // Each iteration therefore checks only the marks of its own line.
            ClearBackBuffer(0);
            const i32 x0 = PickCoordinate(w), y0 = PickCoordinate(h);
            // Half the time an end is a random inside point, so most lines cross into the picture
            // instead of missing it.
            const i32 x1 = RandInt(2) ? PickCoordinate(w) : RandInt(w), y1 = RandInt(2) ? PickCoordinate(h) : RandInt(h);
            // Two draws in three use a small width from 0 to 7, and the rest use an extreme width
            // from PickWidth.
            const i32 width = RandInt(3) ? RandInt(8) : PickWidth(w, h);
            DrawLine(x0, y0, x1, y1, width, 255);
            for (const Pixel& p : LitPixels(BackBuffer.Bits.data(), w, h)) {
                // Tiles are numbered row by row: the tile row times TilesWide, plus the tile
                // column.
                const std::size_t tile =
                    static_cast<std::size_t>(p.Y / TileSize) * BackBuffer.TilesWide + p.X / TileSize;
                ASSERT_TRUE(BackBuffer.Drawn[tile]) << w << "x" << h << ": " << x0 << "," << y0 << " -> " << x1
                                                    << "," << y1 << " width " << width << " wrote " << p.X << ","
                                                    << p.Y;
            }
        }
    }
    // A short stroke marks only the tiles around it.
    FreshBackBuffer(640, 480);
    ClearBackBuffer(0);
    // The width-4 stroke from (98,98) to (104,102) stays inside tile (6,6), so exactly that one
    // mark must be set.
    DrawLine(98, 98, 104, 102, 4, 255);
    EXPECT_EQ(std::count(BackBuffer.Drawn.begin(), BackBuffer.Drawn.end(), 1), 1);
    EXPECT_TRUE(BackBuffer.Drawn[6 * BackBuffer.TilesWide + 6]);
    // A line wholly outside marks nothing.
    ClearBackBuffer(0);
    // Every point of this segment has x below 0, so it writes no pixel and sets no mark.
    DrawLine(-50, -50, -10, 300, 4, 255);
    EXPECT_EQ(std::count(BackBuffer.Drawn.begin(), BackBuffer.Drawn.end(), 1), 0);
}

}  // namespace
}  // namespace pek
