// Player names between the window system (UTF-8) and the table files (CP932).
#include <gtest/gtest.h>

#include <string>

#include "scores/hiscore.h"

namespace pek {
namespace {

// Each case pairs a UTF-8 name with the bytes expected in the table file. Every character without
// a CP932 form becomes exactly one '?', and so does every invalid byte, cut-off sequence or
// encoded surrogate. The text on either side is kept.
TEST(ScoreNames, Utf8ToCp932) {
    struct Case {
        const char* what;
        std::string utf8;
        std::string cp932;
    } cases[] = {
        {"hiragana", "ぺけた", "\x82\xd8\x82\xaf\x82\xbd"},
        {"half-width katakana", "ﾍﾟｹﾀ", "\xcd\xdf\xb9\xc0"},
        {"ASCII", "Peke 99!", "Peke 99!"},
        {"empty", "", ""},
        {"kanji and full-width", "点Ａ", "\x93\x5f\x82\x60"},
        {"emoji has no CP932 form", "😀", "?"},
        {"one ? per unmappable character", "a😀é b", "a?? b"},
        {"invalid byte", "a\xff" "b", "a?b"},
        {"cut-off sequence at the end", "ab\xe3\x81", "ab?"},
        {"cut-off sequence in the middle", "\xe3\x81" "x", "?x"},
        {"encoded surrogate", "\xed\xa0\x80" "z", "?z"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameFromUtf8(c.utf8), c.cp932) << c.what;
}

// In the other direction, a lead byte with no usable trail byte becomes one '?', whether it ends
// the input or is followed by a byte that cannot trail it. The byte after it is then read on its
// own, so the newline and the 'C' survive.
TEST(ScoreNames, Cp932ToUtf8) {
    struct Case {
        const char* what;
        std::string cp932;
        std::string utf8;
    } cases[] = {
        {"hiragana", "\x82\xd8\x82\xaf\x82\xbd", "ぺけた"},
        {"half-width katakana", "\xcd\xdf\xb9\xc0", "ﾍﾟｹﾀ"},
        {"the default name", "---", "---"},
        {"lone lead byte at the end", "AB\x82", "AB?"},
        {"lead byte before a byte that cannot follow it", "\x82\x0a" "C", "?\nC"},
    };
    for (const Case& c : cases) EXPECT_EQ(NameToUtf8(c.cp932), c.utf8) << c.what;
}

// Names made only of characters with CP932 forms must come back byte for byte after both
// conversions.
TEST(ScoreNames, RoundTrip) {
    for (const std::string name : {"ぺけた", "ﾍﾟｹﾀｸﾝ", "ぺけたｸﾝ No.1", "漢字かなｶﾅ"})
        EXPECT_EQ(NameToUtf8(NameFromUtf8(name)), name);
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// NameFromUtf8 keeps at most 255 bytes and never splits a double-byte character. 150 hiragana make
// 300 bytes; 127 whole ones fit, giving 254 bytes. One leading single byte lets 127 more fit after
// it, giving 255.
TEST(ScoreNames, CutTo255BytesWithoutSplittingACharacter) {
    const std::string hiragana150 = Repeat("あ", 150);  // 300 bytes in CP932
    struct Case {
        const char* what;
        std::string utf8;
        std::size_t bytes;
    } cases[] = {
        {"double-byte only: an even 254", hiragana150, 254},
        {"one single byte first: 255", "x" + hiragana150, 255},
        {"single-byte only", std::string(300, 'p'), 255},
        {"half-width katakana are single bytes", Repeat("ｱ", 300), 255},
        {"exactly 255 stays whole", std::string(253, 'q') + "あ", 255},
    };
    for (const Case& c : cases) {
        const std::string cut = NameFromUtf8(c.utf8);
        EXPECT_EQ(cut.size(), c.bytes) << c.what;
        // The cut name is a prefix of the full conversion and converts back cleanly.
        EXPECT_EQ(NameToUtf8(cut), c.utf8.substr(0, NameToUtf8(cut).size())) << c.what;
        EXPECT_EQ(NameToUtf8(cut).find('?'), std::string::npos) << c.what;
    }
}

}  // namespace
}  // namespace pek
