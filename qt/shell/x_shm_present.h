// Showing frames in a native X window through shared memory, past the
// toolkit's backing store: the changed parts of a frame are converted into a
// small staging area, packed one after the other, and each is put to its
// place in the window. The staging areas are two, used in turn; one is written
// again only once the X server has reported that it finished reading it, so a
// frame never waits for a round trip. The window keeps nothing of its own: an
// expose asks for its area again (the widget paints on screen).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "qt/shell/present.h"

class QAbstractNativeEventFilter;
struct xcb_connection_t;

namespace pek {

class XShmPresent {
public:
    // A present for `window` on `connection`, or null where the server cannot
    // map memory we pass it (no MIT-SHM 1.2, a remote server) or the window's
    // pixels are not 32-bit 0x00RRGGBB words.
    // `stagingLimit` bytes is the most a staging area grows to: a frame of
    // changes at 2560 x 1600 takes about 2 MB, a larger put goes in bands.
    static constexpr std::size_t DefaultStagingLimit = 4 << 20;
    static std::unique_ptr<XShmPresent> Open(xcb_connection_t* connection, std::uint32_t window,
                                             std::size_t stagingLimit = DefaultStagingLimit);
    ~XShmPresent();
    XShmPresent(const XShmPresent&) = delete;
    XShmPresent& operator=(const XShmPresent&) = delete;

    // Puts the parts `rects` of `frame` (frame pixels, not overlapping, cut
    // to `width` x `height`, the window's device pixels) into the window.
    // Parts outside the frame show the background colour. False when the
    // staging memory could not be had (nothing was put).
    bool Put(const IndexedFrame& frame, const ColourLookup& lookup, const std::vector<PixelRect>& rects, int width,
             int height);

    // Every X event the application receives: true for the server's reports
    // that a put into this window has been done (a staging area is read).
    bool SawEvent(const void* xcbEvent);

    std::uint32_t Window() const { return Window_; }

private:
    struct Staging {
        std::uint32_t Segment = 0;  // the server's id; 0 none
        std::uint8_t* Bytes = nullptr;
        std::size_t Capacity = 0;
        bool Busy = false;           // put, and not yet reported read
        std::uint32_t Sequence = 0;  // of the put that reports it
    };

    XShmPresent(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth, std::uint8_t completion,
                std::size_t stagingLimit);
    bool Reserve(Staging& staging, std::size_t bytes);
    void Release(Staging& staging);
    void WaitUntilRead();

    xcb_connection_t* Connection_;
    std::uint32_t Window_;
    std::uint32_t Gc_ = 0;
    std::uint8_t Depth_;
    std::uint8_t CompletionEvent_;
    std::size_t StagingLimit_;
    Staging Areas_[2];
    int Next_ = 0;
    std::vector<PixelRect> Parts_;  // scratch of Put
    std::unique_ptr<QAbstractNativeEventFilter> Filter_;
};

}  // namespace pek
