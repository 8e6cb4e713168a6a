// The road of the game's samples to the audio device: the game's thread
// writes one tick of PCM after each tick (Write), the audio device's callback
// takes what it needs (Read). Between them a lock-free ring for one writer
// and one reader, and the playout rules that keep the delay short without
// running dry:
//
// - Reading starts once a tick and a margin are waiting (priming), so that a
//   tick that comes a little late still finds samples; after running dry it
//   primes again, with a larger margin (up to a most).
// - The least the ring held over the last stretch of reads is the surplus
//   beyond what jitter needs; when it stays larger than the margin by more
//   than a read, the oldest samples are dropped down to the margin, once.
//   (This happens after a burst of ticks or when the device's clock runs
//   slower than the game's.)
// - A write that finds the ring full keeps what fits.
//
// Every write leaves a mark with its time; the read that first takes a
// sample of that write measures the delay from the write, the tick's end,
// to that read.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace pek {

struct PlayoutSettings {
    int TickSamples = 1584;   // one write
    int MarginSamples = 480;  // kept against late ticks (10 ms at 48 kHz) ...
    int MostMarginSamples = 960;  // ... grown by half after each time it ran dry
    int WindowReads = 32;     // reads over which the least fill is watched
    int Capacity = 16384;     // samples the ring holds, a power of two
};

// What the reader measured, summed since the start.
struct PlayoutStats {
    std::uint64_t Measured = 0;      // writes whose first sample was read
    std::uint64_t LatencyUsSum = 0;  // their delays, microseconds
    std::uint64_t LatencyUsMost = 0;
    std::uint64_t Underruns = 0;     // reads that ran dry
    std::uint64_t Trimmed = 0;       // samples dropped to shorten the delay
    std::uint64_t Overflowed = 0;    // samples a full ring could not take
};

class PcmPlayout {
public:
    explicit PcmPlayout(const PlayoutSettings& settings = {});

    // The writer: `count` samples written at time `nowUs` (microseconds of
    // any steady clock shared with the reader).
    void Write(const std::int16_t* samples, int count, std::int64_t nowUs);

    // The reader: `count` samples into `out`, silence where there are none.
    void Read(std::int16_t* out, int count, std::int64_t nowUs);

    // Samples waiting; safe from either side.
    int Waiting() const;
    PlayoutStats Stats() const;
    // Starts the sums again (for a measure of a later stretch).
    void ResetStats();

private:
    struct Mark {
        std::uint64_t At = 0;      // the write's first sample, counted from the start
        std::int64_t TimeUs = 0;
    };
    static constexpr int MarkCount = 64;

    void PushMark(std::uint64_t at, std::int64_t nowUs);
    void MeasureMarks(std::uint64_t from, std::uint64_t to, std::int64_t nowUs);
    void TrimSurplus(std::uint64_t& read, std::uint64_t written, int count);

    PlayoutSettings Settings_;
    std::vector<std::int16_t> Ring_;
    std::uint64_t Mask_;
    std::atomic<std::uint64_t> Written_{0};
    std::atomic<std::uint64_t> Read_{0};
    std::array<Mark, MarkCount> Marks_{};
    std::atomic<std::uint64_t> MarksPushed_{0};
    std::atomic<std::uint64_t> MarksPopped_{0};

    // The reader's own.
    bool Primed_ = false;
    int Margin_ = 0;
    int ReadsInWindow_ = 0;
    std::uint64_t LeastInWindow_ = 0;

    std::atomic<std::uint64_t> Measured_{0}, LatencyUsSum_{0}, LatencyUsMost_{0};
    std::atomic<std::uint64_t> Underruns_{0}, Trimmed_{0}, Overflowed_{0};
};

}  // namespace pek
