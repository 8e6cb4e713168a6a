// The ramp, the remap table, the back buffer's size rules and its tile
// account: the clear of only the drawn tiles and the changed tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/random.h"
#include "render/backbuffer.h"
#include "render/line.h"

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

// At a device pixel ratio the buffer has the client's device pixels (to the
// nearest, the width then cut to a multiple of 4); the logical grid is the
// buffer the same client gets at ratio 1.
TEST(BackBufferSize, HoldsTheDevicePixelsOfTheClient) {
    struct Case { i32 ClientW, ClientH; double Ratio; i32 W, H; };
    const Case cases[] = {{640, 480, 2, 1280, 960},      {1280, 800, 2, 2560, 1600}, {640, 480, 1.25, 800, 600},
                          {643, 481, 1.25, 804, 601},    {643, 481, 1.5, 964, 722},  {641, 3, 3, 1920, 9},
                          {152, 112, 1, 152, 112},       {76, 56, 2, 152, 112},      {3, 10, 2, 4, 20},
                          {0, 0, 2, 0, 0},               {640, 480, 0, 640, 480},    {640, 480, -2, 640, 480}};
    for (const Case& c : cases) {
        CreateBackBuffer(c.ClientW, c.ClientH, c.Ratio);
        const std::string what = std::to_string(c.ClientW) + "x" + std::to_string(c.ClientH) + " at " +
                                 std::to_string(c.Ratio);
        EXPECT_EQ(BackBuffer.Width, c.W) << what;
        EXPECT_EQ(BackBuffer.Height, c.H) << what;
        EXPECT_EQ(BackBuffer.Bits.size(), static_cast<std::size_t>(c.W) * c.H) << what;
        EXPECT_EQ(BackBuffer.TilesWide, (c.W + 15) / 16) << what;
        EXPECT_EQ(BackBuffer.LogicalWidth, std::max(c.ClientW, 0) & ~3) << what;
        EXPECT_EQ(BackBuffer.LogicalHeight, std::max(c.ClientH, 0)) << what;
    }
    CreateBackBuffer(640, 480);
    EXPECT_EQ(BackBuffer.Ratio, 1.0);
}

TEST(BackBufferSize, RecreatingGivesAClearedBuffer) {
    CreateBackBuffer(8, 2);
    BackBuffer.Bits.assign(BackBuffer.Bits.size(), 200);
    CreateBackBuffer(12, 3);
    ASSERT_EQ(BackBuffer.Bits.size(), 36u);
    for (auto b : BackBuffer.Bits) EXPECT_EQ(b, 0);
}

TEST(BackBufferTiles, CountCoversTheCutEdges) {
    struct Case { i32 ClientW, ClientH, TilesWide, TilesHigh; };
    const Case cases[] = {{640, 480, 40, 30}, {643, 481, 40, 31}, {1921, 1080, 120, 68}, {20, 15, 2, 1},
                          {3, 10, 0, 1}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        CreateBackBuffer(c.ClientW, c.ClientH);
        EXPECT_EQ(BackBuffer.TilesWide, c.TilesWide) << c.ClientW;
        EXPECT_EQ(BackBuffer.TilesHigh, c.TilesHigh) << c.ClientH;
        EXPECT_EQ(BackBuffer.Drawn.size(), static_cast<std::size_t>(c.TilesWide) * c.TilesHigh);
    }
}

// Frames of random strokes, cleared the cheap way, against the same frames
// cleared whole: every clear leaves only the clear value, and every pixel that
// differs from the frame before lies in a tile reported changed.
TEST(BackBufferTiles, ClearingDrawnTilesEqualsAWholeClearAndChangesAreReported) {
    SeedRandom(99);
    for (const auto& size : {std::pair{643, 481}, std::pair{1000, 90}, std::pair{24, 24}}) {
        SetUpPalette();
        CreateBackBuffer(size.first, size.second);
        const int w = BackBuffer.Width, h = BackBuffer.Height;
        std::vector<std::uint8_t> before = BackBuffer.Bits;
        for (int frame = 0; frame < 60; ++frame) {
            const std::uint8_t value = frame < 40 ? 3 : 7;  // a change of clear value clears all
            ClearBackBuffer(value);
            ASSERT_TRUE(std::all_of(BackBuffer.Bits.begin(), BackBuffer.Bits.end(),
                                    [&](std::uint8_t b) { return b == value; }))
                << "frame " << frame;
            const int strokes = RandInt(30);
            for (int i = 0; i < strokes; ++i)
                DrawLine(RandInt(w + 40) - 20, RandInt(h + 40) - 20, RandInt(w + 40) - 20, RandInt(h + 40) - 20,
                         RandInt(10), 100 + RandInt(100));  // up to the pen of a screen scaled by 2
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * w + x;
                    if (BackBuffer.Bits[i] == before[i]) continue;
                    ASSERT_TRUE(TileChanged(static_cast<std::size_t>(y / TileSize) * BackBuffer.TilesWide +
                                            x / TileSize))
                        << "frame " << frame << " pixel " << x << "," << y;
                }
            before = BackBuffer.Bits;
        }
    }
}

TEST(BackBufferTiles, AFreshBufferAndMarkedWritesAreClearedWhole) {
    CreateBackBuffer(64, 32);
    std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{200});  // as if drawn all over
    ClearBackBuffer(0);  // a fresh buffer's first clear covers all of it
    EXPECT_EQ(std::count(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), 0), 64 * 32);
    ClearBackBuffer(0);
    BackBuffer.Bits[5] = 200;  // written outside the rasteriser, and said so
    MarkAllDrawn();
    ClearBackBuffer(0);
    EXPECT_EQ(BackBuffer.Bits[5], 0);
    for (std::size_t i = 0; i < BackBuffer.Drawn.size(); ++i) EXPECT_TRUE(TileChanged(i)) << i;
    ClearBackBuffer(0);  // nothing drawn since: nothing changed
    for (std::size_t i = 0; i < BackBuffer.Drawn.size(); ++i) EXPECT_FALSE(TileChanged(i)) << i;
}

}  // namespace
}  // namespace pek
