// The game's own frame statistics: with PEK_FRAME_STATS=1 the main window
// records how long each idle call's ticks, each frame's draw and present took
// and how late the ticks ran, and the program prints the summary at exit
// (qt/main_game.cpp). Platform-free; the first-frame time is printed at once.
#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace pek {

using StatsClock = std::chrono::steady_clock;

// Milliseconds from `since` to now.
double MsSince(StatsClock::time_point since);

struct Percentiles {
    std::size_t Count = 0;
    double Median = 0, P95 = 0, P99 = 0;
};

// Nearest-rank percentiles (the smallest sample with at least p % of the
// samples at or below it); all zero for no samples.
Percentiles Summarise(std::vector<double> samples);

// The program's entry marks its start; PrintFirstFrame then says on stderr how
// long after it the first frame reached the window, and when that was in
// Unix time (microseconds), so that a script can count from its own launch.
void MarkProgramStart();
void PrintFirstFrame();

class FrameStats {
public:
    static bool Requested();  // PEK_FRAME_STATS=1

    explicit FrameStats(bool enabled) : Enabled_(enabled) {}
    bool Enabled() const { return Enabled_; }

    // One idle call that ran ticks: its time and how late past the tick's due
    // time it began.
    void AddTicks(double ms, double lateMs);
    // One painted frame: drawing into the back buffer, then showing it.
    void AddPaint(double drawMs, double presentMs);

    // One line per measure: count, median, 95th and 99th percentile in ms.
    std::string Report() const;

private:
    bool Enabled_;
    std::vector<double> Tick_, Late_, Draw_, Present_, Paint_;
};

}  // namespace pek
