// The recorder's work per tick (the sample appended to the step stream, as the
// loop's hook does it before each update) and the checked reading of an
// hour's replay.
#include <benchmark/benchmark.h>

#include "loop/input.h"
#include "loop/scenes.h"
#include "program/state.h"
#include "replay/replay.h"
#include "replay/replay_file.h"

namespace pek {
namespace {

void BM_RecordTick(benchmark::State& state) {
    ResetAllState();
    InstallReplayHooks();
    Input.ClientWidth = 640;
    Input.ClientHeight = 480;
    Scenes.Scene = 1;  // a play scene, as in a run
    i32 travel = 0;
    for (auto _ : state) {
        if (!Replays.Recorder.Active || Replays.Recorder.Record.Ticks >= 108000) {
            // A fresh run every hour of ticks: the stream's growth as in play.
            Replays.Recorder = ReplayRecorderState{};
            Replays.Recorder.Active = true;
        }
        Input.MouseTravel = travel;
        Input.ActionButton = (travel & 64) ? ActionHeld : ActionUp;
        travel = (travel + 389) & 4095;
        Scenes.FramesDrawn += 1;
        BeforeTickHook();
        benchmark::DoNotOptimize(Replays.Recorder.Record.Stream.data());
    }
    RemoveReplayHooks();
}
BENCHMARK(BM_RecordTick);

void BM_ReadHourReplay(benchmark::State& state) {
    ReplayRecord r;
    r.Rank = 1;
    for (u32 t = 0; t < 108000; ++t) AppendTick(r.Stream, {static_cast<i32>((t * 389) & 4095), ActionUp, 0}, 1);
    r.Ticks = 108000;
    AppendEntryBegin(r.Stream, r.Table, r.Score);
    const std::string bytes = ReplayFileBytes(r);
    for (auto _ : state) benchmark::DoNotOptimize(ReadReplayBytes(bytes).Steps.size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadHourReplay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pek
