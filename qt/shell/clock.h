// The frame clock of the game and saver windows: a precise single-shot timer
// armed for the next 33 ms boundary calls RunDueTicks, so the program sleeps
// between ticks. Timers fire in nested event loops too (modal dialogs, message
// boxes), so ticks go on while those are open.
#pragma once
#include <cstdint>
#include <functional>

#include <QObject>
#include <QTimer>

namespace pek {

class FrameClock : public QObject {
    Q_OBJECT
public:
    // `idle` runs the ticks due (RunDueTicks) and returns how many ran;
    // `msToNextTick` says how long until the next 33 ms boundary from now
    // (counting boundaries that RunDueTicks is about to run as passed).
    FrameClock(std::function<int()> idle, std::function<int()> msToNextTick, QObject* parent = nullptr);

    void Start();
    void Stop();
    bool Running() const { return Running_; }
    std::int64_t TicksRun() const { return TicksRun_; }
    std::int64_t IdleCalls() const { return IdleCalls_; }

    // PEK_BUSY_CLOCK=1 polls continuously like a classic idle handler; only
    // the CPU measurement (scripts/measure-cpu.sh) uses it, for comparison.
    static bool BusyPollingRequested();

private:
    void Fire();
    void Arm(int ms);

    QTimer Timer_;
    std::function<int()> Idle_;
    std::function<int()> MsToNextTick_;
    bool Running_ = false;
    bool Busy_ = false;
    std::int64_t TicksRun_ = 0;
    std::int64_t IdleCalls_ = 0;
};

}  // namespace pek
