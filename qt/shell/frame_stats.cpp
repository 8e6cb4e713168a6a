// FrameStats: samples kept whole (a frame is a few doubles; an hour of play is
// about 1 MB) and summarised once, at exit.
#include "qt/shell/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pek {

namespace {

// Set during static initialisation, so PrintFirstFrame counts from the program's load until
// MarkProgramStart moves the mark to the entry.
StatsClock::time_point ProgramStart = StatsClock::now();

// Needs a non-empty sorted vector, which Summarise guarantees. Ten samples at 95 % give ceil(9.5)
// = 10, so index 9, the largest; at 50 % they give rank 5, so index 4; the clamp turns a rank of 0
// into 1.
double NearestRank(const std::vector<double>& sorted, double percent) {
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string Line(const char* name, const std::vector<double>& samples) {
    const Percentiles p = Summarise(samples);
    // A line longer than the 160 bytes is cut short by snprintf rather than overrunning.
    char text[160];
    std::snprintf(text, sizeof text, "  %-9s %7zu   median %7.3f   p95 %7.3f   p99 %7.3f\n", name, p.Count, p.Median,
                  p.P95, p.P99);
    return text;
}

}  // namespace

double MsSince(StatsClock::time_point since) {
    return std::chrono::duration<double, std::milli>(StatsClock::now() - since).count();
}

void MarkProgramStart() { ProgramStart = StatsClock::now(); }

void PrintFirstFrame() {
    // The system clock gives the Unix time for scripts; the elapsed milliseconds come from the
    // steady clock, which jumps in wall time cannot disturb.
    const auto unixUs = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(stderr, "first frame %.1f ms after start, unix-us %lld\n", MsSince(ProgramStart),
                 static_cast<long long>(unixUs.count()));
}

// Takes the samples by value, so sorting never reorders the vectors FrameStats keeps appending to.
Percentiles Summarise(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    return {samples.size(), NearestRank(samples, 50), NearestRank(samples, 95), NearestRank(samples, 99)};
}

bool FrameStats::Requested() {
    const char* value = std::getenv("PEK_FRAME_STATS");
    // Only the exact value "1" turns the statistics on; "true" or "2" leave them off.
    return value && std::strcmp(value, "1") == 0;
}

void FrameStats::AddTicks(double ms, double lateMs) {
    if (!Enabled_) return;
    Tick_.push_back(ms);
    Late_.push_back(lateMs);
}

// Paint_ holds each frame's own total, so its percentiles are not the sums of the draw and present
// percentiles.
void FrameStats::AddPaint(double drawMs, double presentMs) {
    if (!Enabled_) return;
    Draw_.push_back(drawMs);
    Present_.push_back(presentMs);
    Paint_.push_back(drawMs + presentMs);
}

std::string FrameStats::Report() const {
    return "frame statistics (ms):   count\n" + Line("ticks", Tick_) + Line("lateness", Late_) +
           Line("draw", Draw_) + Line("present", Present_) + Line("paint", Paint_);
}

}  // namespace pek
