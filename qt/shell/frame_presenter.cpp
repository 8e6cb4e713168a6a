#include "qt/shell/frame_presenter.h"

#include <QEvent>
#include <QWidget>

#include "loop/scenes.h"
#include "render/backbuffer.h"

namespace pek {

FramePresenter::FramePresenter(QWidget& widget, FrameStats& stats) : Widget_(widget), Stats_(stats) {
    Widget_.installEventFilter(this);
    if (Widget_.window() != &Widget_) Widget_.window()->installEventFilter(this);
}

bool FramePresenter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Widget_ && event->type() == QEvent::ScreenChangeInternal && Drawing_ && FollowedRatio_ > 0 &&
        !Follows())
        FollowWidget();
    // A resize of the window remakes its backing store: nothing of the frame
    // is known to be on it any more.
    if (watched == Widget_.window() && event->type() == QEvent::Resize) Shown_ = ShownFrame{};
    return false;
}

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

void FramePresenter::FollowWidget() {
    FollowedSize_ = Widget_.size();
    FollowedRatio_ = Widget_.devicePixelRatioF();
    ResizeClient(FollowedSize_.width(), FollowedSize_.height(), FollowedRatio_);
    Invalidate();
}

bool FramePresenter::Follows() const {
    return FollowedSize_ == Widget_.size() && FollowedRatio_ == Widget_.devicePixelRatioF();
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
    if (!inPaint && !rects.empty()) Widget_.update(LogicalRegionOf(rects, FollowedRatio_ > 0 ? FollowedRatio_ : 1));
    DrawMs_ += MsSince(start);
}

void FramePresenter::Paint(const QRegion& region) {
    // Only the ratio can change unnoticed: a resize has its own event.
    if (Drawing_ && FollowedRatio_ > 0 && !Follows()) FollowWidget();
    if (Due_) Draw(true);
    const auto start = StatsClock::now();
    BuildColourLookup(BackBuffer.Ramp, Lookup_);
    LastPath_ = PresentToWidget(Widget_, BackBufferFrame(), Lookup_, Spare_, Shown_, region);
    Stats_.AddPaint(DrawMs_, MsSince(start));
    DrawMs_ = 0;
}

}  // namespace pek
