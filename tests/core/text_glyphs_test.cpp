// Glyph rows: where each character's glyph lands (normal, small, mark, empty
// cell), world against screen space, glyph records and loading hira.ldt.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/le32.h"
#include "text/sjis.h"
#include "render_fixtures.h"
#include "text_test_support.h"

namespace pek {
namespace {

using namespace texttest;

class GlyphRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreState();
        saved = GlyphTable;
    }
    void TearDown() override { GlyphTable = saved; }
    GlyphTableState saved;
};

constexpr int AllGlyphs = -1;

struct RowCase {
    const char* Text;  // UTF-8
    int LitGlyph;      // the only glyph with a drawing, or AllGlyphs
    // One letter per cell from the row's start: N the glyph at full size,
    // s small (five eighths of the cell, on its bottom edge), . nothing.
    const char* Cells;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << '"' << c.Text << "\" glyph " << c.LitGlyph << " cells \"" << c.Cells << '"';
}

// Cells of 80 from (20, 100): the diagonal glyph tells the placement apart.
constexpr int RowX = 20, RowY = 100, CellSize = 80;

class GlyphRowPlacement : public GlyphRowTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(GlyphRowPlacement, GlyphsLandInTheirCells) {
    const RowCase& c = GetParam();
    if (c.LitGlyph == AllGlyphs) {
        DiagonalFont();
    } else {
        EmptyFont();
        DiagonalGlyph(c.LitGlyph);
    }
    DrawGlyphRow(Utf8ToSjisText(c.Text), RowX, RowY, CellSize, TextSpace::Screen);

    const std::string cells = c.Cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int cx = RowX + static_cast<int>(i) * CellSize;
        const Box b = LitBox(cx, cx + CellSize);
        SCOPED_TRACE(::testing::Message() << "cell " << i);
        if (cells[i] == 'N') {
            EXPECT_TRUE(DiagonalAt(b, cx, RowY, CellSize));
        } else if (cells[i] == 's') {
            // 50 x 50 from (cx + 5, RowY + 30): smaller than the cell and lower.
            EXPECT_TRUE(DiagonalAt(b, cx + 5, RowY + 30, 50));
        } else {
            EXPECT_FALSE(b.Any);
        }
    }
    // Nothing before the row or beyond its last cell.
    EXPECT_FALSE(LitBox(0, RowX).Any);
    EXPECT_FALSE(LitBox(RowX + static_cast<int>(cells.size()) * CellSize).Any);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GlyphRowPlacement,
    ::testing::Values(
        // Five cells: the voiced mark sits over ﾀ, ｯ and ｭ are small.
        RowCase{"ﾀﾞｯｼｭﾂ", AllGlyphs, "NsNsN"},
        RowCase{"ﾀﾞｯｼｭﾂ", 16, "N...."},  // ﾀ
        RowCase{"ﾀﾞｯｼｭﾂ", 46, "N...."},  // ﾞ over the ﾀ
        RowCase{"ﾀﾞｯｼｭﾂ", 18, ".s..N"},  // ｯ small, ﾂ full: one glyph
        RowCase{"ﾀﾞｯｼｭﾂ", 12, "..N.."},  // ｼ
        RowCase{"ﾀﾞｯｼｭﾂ", 37, "...s."},  // ｭ is ﾕ small
        RowCase{"ｷﾛｸ", AllGlyphs, "NNN"},
        RowCase{"256", 51, "N.."}, RowCase{"256", 54, ".N."}, RowCase{"256", 55, "..N"},
        RowCase{"09", 49, "N."}, RowCase{"09", 58, ".N"},
        RowCase{"hi", 59, "N."}, RowCase{"hi", 60, ".N"},
        RowCase{"ｦｰｱﾝ", 48, "N..."}, RowCase{"ｦｰｱﾝ", 0, ".N.."},
        RowCase{"ｦｰｱﾝ", 1, "..N."}, RowCase{"ｦｰｱﾝ", 45, "...N"},
        RowCase{"ｬｮ", 36, "s."}, RowCase{"ｬｮ", 38, ".s"},
        RowCase{"ﾎﾟ", 47, "N."},  // the semi-voiced mark over ﾎ
        // Bytes without a glyph are empty cells that still advance.
        RowCase{"ｱ ｧx1", AllGlyphs, "N...N"},
        RowCase{"", AllGlyphs, ""}));

