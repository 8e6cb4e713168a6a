// Fuzz target: the stroke-data tables. The input is read as hira.ldt,
// latin.ldt, man.ldt and dlch.ldt at once: each loader takes it exactly when
// it has the layout of its file (whole records, as many as the program draws
// and no more, each record ended, every point a marker or within the
// coordinate limit), and otherwise leaves its table as it was. Then the
// input's records go into the tables whatever their layout (as a damaged file
// would, were it not checked), and every glyph, Latin letter, figure (upright
// and rotated) and link shape (on a chain and alone) is drawn into a small
// back buffer, and the input's first bytes as a text in English. The last 8
// bytes pick the skew, angle, text size and position.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/le32.h"
#include "base/random.h"
#include "fuzz_files.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/ldt.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "text/glyphs.h"
#include "text/latin.h"
#include "lang/language.h"
#include "text/renditions.h"

using namespace pek;

namespace {

struct Knobs {
    i32 Skew = 0, Angle = 0, Size = 32, At = 0;
};

Knobs KnobsOf(const std::uint8_t* data, std::size_t size) {
    Knobs k;
    if (size < 8) return k;
    const unsigned char* tail = data + size - 8;
    const i32 a = ReadLe32(tail), b = ReadLe32(tail + 4);
    k.Skew = a >> 16;
    k.Angle = a & 0xFFFF;
    k.Size = (b >> 16) % 300;
    k.At = (b & 0xFFFF) - 0x8000;
    return k;
}

// The same bytes as the Japanese and the English rendition of a text, drawn
// in English (fitted into the picture) wherever the knobs put it.
void DrawInEnglish(const std::string& text, const Knobs& k) {
    ChooseTextLanguage("en", {});
    const DrawnText both{text, text, static_cast<TextAlign>(static_cast<u32>(k.Skew) % 3u)};
    DrawTextRow(both, k.At, k.Skew, k.Size, TextSpace::Screen);
    DrawCentredTextRow(both, k.At, -k.At, k.Size, TextSpace::World);
    ChooseTextLanguage("ja", {});
}

void DrawEverything(const Knobs& k) {
    SetCamera(k.At, -k.At, 256 + (k.At & 0x3FF));
    for (int g = 0; g < 256; ++g) {
        const std::string one(1, static_cast<char>(g));
        DrawGlyphRow(one, k.At, 10, k.Size, TextSpace::World);
        DrawGlyphRow(one, 10, k.At, k.Size, TextSpace::Screen);
        DrawLatinRow(one, k.At, 10, k.Size, TextSpace::World);
        DrawLatinRow(one, 10, k.At, k.Size, TextSpace::Screen);
    }
    for (i32 s = 0; s < ShapeCount; ++s) {
        DrawShape(k.At, 40, k.Skew, s);
        DrawShapeRotated(40, k.At, k.Angle, s);
    }
    for (i32 l = 0; l < LinkShapeCount; ++l) DrawLinkShapeAt(k.At, 30, l);
    for (i32 i = 0; i < ChainLength; ++i) Chain.Links[static_cast<std::size_t>(i)] = Link{k.Angle * i, i % (LinkShapeCount + 1) - 1};
    DrawChain(5, 20, 30);
    DrawChainSkipHidden(900, k.At, k.At);
}

template <std::size_t Points, std::size_t Records>
bool SameTable(const std::array<std::array<Point, Points>, Records>& a,
               const std::array<std::array<Point, Points>, Records>& b) {
    for (std::size_t r = 0; r < Records; ++r)
        for (std::size_t i = 0; i < Points; ++i)
            if (a[r][i].X != b[r][i].X || a[r][i].Y != b[r][i].Y) return false;
    return true;
}

// What a drawing file's loader promises, for a table of `Points` points a
// record that must get `minRecords` of its records from the file.
template <std::size_t Points, std::size_t Records, typename Load>
void CheckLoader(const std::string& path, const std::uint8_t* data, std::size_t size,
                 std::array<std::array<Point, Points>, Records>& table, std::size_t minRecords, Load load) {
    const auto before = table;
    const std::size_t recordBytes = Points * 8;
    const bool fits = size % recordBytes == 0 && size / recordBytes >= minRecords && size / recordBytes <= Records;
    const LoadResult result = load(path);
    fuzz::Check(result == LoadResult::Ok || result == LoadResult::Damaged);
    fuzz::Check((result == LoadResult::Ok) == HasDrawingLayout(data, size, {Points, minRecords, Records}));
    if (result != LoadResult::Ok) {
        fuzz::Check(SameTable(table, before));
        return;
    }
    fuzz::Check(fits);
    // Every record taken is the file's, and ends within its slot.
    const std::size_t records = size / recordBytes;
    for (std::size_t r = 0; r < records; ++r) {
        bool ended = false;
        for (std::size_t i = 0; i < Points && !ended; ++i) {
            const Point p = table[r][i];
            fuzz::Check(p.X == ReadLe32(data + r * recordBytes + i * 8) && p.Y == ReadLe32(data + r * recordBytes + i * 8 + 4));
            ended = p.X == RecordEnd;
            if (!ended && p.X != PolylineEnd && p.X != ContinuationStart)
                fuzz::Check(std::max(std::abs(static_cast<long>(p.X)), std::abs(static_cast<long>(p.Y))) <= CoordinateLimit);
        }
        fuzz::Check(ended);
    }
}

// The input's whole records, laid over the table as they are.
template <std::size_t Points, std::size_t Records>
void Overlay(const std::uint8_t* data, std::size_t size, std::array<std::array<Point, Points>, Records>& table) {
    std::array<Point, Points * Records> flat;
    for (std::size_t r = 0; r < Records; ++r) std::copy(table[r].begin(), table[r].end(), flat.begin() + r * Points);
    DecodeRecords(data, size, Points, Records, flat.data());
    for (std::size_t r = 0; r < Records; ++r) std::copy_n(flat.begin() + r * Points, Points, table[r].begin());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    BuildAngleTables();
    SetUpPalette();
    CreateBackBuffer(64, 48);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EmptyFolder();
    const std::string path = fuzz::WriteInput("data.ldt", data, size);
    CheckLoader(path, data, size, GlyphTable.Glyphs, GlyphCount, [](const std::string& p) { return LoadGlyphFont(p); });
    CheckLoader(path, data, size, LatinTable.Glyphs, LatinGlyphCount, [](const std::string& p) { return LoadLatinFont(p); });
    CheckLoader(path, data, size, ShapeTable.Shapes, ShapeFileRecords, [](const std::string& p) { return LoadShapes(p); });
    CheckLoader(path, data, size, Chain.LinkShapes, LinkShapeCount, [](const std::string& p) { return LoadLinkShapes(p); });
    Overlay(data, size, GlyphTable.Glyphs);
    Overlay(data, size, LatinTable.Glyphs);
    Overlay(data, size, ShapeTable.Shapes);
    Overlay(data, size, Chain.LinkShapes);
    SeedRandom(static_cast<u32>(size));
    DrawEverything(KnobsOf(data, size));
    const std::string text(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 48));
    DrawInEnglish(text, KnobsOf(data, size));
    return 0;
}
