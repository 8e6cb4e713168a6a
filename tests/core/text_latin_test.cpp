// The Latin hand: which record each character takes, how a row sets each
// letter by the width of its strokes, loading latin.ldt, and the drawn hand
// staying inside the rows it measures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "render_fixtures.h"
#include "text/latin.h"
#include "text_test_support.h"

namespace pek {
namespace {

using namespace texttest;

class LatinHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreState();
        saved = LatinTable;
    }
    void TearDown() override { LatinTable = saved; }
    LatinTableState saved;
};

// How far a stroke's ink may lie from its points: a step at each end and one
// more at its jittered middle.
constexpr i32 Jitter = 2;

// Record k becomes exactly these points (the rest of it: record ends).
void SetLetter(int k, std::initializer_list<Point> points) {
    auto& g = LatinTable.Glyphs[static_cast<std::size_t>(k)];
    g.fill(Point{RecordEnd, 0});
    std::copy(points.begin(), points.end(), g.begin());
}

TEST(LatinHand, CharactersTakeTheirRecords) {
    struct Case {
        char Character;
        int Record;
    };
    const Case cases[] = {
        {'A', 0},  {'M', 12}, {'Z', 25}, {'a', 0},  {'z', 25}, {'0', 26}, {'9', 35}, {'.', 36}, {',', 37},
        {'!', 38}, {'?', 39}, {'\'', 40}, {'"', 41}, {'-', 42}, {':', 43}, {';', 44}, {'/', 45}, {'(', 46},
        {')', 47}, {'%', 48}, {'+', 49}, {'=', 50}, {'&', 51}, {'<', 52}, {'>', 53},
        // Blanks: the space and whatever the hand has no letter for.
        {' ', -1}, {'#', -1}, {'_', -1}, {'\0', -1}, {'\x7F', -1}, {static_cast<char>(0xB1), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LatinGlyphFor(static_cast<unsigned char>(c.Character)), c.Record)
            << "character " << int(static_cast<unsigned char>(c.Character));
    EXPECT_EQ(LatinGlyphFor('>'), LatinGlyphCount - 1) << "the marks fill the table";
}

// A fixture hand at cell size 128 (half a unit a pixel): A a bar 100 units
// long from x 40 (50 pixels), B a stroke without width at x 200, C the bar
// again. A row sets each letter's leftmost stroke where the one before ended
// and a gap further, the same after every letter; a blank, or a character
// the hand has no letter for, only moves the row on.
TEST_F(LatinHandTest, RowsSetEachLetterByTheWidthOfItsStrokes) {
    for (int k = 0; k < LatinGlyphCount; ++k) SetLetter(k, {});
    SetLetter(0, {{40, 128}, {140, 128}, {PolylineEnd, 0}});
    SetLetter(1, {{200, 20}, {200, 236}, {PolylineEnd, 0}});
    SetLetter(2, {{40, 128}, {140, 128}, {PolylineEnd, 0}});
    constexpr i32 X = 100, Y = 100, Size = 128, Bar = 50;
    const i32 gap = LatinRowWidth("AB", Size) - Bar;
    const i32 blank = LatinRowWidth("A C", Size) - 2 * Bar - gap;
    EXPECT_GT(gap, BasePenWidth + 2 * Jitter) << "letters stand clear of each other";
    EXPECT_GT(blank, gap);
    struct Case {
        const char* Text;
        i32 Width;
        std::vector<i32> Starts;  // where each letter's ink starts, from the row's x
    };
    const Case cases[] = {
        {"A", Bar, {0}},
        {"AB", Bar + gap, {0, Bar + gap}},
        {"ABC", 2 * Bar + 2 * gap, {0, Bar + gap, Bar + 2 * gap}},
        {"A C", 2 * Bar + gap + blank, {0, Bar + gap + blank}},
        {"A#C", 2 * Bar + gap + blank, {0, Bar + gap + blank}},
        {"b", 0, {0}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(LatinRowWidth(c.Text, Size), c.Width);
        ClearPixels();
        DrawLatinRow(c.Text, X, Y, Size, TextSpace::Screen);
        for (const i32 start : c.Starts) {
            // Each letter's ink, the jitter and the pen's width around it.
            const Box b = LitBox(X + start - 3, X + start + 8);
            EXPECT_TRUE(b.Any) << "nothing at " << start;
            EXPECT_NEAR(b.X0, X + start, Jitter) << "letter at " << start;
        }
        EXPECT_FALSE(LitBox(0, X - Jitter).Any) << "nothing before the row";
        EXPECT_FALSE(LitBox(X + c.Width + BasePenWidth + Jitter).Any) << "nothing after its width";
    }
    // Twice the size, twice the width, but for the pen's share.
    EXPECT_NEAR(LatinRowWidth("ABC", 2 * Size), 2 * LatinRowWidth("ABC", Size) - 2 * BasePenWidth, 1);
}

TEST_F(LatinHandTest, WorldRowsPassThroughTheCamera) {
    for (int k = 0; k < LatinGlyphCount; ++k) SetLetter(k, {{40, 128}, {140, 128}, {PolylineEnd, 0}});
    SetCamera(100, 50, 512);
    DrawLatinRow("AA", 110, 60, 128, TextSpace::World);
    // World (110, 60) at zoom 2 is screen (20, 20); the row ends twice its
    // width further (a level stroke stops a pixel short of its end).
    const Box b = LitBox();
    ASSERT_TRUE(b.Any);
    EXPECT_NEAR(b.X0, 20, Jitter);
    EXPECT_NEAR(b.X1, 20 + 2 * LatinRowWidth("AA", 128) - 1, Jitter);
    EXPECT_NEAR(b.Y0, 20 + 2 * 64, Jitter);
}

TEST_F(LatinHandTest, LoadLatinFontTakesWholeFilesOnly) {
    testing::ScratchDir dir;
    const auto font = [](int records) {
        std::vector<Point> points;
        for (int r = 0; r < records; ++r)
            for (int i = 0; i < GlyphPoints; ++i) points.push_back(i == 1 ? Point{RecordEnd, 0} : Point{r, 7});
        return points;
    };
    testing::WriteLdt(dir.File("latin.ldt"), font(LatinGlyphCount));
    ASSERT_EQ(LoadLatinFont(dir.File("latin.ldt")), LoadResult::Ok);
    EXPECT_EQ(LatinTable.Glyphs[LatinGlyphCount - 1][0].X, LatinGlyphCount - 1);
    EXPECT_EQ(LatinTable.Glyphs[3][1].X, RecordEnd);

    // A record short, one too many, cut inside a record, missing: the hand stays.
    const std::string path = dir.File("other.ldt");
    struct Case {
        const char* What;
        int Records;
        std::size_t ExtraBytes;
        LoadResult Expected;
    };
    for (const Case& c : {Case{"a record short", LatinGlyphCount - 1, 0, LoadResult::Damaged},
                          Case{"one too many", LatinGlyphCount + 1, 0, LoadResult::Damaged},
                          Case{"cut inside a record", LatinGlyphCount, 100, LoadResult::Damaged}}) {
        testing::WriteLdt(path, font(c.Records), c.ExtraBytes);
        EXPECT_EQ(LoadLatinFont(path), c.Expected) << c.What;
        EXPECT_EQ(LatinTable.Glyphs[LatinGlyphCount - 1][0].X, LatinGlyphCount - 1) << c.What;
    }
    EXPECT_EQ(LoadLatinFont(dir.File("missing.ldt")), LoadResult::Missing);
    EXPECT_EQ(LatinTable.Glyphs[0][0].X, 0);
}

// The game's hand: every character at the sizes the texts use stays inside
// the row it measures (the pen's width and the jitter beyond it) and inside
// its cell's height, the comma's tail included.
TEST_F(LatinHandTest, TheGameHandStaysInsideTheRowsItMeasures) {
    ASSERT_EQ(LoadLatinFont("latin.ldt"), LoadResult::Ok);
    for (int c = 1; c < 128; ++c) {
        if (LatinGlyphFor(static_cast<unsigned char>(c)) < 0) continue;
        const std::string text(1, static_cast<char>(c));
        for (const i32 size : {20, 32, 64}) {
            SCOPED_TRACE(::testing::Message() << "'" << text << "' at " << size);
            ClearPixels();
            DrawLatinRow(text, 100, 100, size, TextSpace::Screen);
            const Box b = LitBox();
            ASSERT_TRUE(b.Any);
            EXPECT_NEAR(b.X0, 100, Jitter);
            EXPECT_LE(b.X1, 100 + LatinRowWidth(text, size) + BasePenWidth + Jitter);
            EXPECT_GE(b.Y0, 100 - Jitter);
            EXPECT_LE(b.Y1, 100 + size + BasePenWidth + Jitter);
        }
    }
    // Letters are wider than the marks, and no letter is as wide as two.
    EXPECT_GT(LatinRowWidth("M", 256), 3 * LatinRowWidth(".", 256));
    EXPECT_LT(LatinRowWidth("W", 256), 256);
}

}  // namespace
}  // namespace pek
