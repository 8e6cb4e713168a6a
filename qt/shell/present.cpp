// The row converters and the frame loop. Plain C++ that the compiler
// vectorises for the target chosen at build time: the background test is two
// 64-bit compares per 16 pixels, the background run a fixed-length fill.
#include "qt/shell/present.h"

#include <algorithm>
#include <cstring>

namespace pek {

namespace {

constexpr int BlockPixels = 16;

bool BlockIsBackground(const std::uint8_t* in, std::uint64_t pattern) {
    std::uint64_t low, high;
    std::memcpy(&low, in, 8);
    std::memcpy(&high, in + 8, 8);
    return ((low ^ pattern) | (high ^ pattern)) == 0;
}

void FillBlock(std::uint32_t* out, std::uint32_t colour) {
    for (int i = 0; i < BlockPixels; ++i) out[i] = colour;
}

void LookupBlock(const std::uint8_t* in, const std::uint32_t* table, std::uint32_t* out) {
    for (int i = 0; i < BlockPixels; ++i) out[i] = table[in[i]];
}

// A block of the background and strokes of one colour, as nearly every block
// a stroke crosses is: each pixel one of two colours, chosen by a compare,
// with no look-up per pixel; any other block goes through the table. The
// pixels' difference from the background is 0 or the stroke's, so their
// largest difference names the stroke.
void StrokeBlock(const std::uint8_t* in, const std::uint32_t* table, std::uint8_t background,
                 std::uint32_t backgroundColour, std::uint32_t* out) {
    // A copy of the block's bytes, which the output cannot alias.
    std::uint8_t d[BlockPixels];
    std::memcpy(d, in, BlockPixels);
    for (int i = 0; i < BlockPixels; ++i) d[i] ^= background;
    std::uint8_t stroke = 0;
    for (int i = 0; i < BlockPixels; ++i) stroke = std::max(stroke, d[i]);
    std::uint8_t others = 0;
    for (int i = 0; i < BlockPixels; ++i) others |= static_cast<std::uint8_t>((d[i] != 0) & (d[i] != stroke));
    if (others) {
        LookupBlock(in, table, out);
        return;
    }
    const std::uint32_t strokeColour = table[static_cast<std::uint8_t>(stroke ^ background)];
    for (int i = 0; i < BlockPixels; ++i) out[i] = d[i] == 0 ? backgroundColour : strokeColour;
}

#ifndef PEK_PRESENT_RUNS
#define PEK_PRESENT_RUNS 1
#endif

void ConvertRow(const std::uint8_t* in, int count, const std::uint32_t* table, std::uint8_t background,
                std::uint32_t* out) {
#if PEK_PRESENT_RUNS
    ConvertRowRuns(in, count, table, background, out);
#else
    (void)background;
    ConvertRowPlain(in, count, table, out);
#endif
}

}  // namespace

void ConvertRowPlain(const std::uint8_t* in, int count, const std::uint32_t* table, std::uint32_t* out) {
    for (int x = 0; x < count; ++x) out[x] = table[in[x]];
}

void ConvertRowRuns(const std::uint8_t* in, int count, const std::uint32_t* table, std::uint8_t background,
                    std::uint32_t* out) {
    const std::uint64_t pattern = 0x0101010101010101ull * background;
    const std::uint32_t colour = table[background];
    int x = 0;
    for (; x + BlockPixels <= count; x += BlockPixels) {
        if (BlockIsBackground(in + x, pattern))
            FillBlock(out + x, colour);
        else
            StrokeBlock(in + x, table, background, colour, out + x);
    }
    for (; x < count; ++x) out[x] = table[in[x]];
}

namespace {

// The rows of `area` (not above or left of the frame's origin) into `out`,
// rows `stride` pixels apart; only the frame's first copyWidth x copyHeight
// pixels are taken from it, the rest is background.
void ConvertArea(const IndexedFrame& frame, int copyWidth, int copyHeight, const ColourLookup& lookup, PixelRect area,
                 std::uint32_t* out, std::ptrdiff_t stride) {
    const int left = area.X, right = area.X + area.Width;
    const int copyRight = std::clamp(copyWidth, left, right);
    const std::uint32_t* table = lookup.data();
    const std::uint32_t colour = table[frame.Background];
    for (int y = area.Y; y < area.Y + area.Height; ++y, out += stride) {
        int x = left;
        if (y < copyHeight) {
            const std::uint8_t* in = frame.Bits + static_cast<std::ptrdiff_t>(y) * frame.Width;
            ConvertRow(in + left, copyRight - left, table, frame.Background, out);
            x = copyRight;
        }
        std::fill(out + (x - left), out + area.Width, colour);
    }
}

}  // namespace

void PresentAreaTo(const IndexedFrame& frame, const ColourLookup& lookup, PixelRect area, std::uint32_t* out,
                   std::ptrdiff_t stride) {
    if (area.X < 0 || area.Y < 0 || area.Width <= 0 || area.Height <= 0) return;
    ConvertArea(frame, std::max(frame.Width, 0), std::max(frame.Height, 0), lookup, area, out, stride);
}

void PresentArea(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target, PixelRect area) {
    const int left = std::max(area.X, 0), top = std::max(area.Y, 0);
    const int right = std::min(area.X + std::max(area.Width, 0), target.Width);
    const int bottom = std::min(area.Y + std::max(area.Height, 0), target.Height);
    if (left >= right || top >= bottom) return;
    ConvertArea(frame, std::clamp(frame.Width, 0, target.Width), std::clamp(frame.Height, 0, target.Height), lookup,
                {left, top, right - left, bottom - top}, target.Pixels + top * target.Stride + left, target.Stride);
}

void PresentFrame(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target) {
    PresentArea(frame, lookup, target, {0, 0, target.Width, target.Height});
}

namespace {

bool SameTarget(const PixelTarget& a, const PixelTarget& b) {
    return a.Pixels == b.Pixels && a.Stride == b.Stride && a.Width == b.Width && a.Height == b.Height;
}

bool ShowsThisSurface(const ShownFrame& shown, const IndexedFrame& frame, const ColourLookup& lookup,
                      const PixelTarget& target, std::uint64_t surface) {
    return surface != 0 && shown.Surface == surface && SameTarget(shown.Target, target) &&
           shown.Width == frame.Width && shown.Height == frame.Height && shown.Background == frame.Background &&
           shown.Lookup == lookup;
}

// A new surface or condition: nothing of it is known to show the frame.
void StartOver(ShownFrame& shown, const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target,
               std::uint64_t surface) {
    shown.Surface = surface;
    shown.Target = target;
    shown.Lookup = lookup;
    shown.Width = frame.Width;
    shown.Height = frame.Height;
    shown.Background = frame.Background;
    shown.TilesWide = (std::max(target.Width, 0) + PresentTile - 1) / PresentTile;
    shown.TilesHigh = (std::max(target.Height, 0) + PresentTile - 1) / PresentTile;
    shown.Stale.assign(static_cast<std::size_t>(shown.TilesWide) * static_cast<std::size_t>(shown.TilesHigh), 1);
}

// Runs of set tiles along each tile row of a grid, as pixel rectangles cut
// to width x height.
template <typename IsSet>
std::vector<PixelRect> TileRuns(int tilesWide, int tilesHigh, int width, int height, IsSet isSet) {
    std::vector<PixelRect> rects;
    for (int row = 0; row < tilesHigh; ++row) {
        const int top = row * PresentTile, bottom = std::min(top + PresentTile, height);
        if (top >= bottom) break;
        for (int column = 0; column < tilesWide;) {
            if (!isSet(row, column)) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < tilesWide && isSet(row, end)) ++end;
            const int left = column * PresentTile, right = std::min(end * PresentTile, width);
            if (left < right) rects.push_back({left, top, right - left, bottom - top});
            column = end;
        }
    }
    return rects;
}

}  // namespace