TEST_F(GlyphRowTest, WorldRowsPassThroughTheCameraAndScreenRowsDoNot) {
    DiagonalFont();
    SetCamera(100, 50, 512);
    DrawGlyphRow("ｱ"_sj, 110, 60, 32, TextSpace::World);
    EXPECT_TRUE(DiagonalAt(LitBox(), 20, 20, 64)) << "world (110, 60) at zoom 2 is screen (20, 20)";

    ClearPixels();
    DrawGlyphRow("ｱ"_sj, 300, 200, 32, TextSpace::Screen);
    EXPECT_TRUE(DiagonalAt(LitBox(), 300, 200, 32));
}

TEST_F(GlyphRowTest, PolylinesStopAtTheirEndAndTheGlyphAtItsEnd) {
    EmptyFont();
    // Two strokes in opposite corners, then an anti-diagonal after the glyph end.
    SetGlyph(1, {{0, 0}, {64, 64}, {PolylineEnd, 0}, {192, 192}, {256, 256}, {PolylineEnd, 0},
                 {RecordEnd, 0}, {0, 256}, {256, 0}});
    DrawGlyphRow("ｱ"_sj, 100, 100, 160, TextSpace::Screen);
    EXPECT_TRUE(BoxNear(LitBox(90, 150), 100, 100, 140, 140));
    EXPECT_TRUE(BoxNear(LitBox(210, 280), 220, 220, 260, 260))
        << "nothing in the top-right corner, where the anti-diagonal would pass";
    EXPECT_FALSE(LitBox(150, 210).Any) << "no stroke joins the two polylines";
}

// Odd records, checked against the pen calls they must make: every point is
// absolute in the cell, empty polylines are passed over, and only the glyph
// end and the polyline end are markers.
TEST_F(GlyphRowTest, OddGlyphsMakeThePenCallsOfTheirPolylines) {
    struct Case {
        const char* What;
        std::initializer_list<Point> Glyph;
        std::vector<testing::PenCall> Calls;
    };
    const Point end{PolylineEnd, 0};
    const Case cases[] = {
        {"empty polylines", {{10, 10}, {20, 20}, end, end, end, {30, 30}, {40, 40}, end},
         {{true, 110, 110}, {false, 120, 120}, {true, 130, 130}, {false, 140, 140}}},
        {"a polyline end first", {end, {10, 10}, {20, 20}, end}, {{true, 110, 110}, {false, 120, 120}}},
        {"a continuation marker is a point", {{ContinuationStart, 0}, {10, 10}, end},
         {{true, 100 - 32700, 100}, {false, 110, 110}}},
    };
    for (const Case& c : cases) {
        EmptyFont();
        SetGlyph(1, c.Glyph);
        SetCamera(0, 0, 256);  // world units are pixels
        const testing::Drawn drawn =
            testing::DrawFrom(77, [] { DrawGlyphRow("ｱ"_sj, 100, 100, 256, TextSpace::World); });
        testing::ExpectPenCalls(drawn, 77, c.Calls, c.What);
    }
}

TEST_F(GlyphRowTest, AGlyphWithoutMarkersEndsWithItsThirtyTwoPoints) {
    EmptyFont();
    // Glyph 1: one polyline of all 32 points, along the cell's top edge.
    for (int i = 0; i < GlyphPoints; ++i)
        GlyphTable.Glyphs[1][static_cast<std::size_t>(i)] = {i * 8, 0};
    // Glyph 2 starts far to the right: reading on would draw a line there.
    SetGlyph(2, {{2560, 0}, {2560, 256}, {PolylineEnd, 0}});
    DrawGlyphRow("ｱ"_sj, 100, 100, 32, TextSpace::Screen);
    EXPECT_TRUE(LitBox(95, 140).Any);
    EXPECT_FALSE(LitBox(140).Any);
}

