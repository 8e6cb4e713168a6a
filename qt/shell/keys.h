// Key translation for the game window: the one place where Qt keys and
// modifiers become the core's key codes and shift state.
#pragma once
#include <QKeyEvent>

namespace pek {

struct TranslatedKey {
    int Key;         // KeySpace, KeyLeft, KeyRight, KeyZ, KeyX or KeyOther (loop/input.h)
    unsigned Shift;  // ShiftKey | AltKey | CtrlKey held with this event
};

// The shift state counts a modifier key as held on its own press and as
// released on its own release, whatever the window system reports: some
// report the state before the event (X11), some the state after it.
TranslatedKey TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, bool press);
TranslatedKey TranslateKey(const QKeyEvent& event);

}  // namespace pek
