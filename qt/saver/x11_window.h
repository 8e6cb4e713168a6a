// The X11 calls of the saver that Qt does not offer: whether a window id names
// an existing window and its size, watching a host window (the preview pane or
// a daemon's window) for its size and its end, the window class of the saver
// window, and holding off the display server's own blanking. Used by the
// saver window (scr_form.cpp) and its entry (main_saver.cpp).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QSize>

class QWidget;

namespace pek {

// The size of window `id` on the application's X display, or nothing when no
// such window exists (or there is no X display).
std::optional<QSize> X11WindowSize(std::uint32_t id);

// The root window of the default screen, 0 without an X display.
std::uint32_t X11RootWindow();

// Sets the X window class (WM_CLASS) of `window`'s native window: instance
// "peksaver", class `className`.
void SetX11WindowClass(QWidget* window, const char* className);

// Watches a window of another client: `resized` with its new size, `gone`
// once it is destroyed. Polls as well, for a window that goes before the
// watch is in place.
class HostWindowWatch : public QAbstractNativeEventFilter {
public:
    HostWindowWatch(std::uint32_t id, std::function<void(QSize)> resized, std::function<void()> gone);
    ~HostWindowWatch() override;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    // Checks the window once (the poll): gone or resized.
    void Check();

private:
    std::uint32_t Id_;
    std::function<void(QSize)> Resized_;
    std::function<void()> Gone_;
    QSize Last_;
    bool GoneReported_ = false;
};

// While it lives, the X server's own screen saver (and with it its blanking)
// stays suspended (MIT-SCREEN-SAVER's suspend); released when it ends, also
// by the X connection closing when the program dies.
class BlankingHold {
public:
    BlankingHold();
    ~BlankingHold();
    bool Holding() const { return Display_ != nullptr; }

private:
    void* Display_ = nullptr;  // a Display* of its own
};

}  // namespace pek
