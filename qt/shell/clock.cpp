// FrameClock: re-arms itself for the next tick boundary before and after each
// RunDueTicks call; the early arming keeps the clock alive while RunDueTicks sits in a
// nested loop (the modal name entry).
#include "qt/shell/clock.h"

#include <algorithm>

#include <QByteArray>
#include <QtGlobal>

namespace pek {

FrameClock::FrameClock(std::function<int()> idle, std::function<int()> msToNextTick, QObject* parent)
    : QObject(parent), Idle_(std::move(idle)), MsToNextTick_(std::move(msToNextTick)) {
    Timer_.setSingleShot(true);
    Timer_.setTimerType(Qt::PreciseTimer);
    Busy_ = BusyPollingRequested();
    connect(&Timer_, &QTimer::timeout, this, &FrameClock::Fire);
}

bool FrameClock::BusyPollingRequested() { return qEnvironmentVariableIntValue("PEK_BUSY_CLOCK") == 1; }

void FrameClock::Start() {
    Running_ = true;
    Arm(MsToNextTick_());
}

void FrameClock::Stop() {
    Running_ = false;
    Timer_.stop();
}

void FrameClock::Arm(int ms) {
    if (!Running_) return;
    Timer_.start(Busy_ ? 0 : std::clamp(ms, 0, 33));
}

void FrameClock::Fire() {
    if (!Running_) return;
    // Armed first: if RunDueTicks opens a nested loop, the clock keeps firing in it.
    Arm(MsToNextTick_());
    ++IdleCalls_;
    TicksRun_ += Idle_();
    Arm(MsToNextTick_());
}

}  // namespace pek
