// The main window's placement rules: the title-bar test against the screens
// (64-bit, so a stored position at the int32 extremes cannot overflow) and
// the client size that fits a screen's available area.
#include "qt/shell/placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace pek {

namespace {

// The part of the title bar that must show, in pixels.
constexpr qint64 TitleBarHeight = 24, MinTitleBarWidth = 120;
// A screen must hold at least 48 by 12 pixels of the title-bar strip for the window to be grabbed
// there.
constexpr qint64 GrabWidth = 48, GrabHeight = 12;

// Length of the overlap of [a0, a1) and [b0, b1).
qint64 Overlap(qint64 a0, qint64 a1, qint64 b0, qint64 b1) { return std::max<qint64>(0, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

int ScreenShowingTitleBar(qint64 left, qint64 top, qint64 width, const QList<QRect>& screens) {
    // The strip is at least 120 wide even for a narrower window: at (-100, 0) with width 100 it
    // spans -100..20, which gives a screen starting at x 0 only 20 pixels, too few.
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
    // For example, a client of 2000x1500 on an available area of 1920x1040 with a 30-pixel menu
    // bar becomes 1920x1010.
    const int height = std::min(client.height(), available.height() - menuBarHeight);
    // The minimum wins over the screen, so the result can still exceed `available`.
    return {std::max(width, minimum.width()), std::max(height, minimum.height())};
}

namespace {

QList<QRect> ScreenAreas(bool available) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << (available ? screen->availableGeometry() : screen->geometry());
    return areas;
}

}  // namespace

int MenuBarHeight(const QMainWindow& window, int width) {
    const int bar = window.menuBar()->heightForWidth(width);
    // A negative answer means the bar has no height-for-width; its size hint stands in.
    return bar < 0 ? window.menuBar()->sizeHint().height() : bar;
}

void SetClientSize(QMainWindow& window, QWidget& client, int width, int height) {
    width = std::max(width, client.minimumWidth());
    height = std::max(height, client.minimumHeight());
    // This first resize assumes the window adds only the menu bar to the client.
    window.resize(width, height + MenuBarHeight(window, width));
    // A hidden window gets no layout pass, so the assumed size stands until it shows.
    if (!window.isVisible()) return;
    window.layout()->activate();
    const QSize got = client.size();
    // After the layout has run, any difference between the client's real size and the asked size
    // is added to the window, which covers a bar that wrapped or other decoration.
    if (got != QSize(width, height))
        window.resize(window.width() + width - got.width(), window.height() + height - got.height());
}

QSize ClientSizeToShow(const QMainWindow& window, const QWidget& client, int left, int top, QSize stored) {
    // Whole screen geometries decide which screen the place lies on; the same index then picks
    // that screen's available area.
    const int at = ScreenShowingTitleBar(left, top, stored.width(), ScreenAreas(false));
    // With no matching screen and no primary screen, this area fits the stored size exactly, so it
    // comes back unchanged apart from the minimum.
    QRect area(0, 0, stored.width(), stored.height() + MenuBarHeight(window, stored.width()));
    if (at >= 0)
        area = ScreenAreas(true)[at];
    else if (const QScreen* primary = QGuiApplication::primaryScreen())
        area = primary->availableGeometry();
    // The bar's height is taken at the width the client will have after fitting, as a narrower bar
    // may wrap into more rows.
    return FitClientSize(stored, area, MenuBarHeight(window, std::min(stored.width(), area.width())),
                         client.minimumSize());
}

void PlaceWindow(QMainWindow& window, int left, int top, int defaultLeft, int defaultTop) {
    // The test uses the window's current width, so the window should be sized before it is placed.
    if (ScreenShowingTitleBar(left, top, window.width(), ScreenAreas(false)) < 0) {
        left = defaultLeft;
        top = defaultTop;
    }
    window.move(left, top);
}

}  // namespace pek
