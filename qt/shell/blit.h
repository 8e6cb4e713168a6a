// Presenting the 8-bit back buffer in a widget: the colour lookup goes
// straight into the 32-bit pixels the window system shows (the window's
// backing store), with no full-size copy in between. Called by the paint
// handler of the game's client area and of the saver's window where they do
// not paint on screen (off X, or an X server without shared memory: on X the
// frames go to the window itself, x_shm_present.h); measured by bench/qt,
// tested by tests/qt.
//
// The frame has the widget's size in device pixels. On a scaled screen (a
// device pixel ratio other than 1) the widget's logical pixels are scaled to
// device pixels; the frame is written one to one into the device pixels,
// and the areas Qt asks for or is asked to repaint are turned from logical
// into device pixels and back (DeviceMapping).
#pragma once
#include <array>
#include <vector>

#include <QImage>
#include <QRect>
#include <QRegion>

#include "qt/shell/present.h"

class QPainter;
class QWidget;

namespace pek {

// Pixel value -> 0xFFRRGGBB: the colours of the core's frame.
void BuildColourLookup(const api::Frame& frame, ColourLookup& lookup);

// The core's frame as the present reads it.
IndexedFrame IndexedFrameOf(const api::Frame& frame);

// How a frame reached the widget: written into the surface the painter paints
// on (the backing store), converted into a spare image that was then drawn
// (another kind of surface, a scaled or unusual pixel format), or put straight
// into the widget's X window through shared memory (x_shm_present.h).
enum class PresentPath { Direct, Spare, Screen };

// The part of `image` at `area` as a pixel target; Pixels is null when the
// image does not hold 0xAARRGGBB words or `area` is not wholly inside it.
PixelTarget TargetIn(QImage& image, const QRect& area);

// How a widget's logical pixels lie on a device: scaled by Ratio and moved by
// Offset (device pixels, a fraction where the widget sits at a logical
// position that the ratio does not make whole). A logical edge e lies on the
// device edge floor(e Ratio + Offset + 1/2), the rounding of Qt's raster
// painting and of its flush to the window system, so that neighbouring areas
// neither overlap nor leave a gap. Origin is the device pixel of the widget's
// logical (0, 0), the frame's pixel (0, 0).
struct DeviceMapping {
    qreal Ratio = 1;
    QPointF Offset{};
    QPoint Origin{};
};
// The mapping for a widget at device offset `offset` at `ratio`.
DeviceMapping MappingAt(qreal ratio, QPointF offset);
// Device pixels of a widget `size` logical pixels large.
QSize DeviceSize(const QSize& size, const DeviceMapping& mapping);
// The device pixels of `region` (the widget's logical pixels), as frame
// pixels: rectangles that do not overlap.
std::vector<PixelRect> DeviceRectsOf(const QRegion& region, const DeviceMapping& mapping);
// The widget's logical pixels whose repaint shows `rects` (frame pixels) whole,
// wherever the widget lies on the device: exact at whole ratios that divide
// the tile size (1, 2, 4, 8), with two device pixels of slack at others.
QRegion LogicalRegionOf(const std::vector<PixelRect>& rects, qreal ratio);

// The painter's surface, for a widget `size` logical pixels large at the
// painter's origin.
struct DirectSurface {
    // Null Pixels unless a 32-bit image addressed one to one or scaled by a
    // plain factor (no rotation, no shear).
    PixelTarget Target;
    std::uint64_t Id = 0;   // stays the same while the image keeps its storage
    QImage::Format Format = QImage::Format_Invalid;
    DeviceMapping Mapping;  // the widget's place on the image
};
DirectSurface DirectTarget(QPainter& painter, const QSize& size);

// True when the window system leaves `widget`'s surface of this format alone
// between paints: always without alpha; on xcb, whose backing store of an
// opaque window is premultiplied ARGB, unless the window itself has alpha
// (then every paint starts from a cleared area).
bool SurfaceKeepsPixels(QImage::Format format, const QWidget& widget);

// The rectangles of a region, and a region of rectangles.
std::vector<PixelRect> RectsOf(const QRegion& region);
QRegion RegionOf(const std::vector<PixelRect>& rects);

// Shows `frame` in the part `region` of `widget`; call from its paint event.
// Written straight into the surface the painter paints on when it is a 32-bit
// image (the backing store, at any device pixel ratio), else into `spare`,
// an image of the widget's device pixels, which is then drawn. Either way
// only what `shown` holds stale is written when the surface keeps its pixels;
// stale parts outside `region` get an update.
PresentPath PresentToWidget(QWidget& widget, const IndexedFrame& frame, const ColourLookup& lookup, QImage& spare,
                            ShownFrame& shown, const QRegion& region);

}  // namespace pek
