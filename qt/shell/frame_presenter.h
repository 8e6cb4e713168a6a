// Drawing the core's frames and showing them in one widget: the game's client
// area and the saver's window. The core's invalidate makes a frame due; it is
// drawn once control is back in the event loop, and only the tiles it changed
// are shown: on X put straight into the widget's window through shared
// memory (the widget paints on screen, x_shm_present.h), elsewhere given to
// the widget to repaint through its backing store (blit.h). Either way the
// present and the window system's copy to the screen cost what changed, not
// the window's area.
// The back buffer follows the widget: its logical size and the device pixel
// ratio of the screen it is on, so the frames are drawn at device pixels.
#pragma once
#include <QImage>
#include <QObject>
#include <QRegion>
#include <QSize>
#include <memory>
#include <vector>

#include "qt/shell/blit.h"
#include "qt/shell/frame_stats.h"
#include "qt/shell/x_shm_present.h"

class QWidget;

namespace pek {

class FramePresenter : public QObject {
public:
    FramePresenter(QWidget& widget, FrameStats& stats);

    // Whether the core may draw (it has started and not ended); off, paints
    // show what was drawn last.
    void SetDrawing(bool allowed) { Drawing_ = allowed; }
    // A new frame is due: after a tick, or when the back buffer was remade.
    void Invalidate();
    // The widget was resized or may be shown at another device pixel ratio:
    // the core gets its logical size and the ratio (ResizeClient), a new
    // frame is due. The paint calls it too once the ratio has changed (a
    // move to a screen of another scale).
    void FollowWidget();
    // From the widget's paint event: draws first if a frame is due, then shows
    // the part `region` of it.
    void Paint(const QRegion& region);

    PresentPath LastPath() const { return LastPath_; }

protected:
    // The widget's move to another screen: the ratio may have changed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Draw(bool inPaint);
    bool Follows() const;
    // The widget paints on screen: frames go to its X window through shared
    // memory. Opens the present on first use; where that cannot work the
    // widget goes back to its backing store.
    XShmPresent* ScreenPresent();
    void BackToBackingStore();
    qreal ScreenRatio() const;  // the ratio the frame was drawn at
    double PutOnScreen(const api::Frame& frame, const std::vector<PixelRect>& rects);

    QWidget& Widget_;
    FrameStats& Stats_;
    bool Drawing_ = false;
    bool Due_ = true;
    bool DrawPosted_ = false;
    double DrawMs_ = 0;  // drawing since the last paint
    QImage Spare_;       // only when the backing store cannot be written directly
    ColourLookup Lookup_{};
    ShownFrame Shown_;
    std::unique_ptr<XShmPresent> Screen_;
    ColourLookup ScreenLookup_{};  // what the window's pixels were put with
    std::vector<std::uint8_t> Changed_;
    PresentPath LastPath_ = PresentPath::Direct;
    QSize FollowedSize_;       // the widget's logical size the core was given
    qreal FollowedRatio_ = 0;  // and its ratio; 0 before the first
};

}  // namespace pek
