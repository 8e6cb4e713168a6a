// Drawn texts in two languages: the English rendition takes exactly the
// random draws of the Japanese one, whatever the glyph, size and place; the
// Japanese is drawn as it always was; the English stands where its alignment
// says and is fitted into the picture; the queues carry both renditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_fixtures.h"
#include "text/latin.h"
#include "lang/language.h"
#include "text/renditions.h"
#include "text/sjis.h"
#include "text_test_support.h"

namespace pek {
namespace {

using namespace texttest;

class RenditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreState();
        savedGlyphs = GlyphTable;
        savedLatin = LatinTable;
        ASSERT_EQ(LoadGlyphFont("hira.ldt"), LoadResult::Ok);
        ASSERT_EQ(LoadLatinFont("latin.ldt"), LoadResult::Ok);
    }
    void TearDown() override {
        GlyphTable = savedGlyphs;
        LatinTable = savedLatin;
        Language = LanguageState{};
        SetCamera(0, 0, 256);
    }
    GlyphTableState savedGlyphs;
    LatinTableState savedLatin;
};

// Every character the glyph font draws, alone (a mark after the kana it goes
// over), a byte it has no glyph for, and a few whole program texts.
std::vector<std::string> JapaneseTexts() {
    std::vector<std::string> texts{" "};
    for (int c = 0; c < 256; ++c) {
        const GlyphMapping m = MapCharacter(static_cast<unsigned char>(c));
        if (m.Placement == GlyphPlacement::Empty) continue;
        texts.push_back(m.Placement == GlyphPlacement::Mark ? std::string("ﾊ"_sj) + char(c)
                                                             : std::string(1, char(c)));
    }
    for (const std::string& t : {"ｴﾌ3ｦｵｽﾄﾂﾂﾞｹﾗﾚﾙ"_sj.str(), "ｷﾞｬｸﾌｱｲﾔｰ"_sj.str(), "12ﾋﾞｮｳ345"_sj.str(), std::string()})
        texts.push_back(t);
    return texts;
}

// Places of a row: inside, partly off each edge, far outside, and at the
// ends of the 32-bit range.
struct Place {
    i32 X, Y;
};
const Place Places[] = {{100, 100}, {-40, 200}, {600, 200}, {300, -30}, {300, 460}, {5000, -9000}, {INT32_MAX - 10, 0}};
const i32 Sizes[] = {0, 1, 7, 20, 32, 64, 300, -24};

// The generator after drawing in the drawn language from seed 99 (into the
// back buffer as it is: only the draws matter here).
u32 SeedAfter(const char* language, auto draw) {
    ChooseTextLanguage(language, {});
    SeedRandom(99);
    draw();
    return Random.Seed;
}

TEST_F(RenditionTest, TheEnglishTakesTheDrawsOfTheJapaneseWhateverTheGlyphSizeAndPlace) {
    const std::string english = "HOW TO PLAY: RUB THE MOUSE OR PRESS LEFT AND RIGHT IN TURN!";
    for (const TextSpace space : {TextSpace::Screen, TextSpace::World}) {
        SetCamera(space == TextSpace::World ? -200 : 0, 40, space == TextSpace::World ? 384 : 256);
        for (const std::string& japanese : JapaneseTexts())
            for (const i32 size : Sizes)
                for (const Place& at : Places) {
                    SCOPED_TRACE(::testing::Message() << "text of " << japanese.size() << " bytes ending in "
                                                      << int(static_cast<unsigned char>(japanese.empty() ? 0 : japanese.back()))
                                                      << ", size " << size << " at " << at.X << ", " << at.Y);
                    for (const TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
                        const DrawnText text{japanese, english, align};
                        const u32 japaneseSeed =
                            SeedAfter("ja", [&] { DrawGlyphRow(japanese, at.X, at.Y, size, space); });
                        ASSERT_EQ(SeedAfter("en", [&] { DrawTextRow(text, at.X, at.Y, size, space); }),
                                  japaneseSeed);
                    }
                    const DrawnText text{japanese, english};
                    ASSERT_EQ(SeedAfter("en", [&] { DrawCentredTextRow(text, at.X, at.Y, size, space); }),
                              SeedAfter("ja", [&] { DrawCentredTextRow(text, at.X, at.Y, size, space); }));
                }
    }
}

