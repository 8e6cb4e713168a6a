// xcb on Qt's own X connection for window queries and the watch; a separate
// Xlib connection for XScreenSaverSuspend, which libXss offers only there.
#include "qt/saver/x11_window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <xcb/xcb.h>

#include "qt/shell/x_connection.h"

namespace pek {

// Asks for the geometry on Qt's connection; a failed request (any error, such as a bad window id)
// gives no reply and so no size.
std::optional<QSize> X11WindowSize(std::uint32_t id) {
    xcb_connection_t* c = XConnection();
    if (!c || id == 0) return std::nullopt;
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), &error);
    // The error is only freed, never read; freeing a null pointer does nothing.
    std::free(error);
    if (!reply) return std::nullopt;
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

std::uint32_t X11RootWindow() {
    xcb_connection_t* c = XConnection();
    if (!c) return 0;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : 0;
}

void SetX11WindowClass(QWidget* window, const char* className) {
    xcb_connection_t* c = XConnection();
    if (!c) return;
    // WM_CLASS: the instance name and the class name, each ending in a NUL.
    const char instance[] = "peksaver";
    // sizeof takes the instance name's NUL too, and strlen + 1 keeps the class's: "TPek_Scr_Form1"
    // gives 9 + 15 = 24 bytes.
    QByteArray value(instance, sizeof instance);
    value.append(className, static_cast<qsizetype>(std::strlen(className) + 1));
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, static_cast<uint32_t>(value.size()), value.constData());
    // Flushed so the property is sent now, not with Qt's next request.
    xcb_flush(c);
}

HostWindowWatch::HostWindowWatch(std::uint32_t id, std::function<void(QSize)> resized, std::function<void()> gone)
    : Id_(id), Resized_(std::move(resized)), Gone_(std::move(gone)) {
    // Selecting structure events on the other client's window brings its DestroyNotify and
    // ConfigureNotify onto Qt's connection, where the filter below sees them.
    if (xcb_connection_t* c = XConnection()) {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
    }
    // Last_ starts at the current size, so neither path reports a resize that did not happen.
    if (const auto size = X11WindowSize(id)) Last_ = *size;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

HostWindowWatch::~HostWindowWatch() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool HostWindowWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    // Clearing the top bit (set on events sent with SendEvent) makes those match as well.
    const uint8_t kind = event->response_type & 0x7f;
    if (kind == XCB_DESTROY_NOTIFY) {
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        // GoneReported_ is shared with Check, so `gone` runs at most once, whichever path sees the
        // end first.
        if (destroyed->window == Id_ && !GoneReported_) {
            GoneReported_ = true;
            Gone_();
        }
    } else if (kind == XCB_CONFIGURE_NOTIFY) {
        const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        const QSize size(configured->width, configured->height);
        // A move without a new size, or any other window's event, is passed over.
        if (configured->window == Id_ && size != Last_) {
            Last_ = size;
            Resized_(size);
        }
    }
    // Returning false leaves every event to Qt as well.
    return false;
}

void HostWindowWatch::Check() {
    if (GoneReported_) return;
    const auto size = X11WindowSize(Id_);
    // A size query that fails is taken as the window having gone.
    if (!size) {
        GoneReported_ = true;
        Gone_();
    } else if (*size != Last_) {
        Last_ = *size;
        Resized_(*size);
    }
}

BlankingHold::BlankingHold() {
    // A display connection of its own, since XScreenSaverSuspend takes an Xlib Display.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    int eventBase = 0, errorBase = 0;
    // Without the extension nothing is held: Display_ stays null and Holding() is false.
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        XCloseDisplay(display);
        return;
    }
    XScreenSaverSuspend(display, True);
    XFlush(display);
    Display_ = display;
}

BlankingHold::~BlankingHold() {
    if (!Display_) return;
    auto* display = static_cast<Display*>(Display_);
    XScreenSaverSuspend(display, False);
    XCloseDisplay(display);
}

}  // namespace pek
