// The main window's placement rules: the title-bar test against the screens
// (64-bit, so a stored position at the int32 extremes cannot overflow) and
// the client size that fits a screen's available area.
#include "qt/shell/placement.h"

#include <algorithm>

namespace pek {

namespace {

// The part of the title bar that must show, in pixels.
constexpr qint64 TitleBarHeight = 24, MinTitleBarWidth = 120;
constexpr qint64 GrabWidth = 48, GrabHeight = 12;

// Length of the overlap of [a0, a1) and [b0, b1).
qint64 Overlap(qint64 a0, qint64 a1, qint64 b0, qint64 b1) { return std::max<qint64>(0, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

int ScreenShowingTitleBar(qint64 left, qint64 top, qint64 width, const QList<QRect>& screens) {
    const qint64 right = left + std::max(width, MinTitleBarWidth), bottom = top + TitleBarHeight;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& s = screens[i];
        const qint64 sx = s.x(), sy = s.y();
        if (Overlap(left, right, sx, sx + s.width()) >= GrabWidth &&
            Overlap(top, bottom, sy, sy + s.height()) >= GrabHeight)
            return i;
    }
    return -1;
}

QSize FitClientSize(QSize client, const QRect& available, int menuBarHeight, QSize minimum) {
    const int width = std::min(client.width(), available.width());
    const int height = std::min(client.height(), available.height() - menuBarHeight);
    return {std::max(width, minimum.width()), std::max(height, minimum.height())};
}

}  // namespace pek
