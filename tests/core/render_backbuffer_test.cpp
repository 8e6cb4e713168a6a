// The ramp, the remap table and the back buffer's size rules.
#include <gtest/gtest.h>

#include "render/backbuffer.h"

namespace pek {
namespace {

TEST(Ramp, IsTheBlueTintedGreyScale) {
    SetUpPalette();
    struct Case { int Index; int Blue, Green, Red; };
    const Case cases[] = {{0, 96, 0, 0},       // one more blue than the formula's 95
                          {1, 96, 1, 1},     {2, 96, 2, 2},       {100, 158, 100, 100},
                          {128, 175, 128, 128}, {254, 254, 254, 254}, {255, 255, 255, 255}};
    for (const Case& c : cases) {
        const RampEntry& e = BackBuffer.Ramp[c.Index];
        EXPECT_EQ(e.Blue, c.Blue) << c.Index;
        EXPECT_EQ(e.Green, c.Green) << c.Index;
        EXPECT_EQ(e.Red, c.Red) << c.Index;
        EXPECT_EQ(e.Reserved, 0) << c.Index;
    }
    EXPECT_EQ(RampArgb(0), 0xFF000060u);
    EXPECT_EQ(RampArgb(128), 0xFF8080AFu);
    EXPECT_EQ(RampArgb(255), 0xFFFFFFFFu);
}

TEST(Ramp, BlueNeverFallsBelowGreenAndGrowsWithTheIndex) {
    SetUpPalette();
    for (int i = 1; i < 256; ++i) {
        EXPECT_GE(BackBuffer.Ramp[i].Blue, BackBuffer.Ramp[i].Green) << i;
        EXPECT_GE(BackBuffer.Ramp[i].Blue, BackBuffer.Ramp[i - 1].Blue) << i;
    }
}

TEST(Ramp, TrueColourDisplayUsesTheIdentityRemap) {
    BackBuffer.RemapTable.fill(9);
    BackBuffer.PaletteMode = true;
    SetUpPalette();
    EXPECT_FALSE(BackBuffer.PaletteMode);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(BackBuffer.RemapTable[i], i);
}

TEST(BackBufferSize, WidthIsCutToAMultipleOfFour) {
    struct Case { i32 ClientW, ClientH, W, H; };
    const Case cases[] = {{643, 480, 640, 480}, {640, 480, 640, 480}, {800, 600, 800, 600},
                          {1921, 1080, 1920, 1080}, {3, 10, 0, 10}, {4, 1, 4, 1},
                          {-5, -7, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        CreateBackBuffer(c.ClientW, c.ClientH);
        EXPECT_EQ(BackBuffer.Width, c.W) << c.ClientW;
        EXPECT_EQ(BackBuffer.Height, c.H) << c.ClientH;
        EXPECT_EQ(BackBuffer.Bits.size(), static_cast<std::size_t>(c.W) * c.H) << c.ClientW << "x" << c.ClientH;
    }
}

TEST(BackBufferSize, RecreatingGivesAClearedBuffer) {
    CreateBackBuffer(8, 2);
    BackBuffer.Bits.assign(BackBuffer.Bits.size(), 200);
    CreateBackBuffer(12, 3);
    ASSERT_EQ(BackBuffer.Bits.size(), 36u);
    for (auto b : BackBuffer.Bits) EXPECT_EQ(b, 0);
}

}  // namespace
}  // namespace pek
