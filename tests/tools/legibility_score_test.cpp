// The scoring of OCR readings in peklegible: what a program text should read
// as, how the engine's output is folded, and how characters read right,
// misread, missed and invented are counted.
#include "legibility_score.h"

#include <gtest/gtest.h>

#include "text/sjis.h"

namespace pek {
namespace {

struct ReadingCase {
    const char* Utf8;      // the program text as written in the source
    const char* Expected;  // what a reader should read
};

TEST(LegibilityScore, ExpectedReadingOfProgramTexts) {
    const ReadingCase cases[] = {
        {"ｼﾗﾚｻﾞﾙ5ｼｭｷｮｳｷﾞ", "しられざる5しゅきょうぎ"},  // voiced marks join, small kana, a digit
        {"ﾍﾟｹﾀｸﾝhi", "ぺけたくんhi"},                    // the semi-voiced mark
        {"ﾊﾊﾞﾊﾟﾋﾋﾞﾋﾟﾌﾌﾞﾌﾟﾍﾍﾞﾍﾟﾎﾎﾞﾎﾟ", "はばぱひびぴふぶぷへべぺほぼぽ"},
        {"ﾂﾂﾞﾃﾞﾄﾞｯ", "つづでどっ"},                      // つ's voiced form lies after っ
        {"ｳﾞｰｦ", "ゔーを"},
        {"ﾅﾞｱﾟ", "な゛あ゜"},                            // a mark no kana takes stays a mark
    };
    for (const ReadingCase& c : cases)
        EXPECT_EQ(EncodeUtf8(ExpectedReading(Utf8ToSjisText(c.Utf8))), c.Expected) << c.Utf8;
}

TEST(LegibilityScore, FoldingDropsBlanksAndJoinsLookAlikes) {
    EXPECT_EQ(EncodeUtf8(FoldReading(DecodeUtf8("す 一 ぱ一\n"))), "すーぱー");
    EXPECT_EQ(EncodeUtf8(FoldReading(DecodeUtf8("ペけたくんｈｉ　２５６"))), "ぺけたくんhi256");
    // Kana drawn differently stay apart: a small kana read as a large one is a misreading.
    EXPECT_EQ(EncodeUtf8(FoldReading(DecodeUtf8("ツやゆ"))), "ツやゆ");
}

// The Latin hand draws capitals only: the case read carries nothing, blanks
// are layout, and typographic quotes and dashes are the marks drawn.
TEST(LegibilityScore, EnglishReadingsIgnoreCaseBlanksAndTypography) {
    EXPECT_EQ(EncodeUtf8(ExpectedEnglishReading("It's 12.3 km!")), "IT'S12.3KM!");
    struct Case {
        const char* Read;
        const char* Folded;
    };
    const Case cases[] = {
        {"Press F3  to go on\n", "PRESSF3TOGOON"},
        {"IT\u2019S \u201cGO\u201d", "IT'S\"GO\""},
        {"A\u2014B \u2013 C", "A-B-C"},
        {"\uff21\uff22\uff43 \uff11", "ABC1"},
        {"\u00e9t\u00e9", "\u00e9T\u00e9"},  // letters the hand lacks stay what they are
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeUtf8(FoldEnglishReading(DecodeUtf8(c.Read))), c.Folded) << c.Read;
}

TEST(LegibilityScore, CountsRightMisreadMissedAndInvented) {
    struct Case {
        const char* Expected;
        const char* Read;
        int Right, Edits;
    };
    const Case cases[] = {
        {"しゅきょうぎ", "しゅきょうぎ", 6, 0},
        {"しゅきょうぎ", "しゆきようぎ", 4, 2},    // two small kana read large
        {"しゅきょうぎ", "しきうぎ", 4, 2},        // two missed
        {"しゅきょうぎ", "しゅ。きょうぎ", 6, 1},  // one invented
        {"あと", "", 0, 2},
        {"あと", "人人人人あと人人人人", 2, 8},   // inventions can outweigh the text
    };
    for (const Case& c : cases) {
        const ReadingScore s = ScoreReading(DecodeUtf8(c.Expected), DecodeUtf8(c.Read));
        EXPECT_EQ(s.Expected, static_cast<int>(DecodeUtf8(c.Expected).size())) << c.Read;
        EXPECT_EQ(s.Right, c.Right) << c.Read;
        EXPECT_EQ(s.Edits, c.Edits) << c.Read;
    }
    // The share never goes below nothing, however much is invented.
    EXPECT_EQ(ScoreReading(DecodeUtf8("あと"), DecodeUtf8("人人人人あと人人人人")).Share(), 0.0);
}

TEST(LegibilityScore, ConfusionsNameWhatWasReadInstead) {
    ReadingScore total = ScoreReading(DecodeUtf8("ぱた"), DecodeUtf8("ばた"));
    total.Add(ScoreReading(DecodeUtf8("ぱ"), DecodeUtf8("ば")));
    total.Add(ScoreReading(DecodeUtf8("たん"), DecodeUtf8("ん")));
    EXPECT_EQ(total.Expected, 5);
    EXPECT_EQ(total.Right, 2);
    EXPECT_EQ(total.Edits, 3);
    EXPECT_EQ((total.Confusions[{U"ぱ", U"ば"}]), 2);
    EXPECT_EQ((total.Confusions[{U"た", U""}]), 1);
    EXPECT_EQ(total.Confusions.size(), 2u);
    EXPECT_NEAR(total.Share(), 2.0 / 5.0, 1e-9);
    EXPECT_NEAR(ScoreReading(DecodeUtf8("ぱたん"), DecodeUtf8("ばたん")).Share(), 2.0 / 3.0, 1e-9);
}

}  // namespace
}  // namespace pek
