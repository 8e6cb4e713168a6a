// One frame: the whole back buffer is cleared to ramp colour 0 (through the
// remap table), then the scene and its texts are drawn over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "loop/scenes.h"
#include "render/backbuffer.h"
#include "render/pen.h"
#include "text/glyphs.h"
#include "text/sjis.h"
#include "text/texts.h"

namespace pek {
namespace {

class ShellPaintTest : public ::testing::Test {
protected:
    static constexpr std::uint8_t ClearPixel = 9;
    static constexpr std::uint8_t Stale = 0xAB;

    void SetUp() override {
        SetUpPalette();
        BackBuffer.RemapTable[0] = ClearPixel;  // shows that the clear goes through the table
        CreateBackBuffer(643, 480);
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), Stale);
        Scenes = SceneState{};
        SetScene(17);  // no routines: only the texts draw
        ClearTexts();
        SetCamera(0, 0, 256);
        SetPenColour(255);
        // Every glyph one diagonal stroke, whatever character maps to it.
        for (auto& g : GlyphTable.Glyphs) {
            g = {};
            g[0] = {0, 0};
            g[1] = {200, 200};
            g[2] = {RecordEnd, 0};
        }
    }
    void TearDown() override {
        ClearTexts();
        Scenes = SceneState{};
        GlyphTable = GlyphTableState{};
        SetUpPalette();
    }

    std::size_t Count(std::uint8_t pixel) const {
        return static_cast<std::size_t>(std::count(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), pixel));
    }
};

TEST_F(ShellPaintTest, AnEmptySceneIsOnlyTheBackground) {
    PaintFrame();
    EXPECT_EQ(BackBuffer.Width, 640);
    EXPECT_EQ(Count(ClearPixel), BackBuffer.Bits.size());
}

TEST_F(ShellPaintTest, TextsAreDrawnOverTheClearedPicture) {
    PostBanner("ﾃｽﾄ"_sj, 100, 100, 64, BannerForever);
    PaintFrame();
    EXPECT_EQ(Count(Stale), 0u);
    EXPECT_GT(Count(255), 0u);
    EXPECT_EQ(Count(ClearPixel) + Count(255), BackBuffer.Bits.size());
}

}  // namespace
}  // namespace pek
