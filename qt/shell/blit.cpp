// The blit: finds the pixels behind the widget's painter (on the raster
// platforms the window's backing store image) and converts the frame into
// them; anything else gets the frame through a spare image and drawImage.
#include "qt/shell/blit.h"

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

bool IsWholeNumber(qreal value) { return value == std::floor(value); }

void SizeSpare(QImage& spare, const QSize& size) {
    if (spare.size() == size && spare.format() == QImage::Format_RGB32) return;
    spare = QImage(size, QImage::Format_RGB32);
}

}  // namespace

void BuildColourLookup(const std::array<RampEntry, 256>& ramp, ColourLookup& lookup) {
    for (int i = 0; i < 256; ++i) {
        const RampEntry& e = ramp[static_cast<std::size_t>(i)];
        lookup[static_cast<std::size_t>(i)] = 0xFF000000u | (std::uint32_t{e.Red} << 16) |
                                              (std::uint32_t{e.Green} << 8) | e.Blue;
    }
}

IndexedFrame BackBufferFrame() {
    return {BackBuffer.Bits.data(), BackBuffer.Width, BackBuffer.Height, BackBuffer.RemapTable[0]};
}

PixelTarget TargetIn(QImage& image, const QRect& area) {
    if (!HoldsArgbWords(image.format()) || area.isEmpty() || !image.rect().contains(area)) return {};
    // bits() detaches a shared image first, so the writes never reach a copy's data.
    auto* first = reinterpret_cast<std::uint32_t*>(image.bits() + area.y() * image.bytesPerLine()) + area.x();
    return {first, image.bytesPerLine() / 4, area.width(), area.height()};
}

DirectSurface DirectTarget(QPainter& painter, const QSize& size) {
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return {};
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || !IsWholeNumber(t.dx()) || !IsWholeNumber(t.dy())) return {};
    const QPoint origin(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    auto* image = static_cast<QImage*>(device);
    DirectSurface surface;
    surface.Target = TargetIn(*image, QRect(origin, size));
    // The upper half of the cache key numbers the image's storage.
    surface.Id = static_cast<std::uint64_t>(image->cacheKey()) >> 32;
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
    const std::vector<PixelRect> clip = RectsOf(region);
    int staleLeft = 0;
    PresentPath path = PresentPath::Direct;
    {
        QPainter painter(&widget);
        const DirectSurface direct = DirectTarget(painter, widget.size());
        if (direct.Target.Pixels) {
            const std::uint64_t id = SurfaceKeepsPixels(direct.Format, widget) ? direct.Id : 0;
            staleLeft = PresentStale(frame, lookup, direct.Target, id, clip, shown);
        } else {
            // Our own image keeps its pixels: only what is stale is converted,
            // then the painter draws it, cut to the region.
            SizeSpare(spare, widget.size());
            const std::uint64_t id = static_cast<std::uint64_t>(spare.cacheKey()) >> 32;
            staleLeft = PresentStale(frame, lookup, TargetIn(spare, spare.rect()), id, clip, shown);
            painter.drawImage(0, 0, spare);
            path = PresentPath::Spare;
        }
    }
    if (staleLeft > 0) widget.update(RegionOf(StaleRects(shown)));
    return path;
}

}  // namespace pek