std::vector<PixelRect> TileRects(const std::vector<std::uint8_t>& tiles, int tilesWide, int width, int height) {
    if (tilesWide <= 0) return {};
    const int tilesHigh = static_cast<int>(tiles.size() / static_cast<std::size_t>(tilesWide));
    return TileRuns(tilesWide, tilesHigh, width, height, [&](int row, int column) {
        return tiles[static_cast<std::size_t>(row) * tilesWide + column] != 0;
    });
}

std::vector<PixelRect> MarkStale(ShownFrame& shown, const std::vector<std::uint8_t>& changed, int tilesWide,
                                 int frameWidth, int frameHeight) {
    if (tilesWide <= 0) return {};
    const int tilesHigh = static_cast<int>(changed.size() / static_cast<std::size_t>(tilesWide));
    const auto isChanged = [&](int row, int column) {
        return changed[static_cast<std::size_t>(row) * tilesWide + column] != 0;
    };
    // The same grid: tile (column, row) of the frame is that of the target.
    // Tiles past the target's grid belong to no surface yet; the present
    // after a change of size writes everything anyway.
    for (int row = 0; row < std::min(tilesHigh, shown.TilesHigh); ++row)
        for (int column = 0; column < std::min(tilesWide, shown.TilesWide); ++column)
            if (isChanged(row, column)) shown.Stale[static_cast<std::size_t>(row) * shown.TilesWide + column] = 1;
    return TileRects(changed, tilesWide, frameWidth, frameHeight);
}

