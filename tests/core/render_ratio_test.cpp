// Frames at a device pixel ratio: the same run drawn at ratio 1 and at ratio
// n is the same picture, n times sharper. The ratio-n frame scaled down by n
// covers the places the ratio-1 frame covers, yet it is no pixel-doubled
// ratio-1 frame (its n x n blocks are not of one colour each); the rules and
// the random draws are the same at every ratio, so are the traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/random.h"
#include "headless/headless_host.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "loop/trace.h"
#include "program/events.h"
#include "program/game_start.h"
#include "program/saver_start.h"
#include "program/startup.h"
#include "render/backbuffer.h"
#include "render/pen.h"
#include "saver/builtin_data.h"
#include "saver/saver.h"
#include "title/title.h"

namespace pek {
namespace {

// A picture's stroke pixels: 1 where the pixel is not the background.
struct Mask {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Lit;
    bool At(int x, int y) const { return Lit[static_cast<std::size_t>(y) * Width + x] != 0; }
    std::size_t Count() const { return static_cast<std::size_t>(std::count(Lit.begin(), Lit.end(), 1)); }
};

Mask LitOfBackBuffer() {
    Mask m{BackBuffer.Width, BackBuffer.Height, {}};
    m.Lit.reserve(BackBuffer.Bits.size());
    for (std::uint8_t v : BackBuffer.Bits) m.Lit.push_back(v != BackBuffer.RemapTable[0] ? 1 : 0);
    return m;
}

// What a run left: its trace line after every tick, the generator at the
// end, and the last frame's stroke pixels.
struct Drawn {
    std::string Trace;
    u32 Seed = 0;
    Mask Frame;
    i32 PenWidth = 0;
};

struct Scene {
    const char* What;
    bool Saver;
    std::function<void()> Start;  // after the core's start
    i32 Travel;                    // the mouse travel of every tick
    int Ticks;
};

Drawn RunAt(const Scene& scene, double ratio) {
    // The run fits the pen to its ratio; the tests after it draw with the
    // pen they found.
    const PenState pen = Pen;
    HeadlessHost host;
    UseHeadless(&host);
    CoreStart start{
        .ClientWidth = 640, .ClientHeight = 480, .PixelRatio = ratio, .Seed = 20261214, .Host = &host, .Dialog = &host};
    StartUpResult started;
    if (scene.Saver) {
        started = SaverStartUp(start);
    } else {
        start.DataFolder = PEK_BUILD_DIR;
        started = StartCore(start, GameScenes);
    }
    EXPECT_TRUE(started.Ok) << started.Message;
    if (scene.Start) scene.Start();
    StartClock(host.Now);
    Drawn drawn;
    for (int tick = 0; tick < scene.Ticks; ++tick) {
        MouseMovedTo(WrapSub(Input.ClientWidth / 2, scene.Travel), Input.ClientHeight / 2);
        host.Now += TickMs;
        RunDueTicks(host.Now);
        PaintFrame();  // frames draw random numbers too: all of them are drawn
        drawn.Trace += std::to_string(CurrentScene()) + " " + std::to_string(CurrentEventPhase()) +
                       TraceRunningState() + "\n";
    }
    drawn.Seed = Random.Seed;
    drawn.Frame = LitOfBackBuffer();
    drawn.PenWidth = Pen.PenWidth;
    ReleaseMouse();
    UseHeadless(nullptr);
    Pen = pen;
    return drawn;
}

// The share of the places where one picture has strokes that the other has
// too, the sharp one scaled down by n (a block counts as lit when at least
// half of it is), taken both ways: the smaller of the two.
double SharedPlaces(const Mask& one, const Mask& sharp, int n) {
    std::size_t both = 0, onlyOne = 0, onlySharp = 0;
    for (int y = 0; y < one.Height; ++y)
        for (int x = 0; x < one.Width; ++x) {
            int lit = 0;
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx) lit += sharp.At(x * n + dx, y * n + dy) ? 1 : 0;
            const bool a = one.At(x, y), b = 2 * lit >= n * n;
            both += a && b;
            onlyOne += a && !b;
            onlySharp += b && !a;
        }
    return std::min(static_cast<double>(both) / static_cast<double>(both + onlyOne),
                    static_cast<double>(both) / static_cast<double>(both + onlySharp));
}

// Of the n x n blocks (aligned to the picture's corner) that hold a stroke
// pixel, the share that is not all strokes: 0 for a pixel-doubled picture.
double MixedBlocks(const Mask& m, int n) {
    std::size_t touched = 0, mixed = 0;
    for (int y = 0; y + n <= m.Height; y += n)
        for (int x = 0; x + n <= m.Width; x += n) {
            int lit = 0;
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx) lit += m.At(x + dx, y + dy) ? 1 : 0;
            touched += lit > 0;
            mixed += lit > 0 && lit < n * n;
        }
    return touched == 0 ? 0.0 : static_cast<double>(mixed) / static_cast<double>(touched);
}

Mask PixelDoubled(const Mask& m, int n) {
    Mask big{m.Width * n, m.Height * n, {}};
    big.Lit.resize(static_cast<std::size_t>(big.Width) * big.Height);
    for (int y = 0; y < big.Height; ++y)
        for (int x = 0; x < big.Width; ++x) big.Lit[static_cast<std::size_t>(y) * big.Width + x] = m.At(x / n, y / n);
    return big;
}

const Scene Scenes[] = {
    {"the title", false, [] { EnterTitle(); }, 0, 150},
    {"a street race", false, [] { StartEvent(EventKak); }, 3000, 160},
    {"the saver's title", true, nullptr, 0, 120},
};

// The frames share about 0.9 of their places (the jitter's middle points
// round differently); with the ratio-1 pen's width at ratio n they would share
// under 0.6. About a quarter of the blocks a sharp frame's strokes touch
// are mixed (at a stroke's edges); none of a pixel-doubled frame's.
constexpr double SamePlaces = 0.8;
constexpr double Sharp = 0.15;

TEST(RatioFrames, AFrameAtRatioNIsTheRatioOneFrameSharper) {
    for (const Scene& scene : Scenes) {
        SCOPED_TRACE(scene.What);
        const Drawn one = RunAt(scene, 1.0);
        ASSERT_GT(one.Frame.Count(), 2000u) << "the frame shows strokes";
        for (int n : {2, 3}) {
            SCOPED_TRACE("ratio " + std::to_string(n));
            const Drawn sharp = RunAt(scene, n);
            EXPECT_EQ(sharp.Trace, one.Trace) << "the rules see the same game";
            EXPECT_EQ(sharp.Seed, one.Seed) << "the same random draws, frames included";
            ASSERT_EQ(sharp.Frame.Width, 640 * n);
            ASSERT_EQ(sharp.Frame.Height, 480 * n);
            EXPECT_EQ(sharp.PenWidth, BasePenWidth * n);
            EXPECT_GT(SharedPlaces(one.Frame, sharp.Frame, n), SamePlaces);
            EXPECT_GT(MixedBlocks(sharp.Frame, n), Sharp);
            // The check tells a pixel-doubled frame: it covers the places, but
            // in blocks.
            const Mask doubled = PixelDoubled(one.Frame, n);
            EXPECT_GT(SharedPlaces(one.Frame, doubled, n), SamePlaces);
            EXPECT_LT(MixedBlocks(doubled, n), Sharp);
        }
    }
}

}  // namespace
}  // namespace pek
