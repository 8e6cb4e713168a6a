// pekicon: the program's icon, drawn by the game's own renderer from the
// figure data at build time: the running hero on his ground line, white on
// the ramp's navy, a tile with rounded corners. The build calls it for the
// sizes of the icon theme (and the Qt wing embeds the same files):
//
//   pekicon DATA_DIR OUT_DIR SIZE...     writes OUT_DIR/pekgame-SIZE.png
//
// Each size is drawn four times larger and averaged down, so thin strokes stay
// smooth; the generator is seeded with 1, so the files are the same every run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "png_writer.h"
#include "program/game_start.h"
#include "render/backbuffer.h"
#include "render/pen.h"
#include "render/shapes.h"
#include "render/strokes.h"

namespace pek {
namespace {

constexpr i32 HeroShape = 2;  // running, both feet on the ground
constexpr int Supersample = 4;
constexpr i32 GroundColour = 200;

struct Box {
    i32 Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The figure's extent in world units around its origin (the point on the
// ground between its feet), walked the way DrawShape reads the record.
Box ShapeBox(i32 shape) {
    Box box;
    i32 x = 0, y = 0;
    const auto take = [&] {
        box.Left = std::min(box.Left, x);
        box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y);
        box.Bottom = std::max(box.Bottom, y);
    };
    WalkStrokes(
        ShapeTable.Shapes[static_cast<std::size_t>(shape)], StrokeGrammar::Shape,
        [&](PolylineStart kind, const Point& p) {
            if (kind == PolylineStart::Continuation) return;
            x = p.X;
            y = p.Y;
            take();
        },
        [&](const Point& p) {
            x += p.X;
            y += p.Y;
            take();
        });
    return box;
}

// Draws the hero into a back buffer of `side` rows, 4:3 wide so that world
// units are square; the picture is the middle `side` columns.
void DrawHero(i32 side) {
    CreateBackBuffer(side * 4 / 3, side);
    ClearBackBuffer(0);
    const Box box = ShapeBox(HeroShape);
    const i32 width = box.Right - box.Left + 40, height = box.Bottom - box.Top + 16;
    // One world unit is side * zoom / 122880 pixels: the larger extent fills 72 % of the tile.
    const i32 zoom = std::max<i32>(1, 122880 * 72 / 100 / std::max(width, height));
    const i32 centreX = (box.Left + box.Right) / 2, centreY = (box.Top + box.Bottom) / 2;
    SetCamera(centreX - 163840 / (2 * zoom), centreY - 122880 / (2 * zoom), zoom);
    Pen.PenWidth = std::max(Supersample * 2, side / 36);  // at least 2 px
    SetPenColour(GroundColour);
    MoveTo(box.Left - 20, 0);
    LineTo(box.Right + 20, 0);
    SetPenColour(255);
    DrawShapeRotated(0, 0, 0, HeroShape);
}

// True when the supersampled pixel (x, y) lies inside the rounded tile.
bool InsideTile(int x, int y, int side) {
    const int radius = side * 18 / 100;
    const int cx = std::clamp(x, radius, side - 1 - radius), cy = std::clamp(y, radius, side - 1 - radius);
    const long dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= static_cast<long>(radius) * radius;
}

// Averages each Supersample x Supersample block of the middle square into one
// RGBA pixel; outside the rounded tile is transparent.
std::vector<unsigned char> Downsample(int size) {
    const int side = size * Supersample, offset = (BackBuffer.Width - side) / 2;
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, covered = 0;
            for (int sy = y * Supersample; sy < (y + 1) * Supersample; ++sy)
                for (int sx = x * Supersample; sx < (x + 1) * Supersample; ++sx) {
                    if (!InsideTile(sx, sy, side)) continue;
                    const RampEntry& c = BackBuffer.Ramp[BackBuffer.Bits[static_cast<std::size_t>(sy) * BackBuffer.Width + sx + offset]];
                    r += c.Red;
                    g += c.Green;
                    b += c.Blue;
                    ++covered;
                }
            unsigned char* px = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            if (covered > 0) {
                px[0] = static_cast<unsigned char>(r / covered);
                px[1] = static_cast<unsigned char>(g / covered);
                px[2] = static_cast<unsigned char>(b / covered);
            }
            px[3] = static_cast<unsigned char>(covered * 255 / (Supersample * Supersample));
        }
    return rgba;
}

}  // namespace
}  // namespace pek

int main(int argc, char** argv) {
    using namespace pek;
    if (argc < 4) {
        std::fprintf(stderr, "usage: pekicon DATA_DIR OUT_DIR SIZE...\n");
        return 2;
    }
    const StartUpResult started = StartCore({.ClientWidth = 64, .ClientHeight = 48, .Seed = 1, .DataFolder = argv[1]}, GameScenes);
    if (!started.Ok) {
        std::fprintf(stderr, "pekicon: %s\n", started.Message.c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "pekicon: size %s is not between 16 and 1024\n", argv[i]);
            return 2;
        }
        DrawHero(size * Supersample);
        const std::vector<unsigned char> rgba = Downsample(size);
        const std::string path = std::string(argv[2]) + "/pekgame-" + std::to_string(size) + ".png";
        if (!WriteRgbaPng(path, size, size, rgba.data())) {
            std::fprintf(stderr, "pekicon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
