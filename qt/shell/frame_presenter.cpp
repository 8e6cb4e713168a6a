#include "qt/shell/frame_presenter.h"

#include <QWidget>

#include "loop/scenes.h"
#include "render/backbuffer.h"

namespace pek {

FramePresenter::FramePresenter(QWidget& widget, FrameStats& stats) : Widget_(widget), Stats_(stats) {}

void FramePresenter::Invalidate() {
    Due_ = true;
    if (DrawPosted_) return;
    DrawPosted_ = true;
    // Queued on this object: dropped if it is gone before the loop runs it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            DrawPosted_ = false;
            if (Due_) Draw(false);
        },
        Qt::QueuedConnection);
}

void FramePresenter::Draw(bool inPaint) {
    if (!Drawing_ || BackBuffer.Bits.empty()) return;
    const auto start = StatsClock::now();
    Due_ = false;
    PaintFrame();
    ChangedTiles(Changed_);
    const std::vector<PixelRect> rects =
        MarkStale(Shown_, Changed_, BackBuffer.TilesWide, BackBuffer.Width, BackBuffer.Height);
    // Inside a paint, whatever the paint's region leaves out asks for its own.
    if (!inPaint && !rects.empty()) Widget_.update(RegionOf(rects));
    DrawMs_ += MsSince(start);
}

void FramePresenter::Paint(const QRegion& region) {
    if (Due_) Draw(true);
    const auto start = StatsClock::now();
    BuildColourLookup(BackBuffer.Ramp, Lookup_);
    LastPath_ = PresentToWidget(Widget_, BackBufferFrame(), Lookup_, Spare_, Shown_, region);
    Stats_.AddPaint(DrawMs_, MsSince(start));
    DrawMs_ = 0;
}

}  // namespace pek
