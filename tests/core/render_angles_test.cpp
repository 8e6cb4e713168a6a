// The angle tables' values, AngleOf in every octant and Rotate's rounding.
#include <gtest/gtest.h>

#include <climits>

#include "render/angles.h"

namespace pek {
namespace {

class Angles : public ::testing::Test {
protected:
    // Every test reads the shared tables, so they are built once for the suite before any test
    // runs.
    static void SetUpTestSuite() { BuildAngleTables(); }
};

TEST_F(Angles, TableSamples) {
    struct Case { int Index; i32 Value; };
    // A full turn is 1024 steps and the amplitude is 256: index 256 is a quarter turn, where sin
    // is 256, and 128, an eighth, gives 181, which is 256 times 0.7071 truncated.
    const Case sines[] = {{0, 0},     {1, 2},     {64, 98},   {104, 153}, {128, 181}, {256, 256},
                          {313, 240}, {512, 0},   {768, -256}, {1023, -2}};
    for (const Case& c : sines) EXPECT_EQ(AngleTables.Sin[c.Index], c.Value) << "sin " << c.Index;
    const Case cosines[] = {{0, 256}, {64, 237}, {255, 2}, {256, 0}, {257, -2}, {512, -256}, {768, 0}};
    for (const Case& c : cosines) EXPECT_EQ(AngleTables.Cos[c.Index], c.Value) << "cos " << c.Index;
    // Atan is read at indices 0 through 256, so it has 257 entries; index 256 maps to 128, an
    // eighth of the 1024-step turn.
    const Case atans[] = {{0, 0}, {1, 1}, {128, 76}, {255, 128}, {256, 128}};
    for (const Case& c : atans) EXPECT_EQ(AngleTables.Atan[c.Index], c.Value) << "atan " << c.Index;
}

TEST_F(Angles, TablesStayInRangeAndAtanNeverDecreases) {
    for (int a = 0; a < 1024; ++a) {
        EXPECT_LE(std::abs(AngleTables.Sin[a]), 256);
        EXPECT_LE(std::abs(AngleTables.Cos[a]), 256);
    }
    for (int i = 1; i <= 256; ++i) EXPECT_GE(AngleTables.Atan[i], AngleTables.Atan[i - 1]) << i;
}

TEST_F(Angles, LookupKeepsTheLowTenBits) {
    // Only the low ten bits of the angle are used: 1024 + 64 reduces to 64, -1 to 1023, and
    // INT32_MIN + 64 to 64, because INT32_MIN's low ten bits are 0.
    EXPECT_EQ(SinOf(1024 + 64), 98);
    EXPECT_EQ(SinOf(-1), -2);
    EXPECT_EQ(CosOf(INT32_MIN + 64), 237);
}

TEST_F(Angles, AngleOfEveryDirection) {
    struct Case { i32 X, Y, Angle; };
    // The axis cases show that angle 0 points up the screen (negative Y) and that angles grow
    // clockwise, with 256 pointing right, 512 down and 768 left.
    const Case cases[] = {
        {0, -5, 0},     {5, 0, 256},    {0, 5, 512},    {-5, 0, 768},    // axes
        {5, -5, 128},   {5, 5, 384},    {-5, 5, 640},   {-5, -5, 896},   // diagonals
        {0, 0, 0},      {-1, -500, 0},                                   // 1024 - 0 wraps
        {10, -20, 76},  {20, -10, 180}, {20, 10, 332},  {10, 20, 436},   // the eight rows
        {-10, 20, 588}, {-20, 10, 692}, {-20, -10, 844}, {-10, -20, 948},
        {INT32_MIN, 0, 768}, {0, INT32_MIN, 0}, {INT32_MAX, INT32_MIN, 128}, {INT32_MIN, INT32_MIN, 896},
    };
    for (const Case& c : cases) EXPECT_EQ(AngleOf(c.X, c.Y), c.Angle) << c.X << ", " << c.Y;
}

TEST_F(Angles, RotateDividesEachProductApart) {
    struct Case { i32 X, Y, Angle, RX, RY; };
    const Case cases[] = {
        {10, 0, 256, 0, 10},     // clockwise on screen: right turns to down
        {0, -10, 256, 10, 0},
        {10, 0, 512, -10, 0},
        {1, 1, 128, 0, 0},       // 181/256 + 181/256: 0 + 0, not 362/256 = 1
        {-3, 5, 64, -3, 3},      // -711/256 is -2 (toward zero), minus 490/256 = 1
        {8388607, -8388607, 512, -8388607, 8388607},  // the largest exact products
        {INT32_MAX, 0, 0, -1, 0},                     // INT32_MAX * 256 wraps to -256
    };
    for (const Case& c : cases) {
        const Rotated r = Rotate(c.X, c.Y, c.Angle);
        EXPECT_EQ(r.X, c.RX) << c.X << "," << c.Y << " by " << c.Angle;
        EXPECT_EQ(r.Y, c.RY) << c.X << "," << c.Y << " by " << c.Angle;
    }
}

TEST_F(Angles, RotatingStraightUpPointsAlongTheAngle) {
    // Rotating the straight-up vector (0, -1000) by a should give a vector whose AngleOf is a
    // again; the length of 1000 keeps the rounding error to about one step.
    for (i32 a = 0; a < 1024; a += 8) {
        const Rotated r = Rotate(0, -1000, a);
        // Masking with 1023 turns a result one step below a into 1023, so the check allows a
        // difference of one step either way.
        const i32 off = (AngleOf(r.X, r.Y) - a) & 1023;
        EXPECT_TRUE(off <= 1 || off == 1023) << a;
    }
}

}  // namespace
}  // namespace pek
