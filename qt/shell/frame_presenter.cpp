#include "qt/shell/frame_presenter.h"

#include <QEvent>
#include <QWidget>

#include "qt/shell/x_connection.h"

namespace pek {

FramePresenter::FramePresenter(QWidget& widget, FrameStats& stats) : Widget_(widget), Stats_(stats) {
    // On X the frames go straight to the widget's window (the widget's
    // paintEngine() is null then); elsewhere through its backing store.
    if (XConnection()) Widget_.setAttribute(Qt::WA_PaintOnScreen);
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
    api::Resize(FollowedSize_.width(), FollowedSize_.height(), FollowedRatio_);
    Invalidate();
}

bool FramePresenter::Follows() const {
    return FollowedSize_ == Widget_.size() && FollowedRatio_ == Widget_.devicePixelRatioF();
}

void FramePresenter::Draw(bool inPaint) {
    if (!Drawing_ || api::LastFrame().Width == 0 || api::LastFrame().Height == 0) return;
    const auto start = StatsClock::now();
    Due_ = false;
    const api::Frame frame = api::DrawFrame();
    const std::size_t tiles = static_cast<std::size_t>(frame.TilesWide) * static_cast<std::size_t>(frame.TilesHigh);
    Changed_.assign(frame.ChangedTiles, frame.ChangedTiles + (frame.ChangedTiles ? tiles : 0));
    if (ScreenPresent()) {
        const double drawMs = DrawMs_ + MsSince(start);
        const double presentMs = PutOnScreen(frame, TileRects(Changed_, frame.TilesWide, frame.Width, frame.Height));
        Stats_.AddPaint(drawMs, presentMs);
        DrawMs_ = 0;
        return;
    }
    const std::vector<PixelRect> rects = MarkStale(Shown_, Changed_, frame.TilesWide, frame.Width, frame.Height);
    // Inside a paint, whatever the paint's region leaves out asks for its own.
    if (!inPaint && !rects.empty()) Widget_.update(LogicalRegionOf(rects, FollowedRatio_ > 0 ? FollowedRatio_ : 1));
    DrawMs_ += MsSince(start);
}

XShmPresent* FramePresenter::ScreenPresent() {
    if (!Widget_.testAttribute(Qt::WA_PaintOnScreen)) return nullptr;
    const WId window = Widget_.internalWinId();
    if (!window) return nullptr;
    if (Screen_ && Screen_->Window() == window) return Screen_.get();
    Screen_ = XShmPresent::Open(XConnection(), static_cast<std::uint32_t>(window));
    ScreenLookup_ = {};
    if (!Screen_) BackToBackingStore();
    return Screen_.get();
}

void FramePresenter::BackToBackingStore() {
    Screen_.reset();
    Widget_.setAttribute(Qt::WA_PaintOnScreen, false);
    Widget_.update();
}

qreal FramePresenter::ScreenRatio() const {
    return FollowedRatio_ > 0 ? FollowedRatio_ : Widget_.devicePixelRatioF();
}

double FramePresenter::PutOnScreen(const api::Frame& frame, const std::vector<PixelRect>& rects) {
    const auto start = StatsClock::now();
    LastPath_ = PresentPath::Screen;
    BuildColourLookup(frame, Lookup_);
    const QSize size = DeviceSize(Widget_.size(), MappingAt(ScreenRatio(), {}));
    // Other colours change every pixel on screen.
    const bool whole = Lookup_ != ScreenLookup_;
    const std::vector<PixelRect> all{{0, 0, size.width(), size.height()}};
    if (Screen_->Put(IndexedFrameOf(frame), Lookup_, whole ? all : rects, size.width(), size.height())) {
        ScreenLookup_ = Lookup_;
    } else {
        // No memory to share any more: the backing store shows the frames.
        BackToBackingStore();
    }
    return MsSince(start);
}

void FramePresenter::Paint(const QRegion& region) {
    // Only the ratio can change unnoticed: a resize has its own event.
    if (Drawing_ && FollowedRatio_ > 0 && !Follows()) FollowWidget();
    if (Due_) Draw(true);
    const api::Frame frame = api::LastFrame();
    if (ScreenPresent()) {
        Stats_.AddPaint(DrawMs_, PutOnScreen(frame, DeviceRectsOf(region, MappingAt(ScreenRatio(), {}))));
        DrawMs_ = 0;
        return;
    }
    const auto start = StatsClock::now();
    BuildColourLookup(frame, Lookup_);
    LastPath_ = PresentToWidget(Widget_, IndexedFrameOf(frame), Lookup_, Spare_, Shown_, region);
    Stats_.AddPaint(DrawMs_, MsSince(start));
    DrawMs_ = 0;
}

}  // namespace pek