// Glyph records the pen walks in odd ways: empty polylines passed over, a
// polyline of one point (a move alone), points after the record's end, a
// record without any marker (it ends with its last point), a record all zero
// (a table before loading).
TEST_F(RenditionTest, TheDrawsAreCountedAsThePenWalksOddRecords) {
    const Point end{PolylineEnd, 0}, stop{RecordEnd, 0};
    struct Case {
        const char* What;
        std::vector<Point> Points;  // the rest of the record: Fill
        Point Fill;
        i32 Draws;
    };
    const Case cases[] = {
        {"empty polylines", {{10, 10}, {20, 20}, end, end, end, {30, 30}, {40, 40}, end}, stop, 12},
        {"a move alone", {end, {10, 10}, end, {50, 50}, {60, 60}, {70, 70}, end}, stop, 2 + 10},
        {"points after the end", {{5, 5}, {6, 6}, end, stop, {1, 1}, {2, 2}}, {7, 7}, 6},
        {"no marker", {}, {3, 4}, 2 + 31 * 4},
        {"all zero", {}, {0, 0}, 2 + 31 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        GlyphRecord& glyph = GlyphTable.Glyphs[1];
        glyph.fill(c.Fill);
        std::copy(c.Points.begin(), c.Points.end(), glyph.begin());
        EXPECT_EQ(GlyphRecordDraws(glyph), c.Draws);
        const DrawnText text{Sj<"ｱｱ">, "AA"};
        const u32 japaneseSeed = SeedAfter("ja", [&] { DrawTextRow(text, 10, 10, 32, TextSpace::Screen); });
        EXPECT_EQ(SeedAfter("en", [&] { DrawTextRow(text, 10, 10, 32, TextSpace::Screen); }), japaneseSeed);
    }
}

TEST_F(RenditionTest, TheJapaneseIsDrawnAsItAlwaysWas) {
    const DrawnText both{Sj<"ﾎﾟｰｽﾞ">, "PAUSE"};
    const DrawnText japaneseOnly{Sj<"ﾎﾟｰｽﾞ">, ""};
    const testing::Drawn plain = testing::DrawFrom(5, [] { DrawGlyphRow("ﾎﾟｰｽﾞ"_sj, 200, 150, 64, TextSpace::Screen); });
    struct Case {
        const char* What;
        const char* Drawn;
        const DrawnText* Text;
    };
    for (const Case& c : {Case{"Japanese drawn", "ja", &both},
                          Case{"English drawn, no English rendition", "en", &japaneseOnly}}) {
        ChooseTextLanguage(c.Drawn, {});
        const testing::Drawn drawn = testing::DrawFrom(5, [&] { DrawTextRow(*c.Text, 200, 150, 64, TextSpace::Screen); });
        EXPECT_TRUE(drawn.Bits == plain.Bits) << c.What;
        EXPECT_EQ(drawn.Seed, plain.Seed) << c.What;
        EXPECT_EQ(drawn.PenX, plain.PenX) << c.What;
    }
    ChooseTextLanguage("en", {});
    EXPECT_FALSE(testing::DrawFrom(5, [&] { DrawTextRow(both, 200, 150, 64, TextSpace::Screen); }).Bits == plain.Bits);
}

// Where the English row stands against the Japanese row (three cells of 40
// from x 200): its left edge, its centre or its right edge.
TEST_F(RenditionTest, TheEnglishStandsByItsAlignment) {
    ChooseTextLanguage("en", {});
    const i32 width = LatinRowWidth("GO", 40);
    struct Case {
        TextAlign Align;
        i32 Left;
    };
    for (const Case& c : {Case{TextAlign::Left, 200}, Case{TextAlign::Centre, 260 - width / 2},
                          Case{TextAlign::Right, 320 - width}}) {
        ClearPixels();
        DrawTextRow({"ｺﾞｰﾙ"_sj, "GO", c.Align}, 200, 100, 40, TextSpace::Screen);
        const Box b = LitBox();
        ASSERT_TRUE(b.Any);
        // The jitter: a step at each end of a stroke, one more at its middle.
        EXPECT_NEAR(b.X0, c.Left, 2) << static_cast<int>(c.Align);
        EXPECT_NEAR(b.Y0, 100 + 40 * 15 / 256, 2) << "the letters' top";
    }
    // A centred row (a floating text) is centred on its x.
    ClearPixels();
    DrawCentredTextRow({"ｺﾞｰﾙ"_sj, "GO"}, 320, 100, 40, TextSpace::Screen);
    EXPECT_NEAR(LitBox().X0, 320 - width / 2, 2);
}

TEST(FitEnglishRow, RowsThatWouldLeaveThePictureAreBroughtInside) {
    ResetCoreState();
    const LatinTableState saved = LatinTable;
    ASSERT_EQ(LoadLatinFont("latin.ldt"), LoadResult::Ok);
    const TextRoom screen = PictureRoom(TextSpace::Screen);
    const std::string_view longText = "RUB THE MOUSE OR PRESS LEFT AND RIGHT";
    const std::string_view noBlank = "RUBTHEMOUSEORPRESSLEFTANDRIGHT";
    const std::string_view aLittleTooWide = "THE QUICK BROWN FOX JUMPS";
    ASSERT_GT(LatinRowWidth(longText, 32), 640 * 4 / 3) << "the case needs a text far too wide at 32";
    ASSERT_LT(LatinRowWidth(longText, 32), 2 * 600) << "and each of its halves narrower than the picture";
    ASSERT_GT(LatinRowWidth(aLittleTooWide, 32), 640);
    ASSERT_LT(LatinRowWidth(aLittleTooWide, 32), 600 * 4 / 3);
    struct Case {
        const char* What;
        std::string_view Text;
        i32 Anchor;
        TextAlign Align;
        i32 Y, Size;
        TextRoom Room;
        int Lines;
        bool Smaller;    // drawn below its size
        bool AsAligned;  // one line of its size, where its alignment alone puts it
    };
    const Case cases[] = {
        {"inside as it is", "PAUSE", 200, TextAlign::Left, 150, 64, screen, 1, false, true},
        {"past the right edge, moved", "PRESS F3 TO GO ON", 500, TextAlign::Left, 300, 32, screen, 1, false, false},
        {"centred on the left edge, moved", "GOAL IN", 10, TextAlign::Centre, 100, 40, screen, 1, false, false},
        {"right-aligned past the left edge", "SECONDS", 60, TextAlign::Right, 100, 32, screen, 1, false, false},
        {"a little too wide, smaller", aLittleTooWide, 0, TextAlign::Left, 100, 32, screen, 1, true, false},
        {"far too wide, two lines", longText, 40, TextAlign::Left, 200, 32, screen, 2, false, false},
        {"far too wide, no blank, smaller", noBlank, 40, TextAlign::Left, 200, 32, screen, 1, true, false},
        {"two lines at the bottom, moved up", longText, 40, TextAlign::Left, 460, 32, screen, 2, false, false},
        {"no room: as it is", longText, 40, TextAlign::Left, 200, 32, TextRoom{}, 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const EnglishLayout l = FitEnglishRow(c.Text, c.Anchor, c.Align, c.Y, c.Size, c.Room);
        ASSERT_EQ(l.Lines, c.Lines);
        EXPECT_EQ(l.Size < c.Size, c.Smaller) << l.Size;
        std::string joined;
        for (int i = 0; i < l.Lines; ++i) {
            const std::string_view line = l.Text[static_cast<std::size_t>(i)];
            joined += std::string(line) + (i + 1 < l.Lines ? " " : "");
            if (!c.Room.Valid) continue;
            EXPECT_GE(l.X[i], 0) << "line " << i;
            EXPECT_LE(l.X[i] + LatinRowWidth(line, l.Size) + BasePenWidth, 640) << "line " << i;
            EXPECT_GE(l.Y[i], 0) << "line " << i;
            EXPECT_LE(l.Y[i] + l.Size + BasePenWidth, 480) << "line " << i;
        }
        EXPECT_EQ(joined, c.Text) << "the lines hold the whole text";
        const i32 w = LatinRowWidth(c.Text, c.Size);
        const i32 aligned = c.Align == TextAlign::Left ? c.Anchor : c.Align == TextAlign::Centre ? c.Anchor - w / 2 : c.Anchor - w;
        EXPECT_EQ(l.Lines == 1 && l.Size == c.Size && l.X[0] == aligned && l.Y[0] == c.Y, c.AsAligned);
    }
    LatinTable = saved;
}

// Drawn in English, a banner far too long for its place stays inside the
// picture; the same banner in Japanese spills over the right edge.
TEST_F(RenditionTest, ALongEnglishBannerStaysInsideThePicture) {
    const DrawnText text{Sj<"ｴﾌ3ｦｵｽﾄﾂﾂﾞｹﾗﾚﾙ">, "PRESS F3 OR START ON A CONTROLLER TO GO ON WITH THE EVENT"};
    ChooseTextLanguage("en", {});
    ClearPixels();
    DrawTextRow(text, 100, 300, 32, TextSpace::Screen);
    const Box b = LitBox();
    ASSERT_TRUE(b.Any);
    EXPECT_GE(b.X0, 0 + 1);
    EXPECT_LE(b.X1, 640 - 2);
    EXPECT_LE(b.Y1, 480 - 2);
    EXPECT_GT(b.Y1 - b.Y0, 32) << "two lines";
}

// A text moving in from outside the picture is not fitted: it moves in
// English as it does in Japanese.
TEST_F(RenditionTest, ATextPartlyOutsideThePictureIsNotFitted) {
    ChooseTextLanguage("en", {});
    ClearPixels();
    DrawTextRow({"ｺﾞｰﾙｲﾝ"_sj, "GOAL IN"}, 600, 150, 72, TextSpace::Screen);
    EXPECT_NEAR(LitBox().X0, 600, 2);
}

class QueueRenditionTest : public RenditionTest {};

TEST_F(QueueRenditionTest, TheQueuesCarryBothRenditionsAndDrawTheChosenOne) {
    PostBanner(DrawnText{"ﾎﾟｰｽﾞ"_sj, "PAUSE", TextAlign::Centre}, 200, 150, 64, 5);
    PostFloatingText(DrawnText{"ｼﾞｬﾝﾌﾟ"_sj, "JUMP"}, 230, 300, 100, 3);
    PostBanner("ｷﾛｸ"_sj, 32, 100, 64, 5);  // Japanese alone, as the events post today
    const std::vector<Banner> pause = LiveBanners("ﾎﾟｰｽﾞ"_sj);
    ASSERT_EQ(pause.size(), 1u);
    EXPECT_EQ(pause[0].English, "PAUSE");
    EXPECT_EQ(pause[0].Align, TextAlign::Centre);
    EXPECT_EQ(LiveBanners("ｷﾛｸ"_sj)[0].English, "");
    EXPECT_EQ(TextQueues.Floating[0].English, "JUMP");
    for (int tick = 0; tick < 10; ++tick) AgeTexts();  // the floating text at a size to see

    // The same draws in both languages, different pictures.
    ChooseTextLanguage("ja", {});
    const testing::Drawn japanese = testing::DrawFrom(3, [] { DrawTexts(); });
    ChooseTextLanguage("en", {});
    const testing::Drawn english = testing::DrawFrom(3, [] { DrawTexts(); });
    EXPECT_EQ(english.Seed, japanese.Seed);
    EXPECT_FALSE(english.Bits == japanese.Bits);

    // Posting the Japanese alone over a slot leaves no English behind.
    TextQueues.NextFloating = 0;
    PostFloatingText("ｶﾞﾝ"_sj, 230, 300, 100, 3);
    EXPECT_EQ(TextQueues.Floating[0].English, "");
}

}  // namespace
}  // namespace pek
