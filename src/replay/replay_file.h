// A replay's file: one run with live input as the scenes saw it, so that the
// same start and the same samples fed back through the loop give every tick
// again. Little-endian, versioned, closed by a CRC-32 (docs/replays.md):
//
//   magic "PEKREC\r\n", version, start (event index, -1 the challenge run),
//   the random generator's state at the start, the client size, the table,
//   score and rank of the entry the run ends at, the tick count, the length
//   of the step stream, the challenge points at the start, the step stream,
//   the CRC-32 of everything before it.
//
// The step stream holds each tick's sample (button, travel, key travel) with
// the number of frames drawn since the tick before, and where they happened,
// the pauses (which a replay leaves out) and the name entries inside the run.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/int32.h"
#include "loop/input.h"

namespace pek {

constexpr u32 ReplayVersion = 1;
constexpr i32 ReplayChallengeRun = -1;  // the start of the challenge run
constexpr std::size_t ReplayHeaderBytes = 52;
// A file larger than this is no replay the game wrote (an hour of play is
// about a megabyte).
constexpr std::size_t ReplayFileLimit = 64u << 20;
// More frames than this between two ticks: no window draws that many.
constexpr u32 ReplayFrameLimit = 100000;

enum class ReplayStepKind { Tick, Pause, Resume, EntryBegin, EntryEnd };

struct ReplayStep {
    ReplayStepKind Kind = ReplayStepKind::Tick;
    InputSample Sample{0, ActionUp, 0};  // Tick
    // Tick: frames drawn since the tick before (or the start); Pause: before
    // the pause; EntryEnd: after the name entry's last tick.
    u32 Frames = 0;
    u32 Seed = 0;               // Resume: the generator's state after the pause
    i32 Table = 0, Score = 0;   // EntryBegin: the result offered to a table
    i32 Rank = 0;               // EntryEnd: the row it took, 0 none
};

struct ReplayRecord {
    i32 Start = 0;  // event index in the scene table, or ReplayChallengeRun
    u32 Seed = 0;
    i32 ClientWidth = 640, ClientHeight = 480;
    // The entry the run ends at: table (HighScoreKind), score, rank 1..3.
    i32 Table = 0, Score = 0, Rank = 0;
    std::vector<i32> Points;  // the challenge points at the start
    u32 Ticks = 0;            // Tick steps in Stream
    std::string Stream;       // the encoded steps
};

// The encoded steps, appended one at a time (the recorder's per-tick work).
void AppendTick(std::string& stream, const InputSample& sample, u32 frames);
void AppendPause(std::string& stream, u32 framesBefore);
void AppendResume(std::string& stream, u32 seed);
void AppendEntryBegin(std::string& stream, i32 table, i32 score);
void AppendEntryEnd(std::string& stream, i32 rank, u32 framesAfter);

// The whole file.
std::string ReplayFileBytes(const ReplayRecord& record);

enum class ReplayProblem {
    None,
    Missing,    // no such file, or no regular file
    Foreign,    // not a replay: another kind of file
    Newer,      // a replay of a later version than this program reads
    Truncated,  // cut short
    Damaged,    // the right kind and version, but its contents do not hold together
};

struct ReplayRead {
    ReplayProblem Problem = ReplayProblem::None;
    u32 Version = 0;  // as the file says (for Newer)
    ReplayRecord Record;
    std::vector<ReplayStep> Steps;
    bool Ok() const { return Problem == ReplayProblem::None; }
};

// Checks everything: the magic, the version, the lengths, the CRC, every
// field's range and the step stream (exactly Ticks ticks, name entries
// closed, ending with the entry into the header's table at its score).
ReplayRead ReadReplayBytes(std::string_view bytes);
ReplayRead ReadReplayFile(const std::string& path);

// Only the header's identity, for matching a file to its table row without
// reading all of it: false for anything but a version-1 replay header.
struct ReplayHeader {
    u32 Version = 0;
    i32 Table = 0, Score = 0;
};
ReplayProblem PeekReplayHeader(std::string_view bytes, ReplayHeader& header);

// Why a replay cannot be played, in the language of the texts: "リプレイを
// 再生できません。" and a line with the reason (None: its start does not
// fit the game's events).
std::string ReplayRefusal(const ReplayRead& read);
// An English sentence for a problem ("the replay file is cut short"), for tools.
std::string ReplayProblemText(const ReplayRead& read);

// The CRC-32 (ISO-HDLC, as zlib's) of `bytes`.
u32 Crc32(std::string_view bytes);

}  // namespace pek
