// The delay from a tick to the audio callback that first takes its samples
// (the target is at most 50 ms), in two ways:
//   BM_PlayoutDelay  the playout on a simulated clock: 60 s of ticks each
//                    late by up to 8 ms, the device reading 512 samples at
//                    exactly 48 kHz; the playout rules alone.
//   BM_DeviceDelay   13 s of a street race's sound through SDL's real audio
//                    device, ticks from a 33 ms clock on this thread: the
//                    whole road, measured after the first 3 s (a sound server
//                    may take two seconds before its first steady callbacks). It uses the device SDL picks (a sound server
//                    such as PulseAudio or PipeWire, ALSA, or SDL_AUDIODRIVER's)
//                    and is skipped where there is none.
// Counters: delay_mean_ms, delay_most_ms, underruns (reads that ran dry while
// measuring), measured (ticks measured), callback (samples a callback takes).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <thread>

#include "playout_sim.h"
#include "program/state.h"
#include "qt/sound/audio_output.h"
#include "sound/sound.h"

namespace pek {
namespace {

void ReportDelays(benchmark::State& state, const PlayoutStats& s) {
    state.counters["delay_mean_ms"] = s.Measured ? static_cast<double>(s.LatencyUsSum) / 1000.0 / static_cast<double>(s.Measured) : 0;
    state.counters["delay_most_ms"] = static_cast<double>(s.LatencyUsMost) / 1000.0;
    state.counters["underruns"] = static_cast<double>(s.Underruns);
    state.counters["measured"] = static_cast<double>(s.Measured);
}

void BM_PlayoutDelay(benchmark::State& state) {
    PlayoutStats stats;
    for (auto _ : state) {
        PcmPlayout playout;
        RunPlayout(playout, {.JitterUs = 8000, .CallbackSamples = 512}, 60, 1);
        stats = playout.Stats();
    }
    ReportDelays(state, stats);
    state.counters["callback"] = 512;
}
BENCHMARK(BM_PlayoutDelay)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DeviceDelay(benchmark::State& state) {
    AudioOutput output;
    if (!output.Available()) {
        state.SkipWithError("no audio device (SDL_AUDIODRIVER=dummy gives SDL's dummy device)");
        return;
    }
    ResetAllState();
    std::array<i16, SoundTickSamples> tick{};
    PlayoutStats stats;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int t = 0; t < 394; ++t) {
            if (t == 91) output.ResetStats();
            PostSound(SoundId::Effort, 6);
            if (t % 4 == 0) PostSound(SoundId::Footstep, 30);
            MixSoundTick(tick);
            output.QueueTick(tick);
            std::this_thread::sleep_until(start + std::chrono::milliseconds(33 * (t + 1)));
        }
        stats = output.Stats();
    }
    ReportDelays(state, stats);
    state.counters["callback"] = output.CallbackSamples();
}
BENCHMARK(BM_DeviceDelay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pek
