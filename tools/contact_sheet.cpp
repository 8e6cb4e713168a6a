// pekcontact: renders the drawing data with the game's own renderer into
// labelled PNG sheets, for looking at the glyphs, figures and link shapes.
//
//   pekcontact [DATA_DIR] [SHAPES.png] [TEXTS.png] [KANA.png] [LATIN.png] [ENGLISH.png]
//
// The first sheet shows every glyph, figure and link shape twice: as the game
// draws it (jittered pen) and steady (the same records walked by a pen without
// jitter, so that the drawing itself can be judged). The second shows the
// program's slogans and other texts at banner sizes 24 to 64. The third, when
// asked for, shows every kana (plain, voiced, semi-voiced and small) and the
// digits at cell sizes 16 to 64. The fourth shows the Latin hand: every
// letter jittered and steady, the alphabet, digits and marks at cell sizes 16
// to 64, and kana beside Latin letters. The fifth is the English text sheet:
// English texts of the game's kinds at cell sizes 20 and 32. The random
// generator is seeded with 1 before each sheet, so the sheets are the same on
// every run.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/random.h"
#include "english_samples.h"
#include "png_writer.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/line.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "render/strokes.h"
#include "text/glyphs.h"
#include "text/latin.h"
#include "text/sjis.h"
#include "title/title.h"

