// The ring, its playout rules and the delay marks.
#include "qt/sound/pcm_playout.h"

#include <algorithm>

namespace pek {

namespace {

// Doubles from 1 until it reaches n, so 3168 gives 4096 and any n of 1 or less gives 1; a
// power-of-two size lets a position wrap into the ring with a mask instead of a division.
int PowerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p <<= 1;
    return p;
}

}  // namespace

// The ring holds at least two ticks, rounded up to a power of two: with the defaults max(16384,
// 3168) is already 16384, so Mask_ is 16383; the margin starts at its base size.
PcmPlayout::PcmPlayout(const PlayoutSettings& settings)
    : Settings_(settings),
      Ring_(static_cast<std::size_t>(PowerOfTwoAtLeast(std::max(settings.Capacity, 2 * settings.TickSamples)))),
      Mask_(Ring_.size() - 1),
      Margin_(settings.MarginSamples) {}

void PcmPlayout::Write(const std::int16_t* samples, int count, std::int64_t nowUs) {
    // Written_ and Read_ count samples since the start and only grow, so w - r is the fill even
    // after the ring wraps; only this side stores Written_, and the acquire on Read_ makes sure
    // slots the reader has released are no longer being read.
    const std::uint64_t w = Written_.load(std::memory_order_relaxed);
    const std::uint64_t r = Read_.load(std::memory_order_acquire);
    const std::uint64_t room = Ring_.size() - (w - r);
    // A negative count counts as zero; e.g. 1000 free and 1584 given copies 1000 and counts 584 as
    // overflowed.
    const int n = static_cast<int>(std::min<std::uint64_t>(room, static_cast<std::uint64_t>(std::max(count, 0))));
    if (n < count) Overflowed_.fetch_add(static_cast<std::uint64_t>(count - n), std::memory_order_relaxed);
    if (n <= 0) return;
    for (int i = 0; i < n; ++i) Ring_[(w + static_cast<std::uint64_t>(i)) & Mask_] = samples[i];
    // The mark first: a reader that sees the samples also sees their mark.
    PushMark(w, nowUs);
    // The release store publishes the copied samples and the mark to the reader's acquire load.
    Written_.store(w + static_cast<std::uint64_t>(n), std::memory_order_release);
}

void PcmPlayout::Read(std::int16_t* out, int count, std::int64_t nowUs) {
    std::uint64_t r = Read_.load(std::memory_order_relaxed);
    const std::uint64_t w = Written_.load(std::memory_order_acquire);
    // Until primed, nothing is consumed and silence goes out: with defaults it waits for 1584 +
    // 480 = 2064 samples; the trimming window starts afresh once reading begins.
    if (!Primed_) {
        if (w - r < static_cast<std::uint64_t>(Settings_.TickSamples + Margin_)) {
            std::fill(out, out + count, std::int16_t{0});
            return;
        }
        Primed_ = true;
        ReadsInWindow_ = 0;
    }
    // Trimming comes before the copy so that dropped samples are never played; it moves r forward.
    TrimSurplus(r, w, count);
    const std::uint64_t from = r;
    const int n = static_cast<int>(std::min<std::uint64_t>(w - r, static_cast<std::uint64_t>(count)));
    for (int i = 0; i < n; ++i) out[i] = Ring_[(r + static_cast<std::uint64_t>(i)) & Mask_];
    std::fill(out + n, out + count, std::int16_t{0});
    // Ran dry: prime again, with the margin grown by half the base, 480 to 720 to 960, held at
    // MostMarginSamples.
    if (n < count) {
        Underruns_.fetch_add(1, std::memory_order_relaxed);
        Primed_ = false;
        Margin_ = std::min(Settings_.MostMarginSamples, Margin_ + Settings_.MarginSamples / 2);
    }
    r += static_cast<std::uint64_t>(n);
    // Measured from `from`, taken after the trim, so marks of dropped samples are passed over
    // unmeasured.
    MeasureMarks(from, r, nowUs);
    Read_.store(r, std::memory_order_release);
}

