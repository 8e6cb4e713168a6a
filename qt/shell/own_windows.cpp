// OwnWindowWatch: an application-wide filter on the show events of windows.
#include "qt/shell/own_windows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace pek {

// The main window is the parent, so the watch goes with it; installing the filter on the
// application lets it see the show events of every widget in the program.
OwnWindowWatch::OwnWindowWatch(QWidget* main, std::function<void()> opened, std::function<bool(QWidget*)> exempt)
    : QObject(main), Main_(main), Opened_(std::move(opened)), Exempt_(std::move(exempt)) {
    qApp->installEventFilter(this);
}

OwnWindowWatch::~OwnWindowWatch() { qApp->removeEventFilter(this); }

bool OwnWindowWatch::Counts(QWidget* window) const {
    // Child widgets also send show events; only top-level windows other than the main one pass.
    if (!window->isWindow() || window == Main_) return false;
    switch (window->windowType()) {
    case Qt::Window: case Qt::Dialog: case Qt::Sheet: case Qt::Tool: break;
    default: return false;  // menus, tooltips, splash screens
    }
    // An empty `exempt` exempts nothing, so every such window counts.
    return !(Exempt_ && Exempt_(window));
}

bool OwnWindowWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (Counts(window)) Opened_();
    }
    // The event is never consumed: the window shows as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace pek
