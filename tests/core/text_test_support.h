// Shared fixtures of the text, title and scene tests: a fresh 640 x 480 back
// buffer, a font of small known glyphs, and finders for lit pixels and banners.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/random.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/pen.h"
#include "text/glyphs.h"
#include "text/texts.h"
#include "title/title.h"

namespace pek::texttest {

// Every piece of program-wide state these tests touch, back to its start.
inline void ResetCoreState() {
    SeedRandom(1);
    BuildAngleTables();
    SetUpPalette();
    CreateBackBuffer(640, 480);
    std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{0});
    Pen = PenState{};
    TextQueues = TextQueueState{};
    Scenes = SceneState{};
    Title = TitleState{};
    UseSceneTable(nullptr);
    ReleaseMouse();
}

inline void ClearPixels() {
    std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), std::uint8_t{0});
}

// Glyph k becomes exactly these points (the rest of its record: glyph ends).
inline void SetGlyph(int k, std::initializer_list<Point> points) {
    auto& g = GlyphTable.Glyphs[static_cast<std::size_t>(k)];
    g.fill(Point{RecordEnd, 0});
    std::copy(points.begin(), points.end(), g.begin());
}

inline void EmptyFont() {
    for (int k = 0; k < GlyphCount; ++k) SetGlyph(k, {});
}

// One diagonal stroke from 1/8 to 7/8 of the cell: its lit pixels tell where
// the cell was and how large.
inline void DiagonalGlyph(int k) {
    SetGlyph(k, {{32, 32}, {224, 224}, {PolylineEnd, 0}, {RecordEnd, 0}});
}

inline void DiagonalFont() {
    for (int k = 0; k < GlyphCount; ++k) DiagonalGlyph(k);
}

struct Box {
    bool Any = false;
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // inclusive
};

// The bounding box of the lit pixels in columns [colFrom, colTo).
inline Box LitBox(int colFrom = 0, int colTo = 1 << 30) {
    Box b;
    colFrom = std::max(colFrom, 0);
    colTo = std::min(colTo, static_cast<int>(BackBuffer.Width));
    for (int y = 0; y < BackBuffer.Height; ++y)
        for (int x = colFrom; x < colTo; ++x) {
            if (BackBuffer.Bits[static_cast<std::size_t>(y) * BackBuffer.Width + x] == 0) continue;
            if (!b.Any) b = {true, x, y, x, y};
            b.X0 = std::min(b.X0, x);
            b.Y0 = std::min(b.Y0, y);
            b.X1 = std::max(b.X1, x);
            b.Y1 = std::max(b.Y1, y);
        }
    return b;
}

// Whether a box lies within a few pixels of the given corners (inclusive),
// allowing for the jitter and the pen width.
inline ::testing::AssertionResult BoxNear(const Box& b, int x0, int y0, int x1, int y1) {
    constexpr int tolerance = 5;
    if (!b.Any) return ::testing::AssertionFailure() << "nothing drawn";
    if (std::abs(b.X0 - x0) > tolerance || std::abs(b.Y0 - y0) > tolerance ||
        std::abs(b.X1 - x1) > tolerance || std::abs(b.Y1 - y1) > tolerance)
        return ::testing::AssertionFailure()
               << "lit (" << b.X0 << "," << b.Y0 << ")-(" << b.X1 << "," << b.Y1 << "), expected about ("
               << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
    return ::testing::AssertionSuccess();
}

// Whether a box is where the diagonal glyph lands in a cell of side `scale`
// whose top-left corner is (cx, top).
inline ::testing::AssertionResult DiagonalAt(const Box& b, int cx, int top, int scale) {
    return BoxNear(b, cx + scale / 8, top + scale / 8, cx + scale * 7 / 8, top + scale * 7 / 8);
}

// The live banners with this text.
inline std::vector<Banner> LiveBanners(std::string_view text) {
    std::vector<Banner> found;
    for (const Banner& b : TextQueues.Banners)
        if (b.Life > 0 && b.Text == text) found.push_back(b);
    return found;
}

inline int LiveBannerCount() {
    int n = 0;
    for (const Banner& b : TextQueues.Banners) n += b.Life > 0;
    return n;
}

}  // namespace pek::texttest
