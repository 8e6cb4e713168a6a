// Qt key events to the core's key codes and shift flags.
#include "qt/shell/keys.h"

#include "loop/input.h"

namespace pek {

namespace {

// The keys the game plays with: Space, and the alternate keys.
int GameKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Z: return KeyZ;
    case Qt::Key_X: return KeyX;
    default: return KeyOther;
    }
}

}  // namespace

TranslatedKey TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, bool press) {
    unsigned shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftKey;
    if (modifiers & Qt::AltModifier) shift |= AltKey;
    if (modifiers & Qt::ControlModifier) shift |= CtrlKey;
    unsigned own = 0;
    switch (qtKey) {
    case Qt::Key_Shift: own = ShiftKey; break;
    case Qt::Key_Alt: case Qt::Key_AltGr: own = AltKey; break;
    case Qt::Key_Control: own = CtrlKey; break;
    default: break;
    }
    if (own) shift = press ? (shift | own) : (shift & ~own);
    return {GameKey(qtKey), shift};
}

TranslatedKey TranslateKey(const QKeyEvent& event) {
    return TranslateKey(event.key(), event.modifiers(), event.type() == QEvent::KeyPress);
}

}  // namespace pek
