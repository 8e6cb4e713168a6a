// Qt key events to the core's key codes and shift flags.
#include "qt/shell/keys.h"

#include "loop/input.h"

namespace pek {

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
    return {qtKey == Qt::Key_Space ? KeySpace : KeyOther, shift};
}

TranslatedKey TranslateKey(const QKeyEvent& event) {
    return TranslateKey(event.key(), event.modifiers(), event.type() == QEvent::KeyPress);
}

}  // namespace pek
