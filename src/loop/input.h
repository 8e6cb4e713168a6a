// The frame clock and the input model: RunDueTicks, called by the host whenever
// it is idle, samples the mouse travel once per batch and runs as many 33 ms
// ticks as the elapsed time allows; the window's mouse and key handlers feed
// the action button and the Shift burst; CaptureMouse / ReleaseMouse hide and
// confine the cursor through the host. Scenes read a tick's input with
// ReadInput.
#pragma once
#include <functional>

#include "base/int32.h"

namespace pek {

constexpr i32 TickMs = 33;
constexpr i32 ShiftBurstTravel = 768;
// The travel of one press of the alternate keys, power 7: about 8
// alternations a second give a brisk rub's power (256 pixels a tick, power
// 2), 12 the most a rub reaches at 640 x 480 (400 pixels, power 3).
constexpr i32 AlternateKeyTravel = 896;

enum ActionState : i32 { ActionUp = 0, ActionPressed = 1, ActionHeld = 2 };

// Modifier keys held with a key event.
enum ShiftFlags : unsigned { ShiftKey = 1, AltKey = 2, CtrlKey = 4 };

// Key codes the core tells apart; every other key is KeyOther. Left and Z,
// Right and X are the two sides of the alternate keys (a game controller's
// shoulder buttons come as Left and Right).
enum Key : int { KeyOther = 0, KeySpace, KeyLeft, KeyRight, KeyZ, KeyX };

struct InputState {
    i32 LastTick = 0;      // clock time up to which ticks have been run
    i32 TickNow = 0;       // clock value read at the latest idle call
    i32 ClientWidth = 640, ClientHeight = 480;
    i32 MouseX = 0, MouseY = 0;  // last mouse position, client pixels
    bool Captured = false;
    i32 MouseTravel = 0;   // this tick's travel: the mouse's, a Shift burst's and the keys'
    i32 KeyTravel = 0;     // the part of it that the alternate keys gave
    i32 PendingKeyTravel = 0;  // alternate presses since the last sample
    i32 LastKeySide = 0;   // the side of the last alternate press: 0 none yet, 1 left, 2 right
    i32 ActionButton = ActionUp;
    // Released before any tick saw the press: the next tick still sees it
    // pressed, the one after released.
    bool ReleasePending = false;
    i32 ShiftBurst = 0;
    bool ShiftArmed = true;
    i32 TravelDivisor = 128;
    // A replay plays: CaptureMouse leaves the cursor with the player.
    bool CursorLeftFree = false;
};
extern InputState Input;

struct InputSample {
    i32 Travel;
    i32 Button;
    i32 KeyTravel = 0;  // the part of Travel from the alternate keys
};

// InitWindowState's part of the input: client size, nothing captured, Shift armed.
void InitInput(i32 clientWidth, i32 clientHeight);
// The client size changed (resize handler).
void SetInputClientSize(i32 clientWidth, i32 clientHeight);

// The host's clock: milliseconds of a free-running clock, of which only
// differences count (its 32-bit wrap is harmless). The core reads no clock of
// its own; the host hands it the time.
// Starts the clock: LastTick = `now`.
void StartClock(u32 now);
// The clock: every tick that is due at `now`, then one repaint request.
// Returns the number of ticks run.
i32 RunDueTicks(u32 now);
// For a host's timer: milliseconds from clock time `now` to the next 33 ms
// boundary after the ticks run so far (a whole tick when `now` lies before them).
i32 MsToNextTick(u32 now);
// For a host's frame statistics: how many whole milliseconds clock time `now`
// lies past the moment the next tick fell due (negative before it).
i32 MsPastTickDue(u32 now);

InputSample ReadInput();

// The power of a tick's travel for the events: (travel + TravelDivisor div 2)
// div TravelDivisor, formed without overflow for any travel (a travel near the
// int32 limit gives its true power rather than a wrapped, negative one).
i32 TravelPower(i32 travel);

// The window's handlers: the pointer's position in client pixels, a mouse
// button pressed or released, a key pressed (auto-repeat included) or
// released, with the modifiers held. A press counts in the next tick even
// when it was released before that tick ran (a tap of a touchpad). A press of
// an alternate key of the other side than the last one pressed (Left or Z,
// then Right or X, and so on) adds AlternateKeyTravel to the next captured
// sample; the very first press only picks a side, and the same side again or
// a held key's auto-repeat adds nothing.
void MouseMovedTo(i32 x, i32 y);
// The pointer moved by (dx, dy) from where it was (a locked pointer that
// reports only its movement): the sample reads the same travel as from
// MouseMovedTo to the point reached.
void MouseMovedBy(i32 dx, i32 dy);
void MouseButtonDown();
void MouseButtonUp();
void KeyDown(int key, unsigned shift);
void KeyUp(int key, unsigned shift);

void CaptureMouse();
void ReleaseMouse();

// The action button counts as up from now until the next press: the window
// lost the player, or the game paused, while it may have been held.
void ForgetActionButton();

// Runs once per tick right after UpdateScene, while ReadInput still gives what
// that tick saw; empty unless a trace or a test watches the ticks.
extern std::function<void()> TickProbe;

// One tick as RunDueTicks runs it, without the clock: BeforeTickHook, the
// update, TickProbe, then the button's press becomes held and the travel is
// spent. A replay runs the ticks of a name entry with it.
void RunTick();
// Runs at the start of every tick, when ReadInput already gives what the
// update will read: a replay's recorder keeps the sample, a replay's player
// puts its recorded one in place (SetTickSample). Null while neither is at work.
extern void (*BeforeTickHook)();
// This tick's sample as the update reads it.
void SetTickSample(const InputSample& sample);

}  // namespace pek
