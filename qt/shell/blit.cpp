// The palette blit: one table lookup per pixel into a persistent RGB32 image,
// which Qt then copies to the window unscaled.
#include "qt/shell/blit.h"

#include <algorithm>

namespace pek {

void BuildColourLookup(const std::array<RampEntry, 256>& ramp, ColourLookup& lookup) {
    for (int i = 0; i < 256; ++i) {
        const RampEntry& e = ramp[static_cast<std::size_t>(i)];
        lookup[static_cast<std::size_t>(i)] = 0xFF000000u | (std::uint32_t{e.Red} << 16) |
                                              (std::uint32_t{e.Green} << 8) | e.Blue;
    }
}

void SizeShownImage(QImage& shown, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (shown.width() == width && shown.height() == height && shown.format() == QImage::Format_RGB32)
        return;
    shown = QImage(width, height, QImage::Format_RGB32);
    shown.fill(0);
}

void PresentPixels(const std::uint8_t* bits, int bufferWidth, int bufferHeight,
                   const ColourLookup& lookup, QImage& shown) {
    const int width = shown.width();
    const int height = shown.height();
    const int copyWidth = std::clamp(bufferWidth, 0, width);
    const int copyHeight = std::clamp(bufferHeight, 0, height);
    const std::uint32_t background = lookup[0];
    const std::uint32_t* table = lookup.data();
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(shown.scanLine(y));
        int x = 0;
        if (y < copyHeight) {
            const std::uint8_t* in = bits + static_cast<std::size_t>(y) * static_cast<std::size_t>(bufferWidth);
            const int quads = copyWidth & ~3;
            for (; x < quads; x += 4) {
                out[x] = table[in[x]];
                out[x + 1] = table[in[x + 1]];
                out[x + 2] = table[in[x + 2]];
                out[x + 3] = table[in[x + 3]];
            }
            for (; x < copyWidth; ++x) out[x] = table[in[x]];
        }
        std::fill(out + x, out + width, background);
    }
}

}  // namespace pek
