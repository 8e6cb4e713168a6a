// Presenting the 8-bit back buffer in a widget: the colour lookup goes
// straight into the 32-bit pixels the window system shows (the window's
// backing store), with no full-size copy in between. Called by the main
// window's paint handler; measured by bench/qt, tested by tests/qt.
#pragma once
#include <array>
#include <vector>

#include <QImage>
#include <QRect>
#include <QRegion>

#include "qt/shell/present.h"
#include "render/backbuffer.h"

class QPainter;
class QWidget;

namespace pek {

// Pixel value -> 0xFFRRGGBB, from the ramp through the remap table's inverse:
// in true-colour mode pixel value i shows ramp colour i.
void BuildColourLookup(const std::array<RampEntry, 256>& ramp, ColourLookup& lookup);

// The current back buffer, cleared to ramp colour 0.
IndexedFrame BackBufferFrame();

// How a frame reached the widget: written into the surface the painter paints
// on (the backing store), or converted into a spare image that was then drawn
// (another kind of surface, a scaled or unusual pixel format).
enum class PresentPath { Direct, Spare };

// The part of `image` at `area` as a pixel target; Pixels is null when the
// image does not hold 0xAARRGGBB words or `area` is not wholly inside it.
PixelTarget TargetIn(QImage& image, const QRect& area);

// The painter's surface, for a `size` area at the painter's origin.
struct DirectSurface {
    PixelTarget Target;     // null Pixels unless a 32-bit image addressed one to one
    std::uint64_t Id = 0;   // stays the same while the image keeps its storage
    QImage::Format Format = QImage::Format_Invalid;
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
// image addressed one to one (the backing store), else into `spare`, which is
// then drawn. Either way only what `shown` holds stale is written when the
// surface keeps its pixels; stale parts outside `region` get an update.
PresentPath PresentToWidget(QWidget& widget, const IndexedFrame& frame, const ColourLookup& lookup, QImage& spare,
                            ShownFrame& shown, const QRegion& region);

}  // namespace pek
