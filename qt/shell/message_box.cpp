// FitTitle: a spacer row in the message box's grid holds the box wide enough.
#include "qt/shell/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace pek {

namespace {

// Window managers draw titles bold and often larger than dialog text, and put
// an icon and up to three buttons (minimise, maximise, close) beside them.
constexpr int TitleFontPixels = 16;
constexpr int FrameButtons = 4;
constexpr int FrameButtonWidth = 24;
constexpr int TitleMargins = 32;

}  // namespace

int TitleRoom(const QString& title) {
    QFont font = QApplication::font();
    font.setPixelSize(TitleFontPixels);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + FrameButtons * FrameButtonWidth + TitleMargins;
}

void FitTitle(QMessageBox& box) {
    // A message box has a fixed size: a title and a close button, nothing to
    // minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(TitleRoom(box.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace pek
