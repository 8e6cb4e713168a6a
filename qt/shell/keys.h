// Key translation for the game window: the one place where Qt keys and
// modifiers become the core's key codes and shift state.
#pragma once
#include <QKeyEvent>

#include "api/pek.h"

namespace pek {

struct TranslatedKey {
    api::Key Key;    // the game's keys, or KeyOther
    unsigned Shift;  // api::ModShift | ModAlt | ModCtrl held with this event
};

// The shift state counts a modifier key as held on its own press and as
// released on its own release, whatever the window system reports: some
// report the state before the event (X11), some the state after it.
TranslatedKey TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, bool press);
TranslatedKey TranslateKey(const QKeyEvent& event);

}  // namespace pek