namespace pek {
namespace {

// Sheets are 4:3, and a camera zoom of 163840 / width maps one world unit to
// one pixel, so everything is drawn through the world mapping at 1:1.
constexpr i32 SheetWidth = 2560, SheetHeight = 1920;
constexpr i32 OneToOneZoom = 163840 / SheetWidth;

// The steady pen: the world mapping of the pen without jitter and without the
// jittered middle of a stroke.
i32 SteadyX = 0, SteadyY = 0;
i32 MapX(i32 x) { return (x - Pen.CameraX) * BackBuffer.Width * Pen.CameraZoom / 163840; }
i32 MapY(i32 y) { return (y - Pen.CameraY) * BackBuffer.Height * Pen.CameraZoom / 122880; }
void SteadyMove(i32 x, i32 y) {
    SteadyX = MapX(x);
    SteadyY = MapY(y);
}
void SteadyLine(i32 x, i32 y) {
    const i32 tx = MapX(x), ty = MapY(y);
    DrawLine(SteadyX, SteadyY, tx, ty, Pen.PenWidth, Pen.PenColour);
    SteadyX = tx;
    SteadyY = ty;
}

// The steady walkers read each record the way the game's drawing does.
void SteadyGlyph(const GlyphRecord& g, i32 x, i32 y, i32 size) {
    const auto at = [&](const Point& p) { return Point{x + p.X * size / 256, y + p.Y * size / 256}; };
    WalkStrokes(
        g, StrokeGrammar::Glyph,
        [&](PolylineStart, const Point& p) { SteadyMove(at(p).X, at(p).Y); },
        [&](const Point& p) { SteadyLine(at(p).X, at(p).Y); });
}

void SteadyShape(int k, i32 x, i32 y) {
    i32 cx = 0, cy = 0;
    WalkStrokes(
        ShapeTable.Shapes[static_cast<std::size_t>(k)], StrokeGrammar::Shape,
        [&](PolylineStart kind, const Point& p) {
            if (kind == PolylineStart::Continuation) return;
            cx = x + p.X;
            cy = y + p.Y;
            SteadyMove(cx, cy);
        },
        [&](const Point& p) {
            cx += p.X;
            cy += p.Y;
            SteadyLine(cx, cy);
        });
}

void SteadyLink(int k, i32 x, i32 y) {
    SteadyMove(x, y);
    const auto step = [&](const Point& p) {
        x += p.X;
        y += p.Y;
        SteadyLine(x, y);
    };
    WalkStrokes(Chain.LinkShapes[static_cast<std::size_t>(k)], StrokeGrammar::Link,
                [&](PolylineStart, const Point& p) { step(p); }, step);
}

void Label(const std::string& text, i32 x, i32 y, i32 size) { DrawGlyphRow(text, x, y, size, TextSpace::World); }

void ClearSheet() {
    ClearBackBuffer(0);
    SetCamera(0, 0, OneToOneZoom);
    SetPenColour(255);
}

// The byte that DrawGlyphRow maps to glyph g.
char GlyphByte(int g) {
    if (g == 0) return static_cast<char>(0xB0);
    if (g <= 45) return static_cast<char>(176 + g);
    if (g == 46) return static_cast<char>(0xDE);
    if (g == 47) return static_cast<char>(0xDF);
    if (g == 48) return static_cast<char>(0xA6);
    if (g <= 58) return static_cast<char>('0' + (g - 49));
    return g == 59 ? 'h' : 'i';
}

constexpr i32 LabelColour = 150;

// One half of the first sheet: glyphs, figures and link shapes, drawn by the
// game's renderer (jittered) or by the steady pen; top is its upper edge.
void DrawDataHalf(bool jittered, i32 top) {
    const i32 ink = jittered ? 255 : 210;
    SetPenColour(ink);
    Label(jittered ? "ﾕﾚﾙ"_sj.str() : "ﾕﾚﾅｲ"_sj.str(), 8, top, 32);

    // Glyphs: cells of 64 in two rows, the index above each cell.
    constexpr i32 Cell = 64;
    for (int g = 0; g < GlyphCount; ++g) {
        const i32 x = 16 + (g % 31) * 81, y = top + 44 + (g / 31) * 100;
        SetPenColour(LabelColour);
        Label(std::to_string(g), x, y, 18);
        SetPenColour(ink);
        if (!jittered) {
            SteadyGlyph(GlyphTable.Glyphs[static_cast<std::size_t>(g)], x, y + 20, Cell);
        } else if (g == 46 || g == 47) {
            // A mark is drawn over the cell before it: start one cell further on.
            DrawGlyphRow(std::string(1, GlyphByte(g)), x + Cell, y + 20, Cell, TextSpace::World);
        } else {
            DrawGlyphRow(std::string(1, GlyphByte(g)), x, y + 20, Cell, TextSpace::World);
        }
    }

    // Figures: the origin on a short ground line, 15 in the first row.
    for (int k = 0; k < 29; ++k) {
        const i32 x = 84 + (k % 15) * 168, y = top + 380 + (k / 15) * 170;
        SetPenColour(LabelColour);
        Label(std::to_string(k), x - 76, y - 132, 18);
        MoveTo(x - 64, y);
        LineTo(x + 64, y);
        SetPenColour(ink);
        if (jittered) DrawShapeRotated(x, y, 0, k); else SteadyShape(k, x, y);
    }

    // Link shapes: seven on each of two ground lines, eleven links apart. The
    // jittered ones stand on a level chain drawn by DrawChain.
    for (int row = 0; row < 2; ++row) {
        const i32 y = top + 740 + row * 180;
        if (jittered) {
            for (auto& link : Chain.Links) link = Link{0, -1};
            Chain.BaseAngle = 0;
            for (int k = 0; k < 7; ++k) Chain.Links[static_cast<std::size_t>(11 * k)].LinkShape = row * 7 + k;
            SetPenColour(ink);
            DrawChain(0, 40, y);
        }
        for (int k = 0; k < 7; ++k) {
            const i32 x = 40 + k * 352;
            SetPenColour(LabelColour);
            Label(std::to_string(row * 7 + k), x, y + 10, 18);
            if (!jittered) {
                SetPenColour(ink);
                SteadyLink(row * 7 + k, x, y);
                MoveTo(x - 20, y);
                LineTo(x + 300, y);
            }
        }
    }
}

std::vector<std::string> SampleTexts() {
    // The title's slogans, the other events' names, then the texts the banners
    // must show well, the first event's name last but three.
    std::vector<std::string> texts;
    for (int i = 0; i < 32; ++i) texts.emplace_back(Tagline(i));
    for (const std::string& t : {"ｽｰﾊﾟｰﾄﾋﾞﾊﾞｺ"_sj.str(), "ｵｵｵｶｻﾊﾞｷ"_sj.str(), "ﾋﾄﾅｹﾞ"_sj.str(),
                                 "ｷﾞｬｸﾌｱｲﾔｰ"_sj.str(), "ｶｹﾇｹﾛﾄﾞｳｹﾞﾝｻﾞｶ"_sj.str(), "ﾀﾞｯｼｭﾂ"_sj.str(),
                                 "256ｼｮｸｽｲｼｮｳ"_sj.str(), "12ﾋﾞｮｳ345"_sj.str()})
        texts.push_back(t);
    return texts;
}

void DrawTextSheet() {
    const std::vector<std::string> texts = SampleTexts();
    // Every text at 24, 32 and 48; the last four, the title and a few slogans
    // at 64.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const i32 n = static_cast<i32>(i);
        SetPenColour(LabelColour);
        Label(std::to_string(i), 4, 12 + n * 46, 18);
        SetPenColour(255);
        DrawGlyphRow(texts[i], 44, 8 + n * 46, 24, TextSpace::World);
        DrawGlyphRow(texts[i], 440, 4 + n * 46, 32, TextSpace::World);
        DrawGlyphRow(texts[i], 960 + (n / 20) * 800, 8 + (n % 20) * 62, 48, TextSpace::World);
    }
    const std::size_t n = texts.size();
    const std::string big[] = {texts[n - 4], texts[n - 3], texts[n - 2], texts[n - 1],
                               "ﾍﾟｹﾀｸﾝhi"_sj.str(), texts[0], texts[1], texts[12]};
    for (std::size_t i = 0; i < std::size(big); ++i)
        DrawGlyphRow(big[i], 960, 1262 + static_cast<i32>(i) * 80, 64,
                     TextSpace::World);
}

// Every kana the font draws, in four rows: the plain kana, the voiced and
// semi-voiced ones, the small ones beside their large ones, the digits.
std::vector<std::string> KanaRows() {
    return {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ"_sj.str(),
            "ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞｳﾞ ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"_sj.str(),
            "ﾔｬﾕｭﾖｮﾂｯ ｼｬｼｭｼｮ ﾁｮｯﾄ ｷｬｯﾁ ｰ"_sj.str(), "0123456789 hi"_sj.str()};
}

// The kana sheet, smaller than the others (2048 x 1536, one world unit to one
// pixel): each size's rows beside its label.
constexpr i32 KanaSheetWidth = 2048, KanaSheetHeight = 1536;

void DrawKanaSheet() {
    CreateBackBuffer(KanaSheetWidth, KanaSheetHeight);
    ClearBackBuffer(0);
    SetCamera(0, 0, 163840 / KanaSheetWidth);
    const std::vector<std::string> rows = KanaRows();
    i32 y = 8;
    for (const i32 size : {16, 20, 24, 32, 48, 64}) {
        SetPenColour(LabelColour);
        Label(std::to_string(size), 8, y, 18);
        SetPenColour(255);
        i32 x = 64, rowY = y;
        for (const std::string& row : rows) {
            // At 48 and 64 the plain kana take two rows.
            const std::size_t half = size >= 48 && row == rows[0] ? 25 : row.size();
            DrawGlyphRow(row.substr(0, half), x, rowY, size, TextSpace::World);
            if (half < row.size()) {
                rowY += size + size / 4;
                DrawGlyphRow(row.substr(half), x, rowY, size, TextSpace::World);
            }
            rowY += size + size / 4;
        }
        y = rowY + 16;
    }
}

// The characters of the Latin hand in its record order: capitals, digits,
// marks.
std::string LatinCharacters() {
    std::string all;
    for (char c = 'A'; c <= 'Z'; ++c) all.push_back(c);
    for (char c = '0'; c <= '9'; ++c) all.push_back(c);
    all.append(LatinMarks);
    return all;
}

// The Latin sheet (2048 x 1536): every letter at 64 jittered and steady with
// its record number, the alphabet, digits and marks at each cell size, and
// kana beside Latin letters at the same sizes.
void DrawLatinSheet() {
    CreateBackBuffer(KanaSheetWidth, KanaSheetHeight);
    ClearBackBuffer(0);
    SetCamera(0, 0, 163840 / KanaSheetWidth);
    const std::string all = LatinCharacters();
    constexpr i32 Cell = 64, PerRow = 27;
    for (int half = 0; half < 2; ++half) {
        const bool jittered = half == 0;
        for (std::size_t k = 0; k < all.size(); ++k) {
            const i32 x = 16 + static_cast<i32>(k % PerRow) * 75;
            const i32 y = 8 + half * 200 + static_cast<i32>(k / PerRow) * 96;
            SetPenColour(LabelColour);
            Label(std::to_string(k), x, y, 14);
            SetPenColour(jittered ? 255 : 210);
            if (jittered) DrawLatinRow(all.substr(k, 1), x, y + 18, Cell, TextSpace::World);
            else SteadyGlyph(LatinTable.Glyphs[k], x, y + 18, Cell);
        }
    }
    i32 y = 420;
    const std::string rows[] = {all.substr(0, 26), all.substr(26)};
    for (const i32 size : {16, 20, 24, 32, 48, 64}) {
        SetPenColour(LabelColour);
        Label(std::to_string(size), 8, y, 18);
        SetPenColour(255);
        for (const std::string& row : rows) {
            DrawLatinRow(row, 64, y, size, TextSpace::World);
            y += size + size / 4;
        }
        y += 8;
    }
    // Kana and Latin letters side by side: the same height and weight.
    y += 24;
    for (const i32 size : {32, 64}) {
        DrawGlyphRow("ﾍﾟｹﾀｸﾝhi"_sj.str(), 64, y, size, TextSpace::World);
        DrawLatinRow("PEKETAKUN HI!", 64 + 8 * size, y, size, TextSpace::World);
        DrawGlyphRow("ﾎﾟｰｽﾞ"_sj.str(), 64 + 8 * size + LatinRowWidth("PEKETAKUN HI!", size) + size, y, size,
                     TextSpace::World);
        y += size + size / 2;
    }
}

// The English text sheet (2560 x 1920): every sample at cell size 20 in the
// left column and at 32 in the right one, row n of both at the same height.
constexpr i32 EnglishSmall = 20, EnglishLarge = 32;
constexpr i32 EnglishRowPitch = 52, EnglishLargeColumn = 1000;

void DrawEnglishSheet() {
    CreateBackBuffer(SheetWidth, SheetHeight);
    ClearBackBuffer(0);
    SetCamera(0, 0, OneToOneZoom);
    for (std::size_t i = 0; i < EnglishSamples.size(); ++i) {
        const i32 y = 16 + static_cast<i32>(i) * EnglishRowPitch;
        SetPenColour(LabelColour);
        Label(std::to_string(i), 8, y + 8, 18);
        SetPenColour(255);
        DrawLatinRow(EnglishSamples[i], 64, y + 6, EnglishSmall, TextSpace::World);
        DrawLatinRow(EnglishSamples[i], EnglishLargeColumn, y, EnglishLarge, TextSpace::World);
    }
}

}  // namespace
}  // namespace pek