TEST_F(GlyphRowTest, TheGameFontDrawsEveryCharacterInsideItsCell) {
    TextQueues.NextFloating = 5;
    TextQueues.LastBanner = 9;
    PostBanner("ｱ"_sj, 0, 0, 32, 3);
    ASSERT_EQ(InitTexts("hira.ldt"), LoadResult::Ok);
    EXPECT_EQ(TextQueues.NextFloating, 0);
    EXPECT_EQ(TextQueues.LastBanner, 0);
    EXPECT_EQ(LiveBannerCount(), 0);

    std::vector<std::string> texts;
    for (int c = 0; c < 256; ++c) {
        const GlyphMapping m = MapCharacter(static_cast<unsigned char>(c));
        if (m.Placement == GlyphPlacement::Empty) continue;
        // A mark goes over the kana before it.
        texts.push_back(m.Placement == GlyphPlacement::Mark ? std::string("ﾊ"_sj) + char(c)
                                                             : std::string(1, char(c)));
    }
    EXPECT_EQ(texts.size(), 61u + 4u) << "every glyph, ｬｭｮｯ sharing theirs";
    for (const std::string& text : texts) {
        SCOPED_TRACE(::testing::Message() << "character " << int(static_cast<unsigned char>(text.back())));
        ClearPixels();
        DrawGlyphRow(text, 100, 100, 64, TextSpace::Screen);
        const Box b = LitBox();
        ASSERT_TRUE(b.Any);
        EXPECT_GE(b.X0, 100 - 2);
        EXPECT_GE(b.Y0, 100 - 2);
        EXPECT_LE(b.X1, 100 + 64 + 5);
        EXPECT_LE(b.Y1, 100 + 64 + 5);
    }
}

TEST_F(GlyphRowTest, LoadGlyphFontReadsEveryRecordInOrder) {
    EmptyFont();
    const std::string path = "text_glyphs_test_font.ldt";
    const auto writeFont = [&path](int records, std::size_t extraBytes) {
        std::string bytes;
        for (int record = 0; record < records; ++record)
            for (int i = 0; i < GlyphPoints; ++i) {
                AppendLe32(bytes, i == 2 ? RecordEnd : 54 + record * 100 + i);
                AppendLe32(bytes, -(130 + i));
            }
        bytes.append(extraBytes, '\0');
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    writeFont(GlyphCount, 0);
    ASSERT_EQ(LoadGlyphFont(path), LoadResult::Ok);
    EXPECT_EQ(GlyphTable.Glyphs[0][0].X, 54);
    EXPECT_EQ(GlyphTable.Glyphs[0][0].Y, -130);
    EXPECT_EQ(GlyphTable.Glyphs[0][2].X, RecordEnd);
    EXPECT_EQ(GlyphTable.Glyphs[1][31].X, 185);
    EXPECT_EQ(GlyphTable.Glyphs[1][31].Y, -161);
    EXPECT_EQ(GlyphTable.Glyphs[GlyphCount - 1][0].X, 54 + (GlyphCount - 1) * 100);

    // A glyph short, one too many, cut inside a record: the font stays.
    for (const auto& [records, extra] : {std::pair{GlyphCount - 1, std::size_t{0}}, std::pair{GlyphCount + 1, std::size_t{0}},
                                         std::pair{GlyphCount - 1, std::size_t{100}}}) {
        writeFont(records, extra);
        EXPECT_EQ(LoadGlyphFont(path), LoadResult::Damaged) << records << " records and " << extra << " bytes";
        EXPECT_EQ(GlyphTable.Glyphs[GlyphCount - 1][0].X, 54 + (GlyphCount - 1) * 100);
    }
    std::remove(path.c_str());

    EXPECT_EQ(LoadGlyphFont("no_such_font.ldt"), LoadResult::Missing);
    EXPECT_EQ(GlyphTable.Glyphs[0][0].X, 54) << "a missing file changes nothing";
}

}  // namespace
}  // namespace pek
