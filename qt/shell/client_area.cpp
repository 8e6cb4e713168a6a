// PekView: Qt's mouse and key events as the core's input calls.
#include "qt/shell/client_area.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>

#include "api/pek.h"
#include "qt/shell/keys.h"
#include "qt/shell/pek_form.h"

namespace pek {

PekView::PekView(TPek_Main_Form* form) : QWidget(form), Form_(form) {
    setObjectName(QStringLiteral("ClientArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_NativeWindow);  // the pointer is confined to this window
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 48);
}

QPaintEngine* PekView::paintEngine() const { return nullptr; }

void PekView::paintEvent(QPaintEvent* event) { Form_->FormPaint(event->region()); }

void PekView::resizeEvent(QResizeEvent*) { Form_->FormResize(width(), height()); }

void PekView::mousePressEvent(QMouseEvent*) { api::ButtonDown(); }

void PekView::mouseReleaseEvent(QMouseEvent*) { api::ButtonUp(); }

void PekView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    api::PointerMovedTo(at.x(), at.y());
}

void PekView::keyPressEvent(QKeyEvent* event) {
    const TranslatedKey key = TranslateKey(*event);
    api::KeyDown(key.Key, key.Shift);
    Form_->SyncMenu();
    if (key.Key == api::KeyOther) QWidget::keyPressEvent(event);
}

void PekView::keyReleaseEvent(QKeyEvent* event) {
    // Only real releases: a held key's auto-repeat arrives as more presses.
    if (event->isAutoRepeat()) return;
    const TranslatedKey key = TranslateKey(*event);
    api::KeyUp(key.Key, key.Shift);
    if (key.Key == api::KeyOther) QWidget::keyReleaseEvent(event);
}

}  // namespace pek