int main(int argc, char** argv) {
    using namespace pek;
    const std::string dir = argc > 1 ? argv[1] : ".";
    const std::string shapesPng = argc > 2 ? argv[2] : "contact-sheet.png";
    const std::string textsPng = argc > 3 ? argv[3] : "text-sheet.png";
    const std::string kanaPng = argc > 4 ? argv[4] : "";
    const std::string latinPng = argc > 5 ? argv[5] : "";
    const std::string englishPng = argc > 6 ? argv[6] : "";
    if (LoadGlyphFont(dir + "/hira.ldt") != LoadResult::Ok || LoadShapes(dir + "/man.ldt") != LoadResult::Ok ||
        LoadLinkShapes(dir + "/dlch.ldt") != LoadResult::Ok || LoadLatinFont(dir + "/latin.ldt") != LoadResult::Ok) {
        std::fprintf(stderr, "pekcontact: cannot read hira.ldt, man.ldt, dlch.ldt or latin.ldt in %s\n", dir.c_str());
        return 1;
    }
    SetUpPalette();
    BuildAngleTables();
    SeedRandom(1);
    CreateBackBuffer(SheetWidth, SheetHeight);

    ClearSheet();
    DrawDataHalf(true, 8);
    DrawDataHalf(false, 968);
    if (!WriteFramePng(shapesPng)) return 1;

    ClearSheet();
    DrawTextSheet();
    if (!WriteFramePng(textsPng)) return 1;

    // The sheets asked for besides the first two, each from seed 1.
    const std::pair<const std::string&, void (*)()> more[] = {
        {kanaPng, DrawKanaSheet}, {latinPng, DrawLatinSheet}, {englishPng, DrawEnglishSheet}};
    for (const auto& [png, draw] : more) {
        if (png.empty()) continue;
        SeedRandom(1);
        draw();
        if (!WriteFramePng(png)) return 1;
    }
    return 0;
}
