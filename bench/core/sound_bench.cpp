// The cost of mixing one tick (1584 samples) in four scenes, as a time per
// tick and as the share of one core it takes at 30.3 ticks a second
// (counter core_percent; the target is at most 0.2 %):
//   Silence   nothing sounds (most of the game);
//   Race      a street race flat out: panting held every tick, a footstep
//             every fourth tick, a shout now and then;
//   Result    a result: crowd, fanfare, chime and a shout at once;
//   AllVoices every voice busy with a shout (more than any scene posts).
#include <benchmark/benchmark.h>

#include <array>
#include <ctime>

#include "program/state.h"
#include "sound/sound.h"
#include "text/sjis.h"

namespace pek {
namespace {

constexpr double TickSeconds = 0.033;

void PostRaceTick(int t) {
    PostSound(SoundId::Effort, 6);
    if (t % 4 == 0) PostSound(SoundId::Footstep, 30);
    if (t % 40 == 0) PostShout(ShoutTone::Cheer, Sj<"ﾋｬｯﾎｰ">, 50);
    if (t % 40 == 1) PostSound(SoundId::Jump, 30);
    if (t % 40 == 15) PostSound(SoundId::Land, 40);
}

void PostResultTick(int t) {
    if (t % 90 != 0) return;
    PostSound(SoundId::Crowd, 100);
    PostSound(SoundId::Fanfare);
    PostSound(SoundId::ResultChime);
    PostShout(ShoutTone::Cheer, Sj<"ﾔｯﾀｰ">, 100);
}

void PostAllVoicesTick(int t) {
    if (t % 10 != 0) return;
    for (i32 k = 0; k < SoundVoiceCount; ++k) PostShout(ShoutTone::Scream, Sj<"ﾀｽｹﾃｰ">, 150);
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void MixScene(benchmark::State& state, void (*post)(int)) {
    ResetAllState();
    std::array<i16, SoundTickSamples> out{};
    int t = 0;
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state) {
        if (post) post(t);
        MixSoundTick(out);
        benchmark::DoNotOptimize(out.data());
        t = (t + 1) % 900;
    }
    // The processor time of a tick against the tick's 33 ms.
    const double perTick = (ThreadCpuSeconds() - cpuStart) / static_cast<double>(state.iterations());
    state.counters["core_percent"] = perTick / TickSeconds * 100;
}

void BM_MixSilence(benchmark::State& state) { MixScene(state, nullptr); }
void BM_MixRace(benchmark::State& state) { MixScene(state, PostRaceTick); }
void BM_MixResult(benchmark::State& state) { MixScene(state, PostResultTick); }
void BM_MixAllVoices(benchmark::State& state) { MixScene(state, PostAllVoicesTick); }
BENCHMARK(BM_MixSilence)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixRace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixResult)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixAllVoices)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pek
