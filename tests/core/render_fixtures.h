// Small helpers shared by the renderer tests: a scratch folder for stroke-data
// fixtures, a writer for such files, and a fresh 640 x 480 back buffer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/le32.h"
#include "base/random.h"
#include "render/backbuffer.h"
#include "render/ldt.h"
#include "render/pen.h"

namespace pek::testing {

// A folder of its own under the system's temporary folder, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("pek_render_" + std::string(info ? info->name() : "x") + "_" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Writes the points as little-endian int32 pairs, then `extraBytes` bytes of 0x7F.
inline void WriteLdt(const std::string& path, const std::vector<Point>& points, std::size_t extraBytes = 0) {
    std::ofstream out(path, std::ios::binary);
    std::string bytes;
    for (const Point& p : points) {
        AppendLe32(bytes, p.X);
        AppendLe32(bytes, p.Y);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (std::size_t i = 0; i < extraBytes; ++i) out.put('\x7F');
}

// A cleared back buffer of the given size with the ramp set up.
inline void FreshBackBuffer(i32 w = 640, i32 h = 480) {
    SetUpPalette();
    CreateBackBuffer(w, h);
}

struct Pixel {
    int X, Y;
    friend bool operator==(const Pixel&, const Pixel&) = default;
    friend bool operator<(const Pixel& a, const Pixel& b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; }
};

inline void PrintTo(const Pixel& p, std::ostream* os) { *os << "(" << p.X << ", " << p.Y << ")"; }

// The pixels of a w x h picture that are not 0, row by row.
inline std::vector<Pixel> LitPixels(const std::uint8_t* bits, int w, int h) {
    std::vector<Pixel> lit;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (bits[static_cast<std::size_t>(y) * w + x] != 0) lit.push_back({x, y});
    return lit;
}

inline std::vector<Pixel> LitBackBuffer() {
    return LitPixels(BackBuffer.Bits.data(), BackBuffer.Width, BackBuffer.Height);
}

// A pen call of an expected drawing, in world coordinates.
struct PenCall {
    bool Move;
    i32 X, Y;
};

// What a drawing left behind: the picture, the pen and the generator.
struct Drawn {
    std::vector<std::uint8_t> Bits;
    i32 PenX, PenY;
    u32 Seed;
};

// Draws into a cleared 640 x 480 buffer in colour 255 from the given seed,
// through the camera as it is set.
template <typename Draw>
Drawn DrawFrom(u32 seed, Draw draw) {
    FreshBackBuffer(640, 480);
    SetPenColour(255);
    SeedRandom(seed);
    draw();
    return {BackBuffer.Bits, Pen.PenX, Pen.PenY, Random.Seed};
}

// A drawing must make exactly these pen calls: the same picture, the same pen
// position and the same number of random draws as the calls replayed.
inline void ExpectPenCalls(const Drawn& actual, u32 seed, const std::vector<PenCall>& calls, const std::string& what) {
    const Drawn expected = DrawFrom(seed, [&] {
        for (const PenCall& c : calls) {
            if (c.Move)
                MoveTo(c.X, c.Y);
            else
                LineTo(c.X, c.Y);
        }
    });
    EXPECT_EQ(actual.Seed, expected.Seed) << what << ": a different number of pen calls";
    EXPECT_EQ(actual.PenX, expected.PenX) << what;
    EXPECT_EQ(actual.PenY, expected.PenY) << what;
    EXPECT_TRUE(actual.Bits == expected.Bits) << what << ": the pictures differ";
}

}  // namespace pek::testing