// Watches the least fill over a window of reads; a surplus of more than two
// margins beyond one read is dropped down to one margin.
void PcmPlayout::TrimSurplus(std::uint64_t& read, std::uint64_t written, int count) {
    const std::uint64_t waiting = written - read;
    if (ReadsInWindow_ == 0 || waiting < LeastInWindow_) LeastInWindow_ = waiting;
    // Decides once per WindowReads reads (32 by default) from the least fill seen over them.
    if (++ReadsInWindow_ < Settings_.WindowReads) return;
    ReadsInWindow_ = 0;
    const auto margin = static_cast<std::uint64_t>(Margin_);
    const auto keep = static_cast<std::uint64_t>(count) + margin;
    // With a read of 512 and a margin of 480, keep is 992 and a trim needs a least fill above
    // 1472; a least of 2000 drops 1008, so at least 992 stay waiting.
    if (LeastInWindow_ <= keep + margin) return;
    const std::uint64_t drop = LeastInWindow_ - keep;
    read += drop;
    Trimmed_.fetch_add(drop, std::memory_order_relaxed);
}

void PcmPlayout::PushMark(std::uint64_t at, std::int64_t nowUs) {
    const std::uint64_t pushed = MarksPushed_.load(std::memory_order_relaxed);
    const std::uint64_t popped = MarksPopped_.load(std::memory_order_acquire);
    // While 64 marks wait unmeasured, the write gets no mark and its delay is never measured; its
    // samples are still written.
    if (pushed - popped >= MarkCount) return;  // the reader is not reading: no measure
    Marks_[pushed % MarkCount] = {at, nowUs};
    MarksPushed_.store(pushed + 1, std::memory_order_release);
}

// The marks of writes whose first sample lies in [from, to): their delay is
// now; marks before `from` were dropped unread.
void PcmPlayout::MeasureMarks(std::uint64_t from, std::uint64_t to, std::int64_t nowUs) {
    std::uint64_t popped = MarksPopped_.load(std::memory_order_relaxed);
    const std::uint64_t pushed = MarksPushed_.load(std::memory_order_acquire);
    // Marks come in write order, so the first one at or past `to` and all after it wait for a
    // later read.
    for (; popped < pushed; ++popped) {
        const Mark& m = Marks_[popped % MarkCount];
        if (m.At >= to) break;
        if (m.At < from) continue;
        // A clock difference below zero counts as 0 µs.
        const auto us = static_cast<std::uint64_t>(std::max<std::int64_t>(0, nowUs - m.TimeUs));
        Measured_.fetch_add(1, std::memory_order_relaxed);
        LatencyUsSum_.fetch_add(us, std::memory_order_relaxed);
        if (us > LatencyUsMost_.load(std::memory_order_relaxed)) LatencyUsMost_.store(us, std::memory_order_relaxed);
    }
    MarksPopped_.store(popped, std::memory_order_release);
}

// Returns 0 rather than a wrapped value should r ever be seen past w.
int PcmPlayout::Waiting() const {
    const std::uint64_t r = Read_.load(std::memory_order_acquire);
    const std::uint64_t w = Written_.load(std::memory_order_acquire);
    return static_cast<int>(w >= r ? w - r : 0);
}

// Each counter is loaded on its own, so the six values need not come from one moment.
PlayoutStats PcmPlayout::Stats() const {
    return {Measured_.load(std::memory_order_relaxed),  LatencyUsSum_.load(std::memory_order_relaxed),
            LatencyUsMost_.load(std::memory_order_relaxed), Underruns_.load(std::memory_order_relaxed),
            Trimmed_.load(std::memory_order_relaxed),   Overflowed_.load(std::memory_order_relaxed)};
}

// Only the counters start again; the ring, priming and the grown margin are kept.
void PcmPlayout::ResetStats() {
    for (std::atomic<std::uint64_t>* sum :
         {&Measured_, &LatencyUsSum_, &LatencyUsMost_, &Underruns_, &Trimmed_, &Overflowed_}) {
        sum->store(0, std::memory_order_relaxed);
    }
}

}  // namespace pek
