// Fuzz target: a replay file. Whatever the reader accepts holds together (the
// ticks counted, the entry at the end, the header as the peek reads it) and
// writes back to the very same bytes; whatever it refuses comes with no steps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_files.h"
#include "replay/replay_file.h"

using namespace pek;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ReplayRead read = ReadReplayBytes(bytes);
    ReplayHeader header;
    const ReplayProblem peeked = PeekReplayHeader(bytes, header);
    fuzz::Check(!ReplayProblemText(read).empty());
    if (!read.Ok()) {
        fuzz::Check(read.Steps.empty());
        fuzz::Check(peeked == ReplayProblem::None || peeked == read.Problem);
        return 0;
    }
    fuzz::Check(peeked == ReplayProblem::None);
    fuzz::Check(header.Table == read.Record.Table && header.Score == read.Record.Score);
    fuzz::Check(read.Record.Rank >= 1 && read.Record.Rank <= 3);
    u32 ticks = 0;
    for (const ReplayStep& step : read.Steps) {
        if (step.Kind == ReplayStepKind::Tick) {
            ++ticks;
            fuzz::Check(step.Sample.Button >= 0 && step.Sample.Button <= 2);
        }
        fuzz::Check(step.Frames <= ReplayFrameLimit);
    }
    fuzz::Check(ticks == read.Record.Ticks);
    fuzz::Check(read.Steps.back().Kind == ReplayStepKind::EntryBegin);
    fuzz::Check(ReplayFileBytes(read.Record) == bytes);
    return 0;
}
