// The frame clock (RunDueTicks) and the input model: mouse travel sampled once
// per batch, the three-state action button, the Shift burst and cursor
// capture. The host window calls the handlers and RunDueTicks; scenes call
// ReadInput.
#include "loop/input.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "loop/scenes.h"
#include "platform/host.h"

namespace pek {

InputState Input;
std::function<void()> TickProbe;
void (*BeforeTickHook)() = nullptr;

namespace {

constexpr unsigned ModifierMask = ShiftKey | AltKey | CtrlKey;

bool ExactlyShift(unsigned shift) { return (shift & ModifierMask) == ShiftKey; }
bool ExactlyAlt(unsigned shift) { return (shift & ModifierMask) == AltKey; }

// Sums that leave the int32 range stop at its end: travel and a pending burst
// are magnitudes, and a wrapped one would turn a huge rub into a negative run.
i32 SaturatedSum(std::int64_t a, std::int64_t b) {
    const std::int64_t sum = a + b;
    if (sum > std::numeric_limits<i32>::max()) return std::numeric_limits<i32>::max();
    if (sum < std::numeric_limits<i32>::min()) return std::numeric_limits<i32>::min();
    return static_cast<i32>(sum);
}

// Distance of the last mouse position from the client centre, to the nearest
// pixel. The squares are formed in floating point: the coordinates may lie
// anywhere in the int32 range.
std::int64_t TravelFromCentre() {
    const double dx = static_cast<double>(Input.ClientWidth / 2) - Input.MouseX;
    const double dy = static_cast<double>(Input.ClientHeight / 2) - Input.MouseY;
    return std::llround(std::sqrt(dx * dx + dy * dy));
}

// A release of the action button: at once, unless no tick has seen the press
// yet; that tick sees it pressed and the next one released.
void ReleaseActionButton() {
    if (Input.ActionButton == ActionPressed)
        Input.ReleasePending = true;
    else
        Input.ActionButton = ActionUp;
}

// Which side of the alternate keys a key is: 1 Left or Z, 2 Right or X, 0 none.
i32 KeySide(int key) {
    if (key == KeyLeft || key == KeyZ) return 1;
    if (key == KeyRight || key == KeyX) return 2;
    return 0;
}

void SampleInput() {
    if (Input.Captured) {
        Input.KeyTravel = Input.PendingKeyTravel;
        Input.MouseTravel = SaturatedSum(SaturatedSum(TravelFromCentre(), Input.ShiftBurst), Input.KeyTravel);
        Input.ShiftBurst = 0;
        CurrentHost().CentreCursor();
    } else {
        // A pending burst waits for a captured sample; key presses made
        // while nothing reads them are gone.
        Input.MouseTravel = 0;
        Input.KeyTravel = 0;
    }
    Input.PendingKeyTravel = 0;
    Input.MouseX = Input.ClientWidth / 2;
    Input.MouseY = Input.ClientHeight / 2;
}

}  // namespace

void InitInput(i32 clientWidth, i32 clientHeight) {
    ReleaseMouse();
    Input = InputState{};
    SetInputClientSize(clientWidth, clientHeight);
}

void SetInputClientSize(i32 clientWidth, i32 clientHeight) {
    Input.ClientWidth = clientWidth;
    Input.ClientHeight = clientHeight;
}

void StartClock(u32 now) {
    Input.TickNow = static_cast<i32>(now);
    Input.LastTick = Input.TickNow;
}

// LastTick advances by one tick before each UpdateScene, so that a nested call
// (the modal name entry keeps the clock running inside a tick) only runs the
// time that this call has not consumed yet, and this call stops once a nested
// one has caught up. Without nesting the result is the plain rule: every whole
// 33 ms of the elapsed time is one tick, the remainder carries over.
i32 RunDueTicks(u32 clock) {
    const i32 now = static_cast<i32>(clock);
    Input.TickNow = now;
    if (WrapSub(now, Input.LastTick) < TickMs) return 0;

    SampleInput();
    i32 ticks = 0;
    while (WrapSub(now, Input.LastTick) >= TickMs) {
        Input.LastTick = WrapAdd(Input.LastTick, TickMs);
        RunTick();
        ++ticks;
    }
    CurrentHost().Invalidate();
    return ticks;
}

void RunTick() {
    if (BeforeTickHook) BeforeTickHook();
    UpdateScene();
    if (TickProbe) TickProbe();
    if (Input.ActionButton == ActionPressed) Input.ActionButton = Input.ReleasePending ? ActionUp : ActionHeld;
    Input.ReleasePending = false;
    Input.MouseTravel = 0;
    Input.KeyTravel = 0;
}

void SetTickSample(const InputSample& sample) {
    Input.MouseTravel = sample.Travel;
    Input.ActionButton = sample.Button;
    Input.KeyTravel = sample.KeyTravel;
    Input.ReleasePending = false;
}

i32 MsToNextTick(u32 now) {
    const i32 elapsed = WrapSub(static_cast<i32>(now), Input.LastTick);
    if (elapsed < 0) return TickMs;
    return TickMs - elapsed % TickMs;
}

i32 MsPastTickDue(u32 now) { return WrapSub(WrapSub(static_cast<i32>(now), Input.LastTick), TickMs); }

InputSample ReadInput() { return {Input.MouseTravel, Input.ActionButton, Input.KeyTravel}; }

i32 TravelPower(i32 travel) {
    const std::int64_t divisor = Input.TravelDivisor;
    if (divisor == 0) return 0;
    const std::int64_t power = (std::int64_t{travel} + divisor / 2) / divisor;
    return SaturatedSum(power, 0);
}

void MouseMovedTo(i32 x, i32 y) {
    Input.MouseX = x;
    Input.MouseY = y;
}

void MouseMovedBy(i32 dx, i32 dy) {
    Input.MouseX = WrapAdd(Input.MouseX, dx);
    Input.MouseY = WrapAdd(Input.MouseY, dy);
}

void MouseButtonDown() {
    if (Input.ActionButton == ActionUp) Input.ActionButton = ActionPressed;
    Input.ReleasePending = false;
}

void MouseButtonUp() { ReleaseActionButton(); }

void KeyDown(int key, unsigned shift) {
    if (ExactlyAlt(shift)) PauseWhenLeft();
    // Every key-down of Space counts, auto-repeat included.
    if (key == KeySpace) {
        Input.ActionButton = ActionPressed;
        Input.ReleasePending = false;
    }
    if (const i32 side = KeySide(key); side != 0 && side != Input.LastKeySide) {
        // The first press only picks a side: a key held down gives nothing.
        if (Input.LastKeySide != 0)
            Input.PendingKeyTravel = SaturatedSum(Input.PendingKeyTravel, AlternateKeyTravel);
        Input.LastKeySide = side;
    }
    if (ExactlyShift(shift) && Input.ShiftArmed) {
        Input.ShiftBurst = SaturatedSum(Input.ShiftBurst, ShiftBurstTravel);
        Input.ShiftArmed = false;
    }
}

void KeyUp(int key, unsigned shift) {
    if (!ExactlyShift(shift)) Input.ShiftArmed = true;
    if (key == KeySpace) ReleaseActionButton();
}

void CaptureMouse() {
    if (Input.Captured || Input.CursorLeftFree) return;
    Input.Captured = true;
    Input.MouseX = Input.ClientWidth / 2;
    Input.MouseY = Input.ClientHeight / 2;
    CurrentHost().CaptureCursor();
}

void ReleaseMouse() {
    if (!Input.Captured) return;
    Input.Captured = false;
    CurrentHost().ReleaseCursor();
}

void ForgetActionButton() {
    Input.ActionButton = ActionUp;
    Input.ReleasePending = false;
}

}  // namespace pek