std::vector<PixelRect> StaleRects(const ShownFrame& shown) {
    return TileRuns(shown.TilesWide, shown.TilesHigh, shown.Target.Width, shown.Target.Height,
                    [&](int row, int column) {
                        return shown.Stale[static_cast<std::size_t>(row) * shown.TilesWide + column] != 0;
                    });
}

int PresentStale(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target,
                 std::uint64_t surface, const std::vector<PixelRect>& clip, ShownFrame& shown) {
    if (!ShowsThisSurface(shown, frame, lookup, target, surface)) StartOver(shown, frame, lookup, target, surface);
    // How much of each stale tile the rectangles hold; a tile they hold whole,
    // in one or across several (an area at a fractional ratio may cut a tile
    // between two of its bands), is shown afterwards.
    shown.Covered.resize(shown.Stale.size());
    std::vector<std::size_t>& touched = shown.Touched;
    touched.clear();
    for (const PixelRect& r : clip) {
        const int left = std::max(r.X, 0), top = std::max(r.Y, 0);
        const int right = std::min(r.X + std::max(r.Width, 0), target.Width);
        const int bottom = std::min(r.Y + std::max(r.Height, 0), target.Height);
        if (left >= right || top >= bottom) continue;
        for (int row = top / PresentTile; row <= (bottom - 1) / PresentTile; ++row) {
            const std::size_t first = static_cast<std::size_t>(row) * shown.TilesWide;
            const std::uint8_t* stale = shown.Stale.data() + first;
            const int tileTop = row * PresentTile, tileBottom = std::min(tileTop + PresentTile, target.Height);
            const int runTop = std::max(tileTop, top), runBottom = std::min(tileBottom, bottom);
            for (int column = left / PresentTile; column <= (right - 1) / PresentTile;) {
                if (!stale[column]) {
                    ++column;
                    continue;
                }
                int end = column + 1;
                while (end <= (right - 1) / PresentTile && stale[end]) ++end;
                // The run's pixels inside this rectangle.
                const int runLeft = std::max(column * PresentTile, left);
                const int runRight = std::min(end * PresentTile, right);
                PresentArea(frame, lookup, target, {runLeft, runTop, runRight - runLeft, runBottom - runTop});
                for (int c = column; c < end; ++c) {
                    const int width = std::min((c + 1) * PresentTile, runRight) - std::max(c * PresentTile, runLeft);
                    const std::size_t index = first + static_cast<std::size_t>(c);
                    if (shown.Covered[index] == 0) touched.push_back(index);
                    shown.Covered[index] += width * (runBottom - runTop);
                }
                column = end;
            }
        }
    }
    for (const std::size_t index : touched) {
        const int column = static_cast<int>(index % static_cast<std::size_t>(shown.TilesWide));
        const int row = static_cast<int>(index / static_cast<std::size_t>(shown.TilesWide));
        const int tileWidth = std::min(PresentTile, target.Width - column * PresentTile);
        const int tileHeight = std::min(PresentTile, target.Height - row * PresentTile);
        if (shown.Covered[index] >= tileWidth * tileHeight) shown.Stale[index] = 0;
        shown.Covered[index] = 0;
    }
    // A surface that keeps nothing is written whole wherever it is shown.
    if (surface == 0) return 0;
    return static_cast<int>(std::count(shown.Stale.begin(), shown.Stale.end(), std::uint8_t{1}));
}

}  // namespace pek
