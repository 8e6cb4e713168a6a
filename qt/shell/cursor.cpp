// Pointer confinement through an xcb pointer grab; Qt itself has no call that
// confines the pointer. Without an X connection (offscreen tests) only the
// cursor shape and the warp take effect.
#include "qt/shell/cursor.h"

#include <QCursor>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>

#include "qt/shell/x_connection.h"

namespace pek {

QPoint ClientCentre(const QWidget* view) {
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    return {(origin.x() + origin.x() + view->width()) / 2, (origin.y() + origin.y() + view->height()) / 2};
}

void WarpToCentre(const QWidget* view) {
    xcb_connection_t* c = XConnection();
    const WId window = view->internalWinId();
    if (!c || !window) {
        QCursor::setPos(view->screen(), ClientCentre(view));
        return;
    }
    // Straight to the server, relative to the client area's own window: unlike
    // QCursor::setPos nothing asks where the pointer is first, so the tick that
    // calls this never waits for a round trip.
    const qreal ratio = view->devicePixelRatioF();
    xcb_warp_pointer(c, XCB_NONE, static_cast<xcb_window_t>(window), 0, 0, 0, 0,
                     static_cast<std::int16_t>(view->width() / 2 * ratio),
                     static_cast<std::int16_t>(view->height() / 2 * ratio));
    xcb_flush(c);
}

void ConfinePointer(QWidget* view) {
    view->setCursor(Qt::BlankCursor);
    WarpToCentre(view);
    xcb_connection_t* c = XConnection();
    if (!c) return;
    const auto window = static_cast<xcb_window_t>(view->winId());
    const uint16_t mask = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                          XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                          XCB_EVENT_MASK_LEAVE_WINDOW;
    auto cookie = xcb_grab_pointer(c, 1, window, mask, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                   window, XCB_NONE, XCB_CURRENT_TIME);
    // A window that is not viewable yet cannot be grabbed; capture then means
    // hidden and warped only, as on platforms without an X server.
    free(xcb_grab_pointer_reply(c, cookie, nullptr));
}

void FreePointer(QWidget* view) {
    if (xcb_connection_t* c = XConnection()) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
    view->unsetCursor();
}

}  // namespace pek
