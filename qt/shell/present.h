// Turning the 8-bit back buffer into 32-bit pixels through the colour lookup,
// with no toolkit involved: the blit (blit.cpp) calls it with the window's own
// pixels as target; tests and benchmarks call it with plain memory.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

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
// wide stores of the background colour, any other block goes through the
// table pixel by pixel. Same result as ConvertRowPlain.
void ConvertRowRuns(const std::uint8_t* in, int count, const std::uint32_t* table, std::uint8_t background,
                    std::uint32_t* out);

// Writes the frame into `target`, top-left on top-left, through the row
// converter chosen at build time (PEK_PRESENT_RUNS). Target pixels outside the
// frame (columns cut off to a multiple of 4, rows below it) get the background
// colour, so nothing stale ever shows.
void PresentFrame(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target);

// What a surface was last given, so that the next frame writes only the
// 16-pixel blocks whose bytes changed: the picture is mostly background that
// stays background, and the surface (a backing store) keeps its pixels.
struct ShownFrame {
    std::uint64_t Surface = 0;  // the caller's id of the surface's storage; 0 none
    PixelTarget Target;
    ColourLookup Lookup{};
    int Width = 0, Height = 0;
    std::uint8_t Background = 0;
    std::vector<std::uint8_t> Bits;  // the frame as the surface shows it
};

// One row against what the surface shows (`shown`, updated): each block that
// differs is converted as ConvertRowRuns does and remembered.
void ConvertRowChanges(const std::uint8_t* in, std::uint8_t* shown, int count, const std::uint32_t* table,
                       std::uint8_t background, std::uint32_t* out);

// PresentFrame, but when `shown` holds the last frame written to this same
// surface (id `surface`, not 0), target, frame size and lookup, only what
// changed is written. Afterwards `shown` describes this frame.
void PresentChanges(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target,
                    std::uint64_t surface, ShownFrame& shown);

}  // namespace pek
