// Qt key events to the core's key codes and shift flags.
#include "qt/shell/keys.h"


namespace pek {

namespace {

// The keys the game plays with: Space, the alternate keys and Esc.
api::Key GameKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Space: return api::KeySpace;
    case Qt::Key_Left: return api::KeyLeft;
    case Qt::Key_Right: return api::KeyRight;
    case Qt::Key_Z: return api::KeyZ;
    case Qt::Key_X: return api::KeyX;
    case Qt::Key_Escape: return api::KeyEscape;
    default: return api::KeyOther;
    }
}

}  // namespace

TranslatedKey TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, bool press) {
    unsigned shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= api::ModShift;
    if (modifiers & Qt::AltModifier) shift |= api::ModAlt;
    if (modifiers & Qt::ControlModifier) shift |= api::ModCtrl;
    unsigned own = 0;
    switch (qtKey) {
    case Qt::Key_Shift: own = api::ModShift; break;
    case Qt::Key_Alt: case Qt::Key_AltGr: own = api::ModAlt; break;
    case Qt::Key_Control: own = api::ModCtrl; break;
    default: break;
    }
    if (own) shift = press ? (shift | own) : (shift & ~own);
    return {GameKey(qtKey), shift};
}

TranslatedKey TranslateKey(const QKeyEvent& event) {
    return TranslateKey(event.key(), event.modifiers(), event.type() == QEvent::KeyPress);
}

}  // namespace pek
