/*
 * Checks that the seeded random generator gives reproducible, in-range draws, that a time-of-day
 * seed is built correctly, that the 32-bit arithmetic helpers wrap instead of overflowing, and
 * that compile-time and run-time conversion between UTF-8 and Shift JIS text agree.
 */
#include <gtest/gtest.h>

#include "base/int32.h"
#include "base/random.h"
#include "text/sjis.h"

namespace pek {
namespace {

TEST(Random, DrawsAreTheHighHalfOfTheProductWithTheNextSeed) {
    SeedRandom(1);
    EXPECT_EQ(RandInt(100), 3);
    EXPECT_EQ(RandInt(3), 2);
    EXPECT_EQ(RandInt(1024), 207);
    EXPECT_EQ(RandInt(32), 8);
    SeedRandom(1);
    EXPECT_EQ(RandInt(100), 3) << "a seed reproduces the sequence";
}

TEST(Random, SeedFromTimeOfDay) {
    // Hours, minutes, seconds and milliseconds fold into milliseconds since midnight: 13*3600000 +
    // 45*60000 + 30*1000 + 250 = 49530250.
    EXPECT_EQ(SeedFromTimeOfDay(13, 45, 30, 250), 49530250u);
    EXPECT_EQ(SeedFromTimeOfDay(0, 0, 0, 0), 0u);
}

TEST(Random, StaysInRange) {
    SeedRandom(12345);
    for (int i = 0; i < 10000; ++i) {
        const i32 v = RandInt(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    // A bound of 0 returns 0 rather than failing.
    EXPECT_EQ(RandInt(0), 0);
}

TEST(Int32, WrapsInsteadOfOverflowing) {
    EXPECT_EQ(WrapAdd(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(WrapMul(65536, 65536), 0);
    EXPECT_EQ(WrapSub(INT32_MIN, 1), INT32_MAX);
    // INT32_MIN / -1 would overflow, so SafeDiv returns INT32_MIN, the wrapped result; a zero
    // divisor gives 0.
    EXPECT_EQ(SafeDiv(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(SafeDiv(7, 0), 0);
    // Division truncates toward zero, so -7 / 2 is -3, not -4.
    EXPECT_EQ(SafeDiv(-7, 2), -3);
    EXPECT_EQ(UAbs(INT32_MIN), 2147483648u);
}

TEST(SjisText, CompileTimeAndRunTimeConversionAgree) {
    constexpr auto logo = "ﾍﾟｹﾀｸﾝ"_sj;
    const std::string_view v = logo;
    // Each halfwidth katakana becomes one byte, so six characters give six bytes.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(v[0]), 0xCD);  // ﾍ
    EXPECT_EQ(static_cast<unsigned char>(v[1]), 0xDF);  // ﾟ
    EXPECT_EQ(Utf8ToSjisText("ﾍﾟｹﾀｸﾝ"), std::string(v));
    EXPECT_EQ(SjisTextToUtf8(v), "ﾍﾟｹﾀｸﾝ");
    EXPECT_EQ(std::string_view("256ｼｮｸ"_sj), "256\xBC\xAE\xB8");
    EXPECT_EQ(Utf8ToSjisText("aあb"), "a?b") << "a character outside the set becomes ?";
}

}  // namespace
}  // namespace pek
