// Fuzz target: the stroke-data tables. The input is loaded as hira.ldt,
// man.ldt and dlch.ldt at once, then every glyph, figure (upright and
// rotated) and link shape (on a chain and alone) is drawn into a small back
// buffer. The last 8 bytes pick the skew, angle, text size and position.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/le32.h"
#include "base/random.h"
#include "fuzz_files.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/chain.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "text/glyphs.h"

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

void DrawEverything(const Knobs& k) {
    SetCamera(k.At, -k.At, 256 + (k.At & 0x3FF));
    for (int g = 0; g < 256; ++g) {
        const std::string one(1, static_cast<char>(g));
        DrawGlyphRow(one, k.At, 10, k.Size, TextSpace::World);
        DrawGlyphRow(one, 10, k.At, k.Size, TextSpace::Screen);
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
    fuzz::Check(LoadGlyphFont(path) == LoadResult::Ok);
    fuzz::Check(LoadShapes(path) == LoadResult::Ok);
    fuzz::Check(LoadLinkShapes(path) == LoadResult::Ok);
    SeedRandom(static_cast<u32>(size));
    DrawEverything(KnobsOf(data, size));
    return 0;
}
