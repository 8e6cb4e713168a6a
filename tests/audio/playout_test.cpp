// The playout between the game's ticks and the audio device: a short delay
// without running dry under late ticks and other callback sizes, recovery
// after a stall, a full ring, and the samples in order when the game and the
// device run on two threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "playout_sim.h"
#include "qt/sound/audio_output.h"

namespace pek {
namespace {

constexpr std::uint64_t MostDelayUs = 50000;

TEST(Playout, KeepsTheDelayUnder50MsWithoutRunningDry) {
    struct Case {
        int JitterUs, CallbackSamples, DevicePpm;
    };
    const Case cases[] = {
        {0, 512, 0},     {8000, 512, 0},  {8000, 1024, 0},
        {4000, 256, 0},  {8000, 480, 0},  {8000, 512, 1000},  // a device clock 0.1 % slow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "jitter " << c.JitterUs << " us, callback " << c.CallbackSamples
                                          << ", device " << c.DevicePpm << " ppm slow");
        PcmPlayout playout;
        const PlayoutHeard heard = RunPlayout(playout, {c.JitterUs, c.CallbackSamples, c.DevicePpm}, 60, 2);
        const PlayoutStats s = playout.Stats();
        EXPECT_GT(s.Measured, 1700u);
        EXPECT_EQ(s.Underruns, 0u);
        EXPECT_LE(s.LatencyUsMost, MostDelayUs);
        EXPECT_EQ(s.Overflowed, 0u);
        EXPECT_TRUE(HeardInOrder(heard.Samples, 16384));
        if (c.DevicePpm == 0) {
            EXPECT_LT(s.Trimmed, 1584u) << "dropped samples while in step";
        }
    }
}

// The game stops for 300 ms and then runs the ticks it owes at once: the
// device hears silence meanwhile, and the delay is short again within a second.
TEST(Playout, RecoversFromAStallAndABurstOfTicks) {
    PcmPlayout playout;
    RunPlayout(playout, {.JitterUs = 4000, .StallFromTick = 60, .StallTicks = 9}, 4, 3.5);
    const PlayoutStats late = playout.Stats();
    EXPECT_GT(late.Measured, 10u);
    EXPECT_EQ(late.Underruns, 0u);
    EXPECT_LE(late.LatencyUsMost, MostDelayUs);

    PcmPlayout whole;
    RunPlayout(whole, {.JitterUs = 4000, .StallFromTick = 60, .StallTicks = 9}, 4, 0);
    EXPECT_GE(whole.Stats().Underruns, 1u);
    EXPECT_GT(whole.Stats().Trimmed, 0u);
}

// A tick 20 ms late every ten seconds runs the device dry once; the margin
// grows, and the later ones pass. Without the growth each of them would.
TEST(Playout, RunsDryOnceForARareLateTickThenKeepsMore) {
    const PlayoutRun spikes{.JitterUs = 2000, .SpikeEveryTicks = 300, .SpikeUs = 20000};
    PcmPlayout growing;
    RunPlayout(growing, spikes, 60, 0);
    EXPECT_EQ(growing.Stats().Underruns, 1u);
    EXPECT_LE(growing.Stats().LatencyUsMost, MostDelayUs);

    PlayoutSettings fixed;
    fixed.MostMarginSamples = fixed.MarginSamples;
    PcmPlayout steady(fixed);
    RunPlayout(steady, spikes, 60, 0);
    EXPECT_GE(steady.Stats().Underruns, 5u);
}

TEST(Playout, AFullRingKeepsWhatFitsAndReadsSilenceBeforeItStarts) {
    PlayoutSettings settings;
    settings.Capacity = 8192;
    PcmPlayout playout(settings);
    std::int16_t out[512];
    std::vector<std::int16_t> first(1584, 7);
    playout.Write(first.data(), 1584, 0);
    playout.Read(out, 512, 1000);  // not yet a tick and a margin: silence
    EXPECT_TRUE(std::all_of(std::begin(out), std::end(out), [](std::int16_t s) { return s == 0; }));
    EXPECT_EQ(playout.Waiting(), 1584);
    std::vector<std::int16_t> many(10000, 9);
    playout.Write(many.data(), 10000, 0);
    EXPECT_EQ(playout.Waiting(), 8192);
    EXPECT_EQ(playout.Stats().Overflowed, 10000u + 1584u - 8192u);
    playout.Read(out, 512, 2000);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(playout.Stats().Measured, 1u);
    EXPECT_EQ(playout.Stats().LatencyUsMost, 2000u);
}

// The game's thread and the device's thread at once, as fast as they go:
// nothing lost, nothing twice, nothing out of order.
TEST(Playout, TwoThreadsHearEverySampleInOrder) {
    PcmPlayout playout;
    std::atomic<bool> done{false};
    std::vector<std::int16_t> heard;
    std::thread device([&] {
        std::int16_t out[512];
        while (!done.load()) {
            playout.Read(out, 512, AudioClockUs());
            heard.insert(heard.end(), std::begin(out), std::end(out));
        }
    });
    std::uint64_t number = 0;
    std::vector<std::int16_t> block(1584);
    for (int written = 0; written < 120;) {  // 190080 samples, the ring round 11 times
        if (playout.Waiting() > 8192) {
            std::this_thread::yield();
            continue;
        }
        for (auto& s : block) s = NumberedSample(number++);
        playout.Write(block.data(), 1584, AudioClockUs());
        ++written;
    }
    done = true;
    device.join();
    // Every sample written was heard once, dropped by a trim, or still waits.
    const auto heardCount = static_cast<std::uint64_t>(
        std::count_if(heard.begin(), heard.end(), [](std::int16_t s) { return s != 0; }));
    EXPECT_EQ(heardCount + playout.Stats().Trimmed + static_cast<std::uint64_t>(playout.Waiting()), number);
    EXPECT_EQ(playout.Stats().Overflowed, 0u);
    EXPECT_TRUE(HeardInOrder(heard, 16384));
}

}  // namespace
}  // namespace pek
