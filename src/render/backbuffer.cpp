// The back buffer and the ramp: built once at start-up (SetUpPalette) and on
// every resize (CreateBackBuffer); the renderer writes Bits, the host shows Ramp.
// The per-frame paint lives in paint.cpp.
#include "render/backbuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pek {

// The one back buffer that every function in this file reads and writes; the pen, the rasteriser
// and the host all go through it.
BackBufferState BackBuffer;

void SetUpPalette() {
    for (int i = 0; i < 256; ++i) {
        const auto level = static_cast<std::uint8_t>(i);
        // Index 0 is set to 96 by hand because the formula would give 95 there (255 * 96 / 256
        // truncates). From index 1 upwards the formula applies: 1 gives 96, 128 gives 175 and 255
        // gives 255, so the blue tint fades out towards white.
        const int blue = i == 0 ? 96 : i + (255 - i) * 96 / 256;
        // Red and green both equal the index, so only blue carries the tint; the fields go in
        // Blue, Green, Red, Reserved order.
        BackBuffer.Ramp[i] = RampEntry{static_cast<std::uint8_t>(blue), level, level, 0};
        BackBuffer.RemapTable[i] = level;
    }
    BackBuffer.PaletteMode = false;
    // In true-colour mode pixel value i shows ramp colour i.
    for (int i = 0; i < 256; ++i) BackBuffer.Colours[static_cast<std::size_t>(i)] = RampArgb(i);
}

i32 DevicePixels(i32 logical, double ratio) {
    // The negated test also rejects a NaN ratio, which fails every comparison.
    if (logical <= 0 || !(ratio > 0)) return 0;
    // Kept inside int32 for any ratio; no screen comes near that end.
    const double pixels = std::floor(logical * ratio + 0.5);
    return pixels >= 2147483647.0 ? 2147483647 : static_cast<i32>(pixels);
}

void CreateBackBuffer(i32 clientWidth, i32 clientHeight, double ratio) {
    // A NaN, infinite, zero or negative ratio falls back to 1.0, so the logical and device grids
    // then match.
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1.0;
    // Negative sizes become 0, and `& ~3` clears the two low bits (for example, 1366 becomes
    // 1364).
    BackBuffer.LogicalWidth = std::max(clientWidth, 0) & ~3;
    BackBuffer.LogicalHeight = std::max(clientHeight, 0);
    BackBuffer.Ratio = ratio;
    // The cut is applied after scaling, so Width itself is a multiple of 4. For example, 1001 at
    // 1.5 gives 1502 device pixels, which is cut to 1500.
    const i32 width = DevicePixels(clientWidth, ratio) & ~3;
    const i32 height = DevicePixels(clientHeight, ratio);
    BackBuffer.Width = width;
    BackBuffer.Height = height;
    BackBuffer.Bits.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Ceiling division, so a partial tile at the edge still counts. For example, a width of 1500
    // gives 94 tile columns.
    BackBuffer.TilesWide = (width + TileSize - 1) / TileSize;
    BackBuffer.TilesHigh = (height + TileSize - 1) / TileSize;
    const auto tiles = static_cast<std::size_t>(BackBuffer.TilesWide) * static_cast<std::size_t>(BackBuffer.TilesHigh);
    BackBuffer.Drawn.assign(tiles, 1);
    BackBuffer.Cleared.assign(tiles, 0);
    // -1 matches no byte value, so the next clear always takes the whole-picture branch.
    BackBuffer.ClearedTo = -1;
}

void MarkDrawn(i32 left, i32 top, i32 right, i32 bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    // With a zero-sized buffer `right` or `bottom` becomes -1, and the empty-box check below then
    // returns.
    right = std::min(right, BackBuffer.Width - 1);
    bottom = std::min(bottom, BackBuffer.Height - 1);
    if (left > right || top > bottom) return;
    const i32 firstColumn = left / TileSize, lastColumn = right / TileSize;
    for (i32 row = top / TileSize; row <= bottom / TileSize; ++row) {
        std::uint8_t* tiles = BackBuffer.Drawn.data() + static_cast<std::size_t>(row) * BackBuffer.TilesWide;
        std::memset(tiles + firstColumn, 1, static_cast<std::size_t>(lastColumn - firstColumn + 1));
    }
}

void ChangedTiles(std::vector<std::uint8_t>& tiles) {
    tiles.resize(BackBuffer.Drawn.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = TileChanged(i) ? 1 : 0;
}

void MarkAllDrawn() { std::fill(BackBuffer.Drawn.begin(), BackBuffer.Drawn.end(), std::uint8_t{1}); }

void ClearBackBuffer(std::uint8_t value) {
    // A clear to a new value must reset every pixel, so every tile counts as reset and none as
    // drawn yet.
    if (BackBuffer.ClearedTo != value) {
        std::fill(BackBuffer.Bits.begin(), BackBuffer.Bits.end(), value);
        std::fill(BackBuffer.Cleared.begin(), BackBuffer.Cleared.end(), std::uint8_t{1});
        std::fill(BackBuffer.Drawn.begin(), BackBuffer.Drawn.end(), std::uint8_t{0});
        BackBuffer.ClearedTo = value;
        return;
    }
    // Row by row, each run of drawn tiles as one fill per pixel row.
    const i32 w = BackBuffer.Width, h = BackBuffer.Height;
    for (i32 row = 0; row < BackBuffer.TilesHigh; ++row) {
        const std::size_t first = static_cast<std::size_t>(row) * BackBuffer.TilesWide;
        const std::uint8_t* drawn = BackBuffer.Drawn.data() + first;
        const i32 top = row * TileSize, bottom = std::min(top + TileSize, h);
        for (i32 column = 0; column < BackBuffer.TilesWide;) {
            if (!drawn[column]) {
                ++column;
                continue;
            }
            i32 end = column + 1;
            while (end < BackBuffer.TilesWide && drawn[end]) ++end;
            const i32 left = column * TileSize, right = std::min(end * TileSize, w);
            for (i32 y = top; y < bottom; ++y)
                std::memset(BackBuffer.Bits.data() + static_cast<std::size_t>(y) * w + left, value,
                            static_cast<std::size_t>(right - left));
            column = end;
        }
    }
    // After the swap, Cleared holds exactly the tiles just reset. Tiles reset only by the clear
    // before were already background and drop out of Cleared.
    BackBuffer.Cleared.swap(BackBuffer.Drawn);
    std::fill(BackBuffer.Drawn.begin(), BackBuffer.Drawn.end(), std::uint8_t{0});
}

void NoteChangedTiles() { ChangedTiles(BackBuffer.Changed); }

std::uint32_t RampArgb(int index) {
    // The index is masked, so any int maps into the ramp; for example, -1 reads entry 255.
    const RampEntry& e = BackBuffer.Ramp[static_cast<unsigned>(index) & 255u];
    return 0xFF000000u | (std::uint32_t{e.Red} << 16) | (std::uint32_t{e.Green} << 8) | e.Blue;
}

}  // namespace pek
