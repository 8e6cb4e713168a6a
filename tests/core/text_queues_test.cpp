// The text queues: the pop curve, the floating ring, the banner pool, aging,
// clearing, drawing in world and screen space, and the number texts.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "text/sjis.h"
#include "text_test_support.h"

namespace pek {
namespace {

using namespace texttest;

// Each test starts from reset core state with the diagonal font, so every lit glyph shows where
// its cell lies; the glyph table is saved first and put back afterwards, so later suites keep the
// font they loaded.
class TextQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreState();
        saved = GlyphTable;
        DiagonalFont();
    }
    void TearDown() override { GlyphTable = saved; }
    GlyphTableState saved;
};

// The cases trace three phases at size 160. From age 32 to 16 the size grows as (32 - age) * size
// / 16. From 16 to 8 it shrinks as age * size / 16. Below 8 it grows again as (16 - age) * size /
// 16, so age 4 gives 12 * 10 = 120. At size 7 the division truncates: age 20 gives 84 / 16 = 5.
TEST(FloatingSize, PopsSwellsShrinksAndGrowsAgain) {
    struct Case {
        i32 Age, Size, Expected;
    };
    const Case cases[] = {
        {32, 160, 0},   {31, 160, 10},  {17, 160, 150}, {16, 160, 160}, {12, 160, 120},
        {9, 160, 90},   {8, 160, 80},   {4, 160, 120},  {1, 160, 150},  {16, 40, 40},
        {20, 7, 5},     {9, 7, 3},      {3, 7, 5},      {25, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatingSize(c.Age, c.Size), c.Expected) << "age " << c.Age << " size " << c.Size;
}

// The floating texts live in a ring of eight slots. The ninth post wraps to slot 0 and moves the
// next index to 1. Slots 1 to 7 keep texts 2 to 8 at the starting age of 32, since nothing has
// aged them.
TEST_F(TextQueueTest, NineFloatingTextsLeaveTheLastEight) {
    for (int i = 1; i <= 9; ++i) PostFloatingText(std::to_string(i), i * 10, 0, 40, 0);
    EXPECT_EQ(TextQueues.NextFloating, 1);
    EXPECT_EQ(TextQueues.Floating[0].Text, "9") << "the ninth replaces the first";
    EXPECT_EQ(TextQueues.Floating[0].X, 90);
    for (int slot = 1; slot < 8; ++slot) {
        EXPECT_EQ(TextQueues.Floating[static_cast<std::size_t>(slot)].Text, std::to_string(slot + 1));
        EXPECT_EQ(TextQueues.Floating[static_cast<std::size_t>(slot)].Age, 32);
    }
}

TEST_F(TextQueueTest, AFloatingTextRisesByItsSizeEachTickAndDriftsForThirtyTwoTicks) {
    PostFloatingText("ｱ"_sj, 230, 300, 160, 3);
    // f refers into slot 0, so each check reads the state left by the ticks before it.
    const FloatingText& f = TextQueues.Floating[0];
    // Rises per tick, ages 32..17: 0, 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 42, 46, 50, 54, 58.
    for (int i = 0; i < 16; ++i) AgeTexts();
    EXPECT_EQ(f.Age, 16);
    // 460 is the sum of the sixteen rises listed above; the drift is the last argument, 3, added
    // once a tick.
    EXPECT_EQ(f.Y, 300 - 460);
    EXPECT_EQ(f.X, 230 + 16 * 3);
    for (int i = 0; i < 16; ++i) AgeTexts();
    EXPECT_EQ(f.Age, 0);
    // After all 32 ticks the rises total 1201 and the drift 32 * 3 = 96.
    EXPECT_EQ(f.Y, 300 - 1201);
    EXPECT_EQ(f.X, 230 + 32 * 3);
    AgeTexts();
    EXPECT_EQ(f.Age, 0) << "a finished text no longer ages, rises or drifts";
    EXPECT_EQ(f.Y, 300 - 1201);
    EXPECT_EQ(f.X, 230 + 32 * 3);
}

TEST_F(TextQueueTest, FloatingTextsAreCentredAndPassThroughTheCamera) {
    PostFloatingText("ｱｱｱ"_sj, 300, 200, 40, 0);
    TextQueues.Floating[0].Age = 16;  // full size: cells of 40
    DrawTexts();
    // Three cells of 40 centred on 300: from 240 to 360.
    EXPECT_TRUE(DiagonalAt(LitBox(235, 280), 240, 200, 40));
    EXPECT_TRUE(DiagonalAt(LitBox(320, 365), 320, 200, 40));
    EXPECT_FALSE(LitBox(0, 235).Any);
    EXPECT_FALSE(LitBox(365).Any);

    ClearPixels();
    // Zoom 256 keeps world units as pixels, so the camera only shifts the row: its left edge at
    // 240 lands at screen x 40, and y 200 lands at 100.
    SetCamera(200, 100, 256);
    DrawTexts();
    EXPECT_TRUE(DiagonalAt(LitBox(35, 80), 40, 100, 40)) << "world x 240 with the camera at 200";

}

TEST_F(TextQueueTest, BannersAreDrawnOnTheScreenWhateverTheCamera) {
    // This camera is far off and zoomed in, yet the banner still lands at its own (20, 40) in
    // cells of 64.
    SetCamera(500, 300, 1024);
    PostBanner("ｱ"_sj, 20, 40, 64, 5);
    DrawTexts();
    EXPECT_TRUE(DiagonalAt(LitBox(), 20, 40, 64));
}

TEST_F(TextQueueTest, ALifeOneBannerIsDrawnInOneFrameOnly) {
    // After a reset the first banner goes to slot 1. One tick takes its life from 1 to 0, and a
    // banner at life 0 is not drawn.
    PostBanner("ｱ"_sj, 20, 40, 64, 1);
    DrawTexts();
    EXPECT_TRUE(LitBox().Any);
    ClearPixels();
    AgeTexts();
    DrawTexts();
    EXPECT_FALSE(LitBox().Any);
    EXPECT_EQ(TextQueues.Banners[1].Life, 0);
}

TEST_F(TextQueueTest, AFullBannerPoolDropsNewBannersUntilASlotIsFree) {
    // Posting searches from the slot after the last one used and wraps round. Banners 0 to 30 fill
    // slots 1 to 31, and banner 31 takes slot 0.
    for (int i = 0; i < 32; ++i) PostBanner(std::to_string(i), 0, i, 32, i == 9 ? 2 : 100);
    // The first banner went to slot 1, the tenth (life 2) to slot 10.
    EXPECT_EQ(TextQueues.Banners[1].Text, "0");
    EXPECT_EQ(TextQueues.Banners[10].Text, "9");
    EXPECT_EQ(TextQueues.Banners[0].Text, "31");

    PostBanner("ｱｱ"_sj, 0, 0, 32, 100);
    EXPECT_TRUE(LiveBanners("ｱｱ"_sj).empty()) << "the 33rd banner is dropped";

    AgeTexts();
    AgeTexts();
    EXPECT_EQ(TextQueues.Banners[10].Life, 0);
    // After two ticks, slot 10 is the only free slot, so the next post takes it with every field
    // and fills the pool again.
    PostBanner("ｲｲ"_sj, 5, 6, 7, 8);
    const Banner& reused = TextQueues.Banners[10];
    EXPECT_EQ(reused.Text, std::string("ｲｲ"_sj));
    EXPECT_EQ(reused.X, 5);
    EXPECT_EQ(reused.Y, 6);
    EXPECT_EQ(reused.Size, 7);
    EXPECT_EQ(reused.Life, 8);
    EXPECT_EQ(LiveBannerCount(), 32);
}

TEST_F(TextQueueTest, ClearTextsEndsEveryTextButKeepsIndicesAndTexts) {
    PostFloatingText("ｱ"_sj, 0, 0, 40, 0);
    PostFloatingText("ｲ"_sj, 0, 0, 40, 0);
    PostBanner("ｳ"_sj, 0, 0, 40, BannerForever);
    PostBanner("ｴ"_sj, 0, 0, 40, 3);
    for (int i = 0; i < 100; ++i) AgeTexts();
    EXPECT_EQ(TextQueues.Banners[1].Life, BannerForever - 100) << "a pause banner stays";

    ClearTexts();
    for (const FloatingText& f : TextQueues.Floating) EXPECT_EQ(f.Age, 0);
    for (const Banner& b : TextQueues.Banners) EXPECT_EQ(b.Life, 0);
    // These indices come from the two floating posts and the banners in slots 1 and 2. Clearing
    // zeroes only the ages and lives.
    EXPECT_EQ(TextQueues.NextFloating, 2);
    EXPECT_EQ(TextQueues.LastBanner, 2);
    EXPECT_EQ(TextQueues.Floating[1].Text, std::string("ｲ"_sj));
    DrawTexts();
    EXPECT_FALSE(LitBox().Any);

    AgeTexts();
    EXPECT_EQ(TextQueues.Floating[0].Age, 0) << "aging never takes a cleared text below 0";
    EXPECT_EQ(TextQueues.Banners[1].Life, 0);
}

// INT32_MIN has no positive counterpart in 32 bits, so its case checks that the text is formed
// without overflow.
TEST(NumberTexts, DecimalText) {
    const std::pair<i32, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {-7, "-7"}, {20000, "20000"}, {100000, "100000"},
        {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DecimalText(value), text) << value;
}

// The sign is dropped and the magnitude is taken modulo 1000, padded to three digits. For example,
// -1234 gives 234, and INT32_MIN's magnitude 2147483648 gives 648.
TEST(NumberTexts, ThreeDigitsKeepsTheLastThreeDigitsOfTheMagnitude) {
    const std::pair<i32, const char*> cases[] = {
        {0, "000"},    {5, "005"},     {42, "042"},     {999, "999"},  {1000, "000"},
        {25400, "400"}, {123456, "456"}, {-5, "005"},   {-1234, "234"}, {INT32_MIN, "648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ThreeDigits(value), text) << value;
}

}  // namespace
}  // namespace pek
