// The blit: finds the pixels behind the widget's painter (on the raster
// platforms the window's backing store image) and converts the frame into
// them; anything else gets the frame through a spare image and drawImage.
#include "qt/shell/blit.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace pek {

namespace {

bool HoldsArgbWords(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

void SizeSpare(QImage& spare, const QSize& size, qreal ratio) {
    if (spare.size() != size || spare.format() != QImage::Format_RGB32) spare = QImage(size, QImage::Format_RGB32);
    spare.setDevicePixelRatio(ratio);
}

int DeviceEdge(int logical, qreal ratio, qreal offset) {
    return static_cast<int>(std::floor(logical * ratio + offset + 0.5));
}

// Whole ratios that divide the tile: tile edges are logical edges.
bool TilesMapExactly(qreal ratio) {
    return ratio >= 1 && ratio <= PresentTile && ratio == std::floor(ratio) &&
           PresentTile % static_cast<int>(ratio) == 0;
}

// Stays the same while `image` keeps its storage. At ratio 1 the painter
// paints on the window system's own image, whose cache key's upper half
// numbers its storage; at other ratios on an image that Qt makes anew for
// every paint around the same pixels, so there the pixels' address and
// layout stand for the storage (a resize of the window starts over anyway,
// FramePresenter).
std::uint64_t SurfaceId(const QImage& image) {
    if (image.devicePixelRatio() == 1) return static_cast<std::uint64_t>(image.cacheKey()) >> 32;
    std::uint64_t id = reinterpret_cast<std::uintptr_t>(image.constBits());
    for (const std::uint64_t v : {std::uint64_t(image.width()), std::uint64_t(image.height()),
                                  std::uint64_t(image.bytesPerLine()), std::uint64_t(image.format())})
        id = (id ^ v) * 0x100000001B3ull;
    return id | 1;  // never 0, which says "keeps nothing"
}

// The device pixels of painting on `painter`'s device; 1 without one.
qreal DeviceRatio(QPainter& painter, const QWidget& widget) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    return device ? device->devicePixelRatio() : widget.devicePixelRatioF();
}

}  // namespace

void BuildColourLookup(const api::Frame& frame, ColourLookup& lookup) {
    if (frame.Colours) std::copy(frame.Colours, frame.Colours + lookup.size(), lookup.begin());
}

IndexedFrame IndexedFrameOf(const api::Frame& frame) {
    return {frame.Pixels, frame.Width, frame.Height, static_cast<std::uint8_t>(frame.Background)};
}

PixelTarget TargetIn(QImage& image, const QRect& area) {
    if (!HoldsArgbWords(image.format()) || area.isEmpty() || !image.rect().contains(area)) return {};
    // bits() detaches a shared image first, so the writes never reach a copy's data.
    auto* first = reinterpret_cast<std::uint32_t*>(image.bits() + area.y() * image.bytesPerLine()) + area.x();
    return {first, image.bytesPerLine() / 4, area.width(), area.height()};
}

DeviceMapping MappingAt(qreal ratio, QPointF offset) {
    if (!(ratio > 0)) ratio = 1;
    return {ratio, offset, QPoint(DeviceEdge(0, ratio, offset.x()), DeviceEdge(0, ratio, offset.y()))};
}

QSize DeviceSize(const QSize& size, const DeviceMapping& m) {
    return {DeviceEdge(size.width(), m.Ratio, m.Offset.x()) - m.Origin.x(),
            DeviceEdge(size.height(), m.Ratio, m.Offset.y()) - m.Origin.y()};
}

std::vector<PixelRect> DeviceRectsOf(const QRegion& region, const DeviceMapping& m) {
    std::vector<PixelRect> rects;
    rects.reserve(static_cast<std::size_t>(region.rectCount()));
    for (const QRect& r : region) {
        const int left = DeviceEdge(r.x(), m.Ratio, m.Offset.x()) - m.Origin.x();
        const int right = DeviceEdge(r.x() + r.width(), m.Ratio, m.Offset.x()) - m.Origin.x();
        const int top = DeviceEdge(r.y(), m.Ratio, m.Offset.y()) - m.Origin.y();
        const int bottom = DeviceEdge(r.y() + r.height(), m.Ratio, m.Offset.y()) - m.Origin.y();
        if (left < right && top < bottom) rects.push_back({left, top, right - left, bottom - top});
    }
    return rects;
}

