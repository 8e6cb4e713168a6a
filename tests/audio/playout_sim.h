// A playout driven on a simulated clock: the game's ticks write one tick of
// samples every 33 ms, each late by up to a given jitter (a tick never runs
// early), and the device reads its callback's samples at its own steady
// rate. Every written sample carries its number, so what the device played
// can be checked for order. Shared by the playout's tests and benchmarks.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "qt/sound/pcm_playout.h"

namespace pek {

struct PlayoutRun {
    int JitterUs = 0;          // each tick late by 0 .. this
    int CallbackSamples = 512;
    int DevicePpm = 0;         // the device's clock: > 0 slower than the game's
    int StallFromTick = -1;    // the game stops writing at this tick ...
    int StallTicks = 0;        // ... for so many, then writes them all at once
    int SpikeEveryTicks = 0;   // every so many ticks one tick is late ...
    int SpikeUs = 0;           // ... by this much
};

// What the device heard.
struct PlayoutHeard {
    std::vector<std::int16_t> Samples;  // everything read, in order
};

// The sample that carries number `n`: 1 .. 32000, round and round.
inline std::int16_t NumberedSample(std::uint64_t n) { return static_cast<std::int16_t>(n % 32000 + 1); }

// Runs `seconds` of simulated time; `measureFrom` seconds in, the playout's
// sums start again, so that Stats() tells the rest of the run.
inline PlayoutHeard RunPlayout(PcmPlayout& playout, const PlayoutRun& run, double seconds, double measureFrom) {
    constexpr int TickSamples = 1584;
    constexpr std::int64_t TickUs = 33000;
    PlayoutHeard heard;
    const auto endUs = static_cast<std::int64_t>(seconds * 1e6);
    const auto measureUs = static_cast<std::int64_t>(measureFrom * 1e6);
    const double readUs = run.CallbackSamples * 1e6 / 48000.0 * (1.0 + run.DevicePpm / 1e6);
    std::uint32_t lcg = 12345;
    std::uint64_t number = 0;
    std::int64_t nextTick = 0;
    int tick = 0;
    double nextRead = readUs / 2;
    bool measuring = false;
    std::vector<std::int16_t> block(TickSamples);
    std::vector<std::int16_t> out(static_cast<std::size_t>(run.CallbackSamples));
    while (std::min<double>(static_cast<double>(nextTick), nextRead) < static_cast<double>(endUs)) {
        if (!measuring && std::min<double>(static_cast<double>(nextTick), nextRead) >= static_cast<double>(measureUs)) {
            playout.ResetStats();
            measuring = true;
        }
        lcg = lcg * 1664525u + 1013904223u;
        const std::int64_t late = run.JitterUs > 0 ? static_cast<std::int64_t>((lcg >> 8) % static_cast<std::uint32_t>(run.JitterUs)) : 0;
        const bool spike = run.SpikeEveryTicks > 0 && tick > 0 && tick % run.SpikeEveryTicks == 0;
        const std::int64_t tickAt = nextTick + (spike ? run.SpikeUs : late);
        if (static_cast<double>(tickAt) <= nextRead) {
            const bool stalled = tick >= run.StallFromTick && tick < run.StallFromTick + run.StallTicks;
            const int writes = !stalled && tick == run.StallFromTick + run.StallTicks ? run.StallTicks + 1 : stalled ? 0 : 1;
            for (int w = 0; w < writes; ++w) {
                for (auto& s : block) s = NumberedSample(number++);
                playout.Write(block.data(), TickSamples, tickAt);
            }
            nextTick += TickUs;
            ++tick;
        } else {
            playout.Read(out.data(), run.CallbackSamples, static_cast<std::int64_t>(nextRead));
            heard.Samples.insert(heard.Samples.end(), out.begin(), out.end());
            nextRead += readUs;
        }
    }
    return heard;
}

// True when every sample heard that is not silence comes after the one
// before it: never back, never twice, never more than `mostSkip` ahead.
inline bool HeardInOrder(const std::vector<std::int16_t>& heard, int mostSkip) {
    int previous = 0;
    for (const std::int16_t s : heard) {
        if (s == 0) continue;
        if (previous != 0) {
            const int ahead = (s - previous + 32000) % 32000;
            if (ahead < 1 || ahead > mostSkip) return false;
        }
        previous = s;
    }
    return true;
}

}  // namespace pek
