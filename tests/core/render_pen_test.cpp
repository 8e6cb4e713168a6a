// The pen: world and logical mapping through the camera, the jitter and its
// order of random draws, the two stroke halves and the stroke's result.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "base/random.h"
#include "render/backbuffer.h"
#include "render/line.h"
#include "render/pen.h"
#include "render_fixtures.h"

namespace pek {
namespace {

using testing::FreshBackBuffer;
using testing::LitBackBuffer;

// The next n jitters of the generator from `seed`, as the pen will draw them.
std::vector<i32> JittersFrom(u32 seed, int n) {
    SeedRandom(seed);
    std::vector<i32> j;
    for (int i = 0; i < n; ++i) j.push_back(RandInt(3) - 1);
    SeedRandom(seed);
    return j;
}

struct MoveCase {
    const char* What;
    i32 W, H;
    i32 CamX, CamY, Zoom;
    bool Screen;
    i32 X, Y;
    i32 BufferX, BufferY;  // before the jitter
};

TEST(Pen, MovesMapPointsThenJitterXThenY) {
    const MoveCase cases[] = {
        {"world equals logical at 640x480", 640, 480, 0, 0, 256, false, 100, 100, 100, 100},
        {"logical centre at 800x600", 800, 600, 0, 0, 256, true, 320, 240, 400, 300},
        {"camera origin and zoom 2", 640, 480, 100, 50, 512, false, 110, 60, 20, 20},
        {"camera at 800x600 scales too", 800, 600, 100, 50, 512, false, 110, 60, 25, 25},
        {"zoom one half", 640, 480, 0, 0, 128, false, 300, 200, 150, 100},
        {"world truncates toward zero", 800, 600, 0, 0, 256, false, -1, -1, -1, -1},
        {"logical truncates toward zero", 800, 600, 0, 0, 256, true, -1, -1, -1, -1},
        {"logical corner at 1920x1080", 1920, 1080, 0, 0, 256, true, 640, 480, 1920, 1080},
        {"logical rounds down inside", 1000, 700, 0, 0, 256, true, 3, 3, 4, 4},
    };
    for (const MoveCase& c : cases) {
        FreshBackBuffer(c.W, c.H);
        SetCamera(c.CamX, c.CamY, c.Zoom);
        const auto j = JittersFrom(77, 2);
        if (c.Screen)
            MoveToScreen(c.X, c.Y);
        else
            MoveTo(c.X, c.Y);
        EXPECT_EQ(Pen.PenX, c.BufferX + j[0]) << c.What;
        EXPECT_EQ(Pen.PenY, c.BufferY + j[1]) << c.What;
    }
    SetCamera(0, 0, 256);
}

// The pen's width and the jitter's step follow the picture's scale: the ratio
// in a client of 640 x 480 or more, less in a smaller one, never below 1.
TEST(Pen, FitsThePictureAtEveryRatioAndSize) {
    struct Case { i32 W, H; double Ratio; i32 Width, Step; };
    const Case cases[] = {
        {640, 480, 1, 4, 1},      {1920, 1080, 1, 4, 1},   {640, 480, 2, 8, 2},    {1280, 800, 2, 8, 2},
        {640, 480, 1.25, 5, 1},   {640, 480, 1.5, 6, 2},   {640, 480, 1.75, 7, 2}, {640, 480, 3, 12, 3},
        {320, 240, 1, 2, 1},      {400, 300, 1, 3, 1},     {152, 112, 1, 1, 1},    {76, 56, 2, 1, 1},
        {1920, 240, 1, 2, 1},     {320, 240, 2, 4, 1},     {64, 48, 1, 1, 1},      {0, 0, 1, 1, 1},
        {640, 480, 0, 4, 1},      {640, 479, 1, 4, 1},
    };
    for (const Case& c : cases) {
        const PenFit fit = PenFitFor(c.W, c.H, c.Ratio);
        const std::string what = std::to_string(c.W) + "x" + std::to_string(c.H) + " at " + std::to_string(c.Ratio);
        EXPECT_EQ(fit.Width, c.Width) << what;
        EXPECT_EQ(fit.JitterStep, c.Step) << what;
    }
}

// At ratio 2 a point lands on the device pixels of the logical mapping, the
// jitter's step is 2 device pixels, and the logical grid keeps the point as
// ratio 1 has it.
TEST(Pen, PointsAtARatioUseItsPixelsAndStep) {
    struct Case { bool Screen; i32 X, Y; i32 PixelX, PixelY, LogicalX, LogicalY; };
    const Case cases[] = {{true, 320, 240, 640, 480, 320, 240}, {true, 3, 3, 6, 6, 3, 3},
                          {false, 101, 57, 202, 114, 101, 57}};
    for (const Case& c : cases) {
        FreshBackBuffer();
        CreateBackBuffer(640, 480, 2.0);
        FitPen(640, 480, 2.0);
        SetCamera(0, 0, 256);
        const auto j = JittersFrom(31, 2);
        if (c.Screen)
            MoveToScreen(c.X, c.Y);
        else
            MoveTo(c.X, c.Y);
        EXPECT_EQ(Pen.PenX, c.PixelX + 2 * j[0]) << c.X;
        EXPECT_EQ(Pen.PenY, c.PixelY + 2 * j[1]) << c.Y;
        EXPECT_EQ(Pen.LogicalX, c.LogicalX + j[0]) << c.X;
        EXPECT_EQ(Pen.LogicalY, c.LogicalY + j[1]) << c.Y;
    }
    FitPen(640, 480, 1.0);
}

// Whether a stroke stays inside is decided on the logical grid: at ratio 1.25
// a stroke whose end the jitter pushes just past the logical border is false,
// as at ratio 1, though its end still lies inside the device pixels (a chain
// that stops at the border stops at the same link at every ratio).
TEST(Pen, StrokeResultIsTheSameAtEveryRatio) {
    int pastLogicalOnly = 0, falseOnes = 0;
    for (u32 seed = 1; seed <= 60; ++seed) {
        bool results[2] = {};
        for (int at = 0; at < 2; ++at) {
            const double ratio = at == 0 ? 1.0 : 1.25;
            FreshBackBuffer();
            CreateBackBuffer(643, 480, ratio);
            FitPen(643, 480, ratio);
            SetCamera(0, 0, 256);
            SeedRandom(seed);
            MoveToScreen(300, 200);
            results[at] = LineToScreen(639, 300);
            if (at == 1 && Pen.LogicalX >= BackBuffer.LogicalWidth && Pen.PenX < BackBuffer.Width) ++pastLogicalOnly;
        }
        EXPECT_EQ(results[1], results[0]) << "seed " << seed;
        falseOnes += !results[0];
    }
    EXPECT_GT(pastLogicalOnly, 0) << "some end lies past the logical border only";
    EXPECT_GT(falseOnes, 0);
    FitPen(640, 480, 1.0);
}

TEST(Pen, JitterIsMinusOneZeroOrOneAndUsesTheGenerator) {
    SeedRandom(5);
    bool seen[3] = {};
    for (int i = 0; i < 300; ++i) {
        const i32 j = Jitter();
        ASSERT_GE(j, -1);
        ASSERT_LE(j, 1);
        seen[j + 1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    const auto expected = JittersFrom(5, 4);
    for (i32 e : expected) EXPECT_EQ(Jitter(), e);
}

// A stroke is two DrawLine halves through the jittered middle, with the random
// draws taken as end x, end y, middle x, middle y.
TEST(Pen, StrokeIsTwoHalvesThroughAJitteredMiddle) {
    struct Case { bool Screen; i32 FromX, FromY, ToX, ToY; };
    const Case cases[] = {{false, 100, 100, 300, 180}, {true, 50, 400, 51, 20}, {false, 600, 20, 10, 470}};
    u32 seed = 11;
    for (const Case& c : cases) {
        FreshBackBuffer(640, 480);
        SetCamera(0, 0, 256);
        SetPenColour(77);
        const auto j = JittersFrom(++seed, 6);
        if (c.Screen)
            MoveToScreen(c.FromX, c.FromY);
        else
            MoveTo(c.FromX, c.FromY);
        const bool r = c.Screen ? LineToScreen(c.ToX, c.ToY) : LineTo(c.ToX, c.ToY);
        const std::vector<std::uint8_t> drawn = BackBuffer.Bits;

        const i32 px = c.FromX + j[0], py = c.FromY + j[1];
        const i32 tx = c.ToX + j[2], ty = c.ToY + j[3];
        const i32 mx = (px + tx) / 2 + j[4], my = (py + ty) / 2 + j[5];
        EXPECT_EQ(Pen.PenX, tx);
        EXPECT_EQ(Pen.PenY, ty);
        EXPECT_TRUE(r);

        CreateBackBuffer(640, 480);
        DrawLine(px, py, mx, my, 4, 77);
        DrawLine(mx, my, tx, ty, 4, 77);
        EXPECT_EQ(drawn, BackBuffer.Bits) << c.FromX << "," << c.FromY << " -> " << c.ToX << "," << c.ToY;
    }
    SetPenColour(255);
}

TEST(Pen, StrokeLeavingTheBufferIsFalseAndDrawnToTheBorder) {
    FreshBackBuffer(640, 480);
    SetCamera(0, 0, 256);
    SeedRandom(3);
    MoveTo(100, 100);
    EXPECT_FALSE(LineTo(5000, 100));
    bool borderLit = false;
    for (int y = 95; y < 110; ++y) borderLit = borderLit || BackBuffer.Bits[y * 640 + 639] != 0;
    EXPECT_TRUE(borderLit);
    // Both ends inside but the middle outside cannot happen; a stroke wholly inside is true.
    MoveTo(100, 100);
    EXPECT_TRUE(LineTo(200, 300));
}

TEST(Pen, FramesOfTheSameDrawingWobble) {
    FreshBackBuffer(640, 480);
    SetCamera(0, 0, 256);
    SeedRandom(99);
    auto frame = [] {
        CreateBackBuffer(640, 480);
        MoveTo(100, 100);
        LineTo(300, 120);
        LineTo(320, 300);
        LineTo(90, 310);
        return BackBuffer.Bits;
    };
    const auto first = frame();
    const auto second = frame();
    EXPECT_NE(first, second);
    EXPECT_EQ(LitBackBuffer().empty(), false);
}

TEST(Pen, ExtremePointsAreHarmless) {
    FreshBackBuffer(64, 48);
    const i32 values[] = {INT32_MIN, -2000000000, -70000, 0, 70000, 2000000000, INT32_MAX};
    SeedRandom(1);
    for (i32 zoom : {256, INT32_MAX, INT32_MIN, -256, 0}) {
        SetCamera(INT32_MAX, INT32_MIN, zoom);
        for (i32 x : values)
            for (i32 y : values) {
                MoveTo(x, y);
                LineTo(y, x);
                MoveToScreen(x, y);
                LineToScreen(y, x);
            }
    }
    SetCamera(0, 0, 256);
    // A stroke far outside, ends and middle, draws nothing.
    CreateBackBuffer(64, 48);
    MoveToScreen(INT32_MAX / 64, 10);
    EXPECT_FALSE(LineToScreen(INT32_MAX / 64, 400));
    EXPECT_TRUE(LitBackBuffer().empty());
}

}  // namespace
}  // namespace pek