QRegion LogicalRegionOf(const std::vector<PixelRect>& rects, qreal ratio) {
    if (ratio == 1) return RegionOf(rects);
    // Where a tile's edge is no logical edge, the widget may lie anywhere
    // within a device pixel and Qt's flush rounds each edge on its own: a
    // margin of two device pixels covers both.
    const bool exact = TilesMapExactly(ratio);
    const int slack = exact ? 0 : 2;
    const auto logical = [&](const PixelRect& r) {
        const int left = std::max(0, static_cast<int>(std::floor((r.X - slack) / ratio)));
        const int top = std::max(0, static_cast<int>(std::floor((r.Y - slack) / ratio)));
        const int right = static_cast<int>(std::ceil((r.X + r.Width + slack) / ratio));
        const int bottom = static_cast<int>(std::ceil((r.Y + r.Height + slack) / ratio));
        return QRect(left, top, right - left, bottom - top);
    };
    std::vector<QRect> list;
    list.reserve(rects.size());
    QRegion region;
    if (exact) {
        // Tile edges map to logical edges: still runs along rows that never
        // overlap, in banded order.
        for (const PixelRect& r : rects) list.push_back(logical(r));
        region.setRects(list.data(), static_cast<int>(list.size()));
        return region;
    }
    // The rows' margins overlap: each row of runs (merged where their margins
    // meet) is one banded region, and the rows are united.
    for (std::size_t i = 0; i < rects.size();) {
        list.clear();
        std::size_t end = i;
        for (; end < rects.size() && rects[end].Y == rects[i].Y; ++end) {
            const QRect r = logical(rects[end]);
            if (!list.empty() && r.left() <= list.back().right() + 1)
                list.back().setRight(std::max(list.back().right(), r.right()));
            else
                list.push_back(r);
        }
        QRegion row;
        row.setRects(list.data(), static_cast<int>(list.size()));
        region += row;
        i = end;
    }
    return region;
}

DirectSurface DirectTarget(QPainter& painter, const QSize& size) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return {};
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || !(t.m11() > 0)) return {};
    auto* image = static_cast<QImage*>(device);
    DirectSurface surface;
    surface.Mapping = MappingAt(t.m11(), QPointF(t.dx(), t.dy()));
    // Where rounding puts the widget's far edge a pixel past the image, the
    // image's edge is the end.
    QRect area(surface.Mapping.Origin, DeviceSize(size, surface.Mapping));
    if (image->rect().contains(area.topLeft())) area &= image->rect();
    surface.Target = TargetIn(*image, area);
    surface.Id = SurfaceId(*image);
    surface.Format = image->format();
    return surface;
}

bool SurfaceKeepsPixels(QImage::Format format, const QWidget& widget) {
    if (format == QImage::Format_RGB32) return true;
    const QWidget* top = widget.window();
    const QWindow* window = top->windowHandle();
    return QGuiApplication::platformName() == QLatin1String("xcb") && window && !window->format().hasAlpha() &&
           !top->testAttribute(Qt::WA_TranslucentBackground);
}

std::vector<PixelRect> RectsOf(const QRegion& region) {
    std::vector<PixelRect> rects;
    rects.reserve(static_cast<std::size_t>(region.rectCount()));
    for (const QRect& r : region) rects.push_back({r.x(), r.y(), r.width(), r.height()});
    return rects;
}

QRegion RegionOf(const std::vector<PixelRect>& rects) {
    // Runs along tile rows, top to bottom and left to right, never
    // overlapping: the banded order a region is built from directly.
    std::vector<QRect> list;
    list.reserve(rects.size());
    for (const PixelRect& r : rects) list.emplace_back(r.X, r.Y, r.Width, r.Height);
    QRegion region;
    region.setRects(list.data(), static_cast<int>(list.size()));
    return region;
}

PresentPath PresentToWidget(QWidget& widget, const IndexedFrame& frame, const ColourLookup& lookup, QImage& spare,
                            ShownFrame& shown, const QRegion& region) {
    int staleLeft = 0;
    PresentPath path = PresentPath::Direct;
    qreal ratio = 1;
    {
        QPainter painter(&widget);
        const DirectSurface direct = DirectTarget(painter, widget.size());
        if (direct.Target.Pixels) {
            ratio = direct.Mapping.Ratio;
            const std::uint64_t id = SurfaceKeepsPixels(direct.Format, widget) ? direct.Id : 0;
            staleLeft = PresentStale(frame, lookup, direct.Target, id, DeviceRectsOf(region, direct.Mapping), shown);
        } else {
            // Our own image of the widget's device pixels keeps its pixels:
            // only what is stale is converted, then the painter draws it one
            // to one, cut to the region.
            ratio = DeviceRatio(painter, widget);
            const DeviceMapping mapping = MappingAt(ratio, {});
            SizeSpare(spare, DeviceSize(widget.size(), mapping), ratio);
            const std::uint64_t id = static_cast<std::uint64_t>(spare.cacheKey()) >> 32;
            staleLeft =
                PresentStale(frame, lookup, TargetIn(spare, spare.rect()), id, DeviceRectsOf(region, mapping), shown);
            painter.drawImage(QPointF(0, 0), spare);
            path = PresentPath::Spare;
        }
    }
    if (staleLeft > 0) widget.update(LogicalRegionOf(StaleRects(shown), ratio));
    return path;
}

}  // namespace pek
