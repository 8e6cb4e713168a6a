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

bool BlocksEqual(const std::uint8_t* a, const std::uint8_t* b) { return std::memcmp(a, b, BlockPixels) == 0; }

void FillBlock(std::uint32_t* out, std::uint32_t colour) {
    for (int i = 0; i < BlockPixels; ++i) out[i] = colour;
}

void LookupBlock(const std::uint8_t* in, const std::uint32_t* table, std::uint32_t* out) {
    for (int i = 0; i < BlockPixels; ++i) out[i] = table[in[i]];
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
            LookupBlock(in + x, table, out + x);
    }
    for (; x < count; ++x) out[x] = table[in[x]];
}

void ConvertRowChanges(const std::uint8_t* in, std::uint8_t* shown, int count, const std::uint32_t* table,
                       std::uint8_t background, std::uint32_t* out) {
    int x = 0;
    for (; x + BlockPixels <= count; x += BlockPixels) {
        if (BlocksEqual(in + x, shown + x)) continue;
        ConvertRow(in + x, BlockPixels, table, background, out + x);
        std::memcpy(shown + x, in + x, BlockPixels);
    }
    for (; x < count; ++x) {
        if (in[x] == shown[x]) continue;
        out[x] = table[in[x]];
        shown[x] = in[x];
    }
}

void PresentFrame(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target) {
    const int copyWidth = std::clamp(frame.Width, 0, target.Width);
    const int copyHeight = std::clamp(frame.Height, 0, target.Height);
    const std::uint32_t* table = lookup.data();
    const std::uint32_t colour = table[frame.Background];
    for (int y = 0; y < target.Height; ++y) {
        std::uint32_t* out = target.Pixels + y * target.Stride;
        int x = 0;
        if (y < copyHeight) {
            const std::uint8_t* in = frame.Bits + static_cast<std::ptrdiff_t>(y) * frame.Width;
            ConvertRow(in, copyWidth, table, frame.Background, out);
            x = copyWidth;
        }
        std::fill(out + x, out + target.Width, colour);
    }
}

namespace {

bool SameTarget(const PixelTarget& a, const PixelTarget& b) {
    return a.Pixels == b.Pixels && a.Stride == b.Stride && a.Width == b.Width && a.Height == b.Height;
}

bool CanWriteChanges(const ShownFrame& shown, const IndexedFrame& frame, const ColourLookup& lookup,
                     const PixelTarget& target, std::uint64_t surface) {
    return surface != 0 && shown.Surface == surface && SameTarget(shown.Target, target) &&
           shown.Width == frame.Width && shown.Height == frame.Height && shown.Background == frame.Background &&
           shown.Lookup == lookup;
}

void Remember(ShownFrame& shown, const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target,
              std::uint64_t surface) {
    shown.Surface = surface;
    shown.Target = target;
    shown.Lookup = lookup;
    shown.Width = frame.Width;
    shown.Height = frame.Height;
    shown.Background = frame.Background;
    shown.Bits.assign(frame.Bits, frame.Bits + static_cast<std::size_t>(frame.Width) * frame.Height);
}

}  // namespace

void PresentChanges(const IndexedFrame& frame, const ColourLookup& lookup, const PixelTarget& target,
                    std::uint64_t surface, ShownFrame& shown) {
    if (!CanWriteChanges(shown, frame, lookup, target, surface)) {
        PresentFrame(frame, lookup, target);
        Remember(shown, frame, lookup, target, surface);
        return;
    }
    // Same sizes as last time: the parts outside the frame still hold the background.
    const int copyWidth = std::clamp(frame.Width, 0, target.Width);
    const int copyHeight = std::clamp(frame.Height, 0, target.Height);
    for (int y = 0; y < copyHeight; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * frame.Width;
        ConvertRowChanges(frame.Bits + row, shown.Bits.data() + row, copyWidth, lookup.data(), frame.Background,
                          target.Pixels + y * target.Stride);
    }
}

}  // namespace pek
