// Turning the 8-bit back buffer into 32-bit pixels through the colour lookup,
// with no toolkit involved: the blit (blit.cpp) calls it with the window's own
// pixels as target; tests and benchmarks call it with plain memory.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "api/pek.h"

namespace pek {

using ColourLookup = std::array<std::uint32_t, 256>;

// A block of 32-bit pixels: Pixels is the top-left one, Stride the distance
// between rows in pixels.
struct PixelTarget {
    std::uint32_t* Pixels = nullptr;
    std::ptrdiff_t Stride = 0;
    int Width = 0, Height = 0;
};

// The 8-bit picture to show: Width x Height bytes, row y at Bits + y * Width;
// Background is the index the frame was cleared to.
struct IndexedFrame {
    const std::uint8_t* Bits = nullptr;
    int Width = 0, Height = 0;
    std::uint8_t Background = 0;
};

// One row, every pixel through the table. The reference for the others.
void ConvertRowPlain(const std::uint8_t* in, int count, const std::uint32_t* table, std::uint32_t* out);

// One row in blocks of 16: a block that is all `background` becomes one run of
// wide stores of the background colour, a block of the background and one
// other index a choice of two colours per pixel, any other block goes through
// the table pixel by pixel. Same result as ConvertRowPlain.
void ConvertRowRuns(const std::uint8_t* in, int count, const std::uint32_t* table, std::uint8_t background,
                    std::uint32_t* out);

// Writes the frame into `target`, top-left on top-left, through the row
// converter chosen at build time (PEK_PRESENT_RUNS). Target pixels outside the
// frame (columns cut off to a multiple of 4, rows below it) get the background
// colour, so nothing stale ever shows.
void PresentFrame(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target);

// A rectangle of target pixels.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// Writes the part of the frame inside `area` (cut to the target) as
// PresentFrame would, background colour outside the frame included.
void PresentArea(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target, PixelRect area);

// Writes the part of the frame inside `area` (at or right of and below the
// frame's origin) into `out`, its rows `stride` pixels apart, out[0] being
// the area's top-left pixel; pixels outside the frame get the background
// colour.
void PresentAreaTo(const IndexedFrame& frame, const ColourLookup& lookup, PixelRect area, std::uint32_t* out,
                   std::ptrdiff_t stride);

// The runs of set tiles along each tile row of `tiles` (row-major,
// `tilesWide` to a row, 16 x 16 pixels from the top-left) as rectangles cut
// to width x height, top to bottom and left to right.
std::vector<PixelRect> TileRects(const std::vector<std::uint8_t>& tiles, int tilesWide, int width, int height);

// The back buffer's tiles: its changed tiles are what MarkStale is given.
constexpr int PresentTile = api::TileSize;

// What a surface shows, in tiles of 16 x 16 target pixels: a tile is stale
// while the surface may not show the current frame there. A new frame makes
// stale the tiles it changed (MarkStale); a present writes the stale tiles
// inside the area being shown (PresentStale). The surface (a backing store)
// keeps its pixels in between, so a frame costs what changed, not its area.
struct ShownFrame {
    std::uint64_t Surface = 0;  // the caller's id of the surface's storage; 0 none
    PixelTarget Target;
    ColourLookup Lookup{};
    int Width = 0, Height = 0;
    std::uint8_t Background = 0;
    int TilesWide = 0, TilesHigh = 0;  // over the target
    std::vector<std::uint8_t> Stale;
    // Scratch of PresentStale: pixels of each stale tile written, and which.
    std::vector<int> Covered;
    std::vector<std::size_t> Touched;
};

// A new frame of `frameWidth` x `frameHeight` pixels whose changed tiles are
// `changed` (row-major, `tilesWide` to a row, the same 16 x 16 grid from the
// frame's top-left): marks them stale and returns them as rectangles, each a
// run of changed tiles along a tile row, cut to the frame, top to bottom and
// left to right.
std::vector<PixelRect> MarkStale(ShownFrame& shown, const std::vector<std::uint8_t>& changed, int tilesWide,
                                 int frameWidth, int frameHeight);

// Shows `frame` inside the rectangles `clip` (not overlapping) of `target`,
// the surface with id `surface` (0: one that keeps nothing between presents).
// When `shown` describes this same surface, target, frame size and lookup,
// only its stale tiles are written; otherwise all of `clip` is, and every
// tile counts as stale until shown. A tile wholly inside `clip` (in one of
// its rectangles or across several) is no longer stale afterwards. Returns the
// number of stale tiles left (parts of the surface that a later present has to
// show).
int PresentStale(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target,
                 std::uint64_t surface, const std::vector<PixelRect>& clip, ShownFrame& shown);

// The stale tiles as rectangles, as MarkStale returns them.
std::vector<PixelRect> StaleRects(const ShownFrame& shown);

}  // namespace pek
