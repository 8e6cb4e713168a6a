// The back buffer: an 8-bit picture, one byte per pixel, whose width is cut to
// a multiple of 4, and the program's 256 colours (the blue-tinted ramp). The
// renderer writes pixel values straight into Bits; the host shows them through
// Ramp.
//
// The picture is mostly background, so the buffer keeps account of where lines
// were drawn, in tiles of 16 x 16 pixels: a clear resets only the tiles drawn
// since the clear before, and the host learns which tiles may have changed
// from one frame to the next (TileChanged) without comparing pixels. Anything
// that writes Bits other than through the line rasteriser says so with
// MarkAllDrawn.
//
// The buffer has the client area's size in device pixels: a client of W x H
// logical pixels shown at a device pixel ratio R (2 on a screen scaled to 200 %)
// gets about R W x R H pixels. The same picture lies on the logical grid, one
// pixel per logical pixel (LogicalWidth x LogicalHeight): the pen judges on it
// whether a stroke stays inside the picture, so that what a drawing decides
// from that is the same at every ratio.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "base/int32.h"

namespace pek {

struct RampEntry {
    std::uint8_t Blue, Green, Red, Reserved;
};

constexpr i32 TileSize = 16;

struct BackBufferState {
    std::array<RampEntry, 256> Ramp{};
    std::array<std::uint8_t, 256> RemapTable{};
    bool PaletteMode = false;
    std::vector<std::uint8_t> Bits;  // row y starts at byte y * Width
    i32 Width = 0, Height = 0;       // device pixels
    // The logical grid: the client's logical size, the width cut to a
    // multiple of 4 as Width is; Width x Height at ratio 1.
    i32 LogicalWidth = 0, LogicalHeight = 0;
    double Ratio = 1.0;  // device pixels per logical pixel
    // Tiles, row-major, TilesWide to a row; the last column and row may be cut.
    i32 TilesWide = 0, TilesHigh = 0;
    std::vector<std::uint8_t> Drawn;    // 1: written since the last clear
    std::vector<std::uint8_t> Cleared;  // 1: reset by the last clear
    int ClearedTo = -1;                 // the last clear's value; -1 none yet
    // For the host: the colour each pixel value shows (0xFFRRGGBB), and
    // ChangedTiles of the frame drawn last (NoteChangedTiles).
    std::array<std::uint32_t, 256> Colours{};
    std::vector<std::uint8_t> Changed;
};
extern BackBufferState BackBuffer;

// The ramp and the remap table. Palette displays no longer exist on the
// systems we run on, so the remap table is the identity and PaletteMode false.
void SetUpPalette();
// Device pixels of `logical` logical pixels at `ratio`, to the nearest pixel
// (halves up), as the window system sizes a window; 0 for no pixels or a
// ratio that is not a positive number.
i32 DevicePixels(i32 logical, double ratio);
// (Re)creates the back buffer for a client area of the given logical size
// shown at `ratio` device pixels per logical pixel. All of it counts as
// drawn, so the first clear covers it whole.
void CreateBackBuffer(i32 clientWidth, i32 clientHeight, double ratio = 1.0);
// Notes that the pixels from (left, top) to (right, bottom), inclusive and cut
// to the picture, may have been written.
void MarkDrawn(i32 left, i32 top, i32 right, i32 bottom);
void MarkAllDrawn();
// Every pixel becomes `value`: the tiles drawn since the last clear are reset,
// or the whole picture when the last clear was to another value.
void ClearBackBuffer(std::uint8_t value);
// Whether tile `index` may differ from the picture as it was just before the
// last clear: it was reset by that clear or drawn since.
inline bool TileChanged(std::size_t index) { return (BackBuffer.Cleared[index] | BackBuffer.Drawn[index]) != 0; }
// TileChanged of every tile, in the tiles' order: 1 changed, 0 not.
void ChangedTiles(std::vector<std::uint8_t>& tiles);
// ChangedTiles into BackBuffer.Changed, after a frame was drawn.
void NoteChangedTiles();
// The ramp colour of a ramp index as 0xFFRRGGBB.
std::uint32_t RampArgb(int index);

}  // namespace pek
